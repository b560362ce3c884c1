// A row locked first in a save's own transaction: locked while it meets its condition, told
// apart when it no longer does or stays held by another connection, and, once that connection
// commits, decided on what it committed.

#include "tst_TAbsHelpers.h"

#include "core/TExceptions.h"
#include "data/TAbsTransaction.h"
#include "data/TTravaLinha.h"
#include "data/fb/EFbError.h"

#include <QThread>

#include <thread>

using namespace Qt::StringLiterals;
using TestSupport::TConexaoTeste;
using TTravaLinha::TTrava;

namespace {

class TravaLinha : public TConexaoTeste {
protected:
    void SetUp() override
    {
        TConexaoTeste::SetUp();
        FObservador->Executar(
            u"create table TRAVA_TESTE (ID integer not null primary key, STATUS integer)"_s);
        FObservador->Executar(u"insert into TRAVA_TESTE (ID, STATUS) values (1, 0)"_s);
    }
    // A transaction of another connection that moved row 1 to pStatus and has not committed.
    std::unique_ptr<TAbsTransaction> Movendo(TAbsDataBase &pOutra, int pStatus)
    {
        std::unique_ptr<TAbsTransaction> movendo(pOutra.GetNewAbsTransaction());
        movendo->StartTransaction();
        pOutra.ExecuteSQL(
            movendo.get(), u"update TRAVA_TESTE set STATUS = ? where ID = 1"_s, { Variant(pStatus) });
        return movendo;
    }
};

TEST_F(TravaLinha, ARowIsLockedOnlyWhileItMeetsItsCondition)
{
    const struct {
        const char *Caso;
        int ID;
        QString Condicao;
        TTrava Esperada;
    } casos[] = {
        { "no condition", 1, QString(), TTrava::Travada },
        { "condition met", 1, u"STATUS in (0, 3)"_s, TTrava::Travada },
        { "condition no longer met", 1, u"STATUS = 4"_s, TTrava::Mudou },
        { "no such row", 2, QString(), TTrava::Mudou },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        FTransacao->StartTransaction();
        EXPECT_EQ(TTravaLinha::Travar(*FTransacao, u"TRAVA_TESTE"_s, caso.ID, caso.Condicao), caso.Esperada);
        FTransacao->Rollback();
    }
}

// Locked here, the row refuses another connection's write until this transaction ends.
TEST_F(TravaLinha, ALockedRowHoldsOffAnotherConnectionsWrite)
{
    TAbsDataBase outra(nullptr);
    ASSERT_TRUE(TestSupport::ConectarTeste(outra, FPath));
    FTransacao->StartTransaction();
    ASSERT_EQ(TTravaLinha::Travar(*FTransacao, u"TRAVA_TESTE"_s, 1), TTrava::Travada);
    try {
        Movendo(outra, 4)->Rollback();
        ADD_FAILURE() << "the other connection wrote a locked row";
    } catch (const EFbError &E) {
        EXPECT_TRUE(E.IsWriteConflict());
    }
    FTransacao->Commit();
    Movendo(outra, 4)->Commit();
    outra.Desconectar(true);
    EXPECT_EQ(FObservador->Valor(u"select STATUS from TRAVA_TESTE where ID = 1"_s).AsInteger(), 4);
}

// The other connection's write still open: the lock waits for it and then decides on what it
// committed; one that never ends is told apart, and TravarOuRecusar says each in its words.
TEST_F(TravaLinha, AnotherConnectionsWriteInFlightIsWaitedForOrToldApart)
{
    TAbsDataBase outra(nullptr);
    ASSERT_TRUE(TestSupport::ConectarTeste(outra, FPath));
    for (bool comConfirma : { true, false }) {
        SCOPED_TRACE(comConfirma);
        std::unique_ptr<TAbsTransaction> movendo = Movendo(outra, comConfirma ? 4 : 5);
        std::thread fim([&] {
            QThread::msleep(comConfirma ? 300 : 3500);
            movendo->Commit();
        });
        FTransacao->StartTransaction();
        // The condition holds for what is committed, so the lock waits for the write in flight.
        const TTrava trava = TTravaLinha::Travar(
            *FTransacao, u"TRAVA_TESTE"_s, 1, comConfirma ? u"STATUS in (0, 5)"_s : u"STATUS in (4, 5)"_s);
        FTransacao->Rollback();
        fim.join();
        EXPECT_EQ(trava, comConfirma ? TTrava::Mudou : TTrava::Ocupada);
    }
    FTransacao->StartTransaction();
    try {
        TTravaLinha::TravarOuRecusar(
            *FTransacao, u"TRAVA_TESTE"_s, 1, u"mudou"_s, u"ocupada"_s, u"STATUS = 0"_s);
        ADD_FAILURE() << "a row that changed was locked";
    } catch (const TExceptionRegistroAlterado &) {
        ADD_FAILURE() << "a row that changed was told held";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), u"mudou"_s);
    }
    FTransacao->Rollback();
    outra.Desconectar(true);
}

} // namespace
