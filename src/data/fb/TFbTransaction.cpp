#include "data/fb/TFbTransaction.h"

#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbClient.h"

#include <ibase.h>

TFbTransaction::TFbTransaction(TFbAttachment &pAttachment, TFbTransactionMode pMode)
    : FAttachment(pAttachment)
    , FMode(pMode)
{
}

TFbTransaction::~TFbTransaction()
{
    if (!FTransaction)
        return;
    if (!FAttachment.IsAttached()) {
        ReleaseHandle(); // the client library fails on handles of a closed attachment
        return;
    }
    try {
        Rollback();
    } catch (const EFbError &) {
        ReleaseHandle();
    }
}

void TFbTransaction::Start()
{
    if (FTransaction)
        throw EFbError(QStringLiteral("A transação já está ativa."), {});
    const unsigned char tpb[]
        = { isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait,
              (unsigned char)(FMode == TFbTransactionMode::ReadOnly ? isc_tpb_read : isc_tpb_write) };
    FTransaction = FAttachment.Call([&](TFbStatusWrapper *pStatus) {
        return FAttachment.Handle()->startTransaction(pStatus, sizeof tpb, tpb);
    });
}

void TFbTransaction::Commit()
{
    FAttachment.Call([&](TFbStatusWrapper *pStatus) { Handle()->commit(pStatus); });
    FTransaction = nullptr; // commit releases the interface
}

void TFbTransaction::CommitRetaining()
{
    FAttachment.Call([&](TFbStatusWrapper *pStatus) { Handle()->commitRetaining(pStatus); });
}

void TFbTransaction::Rollback()
{
    try {
        FAttachment.Call([&](TFbStatusWrapper *pStatus) { Handle()->rollback(pStatus); });
    } catch (const EFbError &e) {
        // On a lost attachment the server has already dropped the work; the handle is dead.
        if (e.IsConnectionLost())
            ReleaseHandle();
        throw;
    }
    FTransaction = nullptr; // rollback releases the interface
}

Firebird::ITransaction *TFbTransaction::Handle() const
{
    if (!FTransaction)
        throw EFbError(QStringLiteral("A transação não está ativa."), {});
    return FTransaction;
}

void TFbTransaction::ReleaseHandle()
{
    if (FTransaction) {
        FTransaction->release();
        FTransaction = nullptr;
    }
}
