// The stamp of the layout rows on a real database: every insert and update gets the server's
// time as a day number, an update always a later one than the row had; a transaction that keeps
// the stamps it writes does so for itself alone, while every other writer is still stamped, and
// only until it ends.

#include "../data/tst_TAbsHelpers.h"

#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "reports/TCad_LayoutDinamico.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kAgora = u"select DATEDIFF(MILLISECOND FROM TIMESTAMP '1899-12-30 00:00:00' TO CURRENT_TIMESTAMP) "
                       "/ 86400000e0 from RDB$DATABASE"_s;

class CarimboLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        for (const QString &sql : {
                 u"insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODIFICADO) values (1, 'UM', 1)"_s,
                 u"insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODIFICADO) values (2, 'DOIS', 1)"_s,
             })
            FObservador->Executar(sql);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        FTransacao.reset(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    }
    void TearDown() override
    {
        while (FTransacao->InTransaction())
            FTransacao->Rollback();
        FTransacao.reset();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    double Agora() { return FObservador->Valor(kAgora).AsFloat(); }
    double Modificado(int pID)
    {
        return FObservador->Valor(u"select MODIFICADO from SYS_RELATORIO_ITEM where ID = %1"_s.arg(pID)).AsFloat();
    }
    void Alterar(int pID, double pModificado)
    {
        TBaseDadosPadrao::BD()->ExecuteSQL(FTransacao.get(),
            u"update SYS_RELATORIO_ITEM set DESCRICAO = DESCRICAO || '.', MODIFICADO = ? where ID = ?"_s,
            { Variant(pModificado), Variant(pID) });
    }
    bool GatilhoAtivo()
    {
        return FObservador
                   ->Valor(u"select coalesce(RDB$TRIGGER_INACTIVE, 0) from RDB$TRIGGERS "
                           "where RDB$TRIGGER_NAME = 'SYS_RELATORIO_ITEM_BIU1'"_s)
                   .AsInteger()
            == 0;
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    std::unique_ptr<TAbsTransaction> FTransacao;
};

TEST_F(CarimboLayout, InsertsAndUpdatesTakeTheServersTimeWhateverTheyWrite)
{
    // Both rows were inserted with day 1: the server's time replaced it.
    const double antes = Agora();
    EXPECT_GT(Modificado(1), 40000.0);
    EXPECT_LE(Modificado(1), antes);

    FObservador->Executar(u"update SYS_RELATORIO_ITEM set MODIFICADO = 2 where ID = 1"_s);
    EXPECT_GE(Modificado(1), antes);
    EXPECT_LE(Modificado(1), Agora());

    // Two writes of one row in one transaction, so within the same server time, still differ.
    FObservador->Executar(u"execute block as begin "
                          "update SYS_RELATORIO_ITEM set DESCRICAO = 'A' where ID = 2; "
                          "update SYS_RELATORIO_ITEM set DESCRICAO = 'B' where ID = 2; end"_s);
    const double primeiro = Modificado(2);
    FObservador->Executar(u"execute block as begin "
                          "update SYS_RELATORIO_ITEM set DESCRICAO = 'C' where ID = 2; "
                          "update SYS_RELATORIO_ITEM set DESCRICAO = 'D', MODIFICADO = 0 where ID = 2; end"_s);
    EXPECT_GT(Modificado(2), primeiro);
    // A stamp ahead of the server's clock is still followed by a later one.
    FObservador->Executar(u"update SYS_RELATORIO_ITEM set MODIFICADO = 90000 where ID = 2"_s);
    const double adiante = Modificado(2);
    EXPECT_LT(adiante, 90000.0) << "the value written is never kept";
    FObservador->Executar(u"execute block as declare x integer; begin "
                          "x = rdb$set_context('USER_TRANSACTION', 'SYS_RELATORIO_ITEM_SEM_CARIMBO', '1'); "
                          "update SYS_RELATORIO_ITEM set MODIFICADO = 90000 where ID = 2; "
                          "x = rdb$set_context('USER_TRANSACTION', 'SYS_RELATORIO_ITEM_SEM_CARIMBO', null); "
                          "update SYS_RELATORIO_ITEM set DESCRICAO = 'E' where ID = 2; end"_s);
    EXPECT_DOUBLE_EQ(Modificado(2), 90000.0 + 1.0 / 86400000.0);
}

TEST_F(CarimboLayout, AKeepingTransactionKeepsItsStampsWhileAnotherWriterIsStamped)
{
    FTransacao->StartTransaction();
    TCad_LayoutDinamico::ManterModificado(FTransacao.get());
    Alterar(1, 45000.5);
    // Meanwhile, on another connection.
    const double antes = Agora();
    FObservador->Executar(u"update SYS_RELATORIO_ITEM set MODIFICADO = 3 where ID = 2"_s);
    EXPECT_GE(Modificado(2), antes);
    EXPECT_TRUE(GatilhoAtivo());
    // The same transaction keeps what it writes, also on a second statement.
    Alterar(2, 45001.25);
    FTransacao->Commit();
    EXPECT_DOUBLE_EQ(Modificado(1), 45000.5);
    EXPECT_DOUBLE_EQ(Modificado(2), 45001.25);
    EXPECT_TRUE(GatilhoAtivo());

    // Its next transaction is stamped again.
    FTransacao->StartTransaction();
    Alterar(1, 7);
    FTransacao->Commit();
    EXPECT_GE(Modificado(1), antes);
}

TEST_F(CarimboLayout, AKeepingTransactionRolledBackLeavesTheStampOnForTheNext)
{
    FTransacao->StartTransaction();
    TCad_LayoutDinamico::ManterModificado(FTransacao.get());
    Alterar(1, 45000.5);
    FTransacao->Rollback();
    EXPECT_TRUE(GatilhoAtivo());
    const double antes = Agora();
    FTransacao->StartTransaction();
    Alterar(1, 45000.5);
    FTransacao->Commit();
    EXPECT_GE(Modificado(1), antes);
}

} // namespace
