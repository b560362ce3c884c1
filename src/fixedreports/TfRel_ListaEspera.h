#pragma once
// The parameter screen of the waiting-list reports ("Relatórios" > "Relatórios do Suporte" >
// "Lista de Espera"): kind, customer, recording user, period and, for the first kind only, the
// department. A period is required: "Gerar" with both date boxes empty is refused.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_ListaEspera : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_ListaEspera(QWidget *pParent = nullptr);
    ~TfRel_ListaEspera() override;

    enum TTipo { Tp_SemContato = 0, Tp_Analitico = 1, Tp_ListaEspera = 2 };

    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Atendente = nullptr;
    TPNLabel *Lbl_Atendente = nullptr;
    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TPNButtonEdit *BtnEd_Funcao = nullptr;
    TPNLabel *Lbl_Funcao = nullptr;
    TPNButton *btnGerar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montar();
    void CmbBox_TipoChange();
    void btnGerarClick();
};

extern QPointer<TfRel_ListaEspera> fRel_ListaEspera;
