#include "core/TCertificadoPfx.h"

#include "support/TCertificadosTeste.h"

#include <gtest/gtest.h>

using TestSupport::TCertificadoTeste;
using TCodificacao = TCertificadoPfx::TCodificacaoSenha;
using namespace Qt::StringLiterals;

namespace {

const TCertificadoTeste &Empresa()
{
    static const TCertificadoTeste empresa
        = TCertificadoTeste::Emitir(TCertificadoTeste::Autoridade(u"Autoridade"_s), u"Empresa"_s, 30);
    return empresa;
}

TEST(CertificadoPfx, EachPasswordEncodingOpensTheFileSealedWithItsOwnBytes)
{
    const struct {
        const char *Caso;
        QString Senha;
        QByteArray BytesSelados;
        bool AbreUtf8, AbreAnsi;
    } casos[] = {
        { "plain ASCII", u"s3nha"_s, "s3nha", true, true },
        { "accented, sealed as UTF-8", u"Função"_s, "Fun\xC3\xA7\xC3\xA3o", true, false },
        { "accented, sealed as Windows-1252", u"Função"_s, "Fun\xE7\xE3o", false, true },
        { "euro sign, sealed as UTF-8", u"10€"_s, "10\xE2\x82\xAC", true, false },
        { "euro sign, sealed as Windows-1252", u"10€"_s, "10\x80", false, true },
    };
    for (const auto &caso : casos) {
        const QByteArray pfx = Empresa().PfxSelado(caso.BytesSelados);
        for (const auto &[codificacao, abre] : { std::pair { TCodificacao::Utf8, caso.AbreUtf8 },
                 std::pair { TCodificacao::Ansi, caso.AbreAnsi } }) {
            const TCertificadoPfx certificado = TCertificadoPfx::Ler(pfx, caso.Senha, codificacao);
            const char *como = codificacao == TCodificacao::Utf8 ? " read as UTF-8" : " read as ANSI";
            EXPECT_EQ(certificado.Valido(), abre)
                << caso.Caso << como << ": " << qPrintable(certificado.Erro());
            EXPECT_EQ(certificado.Chave() != nullptr, abre) << caso.Caso << como;
            EXPECT_TRUE(certificado.EhPfx()) << caso.Caso << como;
            EXPECT_EQ(certificado.Erro().isEmpty(), abre) << caso.Caso << como;
            if (abre) {
                EXPECT_EQ(certificado.Titular(), u"Empresa"_s) << caso.Caso << como;
            }
        }
    }
    EXPECT_TRUE(TCertificadoPfx::Ler(Empresa().Pfx(u"Função"_s), u"Função"_s).Valido())
        << "UTF-8 is what a caller gets without choosing";
}

TEST(CertificadoPfx, AFailureTellsANonPfxFromAFileThatDoesNotOpenAndKeepsOpenSslsReasonApart)
{
    const QByteArray pfx = Empresa().Pfx(u"s3nha"_s);
    const QString kSemChave = u"Senha do certificado incorreta ou certificado sem chave: "_s;
    const struct {
        const char *Caso;
        QByteArray Pfx;
        QString Senha;
        bool EhPfx, TemChave;
        QString Mensagem;
        bool ComMotivo;
    } casos[] = {
        { "damaged file", pfx.left(pfx.size() / 2), u"s3nha"_s, false, false,
            u"O arquivo não é um certificado PFX: "_s, true },
        { "wrong password", pfx, u"errada"_s, true, false, kSemChave, true },
        // OpenSSL sees nothing wrong here, so it has no reason to give.
        { "key without certificate", Empresa().PfxSemCertificado("s3nha"), u"s3nha"_s, true, true, kSemChave,
            false },
    };
    for (const auto &caso : casos) {
        const TCertificadoPfx certificado = TCertificadoPfx::Ler(caso.Pfx, caso.Senha);
        EXPECT_FALSE(certificado.Valido()) << caso.Caso;
        EXPECT_EQ(certificado.EhPfx(), caso.EhPfx) << caso.Caso;
        EXPECT_EQ(certificado.Chave() != nullptr, caso.TemChave) << caso.Caso;
        EXPECT_FALSE(certificado.Vencimento().isValid()) << caso.Caso;
        EXPECT_TRUE(certificado.Erro().startsWith(caso.Mensagem))
            << caso.Caso << ": " << qPrintable(certificado.Erro());
        EXPECT_EQ(certificado.MotivoOpenSsl().isEmpty(), !caso.ComMotivo) << caso.Caso;
        EXPECT_TRUE(certificado.Erro().endsWith(certificado.MotivoOpenSsl())) << caso.Caso;
    }
}

} // namespace
