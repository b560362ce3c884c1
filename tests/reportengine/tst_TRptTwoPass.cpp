// What the second pass relies on the first for, and what both passes must do alike: page totals,
// group and grand totals, the zebra, and the order of events.

#include "TRptTestReport.h"

#include "reportengine/TRptViewer.h"

#include <gtest/gtest.h>

namespace {

QStringList Todos(const TRptPageCache &pPaginas, const QString &pNome)
{
    QStringList textos;
    for (const QStringList &pagina : TextsPerPage(pPaginas, pNome))
        textos << pagina;
    return textos;
}

std::vector<QRgb> CoresDaZebra(const TRptPageCache &pPaginas)
{
    std::vector<QRgb> cores;
    for (int i = 0; i < pPaginas.Count(); ++i)
        for (const TRptItem &item : pPaginas.Page(i)->Items())
            if (const auto *forma = std::get_if<TRptShapeItem>(&item))
                cores.push_back(forma->Brush.rgba());
    return cores;
}

TEST(TRptTwoPass, PageSetDescriptionIsRightOnEveryPage)
{
    TRelatorioTotais relatorio;
    const auto paginas = relatorio.Generate();
    ASSERT_EQ(paginas->Count(), 3);
    EXPECT_EQ(Todos(*paginas, QStringLiteral("ppSystemVariable_Pagina")),
        (QStringList { QStringLiteral("Página 1 de 3"), QStringLiteral("Página 2 de 3"),
            QStringLiteral("Página 3 de 3") }));
}

TEST(TRptTwoPass, GroupAndGrandTotals)
{
    TRelatorioTotais relatorio;
    const auto paginas = relatorio.Generate();
    EXPECT_EQ(Todos(*paginas, QStringLiteral("ppDBCalc_Grupo")),
        (QStringList { QStringLiteral("4.5"), QStringLiteral("24") }));
    EXPECT_EQ(Todos(*paginas, QStringLiteral("ppDBCalc_Total")), QStringList { QStringLiteral("28.5") });
    EXPECT_EQ(
        Todos(*paginas, QStringLiteral("ppDBCalc_Contagem")), QStringList { QStringLiteral("15 linhas") });
}

TEST(TRptTwoPass, AGroupWithoutABreakFieldTotalsAllRowsAsOneGroup)
{
    for (const QString &campo : { QString(), QStringLiteral("  ") }) {
        TRelatorioTotais relatorio;
        relatorio.Report.Groups().front()->BreakField = campo;
        const auto paginas = relatorio.Generate();
        EXPECT_EQ(Todos(*paginas, QStringLiteral("ppDBCalc_Grupo")), QStringList { QStringLiteral("28.5") });
        EXPECT_EQ(Todos(*paginas, QStringLiteral("ppDBText_Grupo")), QStringList { QStringLiteral("A") });
    }
}

TEST(TRptTwoPass, ZebraStartsWhiteInEveryGenerationAlsoWhenPrintedAgainFromTheViewer)
{
    TRelatorioTotais relatorio;
    TRptViewer viewer;
    ASSERT_TRUE(viewer.SetReport(&relatorio.Report));
    TRptPageCache impressao;
    ASSERT_TRUE(viewer.Print(impressao));
    for (const TRptPageCache *paginas : { &viewer.Pages(), static_cast<const TRptPageCache *>(&impressao) }) {
        const std::vector<QRgb> cores = CoresDaZebra(*paginas);
        ASSERT_EQ(cores.size(), 15u);
        for (size_t i = 0; i < cores.size(); ++i)
            EXPECT_EQ(cores[i], i % 2 == 0 ? Branco : Cinza) << "linha " << i + 1;
    }
}

TEST(TRptTwoPass, DetailBandAlternateColoursRestartInEachPass)
{
    TRptTestReport relatorio;
    relatorio.DetailId();
    relatorio.Report.Detail()->AlternateColor1 = QColor::fromRgb(Branco);
    relatorio.Report.Detail()->AlternateColor2 = QColor::fromRgb(Cinza);
    relatorio.AddRows(1, 3);
    for (int geracao = 0; geracao < 2; ++geracao)
        EXPECT_EQ(CoresDaZebra(*relatorio.Generate()), (std::vector<QRgb> { Branco, Cinza, Branco }));
}

TEST(TRptTwoPass, EventsRunInTheSameOrderInBothPassesAndKnowTheirPass)
{
    TRptTestReport relatorio;
    std::vector<QString> eventos;
    const auto anota = [&](const QString &pEvento) {
        eventos.push_back(QString::number(relatorio.Report.Pass()) + QLatin1Char(':') + pEvento);
    };
    relatorio.Report.OnStartPass = [&](TRptReport &) { anota(QStringLiteral("inicio")); };
    relatorio.Report.Title()->HeightMm = 5;
    relatorio.Report.Title()->BeforePrint = [&](TRptBand &) { anota(QStringLiteral("antes titulo")); };
    relatorio.Report.Title()->AfterPrint = [&](TRptBand &) { anota(QStringLiteral("depois titulo")); };
    auto *titulo = relatorio.Builder().Label(
        relatorio.Report.Title(), QStringLiteral("ppLbl_Titulo"), QStringLiteral("T"), QRectF(0, 0, 20, 5));
    titulo->OnGetText = [&](TRptText &, QString &) { anota(QStringLiteral("texto titulo")); };
    relatorio.DetailId()->OnPrint = [&](TRptComponent &) { anota(QStringLiteral("print id")); };
    relatorio.Report.Detail()->BeforePrint = [&](TRptBand &) { anota(QStringLiteral("antes detalhe")); };
    auto *variavel = relatorio.Report.Detail()->Add<TRptVariable>(QStringLiteral("ppVariable"), 20, 0, 20, 5);
    variavel->OnCalc = [&](TRptVariable &, Variant &pValor) {
        pValor = Variant(pValor.IsNullOrEmpty() ? 1 : pValor.AsInteger() + 1);
        anota(QStringLiteral("calc ") + pValor.AsString());
    };
    relatorio.AddRows(1, 2);
    const auto paginas = relatorio.Generate();
    const std::vector<QString> passo = { QStringLiteral("inicio"), QStringLiteral("antes titulo"),
        QStringLiteral("texto titulo"), QStringLiteral("depois titulo"), QStringLiteral("antes detalhe"),
        QStringLiteral("print id"), QStringLiteral("calc 1"), QStringLiteral("antes detalhe"),
        QStringLiteral("print id"), QStringLiteral("calc 2") };
    std::vector<QString> esperado;
    for (const QString pass : { QStringLiteral("1"), QStringLiteral("2") })
        for (const QString &evento : passo)
            esperado.push_back(pass + QLatin1Char(':') + evento);
    EXPECT_EQ(eventos, esperado);
    EXPECT_EQ(paginas->Page(0)->TextsOf(QStringLiteral("ppVariable")),
        (QStringList { QStringLiteral("1"), QStringLiteral("2") }));
    EXPECT_EQ(relatorio.Report.Pass(), 0);
}

TEST(TRptTwoPass, PrintDateIsFixedAtTheStartOfGeneration)
{
    TRptTestReport relatorio;
    relatorio.Report.PageHeader()->HeightMm = 5;
    relatorio.Builder().SystemVariable(relatorio.Report.PageHeader(), QStringLiteral("ppSystemVariable_Data"),
        TRptSystemVariableKind::PrintDateTime, QRectF(0, 0, 60, 5));
    relatorio.DetailId();
    relatorio.AddRows(1, 20);
    const QStringList datas = Todos(*relatorio.Generate(), QStringLiteral("ppSystemVariable_Data"));
    ASSERT_EQ(datas.size(), 3);
    EXPECT_EQ(datas.count(datas.first()), 3);
    EXPECT_EQ(datas.first(),
        Rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), relatorio.Report.Root()->PrintDateTime()));
}

