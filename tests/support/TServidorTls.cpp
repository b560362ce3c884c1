#include "support/TServidorTls.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

namespace TestSupport {

TServidorTls::TServidorTls(
    QByteArray pCertificadoPem, QByteArray pChavePem, QByteArray pAutoridadeClientesPem)
    : FCertificado(std::move(pCertificadoPem))
    , FChave(std::move(pChavePem))
    , FAutoridadeClientes(std::move(pAutoridadeClientesPem))
{
}

void TServidorTls::incomingConnection(qintptr pDescritor)
{
    auto *socket = new QSslSocket();
    socket->setSocketDescriptor(pDescritor);
    socket->setLocalCertificate(QSslCertificate(FCertificado));
    socket->setPrivateKey(QSslKey(FChave, QSsl::Rsa));
    if (!FAutoridadeClientes.isEmpty()) {
        QSslConfiguration configuracao = socket->sslConfiguration();
        configuracao.setCaCertificates(QSslCertificate::fromData(FAutoridadeClientes));
        configuracao.setPeerVerifyMode(QSslSocket::VerifyPeer);
        socket->setSslConfiguration(configuracao);
    }
    socket->startServerEncryption();
    addPendingConnection(socket);
}

} // namespace TestSupport
