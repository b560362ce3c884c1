#include "data/fb/TFbAttachment.h"

#include "core/Rtl_Ansi.h"
#include "data/fb/TFbClient.h"
#include "data/fb/TFbTransaction.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <ibase.h>

namespace {

constexpr unsigned SqlDialect = 3;

QString effectiveCharSet(const QString &pCharSet)
{
    const QString charSet = pCharSet.trimmed().toUpper();
    return charSet.isEmpty() ? QStringLiteral("WIN1252") : charSet;
}

QByteArray buildDpb(const TFbConnectParams &pParams, const TFbCreateParams *pCreate)
{
    return TFbClient::Call([&](TFbStatusWrapper *pStatus) {
        Firebird::IXpbBuilder *dpb
            = TFbClient::Util()->getXpbBuilder(pStatus, Firebird::IXpbBuilder::DPB, nullptr, 0);
        dpb->insertInt(pStatus, isc_dpb_sql_dialect, SqlDialect);
        if (!pParams.User.isEmpty())
            dpb->insertString(pStatus, isc_dpb_user_name, pParams.User.toUtf8().constData());
        if (!pParams.Password.isEmpty())
            dpb->insertString(pStatus, isc_dpb_password, pParams.Password.toUtf8().constData());
        dpb->insertString(
            pStatus, isc_dpb_lc_ctype, effectiveCharSet(pParams.CharSet).toLatin1().constData());
        if (pParams.ConnectTimeout > 0)
            dpb->insertInt(pStatus, isc_dpb_connect_timeout, pParams.ConnectTimeout);
        if (pCreate) {
            dpb->insertInt(pStatus, isc_dpb_page_size, pCreate->PageSize);
            dpb->insertString(
                pStatus, isc_dpb_set_db_charset, pCreate->DefaultCharSet.toLatin1().constData());
        }
        QByteArray buffer(
            reinterpret_cast<const char *>(dpb->getBuffer(pStatus)), int(dpb->getBufferLength(pStatus)));
        dpb->dispose();
        return buffer;
    });
}

} // namespace

TFbAttachment::TFbAttachment(Firebird::IAttachment *pAttachment, QString pCharSet, int pWaitLimitMs)
    : FAttachment(pAttachment)
    , FCharSet(std::move(pCharSet))
    , FUtf8(FCharSet == QLatin1String("UTF8"))
    , FWaitLimitMs(pWaitLimitMs)
{
}

// The codes of the library's failure stay, with one that says the connection is gone.
EFbError TFbAttachment::WaitLimitExceeded(const EFbError &pError) const
{
    QList<qint64> codes = pError.Codes();
    codes.prepend(isc_conn_lost);
    EFbError erro(QStringLiteral("O servidor do banco de dados não respondeu em %1 segundos.")
                      .arg(double(FWaitLimitMs) / 1000.0),
        codes, pError.Arguments());
    erro.SetWaitLimitExceeded();
    return erro;
}

// Aborts happen on the main thread only, so the flag is cleared there, once control is back in
// the event loop: what the person does next is another action.
const EFbError &TFbAttachment::MarcarSemResposta(const EFbError &pError)
{
    FErroSemResposta = WaitLimitExceeded(pError);
    *FSemRespostaNestaAcao = true;
    if (QCoreApplication *aplicacao = QCoreApplication::instance())
        QTimer::singleShot(0, aplicacao, [sinal = std::weak_ptr<bool>(FSemRespostaNestaAcao)] {
            if (const std::shared_ptr<bool> ativo = sinal.lock())
                *ativo = false;
        });
    return FErroSemResposta;
}

TFbAttachment::~TFbAttachment()
{
    try {
        Detach();
    } catch (const EFbError &) {
        // A lost attachment cannot be detached cleanly; its handle is released anyway.
    }
    ReleaseHandle();
}

// The embedded engine locks the file for one process only; workstations share a database
// through the server.
QString TFbAttachment::MensagemArquivoEmUso(const QString &pPath)
{
    return QStringLiteral("O banco de dados \"%1\" já está aberto em outra instância do Caldrix neste "
                          "computador. Use a que está aberta, ou feche-a antes de abrir outra.\r\n"
                          "Para que várias estações usem o mesmo banco, ele deve ser aberto pelo "
                          "servidor Firebird (DADOS_IP no \"Norvia.ini\"; veja o README).")
        .arg(pPath);
}

QString TFbAttachment::ConnectionString(const TFbConnectParams &pParams)
{
    const QString host = pParams.Host.trimmed();
    if (host.isEmpty())
        return pParams.Path;
    if (pParams.Port > 0 && !host.contains(QLatin1Char('/')))
        return host + QLatin1Char('/') + QString::number(pParams.Port) + QLatin1Char(':') + pParams.Path;
    return host + QLatin1Char(':') + pParams.Path;
}

