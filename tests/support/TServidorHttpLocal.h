#pragma once
// A small HTTP server on 127.0.0.1 for tests of code that downloads. It runs on its own
// thread, so that a download may block the test's thread as it blocks its caller in the
// program, and answers a fixed number of connections, one request each.

#include <QByteArray>
#include <QMap>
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
    ~TServidorHttpLocal();
    TServidorHttpLocal(const TServidorHttpLocal &) = delete;
    TServidorHttpLocal &operator=(const TServidorHttpLocal &) = delete;

    QString Url(const char *pCaminho) const;
    // Connections accepted so far.
    int Atendidos() const { return *FAtendidos; }

    // A 200 response carrying pCorpo, with or without its length.
    static QByteArray Ok(const QByteArray &pCorpo, bool pComTamanho = true);

private:
    std::shared_ptr<std::atomic<int>> FAtendidos = std::make_shared<std::atomic<int>>(0);
    std::thread FThread;
    quint16 FPorta = 0;
};

} // namespace TestSupport
