// The page viewer on Qt's offscreen platform: zoom modes, navigation, the mouse wheel, search
// across pages and the busy state while the report generates.

#include "TRptTestReport.h"

#include "reportengine/TRptViewer.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// 30 rows of 10 mm: four pages of eight rows and one of six; row 17 holds the word "agulha".
struct TRelatorioPaginas : TRptTestReport {
    TRelatorioPaginas()
    {
        Builder().DBText(Report.Detail(), QStringLiteral("ppDBText_Texto"), &Pipeline,
            QStringLiteral("TEXTO"), QRectF(20, 0, 60, 5));
        DetailId();
        for (int i = 1; i <= 30; ++i)
            AddRow(i, QString(), 1,
                i == 17 || i == 26 ? QStringLiteral("uma agulha aqui") : QStringLiteral("palha"));
    }
};

class TRptViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FViewer.resize(500, 400);
        FViewer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FViewer));
    }
    void Rolar(int pNotches)
    {
        const QPointF centro(FViewer.viewport()->rect().center());
        QWheelEvent roda(centro, FViewer.viewport()->mapToGlobal(centro), QPoint(), QPoint(0, 120 * pNotches),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(FViewer.viewport(), &roda);
    }
    TRelatorioPaginas FRelatorio;
    TRptViewer FViewer;
};

TEST_F(TRptViewerTest, NavigatesPagesAndReportsThePage)
{
    ASSERT_TRUE(FViewer.SetReport(&FRelatorio.Report));
    ASSERT_EQ(FViewer.PageCount(), 4);
    EXPECT_EQ(FViewer.AbsolutePageNo(), 1);
    QSignalSpy paginas(&FViewer, &TRptViewer::PageChanged);
    FViewer.NextPage();
    FViewer.LastPage();
    FViewer.NextPage(); // stays on the last page
    FViewer.PriorPage();
    FViewer.GotoPage(99);
    FViewer.FirstPage();
    std::vector<int> vistas;
    for (const QList<QVariant> &sinal : paginas)
        vistas.push_back(sinal.at(0).toInt());
    EXPECT_EQ(vistas, (std::vector<int> { 2, 4, 3, 4, 1 }));
    FViewer.grab().save(QDir::current().absoluteFilePath(QStringLiteral("report_viewer.png")));
}

TEST_F(TRptViewerTest, ZoomModes)
{
    FViewer.SetReport(&FRelatorio.Report);
    FViewer.SetZoomMode(TRptViewer::TZoomMode::PageWidth);
    const int largura = FViewer.ZoomPercentage();
    FViewer.SetZoomMode(TRptViewer::TZoomMode::WholePage);
    const int inteira = FViewer.ZoomPercentage();
    // A square page in a wide window: the whole page is limited by the height.
    EXPECT_LT(inteira, largura);
    EXPECT_EQ(FViewer.verticalScrollBar()->maximum(), 0);
    FViewer.SetZoomMode(TRptViewer::TZoomMode::Percentage);
    EXPECT_EQ(FViewer.ZoomPercentage(), 100);
    FViewer.SetZoomPercentage(250);
    EXPECT_EQ(FViewer.ZoomPercentage(), 250);
    EXPECT_EQ(FViewer.ZoomMode(), TRptViewer::TZoomMode::Percentage);
    EXPECT_GT(FViewer.verticalScrollBar()->maximum(), 0);
}

TEST_F(TRptViewerTest, MouseWheelScrollsAndGoesOnToTheNextPage)
{
    FViewer.SetReport(&FRelatorio.Report);
    FViewer.SetZoomPercentage(200);
    QScrollBar *barra = FViewer.verticalScrollBar();
    Rolar(-1);
    EXPECT_EQ(barra->value(), FViewer.WheelStep);
    Rolar(1);
    EXPECT_EQ(barra->value(), 0);
    barra->setValue(barra->maximum());
    Rolar(-1);
    EXPECT_EQ(FViewer.AbsolutePageNo(), 2);
    EXPECT_EQ(barra->value(), 0);
    Rolar(1);
    EXPECT_EQ(FViewer.AbsolutePageNo(), 1);
}

TEST_F(TRptViewerTest, FindNextGoesAcrossPages)
{
    FViewer.SetReport(&FRelatorio.Report);
    ASSERT_TRUE(FViewer.FindFirst(QStringLiteral("AGULHA")));
    EXPECT_EQ(FViewer.AbsolutePageNo(), 3); // row 17
    const auto [pagina, item] = FViewer.Hit();
    EXPECT_EQ(pagina, 3);
    const auto &texto = std::get<TRptTextItem>(FViewer.Pages().Page(2)->Items()[item]);
    EXPECT_EQ(texto.Text, QStringLiteral("uma agulha aqui"));
    ASSERT_TRUE(FViewer.FindNext());
    EXPECT_EQ(FViewer.AbsolutePageNo(), 4); // row 26
    EXPECT_FALSE(FViewer.FindNext());
    EXPECT_EQ(FViewer.AbsolutePageNo(), 4);
    FViewer.grab().save(QDir::current().absoluteFilePath(QStringLiteral("report_viewer_find.png")));
}

