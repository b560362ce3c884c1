#pragma once
// A failure reported by the Firebird client or server. The callers that reconnect or that
// rewrite the login message decide from the error codes, so the whole ISC code list is kept.

#include "core/TExceptions.h"

#include <QList>
#include <QStringList>

namespace Firebird {
class IStatus;
}

class EFbError : public Exception {
public:
    EFbError(QString pMessage, QList<qint64> pCodes, QStringList pArguments = {});
    const char *ClassName() const noexcept override { return "EFbError"; }

    static EFbError FromStatus(Firebird::IStatus *pStatus);

    // First ISC code of the error vector, 0 for a failure detected on our side.
    qint64 ErrorCode() const { return FCodes.isEmpty() ? 0 : FCodes.first(); }
    const QList<qint64> &Codes() const { return FCodes; }
    bool HasCode(qint64 pCode) const { return FCodes.contains(pCode); }
    // The text arguments of the error vector in order: the names of the constraint, index,
    // table or column that a violation reports.
    const QStringList &Arguments() const { return FArguments; }

    // A write refused by the unique index or constraint pNome (another transaction, committed or
    // not, holds the same value).
    bool IsUniqueViolation(const QString &pNome) const;
    bool IsLoginError() const;
    // The row is being changed by another transaction not finished yet, or was changed by one
    // that finished after this transaction read it (nowait transactions get this at once).
    bool IsWriteConflict() const;
    // The attachment is gone (network failure, shutdown, killed by another attachment,
    // or a handle that an earlier such failure left dead), or connecting again failed the
    // same way (a server that did not answer within the connection time-out).
    bool IsConnectionLost() const;
    // The wait limit's abort of a call of the main thread (TFbWatchdog): the attachment is gone
    // and its server did not answer, so connecting again at once would only wait once more.
    bool IsWaitLimitExceeded() const { return FWaitLimitExceeded; }
    void SetWaitLimitExceeded() { FWaitLimitExceeded = true; }
    // A commit whose answer never came, the connection lost meanwhile: the server may have
    // committed it or not.
    bool IsCommitOutcomeUnknown() const { return FCommitOutcomeUnknown; }
    void SetCommitOutcomeUnknown() { FCommitOutcomeUnknown = true; }
    // A file the server cannot open, read or write (a wrong database path, among others): the
    // file named as the server reports it, empty for another failure.
    QString IoErrorFile() const;

private:
    QList<qint64> FCodes;
    QStringList FArguments;
    bool FWaitLimitExceeded = false;
    bool FCommitOutcomeUnknown = false;
};
