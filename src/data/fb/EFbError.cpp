#include "data/fb/EFbError.h"

#include "data/fb/TFbClient.h"

#include <ibase.h>

#include <cerrno>

EFbError::EFbError(QString pMessage, QList<qint64> pCodes, QStringList pArguments, int pSystemError)
    : Exception(std::move(pMessage))
    , FCodes(std::move(pCodes))
    , FArguments(std::move(pArguments))
    , FSystemError(pSystemError)
{
}

namespace {

QList<qint64> gdsCodes(const ISC_STATUS *pVector)
{
    QList<qint64> codes;
    for (const ISC_STATUS *item = pVector; *item != isc_arg_end;) {
        const ISC_STATUS kind = *item++;
        if (kind == isc_arg_gds)
            codes.append(*item);
        // Every argument holds one value, except the counted string (length, pointer).
        item += kind == isc_arg_cstring ? 2 : 1;
    }
    return codes;
}

QStringList textArguments(const ISC_STATUS *pVector)
{
    QStringList arguments;
    for (const ISC_STATUS *item = pVector; *item != isc_arg_end;) {
        const ISC_STATUS kind = *item++;
        if (kind == isc_arg_string || kind == isc_arg_interpreted)
            arguments.append(QString::fromUtf8(reinterpret_cast<const char *>(*item)));
        else if (kind == isc_arg_cstring)
            arguments.append(QString::fromUtf8(reinterpret_cast<const char *>(item[1]), int(item[0])));
        item += kind == isc_arg_cstring ? 2 : 1;
    }
    return arguments;
}

int systemError(const ISC_STATUS *pVector)
{
    for (const ISC_STATUS *item = pVector; *item != isc_arg_end;) {
        const ISC_STATUS kind = *item++;
        if (kind == isc_arg_unix)
            return int(*item);
        item += kind == isc_arg_cstring ? 2 : 1;
    }
    return 0;
}

QString formattedMessage(Firebird::IStatus *pStatus)
{
    QByteArray buffer(4096, '\0');
    const unsigned length = TFbClient::Util()->formatStatus(buffer.data(), buffer.size(), pStatus);
    buffer.truncate(int(qMin<unsigned>(length, unsigned(buffer.size()))));
    return QString::fromUtf8(buffer.trimmed());
}

} // namespace

EFbError EFbError::FromStatus(Firebird::IStatus *pStatus)
{
    const ISC_STATUS *vector = pStatus->getErrors();
    return EFbError(formattedMessage(pStatus), gdsCodes(vector), textArguments(vector), systemError(vector));
}

bool EFbError::IsLoginError() const
{
    return HasCode(isc_login);
}

bool EFbError::IsWriteConflict() const
{
    return HasCode(isc_lock_conflict) || HasCode(isc_deadlock) || HasCode(isc_update_conflict);
}

bool EFbError::IsConnectionLost() const
{
    static const qint64 lost[]
        = { isc_network_error, isc_net_read_err, isc_net_write_err, isc_shutdown, isc_att_shutdown,
              isc_conn_lost, isc_lost_db_connection, isc_shutinprog, isc_bad_db_handle, isc_connect_reject };
    for (qint64 code : lost)
        if (HasCode(code))
            return true;
    return false;
}

bool EFbError::IsUniqueViolation(const QString &pNome) const
{
    return (HasCode(isc_no_dup) || HasCode(isc_unique_key_violation))
        && FArguments.contains(pNome, Qt::CaseInsensitive);
}

QString EFbError::IoErrorFile() const
{
    // The vector of an I/O error holds the operation, then the file.
    if (!HasCode(isc_io_error) || FArguments.size() < 2)
        return QString();
    return FArguments.at(1);
}

bool EFbError::IsDiskFull() const
{
    if (HasCode(isc_out_of_temp_space))
        return true;
    return HasCode(isc_io_error) && (FSystemError == ENOSPC || FSystemError == EDQUOT);
}

bool EFbError::IsDatabaseShutdown() const
{
    return HasCode(isc_shutdown) || HasCode(isc_shutinprog);
}
