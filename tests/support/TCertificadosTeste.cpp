#include "support/TCertificadosTeste.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>

namespace TestSupport {

namespace {

std::shared_ptr<EVP_PKEY> NovaChave()
{
    return std::shared_ptr<EVP_PKEY>(EVP_RSA_gen(2048), &EVP_PKEY_free);
}

void Extensao(X509 *pCertificado, X509 *pEmissor, int pNid, const char *pValor)
{
    X509V3_CTX contexto;
    X509V3_set_ctx(&contexto, pEmissor, pCertificado, nullptr, nullptr, 0);
    X509_EXTENSION *extensao = X509V3_EXT_conf_nid(nullptr, &contexto, pNid, pValor);
    X509_add_ext(pCertificado, extensao, -1);
    X509_EXTENSION_free(extensao);
}

std::shared_ptr<X509> Montar(EVP_PKEY *pChave, const QString &pNome, int pDias, X509 *pEmissor)
{
    static std::atomic<long> serie { 1 };
    std::shared_ptr<X509> certificado(X509_new(), &X509_free);
    X509 *x = certificado.get();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serie++);
    X509_gmtime_adj(X509_getm_notBefore(x), pDias < 0 ? long(pDias - 1) * 86400 : -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), long(pDias) * 86400);
    X509_set_pubkey(x, pChave);
    X509_NAME *nome = X509_get_subject_name(x);
    const QByteArray texto = pNome.toUtf8();
    X509_NAME_add_entry_by_txt(
        nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(texto.constData()), -1, -1, 0);
    X509_set_issuer_name(x, pEmissor ? X509_get_subject_name(pEmissor) : nome);
    return certificado;
}

QByteArray LerBio(BIO *pBio)
{
    char *dados = nullptr;
    const long tamanho = BIO_get_mem_data(pBio, &dados);
    return QByteArray(dados, qsizetype(tamanho));
}

QByteArray Empacotar(const QByteArray &pBytesDaSenha, EVP_PKEY *pChave, X509 *pCertificado)
{
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> pfx(
        PKCS12_create(pBytesDaSenha.constData(), "caldrix", pChave, pCertificado, nullptr, 0, 0, 0, 0, 0),
        &PKCS12_free);
    unsigned char *dados = nullptr;
    const int tamanho = i2d_PKCS12(pfx.get(), &dados);
    QByteArray bytes(reinterpret_cast<const char *>(dados), tamanho);
    OPENSSL_free(dados);
    return bytes;
}

} // namespace

TCertificadoTeste TCertificadoTeste::Autoridade(const QString &pNome)
{
    TCertificadoTeste autoridade;
    autoridade.FChave = NovaChave();
    autoridade.FCertificado = Montar(autoridade.FChave.get(), pNome, 3650, nullptr);
    X509 *x = autoridade.FCertificado.get();
    Extensao(x, x, NID_basic_constraints, "critical,CA:TRUE");
    Extensao(x, x, NID_key_usage, "critical,keyCertSign,cRLSign");
    Extensao(x, x, NID_subject_key_identifier, "hash");
    X509_sign(x, autoridade.FChave.get(), EVP_sha256());
    return autoridade;
}

TCertificadoTeste TCertificadoTeste::Emitir(
    const TCertificadoTeste &pEmissor, const QString &pNome, int pDias, const QString &pIp)
{
    TCertificadoTeste certificado;
    certificado.FChave = NovaChave();
    certificado.FCertificado = Montar(certificado.FChave.get(), pNome, pDias, pEmissor.FCertificado.get());
    X509 *x = certificado.FCertificado.get();
    X509 *emissor = pEmissor.FCertificado.get();
    Extensao(x, emissor, NID_basic_constraints, "critical,CA:FALSE");
    Extensao(x, emissor, NID_authority_key_identifier, "keyid");
    if (!pIp.isEmpty()) {
        Extensao(x, emissor, NID_subject_alt_name, QByteArray("IP:" + pIp.toLatin1()).constData());
        Extensao(x, emissor, NID_ext_key_usage, "serverAuth");
    } else {
        Extensao(x, emissor, NID_ext_key_usage, "clientAuth");
    }
    X509_sign(x, pEmissor.FChave.get(), EVP_sha256());
    return certificado;
}

QByteArray TCertificadoTeste::CertificadoPem() const
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(bio.get(), FCertificado.get());
    return LerBio(bio.get());
}

QByteArray TCertificadoTeste::ChavePem() const
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PrivateKey(bio.get(), FChave.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return LerBio(bio.get());
}

QByteArray TCertificadoTeste::Pfx(const QString &pSenha) const
{
    return PfxSelado(pSenha.toUtf8());
}

QByteArray TCertificadoTeste::PfxSelado(const QByteArray &pBytesDaSenha) const
{
    return Empacotar(pBytesDaSenha, FChave.get(), FCertificado.get());
}

QByteArray TCertificadoTeste::PfxSemCertificado(const QByteArray &pBytesDaSenha) const
{
    return Empacotar(pBytesDaSenha, FChave.get(), nullptr);
}

} // namespace TestSupport
