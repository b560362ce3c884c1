#include "core/TCertificadoPfx.h"

#include "core/Rtl_Ansi.h"

#include <openssl/asn1.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace {

QByteArray BytesDaSenha(const QString &pSenha, TCertificadoPfx::TCodificacaoSenha pCodificacao)
{
    return pCodificacao == TCertificadoPfx::TCodificacaoSenha::Ansi ? Rtl::ToAnsi(pSenha) : pSenha.toUtf8();
}

} // namespace

// Takes OpenSSL's first queued reason and empties the queue, so a later call starts clean.
void TCertificadoPfx::Falhar(const QString &pMensagem)
{
    const unsigned long codigo = ERR_get_error();
    ERR_clear_error();
    char texto[256] = {};
    ERR_error_string_n(codigo, texto, sizeof texto);
    const QString motivo = QString::fromLatin1(texto);
    FErro = pMensagem + motivo;
    FMotivoOpenSsl = codigo != 0 ? motivo : QString();
}

TCertificadoPfx TCertificadoPfx::Ler(
    const QByteArray &pPfx, const QString &pSenha, TCodificacaoSenha pCodificacao)
{
    TCertificadoPfx certificado;
    const auto *dados = reinterpret_cast<const unsigned char *>(pPfx.constData());
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> pfx(
        d2i_PKCS12(nullptr, &dados, long(pPfx.size())), &PKCS12_free);
    if (!pfx) {
        certificado.Falhar(QStringLiteral("O arquivo não é um certificado PFX: "));
        return certificado;
    }
    certificado.FEhPfx = true;
    EVP_PKEY *chave = nullptr;
    X509 *x509 = nullptr;
    const QByteArray senha = BytesDaSenha(pSenha, pCodificacao);
    const bool aberto = PKCS12_parse(pfx.get(), senha.constData(), &chave, &x509, nullptr) == 1;
    certificado.FChave.reset(chave, &EVP_PKEY_free);
    certificado.FCertificado.reset(x509, &X509_free);
    if (!aberto || !certificado.Valido())
        certificado.Falhar(QStringLiteral("Senha do certificado incorreta ou certificado sem chave: "));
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
