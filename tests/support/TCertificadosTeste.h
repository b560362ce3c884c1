#pragma once
// Certificates made on the spot for tests of client-certificate TLS and XML signatures:
// an authority and the certificates it signs, with the PEM texts a server trusts and the
// PFX bytes a client presents.

#include <QByteArray>
#include <QString>

#include <memory>

struct evp_pkey_st;
struct x509_st;

namespace TestSupport {

class TCertificadoTeste {
public:
    // A self-signed authority.
    static TCertificadoTeste Autoridade(const QString &pNome);
    // A certificate for pNome signed by pEmissor, valid from now for pDias days (negative:
    // already expired); with pIp it also names that address, for a server.
    static TCertificadoTeste Emitir(
        const TCertificadoTeste &pEmissor, const QString &pNome, int pDias, const QString &pIp = {});

    QByteArray CertificadoPem() const;
    QByteArray ChavePem() const;
    QByteArray Pfx(const QString &pSenha) const;
    // Sealed with exactly these password bytes, as a program that encodes passwords otherwise
    // would have written it.
    QByteArray PfxSelado(const QByteArray &pBytesDaSenha) const;
    // Only the private key, with no certificate, as PKCS#12 allows.
    QByteArray PfxSemCertificado(const QByteArray &pBytesDaSenha) const;

private:
    std::shared_ptr<evp_pkey_st> FChave;
    std::shared_ptr<x509_st> FCertificado;
};

} // namespace TestSupport
