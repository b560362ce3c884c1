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

    THttpResposta Get(const QString &pUrl) const;
    THttpResposta Enviar(const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo) const;
};
