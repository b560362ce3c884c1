#include "customers/TOtr_ClienteAssinaturaAC.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_Ansi.h"
#include "core/TCertificadoPfx.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_String.h"
#include "core/T_ConfiguracaoIni.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

template <class T, void (*Liberar)(T *)> struct TLiberaOpenSSL {
    void operator()(T *p) const { Liberar(p); }
};
using TContexto = std::unique_ptr<EVP_MD_CTX, TLiberaOpenSSL<EVP_MD_CTX, EVP_MD_CTX_free>>;

[[noreturn]] void Falhar(const QString &pMensagem, const QString &pMotivo)
{
    throw Exception(pMotivo.isEmpty() ? pMensagem : pMensagem + u'\r' + pMotivo);
}

[[noreturn]] void FalhaOpenSSL(const QString &pMensagem)
{
    const unsigned long erro = ERR_get_error();
    ERR_clear_error();
    QString motivo;
    if (erro != 0) {
        char texto[256];
        ERR_error_string_n(erro, texto, sizeof texto);
        motivo = QString::fromLatin1(texto);
    }
    Falhar(pMensagem, motivo);
}

// A signature needs only the private key, so a file without its certificate still signs.
TCertificadoPfx CertificadoDaCasa(const QString &pArquivoPFX, const QString &pSenhaPFX)
{
    QFile arquivo(pArquivoPFX);
    if (!QFileInfo(arquivo).isFile() || !arquivo.open(QIODevice::ReadOnly))
        throw Exception(u"Certificado não encontrado: "_s + pArquivoPFX);
    // "Norvia.ini" keeps the password as ANSI text, and those are the bytes that open the
    // house's file: one sealed with an accented password in UTF-8 does not open here.
    TCertificadoPfx certificado
        = TCertificadoPfx::Ler(arquivo.readAll(), pSenhaPFX, TCertificadoPfx::TCodificacaoSenha::Ansi);
    if (!certificado.EhPfx())
        Falhar(u"O arquivo do certificado não é um PFX válido."_s, certificado.MotivoOpenSsl());
    if (!certificado.Chave())
        Falhar(u"Não foi possível abrir o certificado: senha incorreta ou certificado sem chave privada."_s,
            certificado.MotivoOpenSsl());
    return certificado;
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
    const TCertificadoPfx certificado = CertificadoDaCasa(pArquivoPFX, pSenhaPFX);
    TContexto contexto(EVP_MD_CTX_new());
    size_t tamanho = 0;
    const auto *texto = reinterpret_cast<const unsigned char *>(pTexto.constData());
    if (!contexto
        || EVP_DigestSignInit(contexto.get(), nullptr, EVP_sha256(), nullptr, certificado.Chave()) != 1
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
