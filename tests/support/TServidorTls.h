#pragma once
// The listening socket of the tests' loopback HTTPS servers: every accepted connection is
// handed out as a TLS socket presenting the given certificate, and, when an authority of
// clients is given, demanding a client certificate it signed (a connection without one fails
// its handshake).

#include <QByteArray>
#include <QTcpServer>

namespace TestSupport {

class TServidorTls : public QTcpServer {
public:
    TServidorTls(QByteArray pCertificadoPem, QByteArray pChavePem, QByteArray pAutoridadeClientesPem = {});

protected:
    void incomingConnection(qintptr pDescritor) override;

private:
    QByteArray FCertificado;
    QByteArray FChave;
    QByteArray FAutoridadeClientes;
};

} // namespace TestSupport
