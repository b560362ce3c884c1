#include "access/TfOtr_SplashScreen.h"
#include "access/TfrmLoading.h"

#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(TfOtr_SplashScreen, CoversTheWorkAreaWithTheContentCentred)
{
    CoresSistema().CorTitulo = 0x9D692E;
    TfOtr_SplashScreen splash;
    // A 40-pixel taskbar at the bottom of a 1920 x 1080 monitor.
    splash.CobrirAreaDeTrabalho(QRect(0, 0, 1920, 1040));
    EXPECT_EQ(splash.geometry(), QRect(0, 0, 1920, 1040));
    const QRect conteudo = splash.Pnl_Conteudo()->geometry();
    EXPECT_EQ(conteudo.left(), 0);
    EXPECT_EQ(conteudo.width(), 1920);
    EXPECT_LE(std::abs(conteudo.center().y() - 520), 1);
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(0x2E, 0x69, 0x9D))
        << "the theme's title colour";
    EXPECT_EQ(splash.Lbl_Processo()->text(), QStringLiteral("Iniciando Sistema"));
}

TEST(TfOtr_SplashScreen, ProgressTextShowsAtOnce)
{
    TfOtr_SplashScreen splash;
    splash.show();
    splash.updateProgress(QStringLiteral("Carregando configurações"));
    EXPECT_EQ(splash.Lbl_Processo()->text(), QStringLiteral("Carregando configurações"));
}

TEST(TfrmLoading, ShowsItsCaptionCentredOnTheOwnerAndAnimatesUntilHidden)
{
    QWidget dono;
    dono.setGeometry(100, 100, 800, 600);
    dono.show();
    TfrmLoading carregando(&dono);
    EXPECT_FALSE(carregando.isVisible()) << "hidden until asked";
    carregando.SetCaption(QStringLiteral("Gerando relatório..."));
    carregando.Loading(TEnumOperacao::eOp_Show);
    ASSERT_TRUE(carregando.isVisible());
    EXPECT_EQ(carregando.RzLbl_Caption()->text(), QStringLiteral("Gerando relatório..."));
    EXPECT_EQ(carregando.Caption(), QStringLiteral("Gerando relatório..."));
    EXPECT_LE((carregando.geometry().center() - dono.frameGeometry().center()).manhattanLength(), 1);
    const int primeiro = carregando.QuadroAtual();
    EXPECT_TRUE(QTest::qWaitFor([&] { return carregando.QuadroAtual() != primeiro; }));

    carregando.Loading(TEnumOperacao::eOp_Hide);
    EXPECT_FALSE(carregando.isVisible());
    carregando.SetCaption(QStringLiteral("Outra"));
    carregando.Loading(TEnumOperacao::eOp_Show);
    EXPECT_EQ(carregando.RzLbl_Caption()->text(), QStringLiteral("Outra")) << "taken at every show";
}

} // namespace
