#include "support/TServidorHttpLocal.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace TestSupport {

namespace {

constexpr int kEsperaMs = 20000;

void Atender(QTcpSocket *pSocket, const QMap<QByteArray, QByteArray> &pRespostas)
{
    QByteArray pedido;
    while (!pedido.contains("\r\n\r\n") && pSocket->waitForReadyRead(kEsperaMs))
        pedido += pSocket->readAll();
    const QByteArray caminho = pedido.split(' ').value(1);
    pSocket->write(pRespostas.value(
        caminho, "HTTP/1.1 404 Not Found\r\nContent-Length: 5\r\nConnection: close\r\n\r\nfalta"));
    pSocket->flush();
    while (pSocket->bytesToWrite() > 0 && pSocket->waitForBytesWritten(kEsperaMs)) { }
    pSocket->disconnectFromHost();
    if (pSocket->state() != QAbstractSocket::UnconnectedState)
        pSocket->waitForDisconnected(kEsperaMs);
    delete pSocket;
}

} // namespace

TServidorHttpLocal::TServidorHttpLocal(QMap<QByteArray, QByteArray> pRespostas, int pConexoes)
{
    std::promise<quint16> porta;
    std::future<quint16> futuroPorta = porta.get_future();
    FThread = std::thread([pConexoes, atendidos = FAtendidos, respostas = std::move(pRespostas),
                              porta = std::move(porta)]() mutable {
        QTcpServer servidor;
        servidor.listen(QHostAddress::LocalHost);
        porta.set_value(servidor.serverPort());
        for (int i = 0; i < pConexoes && servidor.waitForNewConnection(kEsperaMs); ++i) {
            ++*atendidos;
            Atender(servidor.nextPendingConnection(), respostas);
        }
    });
    FPorta = futuroPorta.get();
}

TServidorHttpLocal::~TServidorHttpLocal()
{
    FThread.join();
}

QString TServidorHttpLocal::Url(const char *pCaminho) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FPorta).arg(QLatin1String(pCaminho));
}

QByteArray TServidorHttpLocal::Ok(const QByteArray &pCorpo, bool pComTamanho)
{
    const QByteArray tamanho
        = pComTamanho ? "Content-Length: " + QByteArray::number(pCorpo.size()) + "\r\n" : QByteArray();
    return "HTTP/1.1 200 OK\r\n" + tamanho + "Connection: close\r\n\r\n" + pCorpo;
}

} // namespace TestSupport
