// The dashboard's dynamic menu: sizes by monitor, keys of repeated captions, group headers,
// hover opening and closing on timers, and clicks.

#include "shell/T_MenuDinamico.h"

#include "core/TTipoComum.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(T_MenuDinamico, MonitorSizeDecidesRowHeightAndWidth)
{
    const struct {
        QSize Monitor;
        int AlturaLinha, Largura;
    } casos[] = {
        { { 1920, 1080 }, 33, 200 },
        { { 1701, 901 }, 33, 200 },
        { { 1700, 1080 }, 31, 200 },
        { { 1920, 900 }, 31, 200 },
        { { 1600, 900 }, 31, 200 },
        { { 1366, 768 }, 28, 180 },
        { { 1280, 800 }, 28, 180 },
        { { 1280, 801 }, 31, 200 },
    };
    for (const auto &caso : casos) {
        const TMedidasMenuDinamico medidas = MedidasMenuDinamicoPara(caso.Monitor);
        EXPECT_EQ(medidas.AlturaLinha, caso.AlturaLinha) << caso.Monitor.width() << "x" << caso.Monitor.height();
        EXPECT_EQ(medidas.Largura, caso.Largura) << caso.Monitor.width() << "x" << caso.Monitor.height();
    }
}

TEST(T_MenuDinamico, FlyOutColumnOverflowsAtTwentyRowsOrTheWorkAreaLimit)
{
    const struct {
        int Linhas, AlturaLinha, Topo, AreaTrabalho;
        bool NovaColuna;
    } casos[] = {
        { 19, 33, 0, 1040, false },
        { 20, 33, 0, 1040, true },
        { 10, 33, 670, 1040, true }, // 330 + 670 reaches 1040 - 40
        { 10, 33, 669, 1040, false },
        { 0, 28, 0, 728, false },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(MenuDinamicoPrecisaNovaColuna(caso.Linhas, caso.AlturaLinha, caso.Topo, caso.AreaTrabalho),
            caso.NovaColuna)
            << caso.Linhas << " rows, top " << caso.Topo;
}

class MenuNaJanela : public ::testing::Test {
protected:
    void SetUp() override
    {
        CoresSistema().CorCard = 0xFFFFFF;
        CoresSistema().CorTitulo = 0x503010;
        CoresSistema().CorFont = 0x202020;
        janela = std::make_unique<QWidget>();
        janela->resize(900, 600);
        barra = new TPanelMenuTopDinamico(janela.get(), true);
        barra->setGeometry(0, 0, 900, 40);
        menu = new T_MenuDinamico(janela.get(), barra);
        janela->show();
    }

    // Puts an entry at a caption path, the way every caller fills a menu.
    T_MenuDinamicoItem *Caminho(const QStringList &pCaminho)
    {
        T_MenuDinamicoItem *atual = menu->Items();
        for (const QString &caption : pCaminho) {
            T_MenuDinamicoItem *filho = atual->Find(caption);
            if (!filho) {
                filho = new T_MenuDinamicoItem(janela.get());
                filho->setCaption(caption);
                atual->Add(filho);
            }
            atual = filho;
        }
        return atual;
    }

    T_MenuDinamicoItem *Novo(T_MenuDinamicoItem *pPai, const QString &pCaption)
    {
        auto *item = new T_MenuDinamicoItem(janela.get());
        item->setCaption(pCaption);
        pPai->Add(item);
        return item;
    }

    static void Entrar(QWidget *pAlvo)
    {
        QEnterEvent evento(QPointF(2, 2), QPointF(2, 2), pAlvo->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(pAlvo, &evento);
    }

    static void Sair(QWidget *pAlvo)
    {
        QEvent evento(QEvent::Leave);
        QApplication::sendEvent(pAlvo, &evento);
    }

    std::unique_ptr<QWidget> janela;
    TPanelMenuTopDinamico *barra = nullptr;
    T_MenuDinamico *menu = nullptr;
};

TEST_F(MenuNaJanela, RepeatedCaptionsAndSeparatorsGetPlusKeys)
{
    T_MenuDinamicoItem *suporte = Caminho({ "Suporte" });
    for (int i = 0; i < 3; ++i) {
        Novo(suporte, QStringLiteral("Abrir"));
        Novo(suporte, QStringLiteral("-"));
    }
    const QString linha(7, QChar(0x2E3B));
    const QStringList chaves = { QStringLiteral("Abrir"), QStringLiteral("+Abrir"), QStringLiteral("++Abrir"),
        linha, QStringLiteral("+") + linha, QStringLiteral("++") + linha };
    for (const QString &chave : chaves) {
        ASSERT_NE(suporte->Find(chave), nullptr) << chave.toStdString();
        EXPECT_EQ(suporte->Find(chave)->Texto()->text(), chave);
    }
    EXPECT_EQ(suporte->Find(QStringLiteral("-")), nullptr);
    EXPECT_EQ(suporte->Find(linha)->PanelLinha()->height(), 10);
    EXPECT_EQ(suporte->Items().size(), 6);
}

TEST_F(MenuNaJanela, BarEntriesSitSideBySideAndAreAtLeastSixtyWide)
{
    T_MenuDinamicoItem *curta = Caminho({ "TI" });
    T_MenuDinamicoItem *longa = Caminho({ "Financeiro e cobrança de contratos" });
    EXPECT_EQ(curta->Nivel(), 1);
    EXPECT_EQ(curta->PanelLinha()->width(), 60);
    EXPECT_GT(longa->PanelLinha()->width(), 60);
    EXPECT_EQ(longa->PanelLinha()->x(), curta->PanelLinha()->geometry().right() + 1);
}

TEST_F(MenuNaJanela, DeeperLevelsBecomeGroupsInsideTheFlyOut)
{
    T_MenuDinamicoItem *cabecalho = Caminho({ "Suporte", "Relatórios", "Atendimentos" });
    T_MenuDinamicoItem *filho = Caminho({ "Suporte", "Relatórios", "Atendimentos", "Por cliente" });
    T_MenuDinamicoItem *neto = Caminho({ "Suporte", "Relatórios", "Atendimentos", "Por cliente", "Mensal" });
    EXPECT_EQ(cabecalho->Nivel(), 3);
    EXPECT_EQ(filho->Nivel(), 4);
    EXPECT_TRUE(cabecalho->Texto()->font().bold());
    EXPECT_EQ(filho->Texto()->contentsMargins().left(), 15);
    EXPECT_EQ(neto->Texto()->contentsMargins().left(), 30);
    // Listed in the fly-out of the level-2 entry, each under the rows present when added.
    EXPECT_EQ(filho->PanelLinha()->parentWidget(), cabecalho->PanelLinha()->parentWidget());
    EXPECT_EQ(filho->PanelLinha()->y(), cabecalho->PanelLinha()->geometry().bottom() + 1);
    EXPECT_EQ(neto->PanelLinha()->y(), filho->PanelLinha()->geometry().bottom() + 1);
}

TEST_F(MenuNaJanela, ALevelOneDropDownNeverOverflowsButAFlyOutDoes)
{
    T_MenuDinamicoItem *suporte = Caminho({ "Suporte" });
    for (int i = 0; i < 25; ++i)
        Novo(suporte, QStringLiteral("Tela %1").arg(i));
    const int larguraBarra = suporte->PanelItens()->width();
    EXPECT_EQ(larguraBarra, menu->Largura());

    T_MenuDinamicoItem *cadastros = Caminho({ "Suporte", "Tela 0" });
    for (int i = 0; i < 21; ++i)
        Novo(cadastros, QStringLiteral("Cadastro %1").arg(i));
    EXPECT_EQ(cadastros->PanelItens()->width(), 2 * menu->Largura());
    EXPECT_NE(cadastros->Find(QStringLiteral("Cadastro 20"))->PanelLinha()->parentWidget(),
        cadastros->Find(QStringLiteral("Cadastro 0"))->PanelLinha()->parentWidget());
}

TEST_F(MenuNaJanela, HoverOpensAfterTheDelayAndLeavingClosesUnlessThePointerReachesTheDropDown)
{
    T_MenuDinamicoItem *suporte = Caminho({ "Suporte" });
    Caminho({ "Suporte", "Atendimentos" });
    TPanelMenuTopDinamico *dropDown = suporte->PanelItens();
    ASSERT_NE(dropDown, nullptr);

    Entrar(suporte->PanelLinha());
    QTest::qWait(80);
    EXPECT_FALSE(dropDown->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dropDown->isVisible(); }, 1000));

    // Into the drop-down within 150 ms: it stays open.
    Sair(suporte->PanelLinha());
    Entrar(dropDown);
    QTest::qWait(300);
    EXPECT_TRUE(dropDown->isVisible());

    Sair(dropDown);
    QTest::qWait(60);
    EXPECT_TRUE(dropDown->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dropDown->isVisible(); }, 1000));
}

