#pragma once
// What the tests' loopback HTTP servers do with one connection: read one request, answer it
// and close.

#include <QByteArray>

#include <functional>

class QTcpSocket;

namespace TestSupport {

// The request's head and body as received. pAposCabecalho sees the head (without its blank
// line) before the body is read, to answer "Expect: 100-continue".
QByteArray LerPedidoHttp(
    QTcpSocket &pSocket, const std::function<void(const QByteArray &pCabecalho)> &pAposCabecalho = {});

// Writes the whole response and closes the connection once it has left.
void ResponderEFechar(QTcpSocket &pSocket, const QByteArray &pResposta);

} // namespace TestSupport
