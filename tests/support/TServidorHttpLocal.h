#pragma once
// A small HTTP server on 127.0.0.1 for tests of code that downloads. It runs on its own
// thread, so that a download may block the test's thread as it blocks its caller in the
// program, and answers a fixed number of connections, one request each.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace TestSupport {

class TServidorHttpLocal {
public:
    // pRespostas: the whole HTTP response for each path; any other path gets 404.
    TServidorHttpLocal(QMap<QByteArray, QByteArray> pRespostas, int pConexoes);
    // pHttps: TLS with the test certificate of 127.0.0.1 (ArquivoCertificado()).
    TServidorHttpLocal(QMap<QByteArray, QByteArray> pRespostas, int pConexoes, bool pHttps);
    // HTTPS that also demands a client certificate signed by the authority pAutoridadeClientesPem;
    // a connection without one is dropped in the handshake and gets no answer.
    TServidorHttpLocal(QMap<QByteArray, QByteArray> pRespostas, int pConexoes, const QByteArray &pAutoridadeClientesPem);
    ~TServidorHttpLocal();
    TServidorHttpLocal(const TServidorHttpLocal &) = delete;
    TServidorHttpLocal &operator=(const TServidorHttpLocal &) = delete;

    QString Url(const char *pCaminho) const;
    // Connections accepted so far.
    int Atendidos() const { return *FAtendidos; }

    // Every request received so far, head and body, in order of arrival.
    QList<QByteArray> Pedidos() const;

    // A 200 response carrying pCorpo, with or without its length.
    static QByteArray Ok(const QByteArray &pCorpo, bool pComTamanho = true);
    // A response of any status carrying pCorpo.
    static QByteArray Resposta(int pStatus, const QByteArray &pCorpo);
    // The self-signed certificate the HTTPS server presents, for the client to trust.
    static QString ArquivoCertificado();

private:
    TServidorHttpLocal(QMap<QByteArray, QByteArray> pRespostas, int pConexoes, bool pHttps,
        const QByteArray &pAutoridadeClientesPem);

    struct TPedidos {
        QMutex Lock;
        QList<QByteArray> Lista;
    };
    std::shared_ptr<std::atomic<int>> FAtendidos = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<TPedidos> FPedidos = std::make_shared<TPedidos>();
    bool FHttps = false;
    std::thread FThread;
    quint16 FPorta = 0;
};

} // namespace TestSupport
