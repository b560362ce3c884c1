// The draft of a report's first page over the rows there are so far: the page the whole
// generation makes, but for the page total, as soon as rows were left after it; nothing when the
// rows run out on it or a decision of the page read up to their end; the report as it was after.

#include "TRptTestReport.h"

#include "reportengine/TRptPage.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Every item of the page, one line each, so that two pages compare as lists.
QStringList Itens(const TRptPage &pPagina)
{
    QStringList linhas;
    for (const TRptItem &item : pPagina.Items()) {
        const QRectF r = TRptBounds(item);
        QString linha = QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        if (const auto *texto = std::get_if<TRptTextItem>(&item))
            linha += QLatin1Char(' ') + texto->ObjectName + QLatin1Char('=') + texto->Text;
        else if (const auto *forma = std::get_if<TRptShapeItem>(&item))
            linha += QStringLiteral(" forma %1").arg(forma->Brush.rgba(), 0, 16);
        linhas << linha;
    }
    return linhas;
}

TEST(TRptDraft, TheFirstPageIsTheWholeRunsAsSoonAsRowsAreLeftAfterIt)
{
    const struct {
        int Linhas;
        bool Juntar; // group B kept together: its measure reads ahead
        bool Rascunho;
        const char *Porque;
    } casos[] = {
        { 15, false, true, "every row" },
        { 6, false, true, "row 6 opens page 2" },
        { 5, false, false, "the footer and summary after the last row fill page 1" },
        { 3, false, false, "the rows end on page 1" },
        { 15, true, true, "the measure of B stops at the page's height" },
        { 6, true, false, "the measure of B reads up to the last row" },
    };
    for (const auto &caso : casos) {
        TRelatorioTotais inteiro;
        TRelatorioTotais parcial(caso.Linhas);
        for (TRelatorioTotais *relatorio : { &inteiro, &parcial })
            relatorio->Report.Groups().front()->KeepTogether = caso.Juntar;
        TRptPageCache rascunho;
        ASSERT_EQ(parcial.Report.PrintDraft(rascunho), caso.Rascunho) << caso.Porque;
        if (!caso.Rascunho) {
            EXPECT_EQ(rascunho.Count(), 0) << caso.Porque;
            continue;
        }
        ASSERT_EQ(rascunho.Count(), 1) << caso.Porque;
        const auto paginas = inteiro.Generate();
        QStringList esperado = Itens(*paginas->Page(0));
        const int total = paginas->Count();
        esperado.replaceInStrings(
            QStringLiteral("Página 1 de %1").arg(total), QStringLiteral("Página 1 de ?"));
        EXPECT_EQ(Itens(*rascunho.Page(0)), esperado) << caso.Porque;
    }
}

// Nothing of the draft stays: the generation after it counts its pages and starts its zebra and
// totals afresh.
TEST(TRptDraft, TheReportGeneratesAsBeforeAfterADraft)
{
    TRelatorioTotais relatorio;
    TRptPageCache rascunho;
    ASSERT_TRUE(relatorio.Report.PrintDraft(rascunho));
    EXPECT_EQ(relatorio.Report.Pass(), 0);
    EXPECT_FALSE(relatorio.Report.Busy());
    const auto paginas = relatorio.Generate();
    TRelatorioTotais outro;
    const auto esperadas = outro.Generate();
    ASSERT_EQ(paginas->Count(), esperadas->Count());
    for (int i = 0; i < paginas->Count(); ++i)
        EXPECT_EQ(Itens(*paginas->Page(i)), Itens(*esperadas->Page(i))) << "página " << i + 1;
}

// The draft runs where an event handler may be: it never hands the loop a turn, which could run
// the handler that replaces the report under it.
TEST(TRptDraft, TheEventLoopGetsNoTurnDuringADraft)
{
    TRelatorioTotais relatorio;
    relatorio.Report.SliceMs = 0;
    bool rodou = false;
    QTimer::singleShot(0, [&rodou] { rodou = true; });
    TRptPageCache rascunho;
    ASSERT_TRUE(relatorio.Report.PrintDraft(rascunho));
    EXPECT_FALSE(rodou);
    QCoreApplication::processEvents();
    EXPECT_TRUE(rodou);
}

} // namespace