TEST(TRptTwoPass, DisplayFormatsOfNumbersAndDates)
{
    TRptTestReport relatorio;
    relatorio.Report.Detail()->HeightMm = 5;
    relatorio.Builder().DBText(relatorio.Report.Detail(), QStringLiteral("ppDBText_Valor"),
        &relatorio.Pipeline, QStringLiteral("VALOR"), QRectF(0, 0, 30, 5), QStringLiteral(",0.00"));
    relatorio.Builder().DBText(relatorio.Report.Detail(), QStringLiteral("ppDBText_Data"),
        &relatorio.Pipeline, QStringLiteral("DATA"), QRectF(30, 0, 30, 5), QStringLiteral("dd/mm/yyyy"));
    relatorio.AddRow(1, QString(), 1234.5);
    relatorio.Dados.Edit();
    relatorio.Dados.FieldByName(QStringLiteral("DATA")).SetAsDateTime(Rtl::EncodeDate(2026, 3, 9));
    relatorio.Dados.Post();
    const auto paginas = relatorio.Generate();
    EXPECT_EQ(paginas->Page(0)->TextsOf(QStringLiteral("ppDBText_Valor")),
        QStringList { QStringLiteral("1,234.50") });
    EXPECT_EQ(paginas->Page(0)->TextsOf(QStringLiteral("ppDBText_Data")),
        QStringList { QStringLiteral("09/03/2026") });
}

TEST(TRptTwoPass, MissingFieldIsAClearErrorAndLeavesTheReportIdle)
{
    TRptTestReport relatorio;
    relatorio.Builder().DBText(relatorio.Report.Detail(), QStringLiteral("ppDBText_X"), &relatorio.Pipeline,
        QStringLiteral("NAO_EXISTE"), QRectF(0, 0, 30, 5));
    relatorio.AddRows(1, 1);
    TRptPageCache paginas;
    try {
        relatorio.Report.Print(paginas);
        FAIL() << "sem erro";
    } catch (const ERptError &erro) {
        EXPECT_EQ(
            erro.Message(), QStringLiteral("O pipeline \"ppDBPipeline\" não tem o campo \"NAO_EXISTE\"."));
    }
    EXPECT_FALSE(relatorio.Report.Busy());
    EXPECT_EQ(relatorio.Report.Pass(), 0);
}

} // namespace
