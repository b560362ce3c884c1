#include "core/TCertificadoPfx.h"

#include <openssl/asn1.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>


namespace {

QString UltimoErroOpenSsl()
{
    char texto[256] = {};
    ERR_error_string_n(ERR_get_error(), texto, sizeof texto);
    ERR_clear_error();
    return QString::fromLatin1(texto);
}

} // namespace

TCertificadoPfx TCertificadoPfx::Ler(const QByteArray &pPfx, const QString &pSenha)
{
    TCertificadoPfx certificado;
    const auto *dados = reinterpret_cast<const unsigned char *>(pPfx.constData());
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> pfx(d2i_PKCS12(nullptr, &dados, long(pPfx.size())), &PKCS12_free);
    if (!pfx) {
        certificado.FErro = QStringLiteral("O arquivo não é um certificado PFX: ") + UltimoErroOpenSsl();
        return certificado;
    }
    EVP_PKEY *chave = nullptr;
    X509 *x509 = nullptr;
    const QByteArray senha = pSenha.toUtf8();
    if (PKCS12_parse(pfx.get(), senha.constData(), &chave, &x509, nullptr) != 1 || !chave || !x509) {
        EVP_PKEY_free(chave);
        X509_free(x509);
        certificado.FErro = QStringLiteral("Senha do certificado incorreta ou certificado sem chave: ")
            + UltimoErroOpenSsl();
        return certificado;
    }
    certificado.FChave.reset(chave, &EVP_PKEY_free);
    certificado.FCertificado.reset(x509, &X509_free);
    return certificado;
}

QDateTime TCertificadoPfx::Vencimento() const
{
    if (!FCertificado)
        return {};
    tm fim {};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(FCertificado.get()), &fim) != 1)
        return {};
    return QDateTime(QDate(fim.tm_year + 1900, fim.tm_mon + 1, fim.tm_mday),
        QTime(fim.tm_hour, fim.tm_min, fim.tm_sec), Qt::UTC);
}

QString TCertificadoPfx::Titular() const
{
    if (!FCertificado)
        return {};
    char nome[256] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(FCertificado.get()), NID_commonName, nome, sizeof nome);
    return QString::fromUtf8(nome);
}
