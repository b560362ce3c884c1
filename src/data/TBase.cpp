#include "data/TBase.h"

#include "core/TExceptions.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

TAbsTransaction *TBase::TransacaoDoDono(QObject *pOwner, TAbsDataBase *pBase)
{
    TAbsTransaction *emprestada = qobject_cast<TAbsTransaction *>(pOwner);
    if (!emprestada)
        if (auto *dono = qobject_cast<TBase *>(pOwner))
            emprestada = dono->Transaction();
    if (emprestada && pBase)
        throw TExceptionErroInterno(QStringLiteral(
            "Quando o Owner for uma Transação ou um TBase não é necessario passar a Base de conexão"));
    return emprestada;
}

TBase::TBase(QObject *AOwner, TAbsDataBase *pBase)
    : QObject(AOwner)
{
    FTransaction = TransacaoDoDono(AOwner, pBase);
    if (!FTransaction) {
        // Resolve the connection first: an unregistered worker must fail before anything is made.
        TAbsDataBase *conexao = pBase ? pBase : TBaseDadosPadrao::BD();
        FTransaction = new TAbsTransaction(this);
        FTransaction->SetAbsDataBase(conexao);
    }
    FMasterBase = qobject_cast<TBase *>(AOwner);
}

TField *TBase::Campo(const QString &)
{
    return nullptr;
}
