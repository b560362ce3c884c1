#pragma once
// The customer of a new ticket, picked by CNPJ or CPF (typed with or without punctuation, or
// with letters) among the customers of the house's systems; two with the same number are
// offered in the customer lookup. "Confirmar" refuses an inactive customer and one whose
// latest negativation still stands.

#include "ui_vcl/dialogs/TModalEscurecer.h"

class TPNButton;
class TPNButtonEdit;
class TPNLabel;

class TFCad_NovoSuporteCliente : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TFCad_NovoSuporteCliente(QWidget *pOwner = nullptr);
    ~TFCad_NovoSuporteCliente() override;

    // Shows the dialog modally: the chosen customer, 0 when none was confirmed.
    static int Escolher(QWidget *pOwner);

    int EmpresaID() const { return FEmpresaID; }

    TPNButtonEdit *BtnEd_CNPJ = nullptr;
    TPNLabel *Lbl_Fantasia = nullptr;
    TPNButton *Btn_Confirmar = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    void SairDoNumero();
    void ConsultarCliente();
    void Btn_ConfirmarClick();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void MostrarCliente();

    int FEmpresaID = 0;
};
