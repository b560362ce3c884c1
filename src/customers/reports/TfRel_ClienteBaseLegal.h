#pragma once
// The parameter screen of the legal-base update report: the day before which the last update
// must have ended (today at first) and whether the replication is integrated.

#include "reports/TfRel_.h"

#include <QPointer>

class TPNCheckBox;

class TfRel_ClienteBaseLegal : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_ClienteBaseLegal(QWidget *pParent = nullptr);
    ~TfRel_ClienteBaseLegal() override;

    TPNMaskEdit *MkEd_DataAnterior = nullptr;
    TPNCheckBox *ChkBox_IntegrarReplicacao = nullptr;
    TPNButton *btnGerar = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void btnGerarClick();
    bool FMostrado = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_ClienteBaseLegal> fRel_ClienteBaseLegal;
