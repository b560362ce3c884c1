#include "AmbienteToolkit.h"

#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"

#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

namespace {

class InterfaceGrid : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
};

} // namespace

TEST_F(InterfaceGrid, StripedRowsAlternateCreamAndWhiteByTheRecordNumber)
{
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("N"), ftInteger);
    dados.CreateDataSet();
    for (int i = 0; i < 3; ++i) {
        dados.Append();
        dados.Fields(0)->SetAsInteger(i);
        dados.Post();
    }
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    TPNGrid grid;
    TPN_Interface::SetField(&fonte, {}, &grid);
    const QColor creme(255, 251, 240);
    const QColor esperadas[] = { Qt::white, creme, Qt::white };
    for (int linha = 0; linha < 3; ++linha) {
        QStyleOptionViewItem opcao;
        TPN_Interface::GradePautada(&grid, opcao, grid.model()->index(linha, 0));
        EXPECT_EQ(opcao.backgroundBrush.color(), esperadas[linha]) << linha;
        EXPECT_EQ(opcao.palette.color(QPalette::Text), QColor(Qt::black));
    }
}

TEST_F(InterfaceGrid, ColumnsFollowTheGridWidthInProportion)
{
    TAbsMemDataSet dados;
    dados.FieldDefs().Add(QStringLiteral("A"), ftInteger);
    dados.FieldDefs().Add(QStringLiteral("B"), ftInteger);
    dados.CreateDataSet();
    TAbsDtSrc fonte;
    fonte.SetDataSet(&dados);
    TPNGrid grid;
    TPN_Interface::SetField(&fonte, { QStringLiteral("B"), QStringLiteral("A") }, &grid);
    EXPECT_EQ(grid.horizontalHeader()->logicalIndex(0), 1) << "the bound order";
    grid.resize(200, 100);
    grid.horizontalHeader()->resizeSection(0, 50);
    grid.horizontalHeader()->resizeSection(1, 75);
    TPN_Interface::RedimensionamentoDBGrid(&grid);
    EXPECT_EQ(grid.toolTip(), QStringLiteral("200"));

    grid.resize(300, 100);
    TPN_Interface::RedimensionamentoDBGrid(&grid);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), 75);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), 112) << "112.5 rounds to even";
    EXPECT_EQ(grid.toolTip(), QStringLiteral("300"));
}