TEST_F(MenuNaJanela, ClickClosesTheBranchAndRunsTheCommandWithTheEntry)
{
    T_MenuDinamicoItem *suporte = Caminho({ "Suporte" });
    T_MenuDinamicoItem *atendimentos = Caminho({ "Suporte", "Atendimentos" });
    T_MenuDinamicoItem *recebido = nullptr;
    bool abertoNoClique = true;
    atendimentos->setOnClick([&](T_MenuDinamicoItem *pItem) {
        recebido = pItem;
        abertoNoClique = suporte->PanelItens()->isVisible();
    });
    Entrar(suporte->PanelLinha());
    ASSERT_TRUE(QTest::qWaitFor([&] { return atendimentos->PanelLinha()->isVisible(); }, 1000));
    Sair(suporte->PanelLinha());
    Entrar(atendimentos->PanelLinha());

    QTest::mouseClick(atendimentos->Texto(), Qt::LeftButton);
    EXPECT_EQ(recebido, atendimentos);
    EXPECT_FALSE(abertoNoClique);
}

TEST_F(MenuNaJanela, DisabledEntryIsNotHighlightedIgnoresClicksButStillOpens)
{
    T_MenuDinamicoItem *relatorios = Caminho({ "Suporte", "Relatórios" });
    Caminho({ "Suporte", "Relatórios", "Mensal" });
    int cliques = 0;
    relatorios->setOnClick([&](T_MenuDinamicoItem *) { ++cliques; });
    relatorios->setEnabled(false);
    EXPECT_NE(relatorios->Texto()->CorFonte(), CoresSistema().CorFont);

    Entrar(Caminho({ "Suporte" })->PanelLinha());
    ASSERT_TRUE(QTest::qWaitFor([&] { return relatorios->PanelLinha()->isVisible(); }, 1000));
    Entrar(relatorios->PanelLinha());
    EXPECT_EQ(relatorios->PanelLinha()->Cor(), CoresSistema().CorCard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return relatorios->PanelItens()->isVisible(); }, 1000));
    QTest::mouseClick(relatorios->PanelLinha(), Qt::LeftButton);
    EXPECT_EQ(cliques, 0);
}

