// The browser entry points hand their address to the system's one opener: captions and the
// text to highlight change nothing, and a refused address is refused by each of them.

#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "integrations/T_EMail.h"
#include "integrations/T_Navegador.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(T_Navegador, EveryEntryPointOpensThroughTheOneOpener)
{
    QList<QUrl> abertos;
    TPN_Sistema::InstalarAbridor([&](const QUrl &pUrl) {
        abertos << pUrl;
        return true;
    });
    TFrm_Navegador quadro;
    const std::function<void(const QString &)> entradas[] = {
        [](const QString &pEndereco) {
            T_Navegador::SetBrowserForm(
                QStringLiteral("Consulta Wiki"), pEndereco, QStringLiteral("destaque"));
        },
        [](const QString &pEndereco) {
            T_Navegador::SetBrowserFormShowModal(
                QStringLiteral("Informações"), pEndereco, QStringLiteral("x"));
        },
        [](const QString &pEndereco) { T_NavSuporteTecnico::SetBrowserMobileShow(pEndereco); },
        [&quadro](const QString &pEndereco) { quadro.Abrir(pEndereco); },
    };
    for (const auto &abrir : entradas) {
        abertos.clear();
        abrir(QStringLiteral("https://suporte.norvia.com.br/chat/"));
        EXPECT_EQ(abertos, QList<QUrl> { QUrl(QStringLiteral("https://suporte.norvia.com.br/chat/")) });
        EXPECT_THROW(abrir(QStringLiteral("javascript:alert(1)")), TExceptionValidacao);
        EXPECT_EQ(abertos.size(), 1);
    }
    TPN_Sistema::InstalarAbridor({});
}

TEST(T_EMail, AddTDestinatarioAppendsTrimmedAddressesAndSkipsBlankOnes)
{
    TMensagem mensagem;
    for (const char *endereco : { " ana@loja.com ", "", "   ", "bia@loja.com" })
        T_EMail::AddTDestinatario(mensagem, QString::fromLatin1(endereco));
    EXPECT_EQ(mensagem.Destinatario,
        QStringList({ QStringLiteral("ana@loja.com"), QStringLiteral("bia@loja.com") }));
}

} // namespace
