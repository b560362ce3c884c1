// A text never prints past its box: a line wider than its box is cut at the box's sides on the
// page, and the layout check names it, as it names two boxes of one band that overlap.

#include "TRptTestReport.h"

#include "reportengine/TRptLayoutCheck.h"
#include "reportengine/TRptPage.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kLongo = u"EQUIPE INTER SUPORTE INTERNO DE ATENDIMENTO"_s;

TRptLabel *Rotulo(TRptBand &pBanda, const QString &pNome, const QString &pTexto, QRectF pCaixa)
{
    auto *rotulo = pBanda.Add<TRptLabel>(pNome, pCaixa.left(), pCaixa.top(), pCaixa.width(), pCaixa.height());
    rotulo->Caption = pTexto;
    return rotulo;
}

// The page painted at 10 pixels per millimetre.
QImage Pintar(const TRptPage &pPagina)
{
    const double escala = 10 / TRptUnits::DotsPerMm;
    QImage imagem((pPagina.SizeDots() * escala).toSize(), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter painter(&imagem);
    TRptPainter::Paint(painter, pPagina, escala);
    return imagem;
}

// Whether any pixel of the columns from pDeMm to pAteMm (page millimetres) is not white.
bool TemTinta(const QImage &pImagem, double pDeMm, double pAteMm)
{
    for (int x = int(pDeMm * 10); x < int(pAteMm * 10); ++x)
        for (int y = 0; y < pImagem.height(); ++y)
            if (pImagem.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

} // namespace

TEST(TRptLayoutCheck, ALineWiderThanItsBoxIsCutAtTheBoxAndNamed)
{
    TRptTestReport relatorio;
    relatorio.AddRow(1);
    relatorio.DetailId(8);
    Rotulo(*relatorio.Report.Title(), u"ppLbl_Equipe"_s, kLongo, QRectF(0, 0, 30, 5));
    Rotulo(*relatorio.Report.Title(), u"ppLbl_Cabe"_s, u"Cabe"_s, QRectF(50, 0, 30, 5));
    const auto paginas = relatorio.Generate();
    ASSERT_EQ(paginas->Count(), 1);
    const TRptPage &pagina = *paginas->Page(0);

    // The box ends 40 mm into the page (10 mm margin); the next box starts at 60 mm.
    const QImage imagem = Pintar(pagina);
    EXPECT_TRUE(TemTinta(imagem, 10, 40));
    EXPECT_FALSE(TemTinta(imagem, 40.2, 59.8));

    const QStringList naPagina = TRptLayoutCheck::Page(pagina);
    ASSERT_EQ(naPagina.size(), 1) << naPagina.join(u'\n').toStdString();
    EXPECT_TRUE(naPagina[0].contains(u"ppLbl_Equipe"_s));
    const QStringList noLayout = TRptLayoutCheck::Layout(relatorio.Report);
    ASSERT_EQ(noLayout.size(), 1) << noLayout.join(u'\n').toStdString();
    EXPECT_TRUE(noLayout[0].contains(u"ppLbl_Equipe"_s) && noLayout[0].contains(u"title"_s));
    // The exports keep the whole text.
    EXPECT_EQ(pagina.TextsOf(u"ppLbl_Equipe"_s), QStringList { kLongo });
}

TEST(TRptLayoutCheck, AWrappingLabelBreaksItsLinesInsteadOfBeingCut)
{
    TRptTestReport relatorio;
    relatorio.AddRow(1);
    relatorio.DetailId(8);
    TRptLabel *rotulo = Rotulo(*relatorio.Report.Title(), u"ppLbl_Equipe"_s, kLongo, QRectF(0, 0, 30, 20));
    rotulo->WordWrap = true;
    const auto paginas = relatorio.Generate();
    EXPECT_TRUE(TRptLayoutCheck::Layout(relatorio.Report).isEmpty());
    EXPECT_TRUE(TRptLayoutCheck::Page(*paginas->Page(0)).isEmpty());
    EXPECT_GT(paginas->Page(0)->TextsOf(u"ppLbl_Equipe"_s).size(), 1);
}

TEST(TRptLayoutCheck, BoxesOfOneBandThatOverlapAreNamedButNotTheRowsShade)
{
    struct Caso {
        const char *Nome;
        QRectF Segunda;
        bool Falha;
    };
    for (const Caso &caso : { Caso { "side by side", QRectF(30, 0, 20, 5), false },
             Caso { "one under the other", QRectF(0, 5, 30, 5), false },
             Caso { "2 mm into the first", QRectF(28, 0, 20, 5), true },
             Caso { "the value under its caption's tail", QRectF(10, 4, 30, 5), true } }) {
        SCOPED_TRACE(caso.Nome);
        TRptTestReport relatorio;
        TRptBand &cabecalho = *relatorio.Report.PageHeader();
        cabecalho.HeightMm = 12;
        auto *fundo = cabecalho.Add<TRptShape>(u"ppShape_Fundo"_s, 0, 0, 80, 12);
        fundo->BrushColor = Qt::lightGray;
        Rotulo(cabecalho, u"ppLbl_A"_s, u"A"_s, QRectF(0, 0, 30, 5));
        Rotulo(cabecalho, u"ppLbl_B"_s, u"B"_s, caso.Segunda);
        const QStringList falhas = TRptLayoutCheck::Layout(relatorio.Report);
        EXPECT_EQ(falhas.size(), caso.Falha ? 1 : 0) << falhas.join(u'\n').toStdString();
        if (caso.Falha && !falhas.isEmpty()) {
            EXPECT_EQ(falhas[0], u"ppRep_Teste/page header: ppLbl_A overlaps ppLbl_B"_s);
        }
    }
}

// The page header prints first on every page, the title after it on the first: a title beside a
// page header with column captions would print below the captions.
TEST(TRptLayoutCheck, ATitleBandBesideAPageHeaderIsNamed)
{
    TRptTestReport relatorio;
    Rotulo(*relatorio.Report.PageHeader(), u"ppLbl_Codigo"_s, u"Código"_s, QRectF(0, 0, 30, 5));
    EXPECT_TRUE(TRptLayoutCheck::Layout(relatorio.Report).isEmpty());
    Rotulo(*relatorio.Report.Title(), u"ppLbl_Titulo"_s, u"CLIENTES"_s, QRectF(0, 0, 30, 5));
    EXPECT_EQ(TRptLayoutCheck::Layout(relatorio.Report),
        QStringList { u"ppRep_Teste: the title prints below the page header's ppLbl_Codigo"_s });
    relatorio.Report.PageHeader()->PrintOnFirstPage = false;
    EXPECT_TRUE(TRptLayoutCheck::Layout(relatorio.Report).isEmpty()) << "the title heads the first page";
}

// The meter answers as measuring each text in full would, at the box's exact width and just
// around it, for Latin texts with kerned pairs and for texts it must shape whole.
TEST(TRptLayoutCheck, TheMeterCutsExactlyTheTextsThatAreWiderThanTheirBoxes)
{
    QFont fonte(u"DejaVu Sans"_s);
    fonte.setPointSizeF(8);
    TRptTextMeter medidor(fonte);
    const QStringList textos { u"AVATAR WAVY Tô Ví"_s, u"1.234.567,89"_s, u"ÇÃO ação fiéis"_s, kLongo,
        u"x"_s, QString(), u"linha\tcom controle"_s, u"ação\u0301 combinada"_s, u"שלום עולם"_s };
    for (const QString &texto : textos) {
        const double largura = TRptTextWidth(texto, fonte);
        for (const double caixa : { largura * 0.5, largura * 0.89, largura * 0.95, largura - 0.01, largura,
                 largura + 0.01, largura * 1.05, largura * 1.2, largura * 3 })
            EXPECT_EQ(medidor.Wider(texto, caixa), largura > caixa) << texto.toStdString() << " in " << caixa;
    }
}
