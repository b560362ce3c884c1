#include "support/TConexaoHttpTeste.h"

#include <QTcpSocket>

namespace TestSupport {

namespace {

constexpr int kEsperaMs = 20000;

qsizetype TamanhoCorpo(const QByteArray &pCabecalho)
{
    for (const QByteArray &linha : pCabecalho.split('\n'))
        if (linha.toLower().startsWith("content-length:"))
            return linha.mid(15).trimmed().toLongLong();
    return 0;
}

// Takes what the socket already holds before waiting: waitForReadyRead waits only for bytes
// still to come, and a TLS socket may have decrypted the whole request while finishing its
// handshake (the client sends it right behind its last handshake message).
QByteArray LerAte(
    QTcpSocket &pSocket, QByteArray pJaLido, const std::function<bool(const QByteArray &)> &pCompleto)
{
    QByteArray lido = pJaLido + pSocket.readAll();
    while (!pCompleto(lido) && pSocket.waitForReadyRead(kEsperaMs))
        lido += pSocket.readAll();
    return lido;
}

} // namespace

QByteArray LerPedidoHttp(
    QTcpSocket &pSocket, const std::function<void(const QByteArray &pCabecalho)> &pAposCabecalho)
{
    QByteArray pedido
        = LerAte(pSocket, {}, [](const QByteArray &pLido) { return pLido.contains("\r\n\r\n"); });
    const qsizetype fimCabecalho = pedido.indexOf("\r\n\r\n");
    if (fimCabecalho < 0)
        return pedido;
    const QByteArray cabecalho = pedido.left(fimCabecalho);
    if (pAposCabecalho)
        pAposCabecalho(cabecalho);
    const qsizetype total = fimCabecalho + 4 + TamanhoCorpo(cabecalho);
    return LerAte(
        pSocket, std::move(pedido), [total](const QByteArray &pLido) { return pLido.size() >= total; });
}

void ResponderEFechar(QTcpSocket &pSocket, const QByteArray &pResposta)
{
    pSocket.write(pResposta);
    pSocket.flush();
    while (pSocket.bytesToWrite() > 0 && pSocket.waitForBytesWritten(kEsperaMs)) { }
    pSocket.disconnectFromHost();
    if (pSocket.state() != QAbstractSocket::UnconnectedState)
        pSocket.waitForDisconnected(kEsperaMs);
}

} // namespace TestSupport
