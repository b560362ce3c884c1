#include "ui_fmx/controls/TSlidePageControl.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// pPonto is where the finger is on the screen, given in the coordinates the target had at rest
// (the page under the finger moves, the finger's screen point does not).
void Mouse(QWidget *pAlvo, QEvent::Type pTipo, QPointF pPonto, Qt::MouseButtons pBotoes)
{
    static QHash<QWidget *, QPointF> origem;
    if (pTipo == QEvent::MouseButtonPress)
        origem[pAlvo] = pAlvo->mapToGlobal(QPointF(0, 0));
    const QPointF tela = origem.value(pAlvo) + pPonto;
    const Qt::MouseButton botao = pTipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent evento(pTipo, pAlvo->mapFromGlobal(tela), tela, botao, pBotoes, Qt::NoModifier);
    QApplication::sendEvent(pAlvo, &evento);
}

} // namespace

class TSlidePageControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Controle.resize(400, 348);
        for (const char *nome : { "Um", "Dois", "Tres" })
            Controle.AddPage(QString::fromLatin1(nome));
        Botao = new QPushButton(QStringLiteral("Ok"), Controle.Page(0));
        Botao->setGeometry(10, 10, 100, 40);
        Controle.HookControls();
        Controle.SetRelogio([this] { return Agora; });
        Controle.show();
    }

    QWidget *Pagina() const { return Controle.Page(Controle.ActivePageIndex()); }
    void Pressionar(QWidget *pAlvo, QPointF p) { Mouse(pAlvo, QEvent::MouseButtonPress, p, Qt::LeftButton); }
    void Mover(QWidget *pAlvo, QPointF p) { Mouse(pAlvo, QEvent::MouseMove, p, Qt::LeftButton); }
    void Soltar(QWidget *pAlvo, QPointF p) { Mouse(pAlvo, QEvent::MouseButtonRelease, p, Qt::NoButton); }
    // A horizontal drag on the active page from x 300 by pDx, released after pMs milliseconds.
    void Arrastar(double pDx, quint32 pMs)
    {
        QWidget *pagina = Pagina();
        Pressionar(pagina, { 300, 100 });
        Mover(pagina, { 300 + pDx / 2, 101 });
        Mover(pagina, { 300 + pDx, 101 });
        Agora += pMs;
        Soltar(pagina, { 300 + pDx, 101 });
    }
    void Terminar()
    {
        Agora += 1000;
        Controle.TimerTick();
    }

    TSlidePageControl Controle;
    QPushButton *Botao = nullptr;
    quint32 Agora = 1000;
};

TEST_F(TSlidePageControlTest, DragFollowsTheFingerAndBringsTheNeighbourIn)
{
    QWidget *pagina = Pagina();
    Pressionar(pagina, { 300, 100 });
    EXPECT_TRUE(Controle.PointerDown());
    EXPECT_FALSE(Controle.Dragging());
    Mover(pagina, { 295, 100 }); // under 8 pixels: nothing yet
    EXPECT_FALSE(Controle.Dragging());
    Mover(pagina, { 200, 110 });
    ASSERT_TRUE(Controle.Dragging());
    EXPECT_EQ(Controle.Direction(), 1);
    ASSERT_EQ(Controle.AdjacentContainer(), Controle.Page(1));
    EXPECT_TRUE(Controle.Page(1)->isVisible());
    EXPECT_DOUBLE_EQ(Controle.DragOffset(), -100);
    EXPECT_EQ(pagina->x(), -100);
    EXPECT_EQ(Controle.Page(1)->x(), 300);
    EXPECT_GT(Controle.IndicatorRect().left(), Controle.TabBar()->tabRect(0).left()); // towards tab 2
}

TEST_F(TSlidePageControlTest, ReleaseCommitsPastTheThresholdOrAFlingElseSpringsBack)
{
    struct TCaso {
        double Dx;
        quint32 Ms;
        int Pagina;
    };
    // 30 % commits; 15 % slowly springs back; 15 % in 50 ms is a fling.
    for (const TCaso caso : { TCaso{ -120, 500, 1 }, TCaso{ -60, 500, 0 }, TCaso{ -60, 50, 1 } }) {
        Controle.SetActivePageIndex(0);
        Arrastar(caso.Dx, caso.Ms);
        EXPECT_TRUE(Controle.Animating());
        EXPECT_FALSE(Controle.PointerDown());
        Terminar();
        EXPECT_FALSE(Controle.Animating());
        EXPECT_EQ(Controle.ActivePageIndex(), caso.Pagina) << caso.Dx << " in " << caso.Ms;
        EXPECT_EQ(Pagina()->x(), 0);
        EXPECT_TRUE(Pagina()->isVisible());
    }
}

