#pragma once
// The parameter screen of the support time statistics ("Relatórios" > "Relatórios do Suporte" >
// "Tempo de Suporte"): customer, period, kind, year and department. Changing the kind enables
// the filters it uses and empties the boxes; "Gerar" makes the kind's module.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_Suporte : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_Suporte(QWidget *pParent = nullptr);
    ~TfRel_Suporte() override;

    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNMaskEdit *MkEd_DataIni = nullptr;
    TPNMaskEdit *MkEd_DataFim = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNSpinEdit *SpEd_Ano = nullptr;
    TPNButtonEdit *BtnEd_Dpto = nullptr;
    TPNLabel *Lbl_Dpto = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void Montar();
    void CmbBox_TipoChange();
    void Btn_PesquisarClick();
};

extern QPointer<TfRel_Suporte> fRel_Suporte;
