#pragma once
// The house's certificate for the AC signature tests: a fresh RSA key and a self-signed
// certificate packed into a PKCS#12 file in a temporary folder; the session holds its path
// and its password encrypted as "Norvia.ini" keeps it, until the object goes.

#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Criptografia.h"
#include "core/T_ConfiguracaoIni.h"

#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

namespace TestCadastro {

class TCertificadoCasa {
public:
    static inline const QString kSenhaPFX = QStringLiteral("senha do pfx");

    TCertificadoCasa() = default;
    TCertificadoCasa(const TCertificadoCasa &) = delete;
    TCertificadoCasa &operator=(const TCertificadoCasa &) = delete;

    ~TCertificadoCasa()
    {
        TDadosGerais::getInstance().SetCertificadoPATH(QString());
        TDadosGerais::getInstance().SetCertificadoPASS(QString());
        EVP_PKEY_free(FChave);
    }

    // Run under ASSERT_NO_FATAL_FAILURE.
    void Criar()
    {
        ASSERT_TRUE(Pasta.isValid());
        FChave = EVP_RSA_gen(2048);
        ASSERT_TRUE(FChave);
        X509 *certificado = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(certificado), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificado), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificado), 3600);
        X509_set_pubkey(certificado, FChave);
        X509_NAME *nome = X509_get_subject_name(certificado);
        X509_NAME_add_entry_by_txt(
            nome, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("CASA"), -1, -1, 0);
        X509_set_issuer_name(certificado, nome);
        ASSERT_GT(X509_sign(certificado, FChave, EVP_sha256()), 0);
        const QByteArray senha = kSenhaPFX.toLatin1();
        PKCS12 *pacote
            = PKCS12_create(senha.constData(), "casa", FChave, certificado, nullptr, 0, 0, 0, 0, 0);
        ASSERT_TRUE(pacote);
        unsigned char *der = nullptr;
        const int tamanho = i2d_PKCS12(pacote, &der);
        Arquivo = Pasta.filePath(QStringLiteral("casa.pfx"));
        QFile arquivo(Arquivo);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(reinterpret_cast<const char *>(der), tamanho);
        arquivo.close();
        OPENSSL_free(der);
        PKCS12_free(pacote);
        X509_free(certificado);
        SenhaGuardada
            = Rtl::FromAnsi(TPN_Criptografia::CriptografarAES(Rtl::ToAnsi(kSenhaPFX), GetChaveSenhaAES()));
        TDadosGerais::getInstance().SetCertificadoPATH(Arquivo);
        TDadosGerais::getInstance().SetCertificadoPASS(SenhaGuardada);
    }

    // pAssinatura is the Base64 signature of pTexto with the certificate's key.
    bool Confere(const QString &pTexto, const QString &pAssinatura) const
    {
        const QByteArray assinatura = QByteArray::fromBase64(pAssinatura.toLatin1());
        const QByteArray texto = pTexto.toLatin1();
        EVP_MD_CTX *contexto = EVP_MD_CTX_new();
        const bool ok = EVP_DigestVerifyInit(contexto, nullptr, EVP_sha256(), nullptr, FChave) == 1
            && EVP_DigestVerify(contexto, reinterpret_cast<const unsigned char *>(assinatura.constData()),
                   size_t(assinatura.size()), reinterpret_cast<const unsigned char *>(texto.constData()),
                   size_t(texto.size()))
                == 1;
        EVP_MD_CTX_free(contexto);
        return ok;
    }

    QTemporaryDir Pasta;
    QString Arquivo;
    QString SenhaGuardada;

private:
    EVP_PKEY *FChave = nullptr;
};

} // namespace TestCadastro
