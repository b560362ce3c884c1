#include "ui_vcl/layout/TGroupBoxDinamico.h"

#include "AmbienteToolkit.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using TOrientacao = TGroupBoxDinamico::TpOriantacao;
using TAuto = TGroupBoxDinamico::TpAbertoAuto;

struct TGroupBoxDinamicoTest : ::testing::Test {
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    TGroupBoxDinamicoTest()
    {
        Caixa.SetCaptionAberto(QStringLiteral("- Pesquisa Avançada"));
        Caixa.SetCaptionFechado(QStringLiteral("+ Pesquisa Avançada"));
        Caixa.OnOpen = [this](QObject *pSender) {
            EXPECT_EQ(pSender, &Caixa);
            Eventos << QStringLiteral("open");
        };
        Caixa.OnClose = [this](QObject *) { Eventos << QStringLiteral("close"); };
        Caixa.show();
    }

    void Clicar(QPoint pPosicao) { QTest::mouseClick(&Caixa, Qt::LeftButton, Qt::NoModifier, pPosicao); }

    TGroupBoxDinamico Caixa;
    QStringList Eventos;
};

} // namespace

TEST_F(TGroupBoxDinamicoTest, StartsOpenAt350By180AndClosesToTheStripWithItsCaption)
{
    EXPECT_TRUE(Caixa.Aberto());
    EXPECT_EQ(Caixa.size(), QSize(350, 180));
    EXPECT_EQ(Caixa.title(), QStringLiteral("- Pesquisa Avançada"));
    Caixa.SetAberto(false);
    EXPECT_EQ(Caixa.height(), 17);
    EXPECT_EQ(Caixa.title(), QStringLiteral("+ Pesquisa Avançada"));
    Caixa.SetAberturaOrientacao(TOrientacao::orHorizontal);
    EXPECT_EQ(Caixa.width(), 17) << "sideways the width collapses";
    Caixa.SetAberto(true);
    EXPECT_EQ(Caixa.width(), 180);
    EXPECT_EQ(Eventos, (QStringList { QStringLiteral("close"), QStringLiteral("open") }));
}

TEST_F(TGroupBoxDinamicoTest, OnlyAClickInTheStripOfTheConfiguredEdgeToggles)
{
    struct TCaso {
        TOrientacao Orientacao;
        TAuto Auto;
        QPoint Posicao;
        bool Alterna;
    };
    const TCaso casos[] = {
        { TOrientacao::orVertical, TAuto::clkTopo, { 100, 10 }, true },
        { TOrientacao::orVertical, TAuto::clkTopo, { 100, 20 }, false },
        { TOrientacao::orVertical, TAuto::clkNone, { 100, 5 }, false },
        { TOrientacao::orHorizontal, TAuto::clkTopo, { 5, 5 }, false },
        { TOrientacao::orHorizontal, TAuto::clkEsquerda, { 10, 100 }, true },
        { TOrientacao::orVertical, TAuto::clkEsquerda, { 5, 5 }, false },
    };
    for (const TCaso &caso : casos) {
        Caixa.SetAberto(true);
        Caixa.resize(350, 180);
        Caixa.SetAberturaOrientacao(caso.Orientacao);
        Caixa.SetAbertoAuto(caso.Auto);
        Clicar(caso.Posicao);
        EXPECT_EQ(Caixa.Aberto(), !caso.Alterna) << caso.Posicao.x() << "," << caso.Posicao.y();
    }
    Caixa.SetAbertoAuto(TAuto::clkNone);
    Caixa.SetAberto(false);
    EXPECT_FALSE(Caixa.Aberto()) << "setting still works without clicks";
}

TEST_F(TGroupBoxDinamicoTest, TheCurrentSizeNotTheFlagDecidesTheToggle)
{
    Caixa.resize(350, 150); // an alignment changed the height
    Caixa.ExibirDadosGroupBox();
    EXPECT_TRUE(Caixa.Aberto());
    EXPECT_EQ(Caixa.height(), 180);
    Caixa.ExibirDadosGroupBox();
    EXPECT_FALSE(Caixa.Aberto());
    EXPECT_EQ(Caixa.height(), 17);
}