TEST_F(TRptViewerTest, BusyWhileGeneratingAndFirstPageShownBeforeTheEnd)
{
    FRelatorio.Report.SliceMs = 0; // the event loop gets a turn after every band
    QSignalSpy ocupado(&FViewer, &TRptViewer::BusyChanged);
    QSignalSpy estado(&FViewer, &TRptViewer::StatusChanged);
    bool ocupadoDurante = false;
    int paginaVistaDurante = 0;
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        if (FViewer.Busy()) {
            ocupadoDurante = true;
            paginaVistaDurante = qMax(paginaVistaDurante, FViewer.AbsolutePageNo());
        }
    });
    sonda.start(0);
    ASSERT_TRUE(FViewer.SetReport(&FRelatorio.Report));
    sonda.stop();
    EXPECT_TRUE(ocupadoDurante);
    EXPECT_EQ(paginaVistaDurante, 1);
    ASSERT_EQ(ocupado.count(), 2);
    EXPECT_TRUE(ocupado.at(0).at(0).toBool());
    EXPECT_FALSE(ocupado.at(1).at(0).toBool());
    EXPECT_FALSE(FViewer.Busy());
    EXPECT_GT(estado.count(), 0);
    EXPECT_EQ(FViewer.Status(), QStringLiteral("4 página(s)"));
}

TEST_F(TRptViewerTest, CancelStopsTheGeneration)
{
    FRelatorio.Report.SliceMs = 0;
    QTimer::singleShot(0, &FViewer, [&] { FViewer.Cancel(); });
    EXPECT_FALSE(FViewer.SetReport(&FRelatorio.Report));
    EXPECT_FALSE(FViewer.Busy());
    EXPECT_EQ(FViewer.Status(), QStringLiteral("Cancelado"));
    EXPECT_LT(FViewer.PageCount(), 4);
}

// The draft of page 1 stays on view while the generation counts its pages, and the
// generation's page 1, the same rows, takes its place.
TEST_F(TRptViewerTest, ADraftShowsUntilTheGenerationsFirstPageTakesItsPlace)
{
    ASSERT_TRUE(FViewer.ShowDraft(FRelatorio.Report));
    EXPECT_TRUE(FViewer.ShowsDraft());
    EXPECT_EQ(FViewer.PageCount(), 1);
    EXPECT_EQ(FViewer.AbsolutePageNo(), 1);
    const QStringList rascunho = FViewer.Pages().Page(0)->TextsOf(QStringLiteral("ppDBText_ID"));
    EXPECT_EQ(rascunho, Numbers(1, 8));
    bool vistoNaContagem = false;
    QObject::connect(&FRelatorio.Report, &TRptReport::PageCountChanged,
        [&] { vistoNaContagem = FViewer.ShowsDraft() && FViewer.PageCount() == 1; });
    ASSERT_TRUE(FViewer.SetReport(&FRelatorio.Report));
    EXPECT_TRUE(vistoNaContagem) << "the draft stays on view through the first pass";
    EXPECT_FALSE(FViewer.ShowsDraft());
    EXPECT_EQ(FViewer.PageCount(), 4);
    EXPECT_EQ(FViewer.AbsolutePageNo(), 1);
    EXPECT_EQ(FViewer.Pages().Page(0)->TextsOf(QStringLiteral("ppDBText_ID")), rascunho);
}

// SetReport itself puts page 1 on view before the first pass has counted the pages, unless
// the viewer's window keeps drafts to itself; a one-page report shows none.
TEST_F(TRptViewerTest, SetReportShowsTheFirstPageBeforeThePagesAreCounted)
{
    const struct {
        bool RascunhoPrimeiro;
        bool VistoNaContagem;
    } casos[] = { { true, true }, { false, false } };
    for (const auto &caso : casos) {
        TRelatorioPaginas relatorio;
        FViewer.Reset();
        FViewer.DraftFirst = caso.RascunhoPrimeiro;
        bool vistoNaContagem = false;
        QObject::connect(&relatorio.Report, &TRptReport::PageCountChanged, &FViewer,
            [&] { vistoNaContagem = vistoNaContagem || (FViewer.ShowsDraft() && FViewer.AbsolutePageNo() == 1); });
        ASSERT_TRUE(FViewer.SetReport(&relatorio.Report));
        EXPECT_EQ(vistoNaContagem, caso.VistoNaContagem) << caso.RascunhoPrimeiro;
        EXPECT_FALSE(FViewer.ShowsDraft());
        EXPECT_EQ(FViewer.PageCount(), 4);
        EXPECT_EQ(FViewer.Pages().Page(0)->TextsOf(QStringLiteral("ppDBText_ID")), Numbers(1, 8));
    }
    TRptTestReport umaPagina;
    umaPagina.DetailId();
    umaPagina.AddRows(1, 3);
    FViewer.DraftFirst = true;
    bool rascunho = false;
    QObject::connect(&umaPagina.Report, &TRptReport::PageCountChanged, &FViewer,
        [&] { rascunho = rascunho || FViewer.ShowsDraft(); });
    ASSERT_TRUE(FViewer.SetReport(&umaPagina.Report));
    EXPECT_FALSE(rascunho);
    EXPECT_EQ(FViewer.PageCount(), 1);
}

TEST_F(TRptViewerTest, NoDraftWhenItsRowsDoNotFillThePageOrPagesAreShownAndResetDropsIt)
{
    TRptTestReport poucas;
    poucas.DetailId();
    poucas.AddRows(1, 3);
    EXPECT_FALSE(FViewer.ShowDraft(poucas.Report));
    EXPECT_EQ(FViewer.PageCount(), 0);
    ASSERT_TRUE(FViewer.ShowDraft(FRelatorio.Report));
    EXPECT_FALSE(FViewer.ShowDraft(FRelatorio.Report)) << "a page is on view already";
    FViewer.Reset();
    EXPECT_FALSE(FViewer.ShowsDraft());
    EXPECT_EQ(FViewer.PageCount(), 0);
}

} // namespace
