#pragma once
// The parameter screen of the support charts ("Relatórios" > "Relatórios do Suporte" > "Geral do
// Suporte - Gráfico"): the period, which both dates must give, the kind and the department.
// "Gerar" makes a module for the kind chosen.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_SuporteGraficosGeral : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_SuporteGraficosGeral(QWidget *pParent = nullptr);
    ~TfRel_SuporteGraficosGeral() override;

    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNButtonEdit *BtnEd_Dpto = nullptr;
    TPNLabel *Lbl_Dpto = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;

private:
    void Montar();
    void Btn_PesquisarClick();
};

extern QPointer<TfRel_SuporteGraficosGeral> fRel_SuporteGraficosGeral;
