#pragma once
// The parameter screen of the paused attendances report ("Relatórios" > "Relatórios do
// Suporte" > "Atendimentos Pausados"): customer, recording user, technician, department,
// period and the date it applies to, ticket kind and order. It generates the synthetic kind.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_AtendimentoPausado : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_AtendimentoPausado(QWidget *pParent = nullptr);
    ~TfRel_AtendimentoPausado() override;

    // The item "TODOS" of the ticket-kind box, after the five kinds.
    static constexpr int kTipoSuporteTodos = 5;

    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Atendente = nullptr;
    TPNLabel *Lbl_Atendente = nullptr;
    TPNButtonEdit *BtnEd_Tecnico = nullptr;
    TPNLabel *Lbl_Tecnico = nullptr;
    TPNButtonEdit *BtnEd_Funcao = nullptr;
    TPNLabel *Lbl_Funcao = nullptr;
    TPNComboBox *CmbBox_DataTipo = nullptr;
    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TPNComboBox *CmbBox_TipoSuporte = nullptr;
    TPNComboBox *CmbBox_Ordem = nullptr;
    TPNButton *Btn_LimpaFiltro = nullptr;
    TPNButton *btnGerar = nullptr;

protected:
    void LimpaFiltro() override;

private:
    void Montar();
    void btnGerarClick();
};

extern QPointer<TfRel_AtendimentoPausado> fRel_AtendimentoPausado;
