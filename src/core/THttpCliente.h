#pragma once
// The one HTTP client of the web integrations, on libcurl with the house's defaults
// (THttpClientConfig): a request to an http or https address with headers, an optional
// body, a time-out and the proxy of the installation's configuration when one is given.
// A transport failure is an answer with status 0 and its reason, never an exception.

#include "core/TProxyCfgIni.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QIODevice;

struct THttpResposta {
    long Status = 0; // 0 after a transport failure
    QByteArray Corpo;
    QString Erro; // empty after a completed request
    // The answer's header lines as received ("Name: value"), of Enviar only.
    QByteArrayList Cabecalhos;
    // The value of the last header of that name (compared case-insensitively); empty when none.
    QByteArray Cabecalho(const QByteArray &pNome) const;
};

class THttpCliente {
public:
    using TCabecalhos = QList<QPair<QByteArray, QByteArray>>;
    // Bytes received so far and the size the server announced (0 when unknown); answering
    // false stops the transfer.
    using TProgresso = std::function<bool(qint64 pRecebido, qint64 pTotal)>;

    int TimeoutMs = 10000;
    TCabecalhos Cabecalhos;
    // Time allowed to connect; 0 leaves libcurl's own default.
    int ConexaoTimeoutMs = 0;
    // Connects directly even when a proxy is configured.
    bool SemProxy = false;
    // Keeps the cookies a server sets for the rest of the same request (its redirects).
    bool Cookies = false;
    // Certificate authorities trusted in place of the system's (PEM file); empty: the system's.
    QString ArquivoCA;
    // Client certificate for servers that ask for one: the PKCS#12 (PFX) bytes and their
    // password, handed to the TLS layer from memory; empty: no client certificate.
    QByteArray CertificadoPfx;
    QString SenhaCertificado;

    // Used when its flag is on and it names a host (TProxyCfgIni::RetornaConfigsProxy gives the
    // installation's); otherwise the request goes straight to the server.
    TProxyConfigs Proxy;

    THttpResposta Get(const QString &pUrl) const;
    // Asks for the head of pUrl only: the status and the header lines, no body.
    THttpResposta Head(const QString &pUrl) const;
    THttpResposta Enviar(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo) const;
    // A GET whose body goes into pDestino as it arrives, for files of any size: TimeoutMs
    // bounds the connection, and a peer that stalls ends the transfer, but the whole transfer
    // has no bound. An answer of 400 or more is a failure (its status kept, no body written).
    THttpResposta Baixar(const QString &pUrl, QIODevice &pDestino, const TProgresso &pProgresso = {}) const;

private:
    void AplicarOpcoesConexao(void *pHandle) const;
};
