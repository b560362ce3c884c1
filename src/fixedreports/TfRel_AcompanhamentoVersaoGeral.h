#pragma once
// The parameter screen of the general version follow-up ("Relatórios" > "Acompanhamento Geral de
// Versões"): the reference version and the development team, one of the user's own teams.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_AcompanhamentoVersaoGeral : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_AcompanhamentoVersaoGeral(QWidget *pParent = nullptr);
    ~TfRel_AcompanhamentoVersaoGeral() override;

    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButtonEdit *BtnEd_Equipe = nullptr;
    TPNLabel *Lbl_Equipe = nullptr;
    TPNButton *Btn_Gerar = nullptr;

private:
    void Montar();
    void Btn_GerarClick();
};

extern QPointer<TfRel_AcompanhamentoVersaoGeral> fRel_AcompanhamentoVersaoGeral;