TEST_F(TSlidePageControlTest, AnimationEasesTowardsTheTarget)
{
    Arrastar(-200, 500);
    Agora += 100; // half of 0.2 s: 1 - 0.5^3 of the way
    Controle.TimerTick();
    EXPECT_NEAR(Pagina()->x(), -200 + (-400 + 200) * 0.875, 1);
    Terminar();
    EXPECT_EQ(Controle.ActivePageIndex(), 1);
}

TEST_F(TSlidePageControlTest, FirstPageRubberBandsToTheRight)
{
    Arrastar(200, 500);
    EXPECT_EQ(Controle.AdjacentContainer(), nullptr);
    Terminar();
    EXPECT_EQ(Controle.ActivePageIndex(), 0);

    QWidget *pagina = Pagina();
    Pressionar(pagina, { 10, 100 });
    Mover(pagina, { 390, 100 });
    EXPECT_DOUBLE_EQ(Controle.DragOffset(), 380 * 0.18);
    Mover(pagina, { 610, 100 }); // the finger left the control: never beyond a quarter
    EXPECT_DOUBLE_EQ(Controle.DragOffset(), 0.25 * 400);
}

TEST_F(TSlidePageControlTest, VerticalMovementTapAndWatchdogEndTheGesture)
{
    QWidget *pagina = Pagina();
    Pressionar(pagina, { 300, 100 });
    Mover(pagina, { 290, 140 });
    EXPECT_FALSE(Controle.PointerDown());
    EXPECT_FALSE(Controle.Dragging());

    Pressionar(pagina, { 300, 100 });
    Soltar(pagina, { 300, 100 });
    EXPECT_FALSE(Controle.PointerDown());
    EXPECT_EQ(Controle.ActivePageIndex(), 0);

    Pressionar(pagina, { 300, 100 });
    Mover(pagina, { 250, 100 });
    ASSERT_TRUE(Controle.Dragging());
    Agora += TSlidePageControl::kVigiaMs;
    Controle.TimerTick();
    EXPECT_FALSE(Controle.PointerDown());
    EXPECT_FALSE(Controle.Dragging());
    EXPECT_EQ(pagina->x(), 0);
}

TEST_F(TSlidePageControlTest, HiddenNeighbourIsSkippedAndResizeCancels)
{
    Controle.SetTabVisible(1, false);
    Arrastar(-150, 500);
    EXPECT_EQ(Controle.AdjacentContainer(), Controle.Page(2));
    Terminar();
    EXPECT_EQ(Controle.ActivePageIndex(), 2);

    QWidget *pagina = Pagina();
    Pressionar(pagina, { 100, 100 });
    Mover(pagina, { 200, 100 });
    ASSERT_TRUE(Controle.Dragging());
    Controle.resize(500, 348);
    EXPECT_FALSE(Controle.Dragging());
}

TEST_F(TSlidePageControlTest, ButtonKeepsItsClickOnATapButNotOnASwipe)
{
    int cliques = 0;
    QObject::connect(Botao, &QPushButton::clicked, [&cliques] { ++cliques; });
    Pressionar(Botao, { 50, 20 });
    EXPECT_TRUE(Controle.PointerDown());
    Soltar(Botao, { 50, 20 });
    EXPECT_EQ(cliques, 1);

    Pressionar(Botao, { 50, 20 });
    Mover(Botao, { 10, 21 });
    Mover(Botao, { -80, 22 });
    EXPECT_TRUE(Controle.Dragging());
    EXPECT_FALSE(Botao->isDown());
    Agora += 500;
    Soltar(Botao, { -80, 22 });
    EXPECT_EQ(cliques, 1);
    EXPECT_TRUE(Controle.Animating());
}

TEST_F(TSlidePageControlTest, SettingsAreClampedAndZeroDurationChangesAtOnce)
{
    Controle.SetAnimationDuration(9);
    EXPECT_DOUBLE_EQ(Controle.AnimationDuration(), 5);
    Controle.SetSwipeThreshold(std::nan(""));
    EXPECT_DOUBLE_EQ(Controle.SwipeThreshold(), 0.22);
    Controle.SetSwipeThreshold(-1);
    EXPECT_DOUBLE_EQ(Controle.SwipeThreshold(), 0);
    Controle.SetSwipeThreshold(0.22);
    Controle.SetAnimationDuration(0);
    Arrastar(-120, 500);
    EXPECT_FALSE(Controle.Animating());
    EXPECT_EQ(Controle.ActivePageIndex(), 1);

    Controle.SetSlideActive(false);
    Pressionar(Pagina(), { 300, 100 });
    EXPECT_FALSE(Controle.PointerDown());
}
