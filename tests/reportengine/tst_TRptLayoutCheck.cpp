// A text never prints past its box: a line wider than its box is cut at the box's sides on the
// page, and the layout check names it, as it names two boxes of one band that overlap, a box past
// the body, a word split by a wrapped text and a chart's label cut short.

#include "TRptTestReport.h"

#include "reportengine/TRptChart.h"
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

namespace {

// A chart across pLarguraMm of the title band, one series per title, one point per category.
TRptChart *Grafico(TRptTestReport &pRelatorio, double pLarguraMm, double pAlturaMm,
    const QStringList &pSeries, const QStringList &pCategorias, bool pLegenda = true)
{
    pRelatorio.Report.PageSetup.PaperMm = QSizeF(pLarguraMm + 20, pAlturaMm + 40);
    TRptBand &titulo = *pRelatorio.Report.Title();
    titulo.HeightMm = pAlturaMm;
    auto *grafico = titulo.Add<TRptChart>(u"ppChart_Teste"_s, 0, 0, pLarguraMm, pAlturaMm);
    grafico->ShowLegend = pLegenda;
    for (int s = 0; s < pSeries.size(); ++s) {
        TRptSeries serie;
        serie.Title = pSeries[s];
        serie.Kind = pLegenda ? TRptSeriesKind::Line : TRptSeriesKind::Bar;
        for (int c = 0; c < pCategorias.size(); ++c)
            serie.Points.emplace_back(pCategorias[c], 10 + s + c);
        grafico->Series.push_back(serie);
    }
    return grafico;
}

const QStringList kDiasSemana { u"DOMINGO"_s, u"SEGUNDA - FEIRA"_s, u"TERÇA - FEIRA"_s, u"QUARTA - FEIRA"_s,
    u"QUINTA - FEIRA"_s, u"SEXTA - FEIRA"_s, u"SÁBADO"_s };

} // namespace

// A legend beside the plot of a narrow chart, or categories too many for their labels across,
// would cut the labels short ("3.0...", "SEGUND..."): the chart moves its legend under the plot
// or turns its labels, and the page check names a chart that still cuts one.
TEST(TRptLayoutCheck, AChartsLabelsPrintWholeAndACutOneIsNamed)
{
    struct TCaso {
        const char *Nome;
        double Largura;
        double Altura;
        QStringList Series;
        QStringList Categorias;
        bool Legenda;
        bool Cortado;
    };
    const QStringList versoes { u"3.05.10"_s, u"3.05.11"_s, u"3.05.12"_s, u"2025.1"_s, u"2025.2"_s,
        u"2026.1"_s };
    const TCaso casos[] = {
        { "six versions, six series beside the plot, 93 mm", 93, 86,
            { u"Erros"_s, u"Erros Críticos"_s, u"Importações"_s, u"Novas Funções"_s, u"Análise Problema"_s,
                u"Configurações"_s },
            versoes, true, false },
        { "the weekdays across a portrait page", 190, 72, { u"Minutos"_s }, kDiasSemana, false, false },
        { "the weekdays in a 40 mm square", 40, 40, { u"Minutos"_s }, kDiasSemana, false, true },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TRptTestReport relatorio;
        Grafico(relatorio, caso.Largura, caso.Altura, caso.Series, caso.Categorias, caso.Legenda);
        const auto paginas = relatorio.Generate();
        const QStringList cortados = TRptLayoutCheck::Page(*paginas->Page(0));
        EXPECT_EQ(!cortados.isEmpty(), caso.Cortado) << cortados.join(u'\n').toStdString();
        if (caso.Cortado && !cortados.isEmpty()) {
            EXPECT_TRUE(cortados[0].startsWith(u"page 1: ppChart_Teste shows \""_s))
                << cortados[0].toStdString();
        }
    }
}

// A caption wrapped in a column narrower than one of its words prints that word whole in a
// smaller size; a word too long even so is split, and the page check names the split.
TEST(TRptLayoutCheck, AWrappedWordNarrowerThanItsBoxAtAShadeSmallerSizeStaysWhole)
{
    const struct {
        const char *Texto;
        double Largura;
        bool Quebrada;
    } casos[] = {
        { "Quantidade", 18, false },
        { "Tempo de sup. atendidos", 18, false },
        { "DESENVOLVIMENTO", 27, false },
        { "CONSTITUCIONALISSIMAMENTE", 18, true },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Texto);
        TRptTestReport relatorio;
        TRptLabel *rotulo = Rotulo(*relatorio.Report.Title(), u"ppLbl_Coluna"_s,
            QString::fromUtf8(caso.Texto), QRectF(0, 0, caso.Largura, 5));
        rotulo->Font.Bold = true;
        TRptBuilder::WrapWhenWider(*rotulo);
        const auto paginas = relatorio.Generate();
        const QStringList quebras = TRptLayoutCheck::Page(*paginas->Page(0));
        EXPECT_EQ(!quebras.isEmpty(), caso.Quebrada) << quebras.join(u'\n').toStdString();
        const QString junto = paginas->Page(0)->TextsOf(u"ppLbl_Coluna"_s).join(u' ');
        if (!caso.Quebrada) {
            EXPECT_EQ(junto, QString::fromUtf8(caso.Texto));
        }
    }
}

// The page ends at its margins and a sub-report at its box: a box reaching past them prints at
// the paper's edge or over its neighbour.
TEST(TRptLayoutCheck, ABoxEndingPastTheBodyIsNamed)
{
    TRptTestReport relatorio;
    TRptBand &titulo = *relatorio.Report.Title();
    titulo.HeightMm = 20;
    Rotulo(titulo, u"ppLbl_Cabe"_s, u"Total"_s, QRectF(50, 0, 30, 5));
    EXPECT_TRUE(TRptLayoutCheck::Layout(relatorio.Report).isEmpty());
    Rotulo(titulo, u"ppLbl_Passa"_s, u"12"_s, QRectF(60, 6, 30, 5));
    auto *sub = titulo.Add<TRptSubReport>(u"ppSubReport_Itens"_s, 0, 12, 40, 5);
    Rotulo(*sub->Child().Title(), u"ppLbl_Filho"_s, u"Item"_s, QRectF(25, 0, 20, 5));
    const QStringList falhas = TRptLayoutCheck::Layout(relatorio.Report);
    ASSERT_EQ(falhas.size(), 2) << falhas.join(u'\n').toStdString();
    EXPECT_EQ(falhas[0], u"ppRep_Teste/title: ppLbl_Passa ends 10.0 mm past the body's 80.0 mm"_s);
    EXPECT_TRUE(falhas[1].endsWith(u"/title: ppLbl_Filho ends 5.0 mm past the body's 40.0 mm"_s))
        << falhas[1].toStdString();
}
