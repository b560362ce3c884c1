// Page breaks of the engine: each case builds a small layout over an in-memory table and checks
// the pages and the rows on each page.

#include "TRptTestReport.h"

#include <gtest/gtest.h>

namespace {

struct TCaso {
    const char *Nome;
    std::function<void(TRptTestReport &)> Montar;
    QString Componente; // whose texts are listed per page
    std::vector<QStringList> Paginas;
};

QStringList Juntar(std::initializer_list<QStringList> pPartes)
{
    QStringList todas;
    for (const QStringList &parte : pPartes)
        todas << parte;
    return todas;
}

void MemoLongo(TRptTestReport &pR)
{
    pR.DetailId();
    auto *memo = pR.Report.Detail()->Add<TRptMemo>(QStringLiteral("ppMemo_Texto"), 0, 5, 60, 5);
    memo->Pipeline = &pR.Pipeline;
    memo->FieldName = QStringLiteral("TEXTO");
    for (int i = 1; i <= 6; ++i)
        pR.AddRow(i, QString(), 1, QStringLiteral("curto"));
    // Lines ended as the program's memos end them: LF, CR LF and CR alone.
    const QString fins[] = { QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r") };
    QString texto;
    for (int i = 1; i <= 20; ++i)
        texto += (i > 1 ? fins[i % 3] : QString()) + QStringLiteral("linha %1").arg(i);
    pR.AddRow(7, QString(), 1, texto);
    pR.AddRow(8, QString(), 1, QStringLiteral("curto"));
}

void SubRelatorio(TRptTestReport &pR)
{
    TAbsMemDataSet &itens = pR.Itens;
    TRptPipeline &itensPipeline = pR.ItensPipeline;
    pR.DetailId();
    pR.AddRow(1);
    pR.AddRow(2);
    itens.FieldDefs().Add(QStringLiteral("FK_PAI"), ftInteger);
    itens.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    itens.CreateDataSet();
    const auto item = [&](int pPai, int pId) {
        itens.Append();
        itens.FieldByName(QStringLiteral("FK_PAI")).SetAsInteger(pPai);
        itens.FieldByName(QStringLiteral("ID")).SetAsInteger(pId);
        itens.Post();
    };
    // Interleaved on purpose: the detail rows of a master row are found through the index.
    for (int i = 0; i < 8; ++i) {
        if (i < 5)
            item(1, 101 + i);
        item(2, 106 + i);
    }
    itensPipeline.SetDataSet(&itens);
    itensPipeline.SetMaster(&pR.Pipeline, QStringLiteral("FK_PAI"), QStringLiteral("ID"));
    auto *sub = pR.Report.Detail()->Add<TRptSubReport>(QStringLiteral("ppSubReport_Itens"), 0, 5, 80, 5);
    TRptReport &filho = sub->Child();
    filho.SetDataPipeline(&itensPipeline);
    filho.Detail()->HeightMm = 10;
    TRptBuilder(filho).DBText(filho.Detail(), QStringLiteral("ppDBText_ID"), &itensPipeline,
        QStringLiteral("ID"), QRectF(5, 0, 20, 5));
}

class TRptPaginationTest : public ::testing::TestWithParam<TCaso> { };

TEST_P(TRptPaginationTest, PagesAndRowsPerPage)
{
    TRptTestReport relatorio;
    GetParam().Montar(relatorio);
    const auto paginas = relatorio.Generate();
    EXPECT_EQ(TextsPerPage(*paginas, GetParam().Componente), GetParam().Paginas);
}

const QString Id = QStringLiteral("ppDBText_ID");
const QString Grupo = QStringLiteral("ppDBText_Grupo");

INSTANTIATE_TEST_SUITE_P(Casos, TRptPaginationTest,
    ::testing::Values(TCaso { "LinhasEnchemAPagina",
                          [](TRptTestReport &r) {
                              r.DetailId();
                              r.AddRows(1, 8);
                          },
                          Id, { Numbers(1, 8) } },
        TCaso { "UmaLinhaAMais",
            [](TRptTestReport &r) {
                r.DetailId();
                r.AddRows(1, 9);
            },
            Id, { Numbers(1, 8), Numbers(9, 9) } },
        TCaso { "GrupoEmPaginaNova",
            [](TRptTestReport &r) {
                r.DetailId();
                r.GroupOnGrupo()->NewPage = true;
                r.AddRows(1, 3, QStringLiteral("A"));
                r.AddRows(4, 3, QStringLiteral("B"));
            },
            Id, { Numbers(1, 3), Numbers(4, 6) } },
        // The title opens the first page; the first group prints under it, not on a page after.
        TCaso { "GrupoEmPaginaNovaSobOTitulo",
            [](TRptTestReport &r) {
                r.DetailId();
                TRptBand &titulo = *r.Report.Title();
                titulo.HeightMm = 5;
                titulo.Add<TRptLabel>(QStringLiteral("ppLbl_Titulo"), 0, 0, 40, 5)->Caption
                    = QStringLiteral("TITULO");
                r.GroupOnGrupo()->NewPage = true;
                r.AddRows(1, 3, QStringLiteral("A"));
                r.AddRows(4, 3, QStringLiteral("B"));
            },
            Id, { Numbers(1, 3), Numbers(4, 6) } },
        TCaso { "GrupoMantidoJuntoMudaDePagina",
            [](TRptTestReport &r) {
                r.DetailId();
                r.GroupOnGrupo()->KeepTogether = true;
                r.AddRows(1, 5, QStringLiteral("A"));
                r.AddRows(6, 4, QStringLiteral("B"));
            },
            Id, { Numbers(1, 5), Numbers(6, 9) } },
        TCaso { "GrupoMaiorQueAPaginaQuebra",
            [](TRptTestReport &r) {
                r.DetailId();
                r.GroupOnGrupo()->KeepTogether = true;
                r.AddRows(1, 2, QStringLiteral("A"));
                r.AddRows(3, 12, QStringLiteral("B"));
            },
            Id, { Numbers(1, 2), Numbers(3, 9), Numbers(10, 14) } },
        TCaso { "CabecalhoDeGrupoRepetido",
            [](TRptTestReport &r) {
                r.DetailId();
                r.GroupOnGrupo()->ReprintHeader = true;
                r.AddRows(1, 10, QStringLiteral("A"));
            },
            Grupo, { { QStringLiteral("A") }, { QStringLiteral("A") } } },
        TCaso { "CabecalhoDeGrupoSemRepeticao",
            [](TRptTestReport &r) {
                r.DetailId();
                r.GroupOnGrupo();
                r.AddRows(1, 10, QStringLiteral("A"));
            },
            Grupo, { { QStringLiteral("A") }, {} } },
        TCaso { "MemoAtravessaAPagina", MemoLongo, Id, { Numbers(1, 7), Numbers(8, 8) } },
        TCaso { "SubRelatorioContinuaNaPaginaSeguinte", SubRelatorio, Id,
            { Juntar(
                  { { QStringLiteral("1") }, Numbers(101, 105), { QStringLiteral("2") }, Numbers(106, 107) }),
                Numbers(108, 113) } },
        TCaso { "PipelinePrincipalVazio",
            [](TRptTestReport &r) {
                r.DetailId();
                r.Report.Title()->HeightMm = 10;
                r.Builder().Label(r.Report.Title(), QStringLiteral("ppLbl_Titulo"), QStringLiteral("Título"),
                    QRectF(0, 0, 40, 5));
                r.Builder().Label(r.Report.Summary(), QStringLiteral("ppLbl_Fim"), QStringLiteral("Fim"),
                    QRectF(0, 0, 40, 5));
            },
            QStringLiteral("ppLbl_Fim"), { { QStringLiteral("Fim") } } }),
    [](const ::testing::TestParamInfo<TCaso> &pInfo) { return std::string(pInfo.param.Nome); });

TEST(TRptPagination, MemoLinesSplitAtThePageBreakWithNothingLostOrRepeated)
{
    TRptTestReport relatorio;
    MemoLongo(relatorio);
    const auto paginas = relatorio.Generate();
    const auto memo = TextsPerPage(*paginas, QStringLiteral("ppMemo_Texto"));
    ASSERT_EQ(memo.size(), 2u);
    QStringList esperado(6, QStringLiteral("curto"));
    for (int i = 1; i <= 20; ++i)
        esperado << QStringLiteral("linha %1").arg(i);
    esperado << QStringLiteral("curto");
    EXPECT_EQ(memo[0] + memo[1], esperado);
    EXPECT_TRUE(memo[0].contains(QStringLiteral("linha 1")));
    EXPECT_TRUE(memo[1].contains(QStringLiteral("linha 20")));
}

TEST(TRptPagination, WhatLiesBelowAStretchedMemoShiftsDown)
{
    TRptTestReport relatorio;
    relatorio.Report.Detail()->HeightMm = 10;
    auto *memo = relatorio.Report.Detail()->Add<TRptMemo>(QStringLiteral("ppMemo"), 0, 0, 60, 5);
    memo->Lines = QStringLiteral("um\ndois\ntres\nquatro");
    relatorio.Builder().Label(relatorio.Report.Detail(), QStringLiteral("ppLbl_Abaixo"),
        QStringLiteral("abaixo"), QRectF(0, 5, 40, 5));
    relatorio.Builder().Label(relatorio.Report.Detail(), QStringLiteral("ppLbl_AoLado"),
        QStringLiteral("ao lado"), QRectF(60, 0, 20, 5));
    relatorio.AddRow(1);
    const auto paginas = relatorio.Generate();
    const TRptPage &pagina = *paginas->Page(0);
    double fimMemo = 0, abaixo = 0, aoLado = 0;
    for (const TRptItem &item : pagina.Items()) {
        const auto &texto = std::get<TRptTextItem>(item);
        if (texto.ObjectName == QLatin1String("ppMemo"))
            fimMemo = qMax(fimMemo, texto.Rect.bottom());
        else if (texto.ObjectName == QLatin1String("ppLbl_Abaixo"))
            abaixo = texto.Rect.top();
        else
            aoLado = texto.Rect.top();
    }
    EXPECT_NEAR(abaixo, fimMemo, 1.0);
    EXPECT_NEAR(aoLado, TRptUnits::MmToDots(10), 1.0);
}

// Labels: three columns across fill a row first; down fill a column first.
TEST(TRptPagination, ColumnsAcrossAndDown)
{
    for (const TRptColumnOrder ordem : { TRptColumnOrder::Across, TRptColumnOrder::Down }) {
        TRptTestReport relatorio;
        relatorio.Report.PageSetup.Columns = 3;
        relatorio.Report.PageSetup.ColumnOrder = ordem;
        relatorio.DetailId(20); // four rows of 20 mm per column
        relatorio.AddRows(1, 14);
        const auto paginas = relatorio.Generate();
        ASSERT_EQ(paginas->Count(), 2);
        std::map<QString, QPointF> posicao;
        for (const TRptItem &item : paginas->Page(0)->Items())
            if (const auto *texto = std::get_if<TRptTextItem>(&item))
                posicao[texto->Text] = texto->Rect.topLeft();
        ASSERT_EQ(posicao.size(), 12u);
        const double coluna = TRptUnits::MmToDots(80.0 / 3);
        const QPointF segunda = posicao[QStringLiteral("2")] - posicao[QStringLiteral("1")];
        if (ordem == TRptColumnOrder::Across) {
            EXPECT_NEAR(segunda.x(), coluna, 1);
            EXPECT_NEAR(segunda.y(), 0, 1);
            EXPECT_NEAR(posicao[QStringLiteral("4")].y() - posicao[QStringLiteral("1")].y(),
                TRptUnits::MmToDots(20), 1);
        } else {
            EXPECT_NEAR(segunda.x(), 0, 1);
            EXPECT_NEAR(segunda.y(), TRptUnits::MmToDots(20), 1);
            EXPECT_NEAR(posicao[QStringLiteral("5")].x() - posicao[QStringLiteral("1")].x(), coluna, 1);
        }
        EXPECT_EQ(paginas->Page(1)->TextsOf(QStringLiteral("ppDBText_ID")), Numbers(13, 14));
    }
}

TEST(TRptPagination, SectionSubReportPrintsOnPagesOfItsOwn)
{
    TRptTestReport relatorio;
    relatorio.Report.Summary()->HeightMm = 5;
    auto *secao = relatorio.Report.Summary()->Add<TRptSubReport>(QStringLiteral("ppSecao"), 0, 0, 80, 5);
    secao->Kind = TRptSubReportKind::Section;
    TRptReport &filho = secao->Child();
    filho.Title()->HeightMm = 5;
    relatorio.Builder().Label(
        filho.Title(), QStringLiteral("ppLbl_Secao"), QStringLiteral("Seção"), QRectF(0, 0, 40, 5));
    filho.PageHeader()->HeightMm = 5;
    relatorio.Builder().Label(
        filho.PageHeader(), QStringLiteral("ppLbl_CabSecao"), QStringLiteral("cab"), QRectF(0, 0, 40, 5));
    relatorio.DetailId();
    relatorio.AddRows(1, 3);
    const auto paginas = relatorio.Generate();
    ASSERT_EQ(paginas->Count(), 2);
    EXPECT_EQ(paginas->Page(0)->TextsOf(QStringLiteral("ppDBText_ID")), Numbers(1, 3));
    EXPECT_TRUE(paginas->Page(0)->TextsOf(QStringLiteral("ppLbl_Secao")).isEmpty());
    EXPECT_EQ(
        paginas->Page(1)->TextsOf(QStringLiteral("ppLbl_CabSecao")), QStringList { QStringLiteral("cab") });
    EXPECT_EQ(
        paginas->Page(1)->TextsOf(QStringLiteral("ppLbl_Secao")), QStringList { QStringLiteral("Seção") });
}

} // namespace
