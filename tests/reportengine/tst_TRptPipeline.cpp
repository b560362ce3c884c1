// Pipelines over the data layer's datasets: master-detail links by field lists and the switches
// that decide who opens and closes a dataset.

#include "TRptTestReport.h"

#include <gtest/gtest.h>

namespace {

// Orders keyed by (SERIE, NUMERO) with items linked on both fields; one order and one item have a
// null number.
struct TPedidos : TRptTestReport {
    TPedidos()
    {
        Itens.FieldDefs().Add(QStringLiteral("SERIE"), ftString, 3);
        Itens.FieldDefs().Add(QStringLiteral("NUMERO"), ftInteger);
        Itens.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        Itens.CreateDataSet();
        const auto item = [&](const char *pSerie, std::optional<int> pNumero, int pId) {
            Itens.Append();
            Itens.FieldByName(QStringLiteral("SERIE")).SetAsString(QString::fromLatin1(pSerie));
            if (pNumero)
                Itens.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(*pNumero);
            Itens.FieldByName(QStringLiteral("ID")).SetAsInteger(pId);
            Itens.Post();
        };
        item("A", 1, 101);
        item("B", 1, 201);
        item("A", 1, 102);
        item("A", 2, 103);
        item("A", std::nullopt, 900);
        ItensPipeline.SetDataSet(&Itens);
        ItensPipeline.SetMaster(&Pipeline, QStringLiteral("SERIE; NUMERO"), QStringLiteral("GRUPO;ID"));
        // Masters: GRUPO is the series, ID the number.
        AddRow(1, QStringLiteral("A"));
        AddRow(1, QStringLiteral("B"));
        AddRow(2, QStringLiteral("A"));
        AddRow(3, QStringLiteral("A"));
        Dados.Append();
        Dados.FieldByName(QStringLiteral("GRUPO")).SetAsString(QStringLiteral("A"));
        Dados.Post();
        Report.Detail()->HeightMm = 5;
        auto *sub = Report.Detail()->Add<TRptSubReport>(QStringLiteral("ppSubReport_Itens"), 0, 0, 80, 5);
        sub->Child().SetDataPipeline(&ItensPipeline);
        sub->Child().Detail()->HeightMm = 5;
        Builder().DBText(sub->Child().Detail(), QStringLiteral("ppDBText_Item"), &ItensPipeline,
            QStringLiteral("ID"), QRectF(0, 0, 20, 5));
    }
};

TEST(TRptPipeline, DetailRowsFollowTheirMasterByEveryLinkFieldAndNeverOnANull)
{
    TPedidos pedidos;
    const auto paginas = pedidos.Generate();
    EXPECT_EQ(paginas->Page(0)->TextsOf(QStringLiteral("ppDBText_Item")),
        (QStringList {
            QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("201"), QStringLiteral("103") }));
}

TEST(TRptPipeline, MismatchedLinkListsAreRefused)
{
    TRptTestReport relatorio;
    EXPECT_THROW(
        relatorio.ItensPipeline.SetMaster(&relatorio.Pipeline, QStringLiteral("A;B"), QStringLiteral("A")),
        ERptError);
}

TEST(TRptPipeline, OpenAndCloseSwitches)
{
    // Closed dataset, switches on: generation opens it and closes it again.
    {
        TRptTestReport relatorio;
        relatorio.DetailId();
        relatorio.Dados.Close();
        bool abertoDurante = false;
        relatorio.Report.OnStartPass = [&](TRptReport &) { abertoDurante = relatorio.Dados.Active(); };
        relatorio.Generate();
        EXPECT_TRUE(abertoDurante);
        EXPECT_FALSE(relatorio.Dados.Active());
    }
    // An open dataset stays open whatever CloseDataSource says.
    {
        TRptTestReport relatorio;
        relatorio.DetailId();
        relatorio.AddRows(1, 2);
        relatorio.Generate();
        EXPECT_TRUE(relatorio.Dados.Active());
        EXPECT_EQ(relatorio.Dados.RecordCount(), 2);
    }
    // Switches off (a dataset filled elsewhere): a closed dataset is an error, not an empty report.
    {
        TRptTestReport relatorio;
        relatorio.DetailId();
        relatorio.Pipeline.OpenDataSource = false;
        relatorio.Pipeline.CloseDataSource = false;
        relatorio.Dados.Close();
        TRptPageCache paginas;
        try {
            relatorio.Report.Print(paginas);
            FAIL() << "sem erro";
        } catch (const ERptError &erro) {
            EXPECT_EQ(erro.Message(), QStringLiteral("O dataset do pipeline \"ppDBPipeline\" está fechado."));
        }
        EXPECT_FALSE(relatorio.Report.Busy());
    }
}

} // namespace