TEST_F(MenuNaJanela, DisabledBeforeAddingKeepsTheColourButIgnoresClicks)
{
    T_MenuDinamicoItem *suporte = Caminho({ "Suporte" });
    auto *item = new T_MenuDinamicoItem(janela.get());
    item->setCaption(QStringLiteral("Atendimentos"));
    item->setEnabled(false);
    int cliques = 0;
    item->setOnClick([&](T_MenuDinamicoItem *) { ++cliques; });
    suporte->Add(item);
    EXPECT_EQ(item->Texto()->CorFonte(), CoresSistema().CorFont);
    item->PanelLinha()->show();
    QTest::mouseClick(item->PanelLinha(), Qt::LeftButton);
    EXPECT_EQ(cliques, 0);
}

} // namespace

TEST_F(MenuNaJanela, FlyOutRowsShowTheirWholeTextAtTheDesktopFontAndASubmenuItsArrow)
{
    T_MenuDinamicoItem *curta = Caminho({ "Suporte", "Token" });
    T_MenuDinamicoItem *longa = Caminho({ "Suporte", "Token", "Acesso Remoto", "Cadastro de Código de Liberação" });
    T_MenuDinamicoItem *comFilhos = Caminho({ "Suporte", "Token" });
    ASSERT_EQ(curta, comFilhos);
    Caminho({ "Suporte", "Consulta de Usuário de Serviço do Sistema Inteiro" });

    for (T_MenuDinamicoItem *item : { longa, Caminho({ "Suporte", "Consulta de Usuário de Serviço do Sistema Inteiro" }) }) {
        QLabel *texto = item->Texto();
        EXPECT_EQ(texto->font().pointSize(), QApplication::font().pointSize()) << texto->text().toStdString();
        const int necessaria = texto->fontMetrics().horizontalAdvance(texto->text()) + texto->contentsMargins().left();
        EXPECT_GE(texto->width(), necessaria) << texto->text().toStdString();
        // The row lies inside its column, and the column inside its drop-down.
        const QWidget *coluna = item->PanelLinha()->parentWidget();
        EXPECT_LE(item->PanelLinha()->geometry().right(), coluna->rect().right());
        EXPECT_LE(coluna->geometry().right(), coluna->parentWidget()->rect().right());
    }

    QLabel *seta = comFilhos->Seta();
    ASSERT_NE(seta, nullptr);
    const QRect linha = comFilhos->PanelLinha()->rect();
    EXPECT_TRUE(linha.contains(seta->geometry())) << seta->geometry().x() << " in " << linha.width();
    EXPECT_GE(seta->x(), comFilhos->Texto()->geometry().right() - 1) << "the arrow beside the text, not over it";
    // Inside the column that shows the row, so it is not clipped away.
    const QWidget *coluna = comFilhos->PanelLinha()->parentWidget();
    EXPECT_LE(comFilhos->PanelLinha()->mapTo(coluna, seta->geometry().topRight()).x(), coluna->rect().right());
}

