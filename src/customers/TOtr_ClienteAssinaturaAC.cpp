#include "customers/TOtr_ClienteAssinaturaAC.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_Ansi.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_String.h"
#include "core/T_ConfiguracaoIni.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

template <class T, void (*Liberar)(T *)> struct TLiberaOpenSSL {
    void operator()(T *p) const { Liberar(p); }
};
using TPkcs12 = std::unique_ptr<PKCS12, TLiberaOpenSSL<PKCS12, PKCS12_free>>;
using TChave = std::unique_ptr<EVP_PKEY, TLiberaOpenSSL<EVP_PKEY, EVP_PKEY_free>>;
using TCertificadoX509 = std::unique_ptr<X509, TLiberaOpenSSL<X509, X509_free>>;
using TContexto = std::unique_ptr<EVP_MD_CTX, TLiberaOpenSSL<EVP_MD_CTX, EVP_MD_CTX_free>>;

void LiberarCadeia(STACK_OF(X509) * pCadeia)
{
    sk_X509_pop_free(pCadeia, X509_free);
}

[[noreturn]] void FalhaOpenSSL(const QString &pMensagem)
{
    const unsigned long erro = ERR_get_error();
    ERR_clear_error();
    QString texto = pMensagem;
    if (erro != 0) {
        char motivo[256];
        ERR_error_string_n(erro, motivo, sizeof motivo);
        texto += u'\r' + QString::fromLatin1(motivo);
    }
    throw Exception(texto);
}

TChave ChavePrivada(const QString &pArquivoPFX, const QString &pSenhaPFX)
{
    QFile arquivo(pArquivoPFX);
    if (!QFileInfo(arquivo).isFile() || !arquivo.open(QIODevice::ReadOnly))
        throw Exception(u"Certificado não encontrado: "_s + pArquivoPFX);
    const QByteArray conteudo = arquivo.readAll();
    const auto *dados = reinterpret_cast<const unsigned char *>(conteudo.constData());
    TPkcs12 pkcs12(d2i_PKCS12(nullptr, &dados, long(conteudo.size())));
    if (!pkcs12)
        FalhaOpenSSL(u"O arquivo do certificado não é um PFX válido."_s);
    EVP_PKEY *chave = nullptr;
    X509 *certificado = nullptr;
    STACK_OF(X509) *cadeia = nullptr;
    const QByteArray senha = Rtl::ToAnsi(pSenhaPFX);
    const int ok = PKCS12_parse(pkcs12.get(), senha.constData(), &chave, &certificado, &cadeia);
    TCertificadoX509 liberarCertificado(certificado);
    LiberarCadeia(cadeia);
    TChave resultado(chave);
    if (ok != 1 || !resultado)
        FalhaOpenSSL(
            u"Não foi possível abrir o certificado: senha incorreta ou certificado sem chave privada."_s);
    return resultado;
}

} // namespace

TOtr_ClienteAssinaturaAC::TOtr_ClienteAssinaturaAC(QObject *AOwner)
    : QObject(AOwner)
{
}

QString TOtr_ClienteAssinaturaAC::TextoAssinado(const QString &pEmpresaCNPJ, const QString &pClienteCNPJ)
{
    return TPN_String::GetNumbersAndLetters(pEmpresaCNPJ) + TPN_String::GetNumbersAndLetters(pClienteCNPJ);
}

QString TOtr_ClienteAssinaturaAC::Assinar(
    const QString &pArquivoPFX, const QString &pSenhaPFX, const QByteArray &pTexto)
{
    const TChave chave = ChavePrivada(pArquivoPFX, pSenhaPFX);
    TContexto contexto(EVP_MD_CTX_new());
    size_t tamanho = 0;
    const auto *texto = reinterpret_cast<const unsigned char *>(pTexto.constData());
    if (!contexto || EVP_DigestSignInit(contexto.get(), nullptr, EVP_sha256(), nullptr, chave.get()) != 1
        || EVP_DigestSign(contexto.get(), nullptr, &tamanho, texto, size_t(pTexto.size())) != 1)
        FalhaOpenSSL(u"Não foi possível assinar com o certificado."_s);
    QByteArray assinatura(qsizetype(tamanho), '\0');
    if (EVP_DigestSign(contexto.get(), reinterpret_cast<unsigned char *>(assinatura.data()), &tamanho, texto,
            size_t(pTexto.size()))
        != 1)
        FalhaOpenSSL(u"Não foi possível assinar com o certificado."_s);
    assinatura.resize(qsizetype(tamanho));
    return QString::fromLatin1(assinatura.toBase64());
}

QString TOtr_ClienteAssinaturaAC::Generate()
{
    if (Certificado.isEmpty())
        throw TExceptionValidacao(u"Selecione o Certificado!"_s);
    if (Senha.isEmpty())
        throw TExceptionValidacao(u"Digite a senha!"_s);
    if (EmpresaCNPJ.isEmpty())
        throw TExceptionValidacao(u"Digite o CNPJ da Softwarehouse!"_s);
    if (ClienteCNPJ.isEmpty())
        throw TExceptionValidacao(u"Digite o CNPJ do Cliente!"_s);
    const QString senha
        = Rtl::FromAnsi(TPN_Criptografia::DesCriptografarAES(Rtl::ToAnsi(Senha), GetChaveSenhaAES()));
    const QString assinatura
        = Assinar(Certificado, senha, Rtl::ToAnsi(TextoAssinado(EmpresaCNPJ, ClienteCNPJ)));
    TPN_Mensagem::Aviso(u"Assinatura Gerada com Sucesso!"_s);
    return assinatura;
}
