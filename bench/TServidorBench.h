#pragma once
// A server on 127.0.0.1 for the benchmarks of network clients: a thread of its own accepts
// the connections and hands each, in turn, to the handler, which owns the socket.

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <functional>
#include <future>
#include <thread>

class TServidorBench {
public:
    explicit TServidorBench(std::function<void(QTcpSocket &)> pAtender)
    {
        std::promise<quint16> porta;
        std::future<quint16> futuro = porta.get_future();
        FThread = std::thread([this, atender = std::move(pAtender), porta = std::move(porta)]() mutable {
            QTcpServer servidor;
            servidor.listen(QHostAddress::LocalHost);
            porta.set_value(servidor.serverPort());
            while (!FParar)
                if (servidor.waitForNewConnection(50))
                    atender(*servidor.nextPendingConnection());
        });
        FPorta = futuro.get();
    }
    ~TServidorBench()
    {
        FParar = true;
        FThread.join();
    }
    quint16 Porta() const { return FPorta; }

private:
    std::thread FThread;
    std::atomic<bool> FParar = false;
    quint16 FPorta = 0;
};
