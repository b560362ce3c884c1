#pragma once
// The one HTTP client of the web integrations, on libcurl with the house's defaults
// (THttpClientConfig): a request to an http or https address with headers, an optional
// body, a time-out and the proxy of the installation's configuration when one is given.
// A transport failure is an answer with status 0 and its reason, never an exception.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

struct THttpResposta {
    long Status = 0; // 0 after a transport failure
    QByteArray Corpo;
    QString Erro; // empty after a completed request
};

class THttpCliente {
public:
    using TCabecalhos = QList<QPair<QByteArray, QByteArray>>;

    int TimeoutMs = 10000;
    TCabecalhos Cabecalhos;
    // Time allowed to connect; 0 leaves libcurl's own default.
    int ConexaoTimeoutMs = 0;
    // Ignores any proxy of the machine's environment and connects directly.
    bool SemProxy = false;
    // Keeps the cookies a server sets for the rest of the same request (its redirects).
    bool Cookies = false;
    // Certificate authorities trusted in place of the system's (PEM file); empty: the system's.
    QString ArquivoCA;

    THttpResposta Get(const QString &pUrl) const;
    THttpResposta Enviar(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo) const;

private:
    void AplicarOpcoesConexao(void *pHandle) const;
};
