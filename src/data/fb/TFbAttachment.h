#pragma once
// One attachment to a Firebird database (SQL dialect 3). A path without a host opens the
// file in the embedded engine; a host goes through the network. The attachment also
// converts text between Unicode and its connection character set: UTF8 as UTF-8, any other
// character set as WIN1252.

#include "data/fb/TFbClient.h"
#include "data/fb/TFbWatchdog.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace Firebird {
class IAttachment;
}
class TFbTransaction;

struct TFbConnectParams {
    QString Host; // empty for the embedded engine; may carry "/port"
    int Port = 0; // 0 or less leaves the default port
    QString Path; // database file or alias on the server
    QString User;
    QString Password;
    QString CharSet; // empty means WIN1252
    // Seconds a connection to a server may take to be answered; 0 leaves the client's own.
    int ConnectTimeout = 0;
    // Milliseconds a call made on the main thread may wait on the server before it is
    // aborted (TFbWatchdog); 0 for no limit.
    int WaitLimitMs = 0;
};

struct TFbCreateParams {
    int PageSize = 16384;
    QString DefaultCharSet = QStringLiteral("WIN1252");
};

class TFbAttachment {
public:
    ~TFbAttachment();
    TFbAttachment(const TFbAttachment &) = delete;
    TFbAttachment &operator=(const TFbAttachment &) = delete;

    static std::unique_ptr<TFbAttachment> Connect(const TFbConnectParams &pParams);
    static std::unique_ptr<TFbAttachment> CreateDatabase(
        const TFbConnectParams &pParams, const TFbCreateParams &pCreate = {});
    // "host/port:path", "host:path" or the bare path.
    static QString ConnectionString(const TFbConnectParams &pParams);
    // What a person is told when another program on this computer has the embedded file pPath.
    static QString MensagemArquivoEmUso(const QString &pPath);

    void Detach();
    // Removes the database file; the attachment is closed afterwards.
    void Drop();
    // Raises EFbError when the server does not answer.
    void Ping();
    bool IsAttached() const { return FAttachment != nullptr; }

    const QString &CharSet() const { return FCharSet; }
    QByteArray EncodeText(const QString &pText) const;
    QString DecodeText(QByteArrayView pText) const;
    // The same into pText, whose buffer is reused when it has the room.
    void DecodeText(QByteArrayView pBytes, QString &pText) const;

    // Runs a text without parameters or rows (DDL, scripts).
    void ExecuteImmediate(TFbTransaction &pTransaction, const QString &pSql);

    Firebird::IAttachment *Handle() const;

    // The server's number of this attachment (MON$ATTACHMENT_ID, CURRENT_CONNECTION), read when
    // it was made: after a lost connection it tells whether the server still holds its work.
    qint64 Id() const { return FId; }

    // Whether a call of this attachment was aborted at the wait limit since the main thread's
    // event loop last ran: the server did not answer within the action the person started, so
    // that action must not wait for it once more by connecting again. The next action may.
    bool SemRespostaNestaAcao() const { return *FSemRespostaNestaAcao; }
    // The abort's error, as the call raised it.
    const EFbError &ErroSemResposta() const { return FErroSemResposta; }

    // A call into the client library on this attachment, as TFbClient::Call, watched against
    // the wait limit: an aborted one raises a lost connection.
    template <typename TCall> auto Call(TCall &&pCall)
    {
        TFbWatchdog::TGuard guard(FAttachment, FWaitLimitMs);
        try {
            return TFbClient::Call(std::forward<TCall>(pCall));
        } catch (EFbError &e) {
            e.SetThroughServer(FThroughServer);
            if (guard.Fired())
                throw MarcarSemResposta(e);
            // What fails after the abort in the same action fails for that reason.
            if (SemRespostaNestaAcao() && e.IsConnectionLost())
                throw FErroSemResposta;
            throw;
        }
    }

private:
    TFbAttachment(Firebird::IAttachment *pAttachment, QString pCharSet, int pWaitLimitMs);
    EFbError WaitLimitExceeded(const EFbError &pError) const;
    // WaitLimitExceeded, remembered until the event loop runs again.
    const EFbError &MarcarSemResposta(const EFbError &pError);
    void ReleaseHandle();

    Firebird::IAttachment *FAttachment;
    QString FCharSet;
    bool FUtf8;
    int FWaitLimitMs;
    bool FThroughServer = false;
    void LerId();

    qint64 FId = 0;
    std::shared_ptr<bool> FSemRespostaNestaAcao = std::make_shared<bool>(false);
    EFbError FErroSemResposta { QString(), {} };
};
