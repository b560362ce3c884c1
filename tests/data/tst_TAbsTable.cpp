#include "tst_TAbsHelpers.h"

#include "core/TExceptions.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTable.h"
#include "data/TabsUpdateSQL.h"
#include "data/dataset/TDataSetModel.h"

#include <QAbstractItemModelTester>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

class AbsTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        ASSERT_TRUE(ConectarTeste(FDb, FPath));
        FObservador = std::make_unique<TObservador>(FPath);
        FObservador->Executar(QStringLiteral("insert into TERMINAL (ID, COD_TERMINAL) values (1, 'A')"));
        FObservador->Executar(QStringLiteral("insert into TERMINAL (ID, COD_TERMINAL) values (2, 'B')"));
        FTransacao.reset(FDb.GetNewAbsTransaction());
    }

    QString FPath;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TAbsTransaction> FTransacao;
};

TEST_F(AbsTable, DefinitionsComeFromTheTableWithoutAStartedTransaction)
{
    TAbsTable tabela;
    tabela.SetAbsTransaction(FTransacao.get());
    EXPECT_EQ(tabela.AbsDataBase(), &FDb);
    tabela.SetTableName(QStringLiteral("terminal"));
    tabela.UpdateFieldDefs();
    EXPECT_FALSE(FTransacao->InTransaction());
    EXPECT_FALSE(tabela.Active());
    // The terminal's id and code, then its receipt-printer columns and its status.
    ASSERT_EQ(tabela.FieldDefs().Count(), 7);
    EXPECT_EQ(tabela.FieldDefs()[0].Name, QStringLiteral("ID"));
    EXPECT_EQ(tabela.FieldDefs()[0].DataType, ftInteger);
    EXPECT_TRUE(tabela.FieldDefs()[0].Required);
    EXPECT_EQ(tabela.FieldDefs()[1].Name, QStringLiteral("COD_TERMINAL"));
    EXPECT_EQ(tabela.FieldDefs()[1].DataType, ftString);
    EXPECT_EQ(tabela.FieldDefs()[1].Size, 60);
    EXPECT_FALSE(tabela.FieldDefs()[1].Required);
    EXPECT_EQ(tabela.FieldDefs()[5].Name, QStringLiteral("FK_EMPRESA"));
    EXPECT_EQ(tabela.FieldDefs()[5].DataType, ftInteger);
    EXPECT_EQ(tabela.FieldDefs()[6].Name, QStringLiteral("STATUS"));
    EXPECT_TRUE(tabela.FieldDefs()[6].Required);

    // Another table drops the definitions of the first.
    tabela.SetTableName(QStringLiteral("RDB$DATABASE"));
    EXPECT_EQ(tabela.FieldDefs().Count(), 0);
}

TEST_F(AbsTable, OpenReadsEveryRowInTheAttachedTransaction)
{
    FTransacao->StartTransaction();
    FDb.ExecuteSQL(
        FTransacao.get(), QStringLiteral("insert into TERMINAL (ID, COD_TERMINAL) values (3, 'C')"), {});
    TAbsTable tabela;
    tabela.SetAbsTransaction(FTransacao.get());
    tabela.SetTableName(QStringLiteral("TERMINAL"));
    TDataSetModel modelo(&tabela);
    QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
    tabela.Open();
    EXPECT_TRUE(FTransacao->InTransaction());
    EXPECT_EQ(tabela.RecordCount(), 3);
    EXPECT_EQ(modelo.rowCount(), 3);
    EXPECT_EQ(tabela.FieldByName("COD_TERMINAL").AsString(), QStringLiteral("A"));
    EXPECT_TRUE(tabela.Locate("ID", 3));
    FTransacao->Rollback();
}

TEST_F(AbsTable, WithoutATransactionItReadsThroughItsConnection)
{
    TAbsTable tabela;
    tabela.SetAbsDataBase(&FDb);
    tabela.SetTableName(QStringLiteral("TERMINAL"));
    tabela.Open();
    EXPECT_EQ(tabela.RecordCount(), 2);

    TAbsTable semConexao;
    semConexao.SetTableName(QStringLiteral("TERMINAL"));
    EXPECT_THROW(semConexao.Open(), TExceptionErroInterno);
    EXPECT_FALSE(semConexao.Active());
}

TEST_F(AbsTable, TheTableNameCannotCarryMoreSql)
{
    TAbsTable tabela;
    tabela.SetAbsDataBase(&FDb);
    tabela.SetTableName(QStringLiteral("TERMINAL\" where ID = 1 --"));
    EXPECT_THROW(tabela.Open(), EFbError);
    EXPECT_FALSE(tabela.Active());
}

TEST(TabsUpdateSQLTest, TheFetchRowTextMakesTheDataSetRereadEveryField)
{
    const struct {
        const char *Caso;
        bool TextoAntes;
        bool LerDepois;
        TUpdateRefreshMode Esperado;
    } casos[] = {
        { "attach without text", false, false, rmOnDemand },
        { "attach with text", true, false, rmAll },
        { "read after attaching", false, true, rmAll },
    };
    for (const auto &caso : casos) {
        TAbsQuery consulta;
        TabsUpdateSQL atualizacao;
        if (caso.TextoAntes)
            atualizacao.SetRefreshSQL({ QStringLiteral("select * from TERMINAL where ID = :ID") });
        EXPECT_EQ(consulta.RefreshMode(), rmOnDemand) << caso.Caso;
        atualizacao.SetDataSet(&consulta);
        if (caso.LerDepois) {
            EXPECT_TRUE(atualizacao.RefreshSQL().isEmpty()) << caso.Caso;
        }
        EXPECT_EQ(consulta.RefreshMode(), caso.Esperado) << caso.Caso;
    }

    TAbsQuery consulta;
    TabsUpdateSQL atualizacao;
    atualizacao.SetDataSet(&consulta);
    atualizacao.SetRefreshSQL({ QStringLiteral("select 1 from RDB$DATABASE") });
    EXPECT_EQ(consulta.RefreshMode(), rmAll);
    EXPECT_EQ(atualizacao.RefreshSQL().size(), 1);
}

} // namespace
