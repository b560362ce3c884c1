#pragma once
// The parameter screen of the e-commerce domain list ("Relatórios" > "Relatório eCommerce" >
// "Lista de Domínios"): one customer or all, the expiry period, or only the expired domains
// (which empties and disables the period).

#include "reports/TfRel_.h"

#include <QPointer>

class TPNCheckBox;

class TfRel_EcommerceListaDominio : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_EcommerceListaDominio(QWidget *pParent = nullptr);
    ~TfRel_EcommerceListaDominio() override;

    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNMaskEdit *MskEd_Inicial = nullptr;
    TPNMaskEdit *MskEd_Final = nullptr;
    TPNCheckBox *Chk_DominioExpirado = nullptr;
    TPNButton *btnGerar = nullptr;

private:
    void Montar();
    void Chk_DominioExpiradoClick();
    void btnGerarClick();
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_EcommerceListaDominio> fRel_EcommerceListaDominio;
