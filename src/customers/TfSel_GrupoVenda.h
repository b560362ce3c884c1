#pragma once
// The dialog a seller files a new customer with: the seller's sales groups in a grid, a click
// ticks or unticks a group (ticked rows are painted green), "Concluir" files the customer
// into the ticked groups and closes. Only an administrator or a holder of
// FuncVendedorPedido may leave with Escape without filing.

#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TModal.h"

class TSel_GrupoVenda;

class TfSel_GrupoVenda : public TModal {
    Q_OBJECT
public:
    explicit TfSel_GrupoVenda(QWidget *pOwner = nullptr);

    // The customer to file; set before ShowModal.
    int FClienteID = 0;

    TSel_GrupoVenda *Selecao() const { return FSel_GrupoVenda; }

    TPNPanel *Pnl_Topo;
    TPNLabel *Lbl_Titulo;
    TPNGrid *DBGrd_Selecao;
    TPNPanel *Pnl_Rodape;
    TPNButton *Btn_Importar;

private:
    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Btn_ImportarClick();

    // Created after the grid, so freed after it.
    TSel_GrupoVenda *FSel_GrupoVenda = nullptr; // owned
};
