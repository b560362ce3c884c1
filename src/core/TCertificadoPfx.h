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
    // The bytes the password becomes before OpenSSL derives the file's keys from it: a file
    // sealed with one encoding of an accented password does not open with the other.
    enum class TCodificacaoSenha { Utf8, Ansi };

    // Empty when the bytes are not a PFX or the password does not open it; Erro says why.
    static TCertificadoPfx Ler(const QByteArray &pPfx, const QString &pSenha,
        TCodificacaoSenha pCodificacao = TCodificacaoSenha::Utf8);

    bool Valido() const { return FChave && FCertificado; }
    const QString &Erro() const { return FErro; }
    // False when the bytes are not a PKCS#12 structure at all, as opposed to one the password
    // does not open.
    bool EhPfx() const { return FEhPfx; }
    // OpenSSL's own reason for the failure; empty when it gave none.
    const QString &MotivoOpenSsl() const { return FMotivoOpenSsl; }
    // The private key the password opened, also from a file that carries no certificate (a
    // signature needs only the key); null otherwise. It lives as long as this object.
    evp_pkey_st *Chave() const { return FChave.get(); }
    // The end of the certificate's validity (UTC).
    QDateTime Vencimento() const;
    // Holder's common name, for messages.
    QString Titular() const;

private:
    void Falhar(const QString &pMensagem);

    std::shared_ptr<evp_pkey_st> FChave;
    std::shared_ptr<x509_st> FCertificado;
    bool FEhPfx = false;
    QString FErro;
    QString FMotivoOpenSsl;
};