namespace {

// A fly-out opens beside the drop-down that holds its row, inside the window: to its right,
// or to its left where the window has no room; neither a drop-down widened by a later, longer
// entry nor a window narrowed after the menu was built puts it over its parent.
TEST_F(MenuNaJanela, AFlyOutOpensBesideItsParentNeverOverIt)
{
    enum class TJanela { Larga, SemLugarADireita, CortaODropDown };
    const struct {
        const char *Caso;
        TJanela Janela;
    } casos[] = {
        { "room at the right", TJanela::Larga },
        { "no room at the right of the drop-down", TJanela::SemLugarADireita },
        { "the drop-down itself past the window's edge", TJanela::CortaODropDown },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        SetUp();
        janela->resize(1600, 600);
        barra->resize(1600, 40);
        // A wide bar entry before "Suporte", so that there is room at its left.
        Caminho({ QString(70, u'M') });
        T_MenuDinamicoItem *suporte = Caminho({ "Suporte" });
        T_MenuDinamicoItem *token = Caminho({ "Suporte", "Token" });
        Caminho({ "Suporte", "Token", "Cadastro de Código de Liberação" });
        // Added after the fly-out was made: the drop-down grows to this text.
        Caminho({ "Suporte", "Consulta de Usuário de Serviço do Sistema Inteiro" });
        const int inicio = suporte->PanelLinha()->x();
        const int largura = suporte->PanelItens()->width();
        ASSERT_GT(inicio, largura + token->PanelItens()->width()) << "room at the left of the drop-down";
        if (caso.Janela == TJanela::SemLugarADireita)
            janela->resize(inicio + largura + token->PanelItens()->width() / 2, 600);
        else if (caso.Janela == TJanela::CortaODropDown)
            janela->resize(inicio + largura / 2, 600);

        Entrar(suporte->PanelLinha());
        ASSERT_TRUE(QTest::qWaitFor([&] { return token->PanelLinha()->isVisible(); }, 1000));
        Entrar(token->PanelLinha());
        ASSERT_TRUE(QTest::qWaitFor([&] { return token->PanelItens()->isVisible(); }, 1000));

        const QRect pai = suporte->PanelItens()->geometry();
        const QRect flyOut = token->PanelItens()->geometry();
        EXPECT_TRUE(janela->rect().contains(pai)) << pai.x() << "+" << pai.width() << " in " << janela->width();
        EXPECT_TRUE(janela->rect().contains(flyOut))
            << flyOut.x() << "+" << flyOut.width() << " in " << janela->width();
        if (caso.Janela == TJanela::Larga)
            EXPECT_EQ(flyOut.left(), pai.right() + 1) << "at the right of its parent";
        else
            EXPECT_EQ(flyOut.right() + 1, pai.left()) << "at the left of its parent";
        EXPECT_EQ(flyOut.top(), token->PanelLinha()->mapTo(janela.get(), QPoint(0, 0)).y());
        EXPECT_EQ(pai.left(), caso.Janela == TJanela::CortaODropDown ? janela->width() - largura : inicio);
    }
}

} // namespace
