#include "app/TCaldrixApplication.h"

#include "../ui/vcl/AmbienteToolkit.h"
#include "core/TExceptions.h"
#include "core/TTipoComum.h"

#include "platform/widgets/TPNForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class TCaldrixApplicationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void SetUp() override { CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao; }

    TestToolkit::TDialogosGravados Gravados;
};

TEST_F(TCaldrixApplicationTest, AnExceptionLeavingAnEventHandlerIsShownAndCountsAsHandled)
{
    QObject receptor;
    EXPECT_TRUE(TCaldrixApplication::EntregarProtegido(
        &receptor, []() -> bool { throw TExceptionErroInterno(QStringLiteral("Falha no clique")); }));
    EXPECT_EQ(Gravados.Dialogos, (QStringList { "Erro Interno:|Informe a Norvia Sistemas|Falha no clique" }));
    EXPECT_TRUE(QFile::exists(PastaBase + QStringLiteral("norvia.log")));

    EXPECT_TRUE(TCaldrixApplication::EntregarProtegido(&receptor, []() -> bool { throw 42; }));
    EXPECT_EQ(Gravados.Dialogos.size(), 2) << "a foreign throw is shown too";
}

TEST_F(TCaldrixApplicationTest, ADeliveryWithoutExceptionKeepsItsAnswer)
{
    QObject receptor;
    EXPECT_FALSE(TCaldrixApplication::EntregarProtegido(&receptor, [] { return false; }));
    EXPECT_TRUE(TCaldrixApplication::EntregarProtegido(&receptor, [] { return true; }));
    EXPECT_TRUE(Gravados.Dialogos.isEmpty());
}

// Every window shows the program's own icon, not Qt's default, down to the small task-bar size.
TEST_F(TCaldrixApplicationTest, EveryWindowShowsTheProgramsOwnIcon)
{
    TCaldrixApplication::InstalarIcone();
    const QIcon icone = QApplication::windowIcon();
    ASSERT_FALSE(icone.isNull());
    for (const int lado : { 16, 32, 256 })
        EXPECT_EQ(icone.pixmap(lado, lado).size(), QSize(lado, lado)) << lado;
    // Not an empty square: the mark stands out from its ground.
    const QImage grande = icone.pixmap(256, 256).toImage();
    EXPECT_NE(grande.pixelColor(128, 128), grande.pixelColor(128, 77));
    grande.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("IconePrograma.png")));

    TPNForm tela;
    tela.show();
    EXPECT_EQ(tela.windowIcon().cacheKey(), icone.cacheKey());
    TPNForm dialogo(&tela);
    dialogo.setWindowFlag(Qt::Dialog);
    dialogo.show();
    EXPECT_EQ(dialogo.windowIcon().cacheKey(), icone.cacheKey());
}

} // namespace
