#pragma once
// OAuth 2.0 sign-in of a desktop program: the authorisation code with PKCE (S256). The consent
// page opens in the user's browser through the one opener (TPN_Sistema::LinkTo); a redirect
// server on 127.0.0.1, on a free port, waits for one request and accepts it only from the
// loopback address and with the state this sign-in made. The code is exchanged at the token
// address; later the refresh token renews the access token, and the provider revokes a token
// on request. No code, token or secret is ever logged or shown: failures name the step only.

#include "core/TExceptions.h"
#include "core/THttpCliente.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

struct TOAuth2Provedor {
    QString AuthUrl;
    QString TokenUrl;
    QString RevokeUrl; // empty: the provider has none
    QString Escopo;
    QString ClientId;
    QString ClientSecret;
    // Added to the consent address (offline access, account choice).
    QList<QPair<QString, QString>> ParametrosAutorizacao;
};

struct TOAuth2Tokens {
    QString AccessToken;
    QString RefreshToken;
    QDateTime Expira; // UTC
};

// The client id and secret of a provider: the installation settings "<prefix>_CLIENT_ID" and
// "<prefix>_CLIENT_SECRET", else what pBuscar answers (the house's utility API), kept in
// memory for the rest of the run; raises "Integração com <nome> não configurada." with neither.
class TOAuth2Credenciais {
public:
    using TBusca = std::function<bool(QString &pClientId, QString &pClientSecret)>;
    static void Carregar(
        TOAuth2Provedor &pProvedor, const QString &pPrefixo, const QString &pNome, const TBusca &pBuscar);
    // Forgets the credentials kept in memory.
    static void Esquecer();
};

// The provider refused the refresh token (revoked or expired): the account must be linked again.
CALDRIX_EXCEPTION_CLASS(TExceptionOAuthRevogado, TExceptionValidacao)

class QTcpServer;
class Tf_Progress;

// The wait window of an operation of an OAuth client; with pCancelado, its "Cancelar" sets it.
std::unique_ptr<Tf_Progress> AbrirProgressoOAuth(const QString &pMensagem, bool *pCancelado);

class TOAuth2Desktop {
public:
    explicit TOAuth2Desktop(TOAuth2Provedor pProvedor);

    // Time the redirect server waits for the browser ("OAUTH_TIMEOUT_MS", 5 minutes).
    int TimeoutMs;
    // Polled while waiting; true ends the sign-in without a message (EAbort).
    std::function<bool()> Cancelado;

    // Opens the consent page and waits for the redirect; raises TExceptionValidacao on a
    // refusal, a wrong state, a time-out or a failed exchange.
    TOAuth2Tokens Autorizar();
    // A new access token (the refresh token kept when the provider sends none). A refresh
    // token the provider no longer accepts raises TExceptionOAuthRevogado.
    TOAuth2Tokens Renovar(const QString &pRefreshToken) const;
    // True when the provider confirmed the revocation (or has no revocation address).
    bool Revogar(const QString &pToken) const;

    static QByteArray NovoVerificador();
    static QByteArray Desafio(const QByteArray &pVerificador);

private:
    QString EnderecoConsentimento(
        const QString &pRedirect, const QByteArray &pEstado, const QByteArray &pVerificador) const;
    QString AguardarCodigo(QTcpServer &pServidor, const QByteArray &pEstado);
    TOAuth2Tokens PedirTokens(
        const QList<QPair<QString, QString>> &pCampos, const QString &pRefreshAtual) const;
    THttpCliente Cliente() const;

    TOAuth2Provedor FProvedor;
};
