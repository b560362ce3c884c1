#pragma once
// Loopback addresses for the failures of a web client: one where a connection is refused, and
// one that accepts the connection (the kernel's backlog) and never answers, for a time-out.

#include <QHostAddress>
#include <QString>
#include <QTcpServer>

namespace TestSupport {

// A port of 127.0.0.1 that was free a moment ago and is closed again.
inline quint16 PortaRecusada()
{
    QTcpServer fechado;
    fechado.listen(QHostAddress::LocalHost);
    const quint16 porta = fechado.serverPort();
    fechado.close();
    return porta;
}

// Listens while it lives and never accepts a connection: a request waits until its time-out.
class TServidorMudo {
public:
    TServidorMudo() { FServidor.listen(QHostAddress::LocalHost); }
    quint16 Porta() const { return FServidor.serverPort(); }
    QString Url(const char *pCaminho = "") const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(Porta()).arg(QString::fromLatin1(pCaminho));
    }

private:
    QTcpServer FServidor;
};

} // namespace TestSupport
