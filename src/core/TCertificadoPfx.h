#pragma once
// A PKCS#12 (PFX) digital certificate read from bytes in memory: its private key and
// certificate stay in this process and never reach a file.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

struct evp_pkey_st;
struct x509_st;

class TCertificadoPfx {
public:
    // Empty when the bytes are not a PFX or the password does not open it; Erro says why.
    static TCertificadoPfx Ler(const QByteArray &pPfx, const QString &pSenha);

    bool Valido() const { return FChave && FCertificado; }
    const QString &Erro() const { return FErro; }
    // The end of the certificate's validity (UTC).
    QDateTime Vencimento() const;
    // Holder's common name, for messages.
    QString Titular() const;

private:
    std::shared_ptr<evp_pkey_st> FChave;
    std::shared_ptr<x509_st> FCertificado;
    QString FErro;
};
