#pragma once
// An HTTP server on 127.0.0.1 for tests of web clients that post: it keeps every request
// (method, path, headers, body) and answers each with what the test's script returns for
// it. It runs on its own thread until it is destroyed, one request per connection. Given a
// TLS identity it speaks HTTPS, and with an authority of clients it answers only clients
// presenting a certificate that authority signed.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace TestSupport {

struct TPedidoHttp {
    QByteArray Metodo;
    QByteArray Caminho;
    // Names in lower case.
    QMap<QByteArray, QByteArray> Cabecalhos;
    QByteArray Corpo;
};

// PEM texts of the server's certificate and key, and of the authority of its clients (empty:
// no client certificate asked for).
struct TIdentidadeTls {
    QByteArray CertificadoPem;
    QByteArray ChavePem;
    QByteArray AutoridadeClientesPem;
};

class TServidorHttpRoteiro {
public:
    // The whole response to a request; pOrdem counts the requests from 0.
    using TRoteiro = std::function<QByteArray(const TPedidoHttp &pPedido, int pOrdem)>;

    explicit TServidorHttpRoteiro(TRoteiro pRoteiro);
    TServidorHttpRoteiro(TRoteiro pRoteiro, TIdentidadeTls pTls);
    ~TServidorHttpRoteiro();
    TServidorHttpRoteiro(const TServidorHttpRoteiro &) = delete;
    TServidorHttpRoteiro &operator=(const TServidorHttpRoteiro &) = delete;

    QString Url(const char *pCaminho = "") const;
    QList<TPedidoHttp> Pedidos() const;

    static QByteArray Resposta(
        int pStatus, const QByteArray &pCorpo, const QByteArray &pTipo = "application/json");

private:
    struct TEstado {
        QMutex Lock;
        QList<TPedidoHttp> Pedidos;
        std::atomic<bool> Parar = false;
    };
    std::shared_ptr<TEstado> FEstado = std::make_shared<TEstado>();
    std::thread FThread;
    quint16 FPorta = 0;
    bool FHttps = false;
};

} // namespace TestSupport
