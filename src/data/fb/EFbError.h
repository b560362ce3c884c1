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
    EFbError(QString pMessage, QList<qint64> pCodes, QStringList pArguments = {}, int pSystemError = 0);
    const char *ClassName() const noexcept override { return "EFbError"; }

    static EFbError FromStatus(Firebird::IStatus *pStatus);

    // First ISC code of the error vector, 0 for a failure detected on our side.
    qint64 ErrorCode() const { return FCodes.isEmpty() ? 0 : FCodes.first(); }
    const QList<qint64> &Codes() const { return FCodes; }
    bool HasCode(qint64 pCode) const { return FCodes.contains(pCode); }
    // The text arguments of the error vector in order: the names of the constraint, index,
    // table or column that a violation reports.
    const QStringList &Arguments() const { return FArguments; }
    // The operating system's error number the server reported with a failed call (errno), 0
    // without one.
    int SystemError() const { return FSystemError; }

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
    // A write the server could not do for want of room on its disk (or in the user's quota), of
    // the database or of its temporary files.
    bool IsDiskFull() const;
    // The database was shut down (gfix -shut) or is being shut down by its administrator.
    bool IsDatabaseShutdown() const;
    // Whether the attachment that failed goes through a server rather than the embedded engine:
    // the disk the server reports is then the server's.
    bool ThroughServer() const { return FThroughServer; }
    void SetThroughServer(bool pThroughServer) { FThroughServer = pThroughServer; }

private:
    QList<qint64> FCodes;
    QStringList FArguments;
    int FSystemError = 0;
    bool FThroughServer = false;
    bool FWaitLimitExceeded = false;
    bool FCommitOutcomeUnknown = false;
};
