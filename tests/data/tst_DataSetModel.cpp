#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TDataSetModel.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

class TDataSetModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FDataSet.FieldDefs().Add("ID", ftInteger);
        FDataSet.FieldDefs().Add("NOME", ftString, 20);
        FDataSet.FieldDefs().Add("VALOR", ftFloat);
        FDataSet.FieldDefs().Add("Selecionado", ftBoolean);
        FDataSet.FieldDefs().Add("RegSt", ftInteger);
        FDataSet.CreateDataSet();
        for (int id = 1; id <= 4; ++id)
            Add(id, QStringLiteral("Nome %1").arg(5 - id), id * 1000.5);
        FDataSet.FieldByName("VALOR").SetDisplayFormat(",0.00");
        FDataSet.FieldByName("VALOR").SetEditFormat("0.00");
    }

    void Add(int pId, const QString &pNome, double pValor)
    {
        FDataSet.Append();
        FDataSet.FieldByName("ID").SetAsInteger(pId);
        FDataSet.FieldByName("NOME").SetAsString(pNome);
        FDataSet.FieldByName("VALOR").SetAsFloat(pValor);
        FDataSet.FieldByName("Selecionado").SetAsBoolean(false);
        FDataSet.FieldByName("RegSt").SetAsInteger(0);
        FDataSet.Post();
    }

    QString Cell(int pRow, int pColumn) const { return FModel.index(pRow, pColumn).data().toString(); }

    TAbsMemDataSet FDataSet;
    TDataSetModel FModel { &FDataSet };
    QAbstractItemModelTester FTester { &FModel, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

} // namespace

