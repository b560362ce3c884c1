#pragma once
// The parameter screen of the e-commerce disk quota report ("Relatórios" > "Relatório
// eCommerce" > "Cotas do Sistema"): one customer or all, and the share of the quota to exceed.

#include "reports/TfRel_.h"

#include <QPointer>

class TPNEdit;

class TfRel_CotasEcommerce : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_CotasEcommerce(QWidget *pParent = nullptr);
    ~TfRel_CotasEcommerce() override;

    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNEdit *Ed_Percentual = nullptr;
    TPNButton *btnGerar = nullptr;

private:
    void Montar();
    void btnGerarClick();
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_CotasEcommerce> fRel_CotasEcommerce;
