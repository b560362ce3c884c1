#pragma once
// The parameter screen of the general support report ("Relatórios" > "Relatórios do Suporte" >
// "Geral do Suporte"): state, order, recording user, customer, period and the date it applies
// to, form, ticket kind, department and technician.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_SuporteGeral : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_SuporteGeral(QWidget *pParent = nullptr);
    ~TfRel_SuporteGeral() override;

    // The item "Todos" of the ticket-kind box, after the five kinds.
    static constexpr int kTipoSuporteTodos = 5;

    TPNComboBox *CmbBox_Status = nullptr;
    TPNComboBox *CmbBox_Ordem = nullptr;
    TPNButtonEdit *BtnEd_Atendente = nullptr;
    TPNLabel *Lbl_Atendente = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNComboBox *CmbBox_DataTipo = nullptr;
    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNComboBox *CmbBox_TipoSuporte = nullptr;
    TPNButtonEdit *BtnEd_Funcao = nullptr;
    TPNLabel *Lbl_Funcao = nullptr;
    TPNButtonEdit *BtnEd_Tecnico = nullptr;
    TPNLabel *Lbl_Tecnico = nullptr;
    TPNButton *btnGerar = nullptr;
    TPNButton *Btn_LimpaFiltro = nullptr;

protected:
    void LimpaFiltro() override;

private:
    void Montar();
    void btnGerarClick();
};

extern QPointer<TfRel_SuporteGeral> fRel_SuporteGeral;
