#pragma once
// The parameter screen of the customers-per-version report: the system, the company group and
// the version, each optional. Each "Gerar" makes a new report module.

#include "reports/TfRel_.h"

#include <QPointer>

class TfRel_ClienteVersao : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_ClienteVersao(QWidget *pParent = nullptr);
    ~TfRel_ClienteVersao() override;

    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNButtonEdit *BtnEd_Grupo = nullptr;
    TPNLabel *Lbl_Grupo = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButton *btnGerar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void btnGerarClick();
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_ClienteVersao> fRel_ClienteVersao;
