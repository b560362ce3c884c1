// The browser entry points hand their address to the system's one opener: captions and the
// text to highlight change nothing, and a refused address is refused by each of them.

#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "integrations/T_EMail.h"
#include "integrations/T_Navegador.h"
#include "widgets/TPNControles.h"

#include <QTest>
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

// A page shown in the frame opens only when its button is pressed; without an address there is
// no button.
TEST(T_Navegador, TheFrameShowsAPageAndOpensItOnlyOnRequest)
{
    QList<QUrl> abertos;
    TPN_Sistema::InstalarAbridor([&](const QUrl &pUrl) {
        abertos << pUrl;
        return true;
    });
    TFrm_Navegador quadro;
    quadro.show();
    quadro.Mostrar(
        QStringLiteral("Monitor de Recursos - Norvia"), QStringLiteral("https://monitor.norvia.example/"));
    EXPECT_EQ(quadro.Lbl_Titulo->text(), QStringLiteral("Monitor de Recursos - Norvia"));
    EXPECT_EQ(quadro.Lbl_Endereco->text(), QStringLiteral("https://monitor.norvia.example/"));
    EXPECT_TRUE(abertos.isEmpty());
    ASSERT_TRUE(quadro.Btn_Abrir->isVisible());
    QTest::mouseClick(quadro.Btn_Abrir, Qt::LeftButton);
    EXPECT_EQ(abertos, QList<QUrl> { QUrl(QStringLiteral("https://monitor.norvia.example/")) });
    quadro.Mostrar(QStringLiteral("Analytics - Norvia"), QString());
    EXPECT_FALSE(quadro.Btn_Abrir->isVisible());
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