TEST_F(TGroupBoxDinamicoTest, ClosingHidesButtonsAndOpeningGivesEveryControlItsVisibilityBack)
{
    auto *botao = new TPNButton(&Caixa);
    auto *edit = new TPNEdit(&Caixa);
    auto *oculto = new TPNEdit(&Caixa);
    auto *rotulo = new TPNLabel(&Caixa);
    for (QWidget *controle : Caixa.findChildren<QWidget *>())
        controle->show(); // children of a shown box start hidden
    oculto->hide();
    Caixa.SetAberto(false);
    EXPECT_TRUE(botao->isHidden());
    EXPECT_FALSE(edit->isHidden()) << "cut off by the size only";
    rotulo->hide();
    Caixa.SetAberto(true);
    EXPECT_FALSE(botao->isHidden());
    EXPECT_FALSE(edit->isHidden());
    EXPECT_TRUE(oculto->isHidden()) << "hidden before the closing";
    EXPECT_TRUE(rotulo->isHidden()) << "labels are neither recorded nor touched";

    oculto->show();
    Caixa.SetAberto(true);
    EXPECT_FALSE(oculto->isHidden()) << "opening an open box leaves the controls alone";
    EXPECT_EQ(Eventos, (QStringList { QStringLiteral("close"), QStringLiteral("open"), QStringLiteral("open") }));
}

TEST_F(TGroupBoxDinamicoTest, ABoxInALayoutKeepsTheSizeOfItsState)
{
    QWidget pai;
    auto *leiaute = new QVBoxLayout(&pai);
    auto *caixa = new TGroupBoxDinamico(&pai);
    leiaute->addWidget(caixa);
    pai.resize(400, 400);
    pai.show();
    caixa->SetAberto(false);
    QApplication::processEvents();
    EXPECT_EQ(caixa->height(), 17);
    caixa->SetAberto(true);
    QApplication::processEvents();
    EXPECT_EQ(caixa->height(), 180);
}

TEST_F(TGroupBoxDinamicoTest, TabStopsOfTheEditsCombosAndButtonsOnTheBox)
{
    auto *edit = new TPNEdit(&Caixa);
    auto *combo = new TPNComboBox(&Caixa);
    auto *botao = new TPNButton(&Caixa);
    auto *memo = new TPNMemo(&Caixa);
    Caixa.HabilitarAllTabStop(false);
    EXPECT_FALSE(TabStop(edit));
    EXPECT_FALSE(TabStop(combo));
    EXPECT_FALSE(TabStop(botao));
    EXPECT_TRUE(TabStop(memo));
    Caixa.HabilitarAllTabStop(true);
    EXPECT_TRUE(TabStop(edit));
    EXPECT_TRUE(TabStop(botao));
}

TEST_F(TGroupBoxDinamicoTest, TheClassicThemeGivesABoldCaptionOfSize10)
{
    TPN_Interface::SetarInterfaceIndividual(&Caixa, CoresSistema());
    EXPECT_EQ(Caixa.font().pointSize(), 10);
    EXPECT_TRUE(Caixa.font().bold());
}

// An open box whose height was set smaller than its contents need (a row of an edit and
// buttons, and a hint below) grows to show them whole, and still closes and opens again.
TEST_F(TGroupBoxDinamicoTest, AnOpenBoxInALayoutIsNeverSmallerThanItsContents)
{
    QWidget pai;
    auto *leiaute = new QVBoxLayout(&pai);
    auto *caixa = new TGroupBoxDinamico(&pai);
    caixa->SetTamanhoAberto(30);
    leiaute->addWidget(caixa);
    leiaute->addStretch();
    auto *conteudo = new QVBoxLayout(caixa);
    auto *linha = new QHBoxLayout;
    auto *edit = new TPNEdit(caixa);
    auto *botao = new TPNButton(caixa);
    botao->setText(QStringLiteral("Limpar Pesquisa [F4]"));
    linha->addWidget(edit, 1);
    linha->addWidget(botao);
    conteudo->addLayout(linha);
    conteudo->addWidget(new QLabel(QStringLiteral("separe as palavras-chaves por vírgulas"), caixa));
    pai.resize(500, 400);
    pai.show();
    QApplication::processEvents();
    EXPECT_GE(caixa->height(), conteudo->totalMinimumSize().height());
    EXPECT_GE(edit->height(), edit->minimumSizeHint().height());
    EXPECT_GE(botao->height(), botao->minimumSizeHint().height());
    caixa->ExibirDadosGroupBox();
    QApplication::processEvents();
    EXPECT_FALSE(caixa->Aberto());
    EXPECT_EQ(caixa->height(), 17);
    caixa->ExibirDadosGroupBox();
    QApplication::processEvents();
    EXPECT_TRUE(caixa->Aberto());
    EXPECT_GE(caixa->height(), conteudo->totalMinimumSize().height());
}
