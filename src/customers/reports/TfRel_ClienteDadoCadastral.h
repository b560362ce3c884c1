#pragma once
// The parameter screen of the customer registration-data report: customer, seller, company
// group, city and a part of the main address, none required.

#include "reports/TfRel_.h"

#include <QPointer>

class TPNEdit;

class TfRel_ClienteDadoCadastral : public TfRel_ {
    Q_OBJECT

public:
    explicit TfRel_ClienteDadoCadastral(QWidget *pParent = nullptr);
    ~TfRel_ClienteDadoCadastral() override;

    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Vendedor = nullptr;
    TPNLabel *Lbl_Vendedor = nullptr;
    TPNButtonEdit *BtnEd_Grupo = nullptr;
    TPNLabel *Lbl_Grupo = nullptr;
    TPNButtonEdit *BtnEd_Cidade = nullptr;
    TPNLabel *Lbl_Cidade = nullptr;
    TPNEdit *Ed_Endereco = nullptr;
    TPNButton *btnGerar = nullptr;

private:
    void Montar();
    void btnGerarClick();
};

// The open screen, cleared when it is freed.
extern QPointer<TfRel_ClienteDadoCadastral> fRel_ClienteDadoCadastral;
