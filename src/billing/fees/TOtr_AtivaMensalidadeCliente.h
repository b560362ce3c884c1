#pragma once
// When a customer's systems are switched on again, the instalments of its open-ended fees that
// were cancelled meanwhile and still fall due after today come back (and their fees become
// active), and the fees whose billing already ran past today are offered to be registered anew
// from today in TfOtr_ConfirmaMensalidade.
//
// It runs inside the customer's save, on the save's own transaction: the instalments, the
// accounts' totals, the fee statuses and the new fees are committed with the customer or not
// at all. "Today" is the database server's date.

#include <QObject>
#include <QStringList>

class TAbsTransaction;
class TCad_Cliente;
class TDtSetTemp;

class TOtr_AtivaMensalidadeCliente : public QObject {
    Q_OBJECT

public:
    explicit TOtr_AtivaMensalidadeCliente(QObject *AOwner = nullptr);

    // Both halves for pCadCliente; nothing for a customer not yet saved. A database error
    // reaches the caller (whose save then rolls back).
    void Execute(TCad_Cliente &pCadCliente);

    // The fields of the fees offered anew, in the dialog's set.
    static void DefinirCampos(TDtSetTemp &pDtSet);

private:
    void ReativarParcelas(TCad_Cliente &pCadCliente, TAbsTransaction &pTransacao);
    void OferecerNovoCadastro(TCad_Cliente &pCadCliente, TAbsTransaction &pTransacao);
    static void AtivarMensalidade(TCad_Cliente &pCadCliente, int pMensalidade);
};
