#pragma once
// The parameter screen of the version follow-up per developer ("Relatórios" > "Acompanhamento de
// Versões por Desenvolvedor"): the reference version and the developer, chosen by name among
// the active programmers.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_AcompanhamentoVersaoDesenvolvedor : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_AcompanhamentoVersaoDesenvolvedor(QWidget *pParent = nullptr);
    ~TfRel_AcompanhamentoVersaoDesenvolvedor() override;

    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNComboBox *Cmb_Desenvolvedor = nullptr;
    TPNButton *Btn_Gerar = nullptr;

private:
    void Montar();
    void Btn_GerarClick();
};

extern QPointer<TfRel_AcompanhamentoVersaoDesenvolvedor> fRel_AcompanhamentoVersaoDesenvolvedor;