std::unique_ptr<TFbAttachment> TFbAttachment::Connect(const TFbConnectParams &pParams)
{
    const QByteArray dpb = buildDpb(pParams, nullptr);
    const QByteArray target = ConnectionString(pParams).toUtf8();
    Firebird::IAttachment *handle = nullptr;
    try {
        handle = TFbClient::Call([&](TFbStatusWrapper *pStatus) {
            return TFbClient::Provider()->attachDatabase(pStatus, target.constData(), unsigned(dpb.size()),
                reinterpret_cast<const unsigned char *>(dpb.constData()));
        });
    } catch (const EFbError &e) {
        // The error keeps its codes, so that TFbClient::IsFileInUse still tells it.
        if (pParams.Host.trimmed().isEmpty() && TFbClient::IsFileInUse(e))
            throw EFbError(MensagemArquivoEmUso(pParams.Path), e.Codes(), e.Arguments());
        throw;
    }
    std::unique_ptr<TFbAttachment> conexao(
        new TFbAttachment(handle, effectiveCharSet(pParams.CharSet), pParams.WaitLimitMs));
    conexao->FThroughServer = !pParams.Host.trimmed().isEmpty();
    conexao->LerId();
    return conexao;
}

void TFbAttachment::LerId()
{
    const unsigned char itens[] = { isc_info_attachment_id, isc_info_end };
    unsigned char resposta[32] = {};
    Call([&](TFbStatusWrapper *pStatus) {
        FAttachment->getInfo(pStatus, sizeof itens, itens, sizeof resposta, resposta);
    });
    if (resposta[0] != isc_info_attachment_id)
        return;
    const short tamanho = short(isc_portable_integer(resposta + 1, 2));
    if (tamanho > 0 && tamanho <= 8)
        FId = isc_portable_integer(resposta + 3, tamanho);
}

std::unique_ptr<TFbAttachment> TFbAttachment::CreateDatabase(
    const TFbConnectParams &pParams, const TFbCreateParams &pCreate)
{
    const QByteArray dpb = buildDpb(pParams, &pCreate);
    const QByteArray target = ConnectionString(pParams).toUtf8();
    Firebird::IAttachment *handle = TFbClient::Call([&](TFbStatusWrapper *pStatus) {
        return TFbClient::Provider()->createDatabase(pStatus, target.constData(), unsigned(dpb.size()),
            reinterpret_cast<const unsigned char *>(dpb.constData()));
    });
    std::unique_ptr<TFbAttachment> conexao(
        new TFbAttachment(handle, effectiveCharSet(pParams.CharSet), pParams.WaitLimitMs));
    conexao->FThroughServer = !pParams.Host.trimmed().isEmpty();
    return conexao;
}

void TFbAttachment::ReleaseHandle()
{
    if (FAttachment) {
        FAttachment->release();
        FAttachment = nullptr;
    }
}

void TFbAttachment::Detach()
{
    if (!FAttachment)
        return;
    try {
        Call([&](TFbStatusWrapper *pStatus) { FAttachment->detach(pStatus); });
    } catch (const EFbError &) {
        ReleaseHandle();
        throw;
    }
    // detach releases the interface itself on success.
    FAttachment = nullptr;
}

void TFbAttachment::Drop()
{
    Call([&](TFbStatusWrapper *pStatus) { Handle()->dropDatabase(pStatus); });
    FAttachment = nullptr;
}

void TFbAttachment::Ping()
{
    Call([&](TFbStatusWrapper *pStatus) { Handle()->ping(pStatus); });
}

// Plain ASCII is the same in every character set the attachment speaks, and most text is
// plain ASCII: it takes Qt's bulk conversion instead of the per-character one.
QByteArray TFbAttachment::EncodeText(const QString &pText) const
{
    if (FUtf8)
        return pText.toUtf8();
    const bool ascii = std::all_of(pText.cbegin(), pText.cend(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? pText.toLatin1() : Rtl::ToAnsi(pText);
}

QString TFbAttachment::DecodeText(QByteArrayView pText) const
{
    QString text;
    DecodeText(pText, text);
    return text;
}

void TFbAttachment::DecodeText(QByteArrayView pBytes, QString &pText) const
{
    if (FUtf8) {
        pText = QString::fromUtf8(pBytes);
        return;
    }
    // No early exit, so that the test runs over whole words; ASCII, the usual case, widens
    // in bulk.
    unsigned char bits = 0;
    for (const char byte : pBytes)
        bits |= static_cast<unsigned char>(byte);
    if (bits >= 0x80) {
        Rtl::FromAnsi(pBytes, pText);
        return;
    }
    pText.resize(0);
    pText.append(QLatin1StringView(pBytes));
}

void TFbAttachment::ExecuteImmediate(TFbTransaction &pTransaction, const QString &pSql)
{
    const QByteArray sql = EncodeText(pSql);
    Call([&](TFbStatusWrapper *pStatus) {
        Handle()->execute(pStatus, pTransaction.Handle(), unsigned(sql.size()), sql.constData(), SqlDialect,
            nullptr, nullptr, nullptr, nullptr);
    });
}

Firebird::IAttachment *TFbAttachment::Handle() const
{
    if (!FAttachment)
        throw EFbError(QStringLiteral("Conexão com o banco de dados não está aberta."), {});
    return FAttachment;
}