TEST_F(TDataSetModelTest, ShowsVisibleFieldsWithTheirDisplayTexts)
{
    EXPECT_EQ(FModel.rowCount(), 4);
    EXPECT_EQ(FModel.columnCount(), 5);
    FDataSet.FieldByName("RegSt").SetVisible(false);
    FDataSet.FieldByName("NOME").SetDisplayLabel("Nome");
    ASSERT_EQ(FModel.columnCount(), 4);
    EXPECT_EQ(FModel.headerData(1, Qt::Horizontal).toString(), "Nome");
    EXPECT_EQ(Cell(1, 2), "2,001.00");
    EXPECT_EQ(FModel.index(1, 2).data(Qt::EditRole).toString(), "2001.00");
    EXPECT_DOUBLE_EQ(FModel.index(1, 2).data(TDataSetModel::RawValueRole).toDouble(), 2001);
    EXPECT_EQ(FModel.index(0, 3).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(FModel.flags(FModel.index(0, 3)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(FModel.flags(FModel.index(0, 1)) & Qt::ItemIsEditable);
}

// Numbers right and every other kind left, until a field is given its own alignment, which
// the grid follows at once.
TEST_F(TDataSetModelTest, CellsSitWhereTheirFieldsAlignment)
{
    TAbsMemDataSet dados;
    const struct {
        const char *Nome;
        TFieldType Tipo;
        Qt::Alignment Padrao;
    } casos[] = {
        { "INTEIRO", ftInteger, Qt::AlignRight },
        { "GRANDE", ftLargeint, Qt::AlignRight },
        { "REAL", ftFloat, Qt::AlignRight },
        { "MOEDA", ftCurrency, Qt::AlignRight },
        { "DECIMAL", ftFMTBcd, Qt::AlignRight },
        { "TEXTO", ftString, Qt::AlignLeft },
        { "DATA", ftDate, Qt::AlignLeft },
        { "MEMO", ftMemo, Qt::AlignLeft },
    };
    for (const auto &caso : casos)
        dados.FieldDefs().Add(caso.Nome, caso.Tipo, caso.Tipo == ftString ? 10 : 0);
    dados.CreateDataSet();
    dados.Append();
    dados.Post();
    TDataSetModel grade(&dados);
    const auto alinhamento = [&grade](int pColuna) {
        return grade.index(0, pColuna).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    };
    for (int i = 0; i < int(std::size(casos)); ++i)
        EXPECT_EQ(alinhamento(i), casos[i].Padrao | Qt::AlignVCenter) << casos[i].Nome;

    const std::pair<TAlignment, Qt::Alignment> escolhidos[] = { { TAlignment::taLeftJustify, Qt::AlignLeft },
        { TAlignment::taCenter, Qt::AlignHCenter }, { TAlignment::taRightJustify, Qt::AlignRight } };
    for (const auto &[campo, qt] : escolhidos) {
        dados.FieldByName("INTEIRO").SetAlignment(campo);
        dados.FieldByName("TEXTO").SetAlignment(campo);
        EXPECT_EQ(alinhamento(0), qt | Qt::AlignVCenter) << int(campo);
        EXPECT_EQ(alinhamento(5), qt | Qt::AlignVCenter) << int(campo);
    }
}

TEST_F(TDataSetModelTest, FollowsInsertsDeletesAndEdits)
{
    Add(5, "Cinco", 5);
    ASSERT_EQ(FModel.rowCount(), 5);
    EXPECT_EQ(Cell(4, 1), "Cinco");
    FDataSet.SetRecNo(2);
    FDataSet.Insert();
    FDataSet.FieldByName("ID").SetAsInteger(9);
    FDataSet.Post();
    EXPECT_EQ(Cell(1, 0), "9");
    FDataSet.Delete();
    EXPECT_EQ(FModel.rowCount(), 5);
    EXPECT_EQ(Cell(1, 0), "2");

    EXPECT_TRUE(FModel.setData(FModel.index(0, 1), "Editado"));
    EXPECT_EQ(Cell(0, 1), "Editado");
    EXPECT_TRUE(FModel.setData(FModel.index(2, 3), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(FDataSet.Locate("ID", Variant(3)));
    EXPECT_TRUE(FDataSet.FieldByName("Selecionado").AsBoolean());
    EXPECT_FALSE(FModel.setData(FModel.index(0, 0), "abc")); // refused value, row unchanged
    EXPECT_EQ(FDataSet.State(), dsBrowse);
    EXPECT_EQ(Cell(0, 0), "1");
}

TEST_F(TDataSetModelTest, FollowsFilterSortDeletedRowsAndDisabledControls)
{
    FDataSet.SetRecNo(2);
    FDataSet.Edit();
    FDataSet.FieldByName("RegSt").SetAsInteger(3);
    FDataSet.Post();
    FDataSet.SetFilter("(RegSt <> 3)");
    FDataSet.SetFiltered(true);
    EXPECT_EQ(FModel.rowCount(), 3);
    FDataSet.Edit();
    FDataSet.FieldByName("RegSt").SetAsInteger(3); // hidden on post
    FDataSet.Post();
    EXPECT_EQ(FModel.rowCount(), 2);

    FDataSet.IndexAdd("NOME", "NOME");
    EXPECT_EQ(Cell(0, 1), "Nome 1");
    Add(0, "Nome 0", 0);
    EXPECT_EQ(Cell(0, 1), "Nome 0");
    FDataSet.Edit();
    FDataSet.FieldByName("NOME").SetAsString("Nome 9"); // moves to the end
    FDataSet.Post();
    EXPECT_EQ(Cell(2, 1), "Nome 9");

    FDataSet.DisableControls();
    for (int id = 10; id < 20; ++id)
        Add(id, "Lote", id);
    EXPECT_EQ(FModel.rowCount(), 3); // the grid waits for the enable
    FDataSet.EnableControls();
    EXPECT_EQ(FModel.rowCount(), 13);

    FDataSet.EmptyDataSet();
    EXPECT_EQ(FModel.rowCount(), 0);
    FDataSet.Close();
    EXPECT_EQ(FModel.columnCount(), 0);
}
