// A query with an update object writes each post and delete through the object's statements,
// in the query's transaction, after its own handlers; a refused statement leaves the row in
// edit and the result as it was; a modify or delete that finds no row is refused.

#include "tst_TAbsHelpers.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TabsUpdateSQL.h"
#include "data/fb/EFbError.h"

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

class GravacaoUpdateSQL : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        ASSERT_TRUE(ConectarTeste(FDb, FPath));
        FObservador = std::make_unique<TObservador>(FPath);
        FObservador->Executar(QStringLiteral("insert into TERMINAL (ID, COD_TERMINAL) values (1, 'A')"));
        FTransacao.reset(FDb.GetNewAbsTransaction());
        FConsulta = std::make_unique<TAbsQuery>();
        FConsulta->SetAbsTransaction(FTransacao.get());
        FAtualizacao.InsertSQL() << QStringLiteral(
            "insert into TERMINAL (ID, COD_TERMINAL) values (:ID, :COD_TERMINAL)");
        FAtualizacao.ModifySQL() << QStringLiteral(
            "update TERMINAL set ID = :ID, COD_TERMINAL = :COD_TERMINAL where ID = :OLD_ID");
        FAtualizacao.DeleteSQL() << QStringLiteral("delete from TERMINAL where ID = :OLD_ID");
        FAtualizacao.SetDataSet(FConsulta.get());
        FTransacao->StartTransaction();
        FConsulta->SQL().SetText(QStringLiteral("select ID, COD_TERMINAL from TERMINAL order by ID"));
        FConsulta->Open();
    }

    void TearDown() override
    {
        FConsulta.reset();
        if (FTransacao->InTransaction())
            FTransacao->Rollback();
    }

    QString Terminais()
    {
        FTransacao->Commit();
        FTransacao->StartTransaction();
        return FObservador
            ->Valor(QStringLiteral("select list(ID || '=' || COD_TERMINAL, ',') from "
                                   "(select ID, COD_TERMINAL from TERMINAL order by ID)"))
            .AsString();
    }

    QString FPath;
    TAbsDataBase FDb { nullptr };
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TAbsTransaction> FTransacao;
    TabsUpdateSQL FAtualizacao;
    std::unique_ptr<TAbsQuery> FConsulta;
};

TEST_F(GravacaoUpdateSQL, InsertsModifiesByTheOldKeyAndDeletes)
{
    FConsulta->BeforePost = [](TDataSet *pDataSet) {
        pDataSet->FieldByName(QStringLiteral("COD_TERMINAL"))
            .SetAsString(pDataSet->FieldByName(QStringLiteral("COD_TERMINAL")).AsString().toUpper());
    };
    FConsulta->Append();
    FConsulta->FieldByName(QStringLiteral("ID")).SetAsInteger(2);
    FConsulta->FieldByName(QStringLiteral("COD_TERMINAL")).SetAsString(QStringLiteral("b"));
    FConsulta->Post();
    EXPECT_EQ(Terminais(), QStringLiteral("1=A,2=B")) << "written after the query's own handler";

    ASSERT_TRUE(FConsulta->Locate(QStringLiteral("ID"), 1));
    FConsulta->Edit();
    FConsulta->FieldByName(QStringLiteral("ID")).SetAsInteger(7);
    FConsulta->Post();
    EXPECT_EQ(Terminais(), QStringLiteral("2=B,7=A")) << "the row found by its key before the edit";

    ASSERT_TRUE(FConsulta->Locate(QStringLiteral("ID"), 2));
    FConsulta->Delete();
    EXPECT_EQ(Terminais(), QStringLiteral("7=A"));
    EXPECT_EQ(FConsulta->RecordCount(), 1);
}

TEST_F(GravacaoUpdateSQL, ARefusedStatementLeavesTheRowInEdit)
{
    FConsulta->Append();
    FConsulta->FieldByName(QStringLiteral("ID")).SetAsInteger(1);
    FConsulta->FieldByName(QStringLiteral("COD_TERMINAL")).SetAsString(QStringLiteral("DUPLICADO"));
    EXPECT_THROW(FConsulta->Post(), EFbError) << "the key exists";
    EXPECT_EQ(FConsulta->State(), dsInsert);
    FConsulta->Cancel();
    EXPECT_EQ(FConsulta->RecordCount(), 1) << "nothing stored in the result";
}

TEST_F(GravacaoUpdateSQL, TheFetchRowTextReadsTheWrittenRowBack)
{
    FAtualizacao.SetRefreshSQL(
        { QStringLiteral("select ID, COD_TERMINAL || '*' COD_TERMINAL from TERMINAL where ID = :ID") });
    ASSERT_TRUE(FConsulta->Locate(QStringLiteral("ID"), 1));
    FConsulta->Edit();
    FConsulta->FieldByName(QStringLiteral("COD_TERMINAL")).SetAsString(QStringLiteral("C"));
    FConsulta->Post();
    EXPECT_EQ(FConsulta->FieldByName(QStringLiteral("COD_TERMINAL")).AsString(), QStringLiteral("C*"));
    EXPECT_EQ(Terminais(), QStringLiteral("1=C"));
}

// Another connection removed row 1 after it was read: neither its modify nor its delete finds
// it, and saying so is the owner's to word.
TEST_F(GravacaoUpdateSQL, AModifyOrDeleteThatFindsNoRowIsRefusedAndTheRowKept)
{
    FObservador->Executar(QStringLiteral("delete from TERMINAL where ID = 1"));
    const auto recusa = [this](bool pExcluir) {
        ASSERT_TRUE(FConsulta->Locate(QStringLiteral("ID"), 1));
        if (pExcluir) {
            FConsulta->Delete();
            return;
        }
        FConsulta->Edit();
        FConsulta->FieldByName(QStringLiteral("COD_TERMINAL")).SetAsString(QStringLiteral("B"));
        FConsulta->Post();
    };
    try {
        recusa(false);
        ADD_FAILURE() << "the modify was not refused";
    } catch (const TExceptionRegistroAlterado &E) {
        EXPECT_EQ(E.Message(), TAbsDtSet::MensagemRegistroAlterado());
    }
    EXPECT_EQ(FConsulta->State(), dsEdit);
    EXPECT_EQ(FConsulta->FieldByName(QStringLiteral("COD_TERMINAL")).AsString(), QStringLiteral("B"))
        << "the user's edit is kept";
    FConsulta->Cancel();

    FAtualizacao.SetMensagemRegistroAlterado(QStringLiteral("O terminal mudou."));
    try {
        recusa(true);
        ADD_FAILURE() << "the delete was not refused";
    } catch (const TExceptionRegistroAlterado &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("O terminal mudou."));
    }
    EXPECT_EQ(FConsulta->RecordCount(), 1) << "the row stays in the result";
}

} // namespace
