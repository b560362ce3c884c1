#include "integrations/TOAuth2Desktop.h"

#include "access/Tf_Progress.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Sistema.h"
#include "core/TProxyCfgIni.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <optional>

namespace {

using TJson = nlohmann::json;
using TCampos = QList<QPair<QString, QString>>;

constexpr quint32 kLoopback = 0x7F000001; // 127.0.0.1
constexpr int kIntervaloCancelamentoMs = 100;

struct TCredenciaisMemoria {
    QMutex Lock;
    QHash<QString, QPair<QString, QString>> PorPrefixo;
};

TCredenciaisMemoria &CredenciaisMemoria()
{
    static TCredenciaisMemoria memoria;
    return memoria;
}

QByteArray Base64Url(const QByteArray &pDados)
{
    return pDados.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray BytesAleatorios(int pTamanho)
{
    QByteArray bytes(pTamanho, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), pTamanho / 4);
    return bytes;
}

QByteArray Formulario(const TCampos &pCampos)
{
    QByteArray corpo;
    for (const auto &[nome, valor] : pCampos) {
        if (!corpo.isEmpty())
            corpo += '&';
        corpo += QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valor);
    }
    return corpo;
}

QByteArray PaginaNavegador(bool pConcluida)
{
    const QByteArray texto = pConcluida
        ? QByteArrayLiteral(
            "Autoriza&ccedil;&atilde;o conclu&iacute;da. Voc&ecirc; j&aacute; pode fechar esta "
            "janela e voltar ao Caldrix.")
        : QByteArrayLiteral("Autoriza&ccedil;&atilde;o n&atilde;o conclu&iacute;da. Volte ao Caldrix.");
    const QByteArray corpo = "<html><body><p>" + texto + "</p></body></html>";
    return QByteArray(pConcluida ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 400 Bad Request\r\n")
        + "Content-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo;
}

// What one request to the redirect server said.
struct TRedirecionamento {
    bool EhRetorno = false; // carries a code or an error
    QString Codigo;
    QString Estado;
    QString Erro;
};

TRedirecionamento LerRedirecionamento(const QByteArray &pCabecalho)
{
    TRedirecionamento retorno;
    const QList<QByteArray> partes = pCabecalho.left(pCabecalho.indexOf("\r\n")).split(' ');
    if (partes.size() < 2 || partes[0] != "GET")
        return retorno;
    const QUrlQuery consulta(QUrl(QString::fromLatin1("http://127.0.0.1") + QString::fromLatin1(partes[1])));
    retorno.Codigo = consulta.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    retorno.Estado = consulta.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    retorno.Erro = consulta.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
    retorno.EhRetorno = !retorno.Codigo.isEmpty() || !retorno.Erro.isEmpty();
    return retorno;
}

// The house's API unreachable or refusing counts as no credentials.
bool Buscar(const TOAuth2Credenciais::TBusca &pBuscar, QString &pId, QString &pSegredo)
{
    try {
        return pBuscar && pBuscar(pId, pSegredo) && !pId.isEmpty();
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

// ---- credentials ----------------------------------------------------------------------------

std::unique_ptr<Tf_Progress> AbrirProgressoOAuth(const QString &pMensagem, bool *pCancelado)
{
    auto progresso = std::make_unique<Tf_Progress>();
    progresso->SetTitulo(QStringLiteral("Aguarde"));
    progresso->SetMensagem(pMensagem);
    progresso->SetProgressBarVisivel(false);
    progresso->SetButtonCancelar(pCancelado != nullptr);
    if (pCancelado)
        progresso->OnCancel = [pCancelado](QObject *) { *pCancelado = true; };
    progresso->Show();
    return progresso;
}

void TOAuth2Credenciais::Carregar(
    TOAuth2Provedor &pProvedor, const QString &pPrefixo, const QString &pNome, const TBusca &pBuscar)
{
    pProvedor.ClientId = TInstallSettings::Get(pPrefixo + QStringLiteral("_CLIENT_ID"), QString());
    pProvedor.ClientSecret = TInstallSettings::Get(pPrefixo + QStringLiteral("_CLIENT_SECRET"), QString());
    if (!pProvedor.ClientId.isEmpty())
        return;
    TCredenciaisMemoria &memoria = CredenciaisMemoria();
    {
        QMutexLocker trava(&memoria.Lock);
        const auto guardada = memoria.PorPrefixo.constFind(pPrefixo);
        if (guardada != memoria.PorPrefixo.cend()) {
            pProvedor.ClientId = guardada->first;
            pProvedor.ClientSecret = guardada->second;
            return;
        }
    }
    QString id;
    QString segredo;
    if (!Buscar(pBuscar, id, segredo))
        throw TExceptionValidacao(QStringLiteral("Integração com %1 não configurada.").arg(pNome));
    QMutexLocker trava(&memoria.Lock);
    memoria.PorPrefixo.insert(pPrefixo, { id, segredo });
    pProvedor.ClientId = id;
    pProvedor.ClientSecret = segredo;
}

void TOAuth2Credenciais::Esquecer()
{
    QMutexLocker trava(&CredenciaisMemoria().Lock);
    CredenciaisMemoria().PorPrefixo.clear();
}

// ---- sign-in --------------------------------------------------------------------------------

TOAuth2Desktop::TOAuth2Desktop(TOAuth2Provedor pProvedor)
    : TimeoutMs(TInstallSettings::Get(QStringLiteral("OAUTH_TIMEOUT_MS"), QStringLiteral("300000")).toInt())
    , FProvedor(std::move(pProvedor))
{
}

QByteArray TOAuth2Desktop::NovoVerificador()
{
    return Base64Url(BytesAleatorios(48)); // 64 characters of the unreserved set
}

QByteArray TOAuth2Desktop::Desafio(const QByteArray &pVerificador)
{
    return Base64Url(QCryptographicHash::hash(pVerificador, QCryptographicHash::Sha256));
}

THttpCliente TOAuth2Desktop::Cliente() const
{
    THttpCliente cliente;
    cliente.TimeoutMs = 30000;
    cliente.Proxy = TProxyCfgIni::RetornaConfigsProxy();
    cliente.Cabecalhos
        = { { "Content-Type", "application/x-www-form-urlencoded" }, { "Accept", "application/json" } };
    return cliente;
}

QString TOAuth2Desktop::EnderecoConsentimento(
    const QString &pRedirect, const QByteArray &pEstado, const QByteArray &pVerificador) const
{
    // Each value percent-encoded whole, so reserved characters stay inside their value.
    QStringList pares;
    const auto adicionar = [&pares](const QString &pNome, const QString &pValor) {
        pares << QString::fromLatin1(QUrl::toPercentEncoding(pNome) + '=' + QUrl::toPercentEncoding(pValor));
    };
    adicionar(QStringLiteral("response_type"), QStringLiteral("code"));
    adicionar(QStringLiteral("client_id"), FProvedor.ClientId);
    adicionar(QStringLiteral("redirect_uri"), pRedirect);
    adicionar(QStringLiteral("scope"), FProvedor.Escopo);
    adicionar(QStringLiteral("state"), QString::fromLatin1(pEstado));
    adicionar(QStringLiteral("code_challenge"), QString::fromLatin1(Desafio(pVerificador)));
    adicionar(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    for (const auto &[nome, valor] : FProvedor.ParametrosAutorizacao)
        adicionar(nome, valor);
    const QString base = FProvedor.AuthUrl;
    return base + (base.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?'))
        + pares.join(QLatin1Char('&'));
}

TOAuth2Tokens TOAuth2Desktop::Autorizar()
{
    if (FProvedor.ClientId.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Integração não configurada."));
    QTcpServer servidor;
    if (!servidor.listen(QHostAddress(kLoopback), 0))
        throw TExceptionValidacao(
            QStringLiteral("Não foi possível aguardar a autorização neste computador."));
    const QString redirect = QStringLiteral("http://127.0.0.1:%1/").arg(servidor.serverPort());
    const QByteArray estado = Base64Url(BytesAleatorios(24));
    const QByteArray verificador = NovoVerificador();
    TPN_Sistema::LinkTo(EnderecoConsentimento(redirect, estado, verificador));
    const QString codigo = AguardarCodigo(servidor, estado);
    return PedirTokens({ { QStringLiteral("grant_type"), QStringLiteral("authorization_code") },
                           { QStringLiteral("code"), codigo }, { QStringLiteral("redirect_uri"), redirect },
                           { QStringLiteral("client_id"), FProvedor.ClientId },
                           { QStringLiteral("client_secret"), FProvedor.ClientSecret },
                           { QStringLiteral("code_verifier"), QString::fromLatin1(verificador) } },
        QString());
}

// Waits in an event loop of its own, so the progress window stays painted and its cancel
// button answers. The first request carrying a code or an error ends the wait; anything else
// the browser asks for (an icon) gets a plain refusal.
QString TOAuth2Desktop::AguardarCodigo(QTcpServer &pServidor, const QByteArray &pEstado)
{
    QEventLoop laco;
    std::optional<TRedirecionamento> recebido;
    bool esgotado = false;
    bool cancelado = false;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &laco, [&] {
        esgotado = true;
        laco.quit();
    });
    QTimer verificacao;
    QObject::connect(&verificacao, &QTimer::timeout, &laco, [&] {
        if (Cancelado && Cancelado()) {
            cancelado = true;
            laco.quit();
        }
    });
    QObject::connect(&pServidor, &QTcpServer::newConnection, &laco, [&] {
        while (QTcpSocket *socket = pServidor.nextPendingConnection()) {
            socket->setParent(&laco);
            if (socket->peerAddress().toIPv4Address() != kLoopback) {
                socket->abort();
                continue;
            }
            auto *lido = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, [lido] { delete lido; });
            QObject::connect(socket, &QTcpSocket::readyRead, &laco, [&, socket, lido] {
                *lido += socket->readAll();
                if (!lido->contains("\r\n\r\n") || recebido)
                    return;
                const TRedirecionamento pedido = LerRedirecionamento(*lido);
                if (!pedido.EhRetorno) {
                    socket->write("HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
                    socket->disconnectFromHost();
                    return;
                }
                const bool aceito = pedido.Erro.isEmpty() && pedido.Estado.toLatin1() == pEstado;
                socket->write(PaginaNavegador(aceito));
                socket->flush();
                socket->disconnectFromHost();
                recebido = pedido;
                laco.quit();
            });
        }
    });
    limite.start(TimeoutMs);
    verificacao.start(kIntervaloCancelamentoMs);
    laco.exec();
    pServidor.close();
    if (cancelado)
        throw EAbort(QStringLiteral("Autorização cancelada."));
    if (esgotado || !recebido)
        throw TExceptionValidacao(QStringLiteral("Tempo esgotado aguardando a autorização no navegador."));
    if (!recebido->Erro.isEmpty())
        throw TExceptionValidacao(QStringLiteral("A autorização foi recusada no navegador."));
    if (recebido->Estado.toLatin1() != pEstado)
        throw TExceptionValidacao(QStringLiteral("A resposta da autorização não pertence a este pedido."));
    return recebido->Codigo;
}

TOAuth2Tokens TOAuth2Desktop::PedirTokens(const TCampos &pCampos, const QString &pRefreshAtual) const
{
    const THttpResposta resposta = Cliente().Enviar("POST", FProvedor.TokenUrl, Formulario(pCampos));
    const TJson json = TJson::parse(resposta.Corpo.toStdString(), nullptr, false);
    const auto texto = [&json](const char *pNome) {
        return json.is_object() && json.contains(pNome) && json[pNome].is_string()
            ? QString::fromStdString(json[pNome].get<std::string>())
            : QString();
    };
    if (resposta.Status == 0)
        throw TExceptionValidacao(QStringLiteral("Não foi possível contatar o servidor de autorização."));
    if (resposta.Status != 200 || texto("access_token").isEmpty()) {
        if (texto("error") == QLatin1String("invalid_grant") && !pRefreshAtual.isEmpty())
            throw TExceptionOAuthRevogado(
                QStringLiteral("A autorização da conta expirou ou foi revogada. Vincule a conta novamente."));
        throw TExceptionValidacao(QStringLiteral("O servidor de autorização recusou o pedido (HTTP %1 %2).")
                                      .arg(resposta.Status)
                                      .arg(texto("error")));
    }
    TOAuth2Tokens tokens;
    tokens.AccessToken = texto("access_token");
    tokens.RefreshToken = texto("refresh_token").isEmpty() ? pRefreshAtual : texto("refresh_token");
    const int validade = json.contains("expires_in") && json["expires_in"].is_number_integer()
        ? json["expires_in"].get<int>()
        : 3600;
    tokens.Expira = QDateTime::currentDateTimeUtc().addSecs(validade);
    return tokens;
}

TOAuth2Tokens TOAuth2Desktop::Renovar(const QString &pRefreshToken) const
{
    if (pRefreshToken.isEmpty())
        throw TExceptionOAuthRevogado(
            QStringLiteral("A conta não está vinculada. Vincule a conta novamente."));
    return PedirTokens({ { QStringLiteral("grant_type"), QStringLiteral("refresh_token") },
                           { QStringLiteral("refresh_token"), pRefreshToken },
                           { QStringLiteral("client_id"), FProvedor.ClientId },
                           { QStringLiteral("client_secret"), FProvedor.ClientSecret } },
        pRefreshToken);
}

bool TOAuth2Desktop::Revogar(const QString &pToken) const
{
    if (FProvedor.RevokeUrl.isEmpty() || pToken.isEmpty())
        return true;
    const THttpResposta resposta
        = Cliente().Enviar("POST", FProvedor.RevokeUrl, Formulario({ { QStringLiteral("token"), pToken } }));
    return resposta.Status == 200;
}
