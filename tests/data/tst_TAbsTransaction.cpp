#include "tst_TAbsHelpers.h"

#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "data/fb/EFbError.h"

#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

class AbsTransaction : public TestSupport::TConexaoTeste {
protected:
    void TearDown() override { TErrorReportSink::Install(nullptr); }

    void Inserir(TAbsTransaction &pTransacao, int pId)
    {
        FDb.ExecuteSQL(
            &pTransacao, QStringLiteral("insert into TERMINAL (ID, COD_TERMINAL) values (?, 'T')"), { pId });
    }

    static QString MensagemDe(const std::function<void()> &pAcao)
    {
        try {
            pAcao();
        } catch (const TExceptionErroInterno &e) {
            return e.Message();
        }
        return QString();
    }
};

TEST_F(AbsTransaction, OnlyTheOutermostLevelReachesTheServer)
{
    TAbsTransaction &t = *FTransacao;
    t.StartTransaction();
    t.StartTransaction();
    Inserir(t, 1);
    t.Commit();
    EXPECT_TRUE(t.InTransaction());
    EXPECT_EQ(FObservador->Terminais(), 0);
    t.Commit();
    EXPECT_FALSE(t.InTransaction());
    EXPECT_EQ(FObservador->Terminais(), 1);

    // An inner rollback undoes nothing by itself: the outer commit keeps both levels' work.
    t.StartTransaction();
    Inserir(t, 2);
    t.StartTransaction();
    Inserir(t, 3);
    t.Rollback();
    t.Commit();
    EXPECT_EQ(FObservador->Terminais(), 3);
}

// Work waiting for the commit sees what the transaction wrote: it runs after the outermost
// commit only, never after a rollback, at once outside a transaction, and one that raises is
// reported without failing the commit or keeping the rest from running.
TEST_F(AbsTransaction, WorkAfterTheCommitRunsOnceTheOutermostCommitReachedTheServer)
{
    TAbsTransaction &t = *FTransacao;
    QStringList feitos;
    int relatados = 0;
    TErrorReportSink::Install([&](const std::exception &, int, const QString &) { ++relatados; });
    const auto anotar = [&](const QString &pNome) {
        return [&feitos, &t, pNome, this] {
            feitos << pNome + u'=' + QString::number(FObservador->Terminais()) + u'/'
                    + QString::number(t.InTransaction());
        };
    };
    t.StartTransaction();
    t.StartTransaction();
    Inserir(t, 1);
    t.AposConfirmar(anotar(u"a"_s));
    t.AposConfirmar([] { throw TExceptionErroInterno(u"falhou"_s); });
    t.AposConfirmar(anotar(u"b"_s));
    t.Commit();
    EXPECT_TRUE(feitos.isEmpty()) << "the outer level has not committed";
    EXPECT_NO_THROW(t.Commit());
    EXPECT_EQ(feitos, QStringList({ u"a=1/0"_s, u"b=1/0"_s }));
    EXPECT_EQ(relatados, 1);

    feitos.clear();
    t.StartTransaction();
    Inserir(t, 2);
    t.AposConfirmar(anotar(u"desfeito"_s));
    t.Rollback();
    t.StartTransaction();
    t.Commit();
    EXPECT_TRUE(feitos.isEmpty()) << "dropped by the rollback";

    t.AposConfirmar(anotar(u"fora"_s));
    EXPECT_EQ(feitos, QStringList({ u"fora=1/0"_s }));
}

TEST_F(AbsTransaction, CommitRetainingAtAnInnerLevelKeepsTheWorkSoFar)
{
    TAbsTransaction &t = *FTransacao;
    t.StartTransaction();
    Inserir(t, 1);
    t.StartTransaction();
    t.CommitRetaining();
    EXPECT_EQ(FObservador->Terminais(), 1);
    Inserir(t, 2);
    t.Commit();
    EXPECT_TRUE(t.InTransaction());
    t.Rollback();
    EXPECT_EQ(FObservador->Terminais(), 1);
}

TEST_F(AbsTransaction, UnmatchedCallsRaiseAndLeaveTheCountAtZero)
{
    TAbsTransaction &t = *FTransacao;
    const struct {
        std::function<void()> Acao;
        const char *Mensagem;
    } casos[] = {
        { [&] { t.Commit(); }, "Erro no Controle de Transação! [Commit]" },
        { [&] { t.Rollback(); }, "Erro no Controle de Transação! [Rollback]" },
        { [&] { t.CommitRetaining(); }, "Erro no Controle de Transação! [CommitRetaining]" },
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(MensagemDe(caso.Acao), QString::fromUtf8(caso.Mensagem));
        EXPECT_FALSE(t.InTransaction());
        EXPECT_EQ(t.InternalTransaction(), nullptr);
    }
    // The next start reaches the server again.
    t.StartTransaction();
    Inserir(t, 1);
    t.Commit();
    EXPECT_EQ(FObservador->Terminais(), 1);
}

TEST_F(AbsTransaction, InTransactionReadsTheCountNotTheServer)
{
    std::unique_ptr<TAbsTransaction> outra(FDb.GetNewAbsTransaction());
    FTransacao->StartTransaction();
    EXPECT_FALSE(outra->InTransaction());
    FTransacao->Rollback();
}

TEST_F(AbsTransaction, StartReconnectsOnceAfterTheAttachmentWasKilled)
{
    FObservador->Derrubar(FDb);
    EXPECT_FALSE(FDb.TestConnected());
    FTransacao->StartTransaction();
    EXPECT_TRUE(FDb.TestConnected());
    Inserir(*FTransacao, 1);
    FTransacao->Commit();
    EXPECT_EQ(FObservador->Terminais(), 1);
}

TEST_F(AbsTransaction, AFailedFinalCommitKeepsTheLevelForTheRollback)
{
    FTransacao->StartTransaction();
    Inserir(*FTransacao, 1);
    FObservador->Derrubar(FDb);
    EXPECT_THROW(FTransacao->Commit(), EFbError);
    EXPECT_TRUE(FTransacao->InTransaction());
    EXPECT_EQ(MensagemDe([&] {
        try {
            FTransacao->Rollback();
        } catch (const EFbError &) {
            // the dead attachment's own error; the work is gone with it
        }
    }),
        QString());
    EXPECT_FALSE(FTransacao->InTransaction());
}

// The connection is lost while a list's reading and a write stay open, and the next action
// connects again: the reading ends at its commit with nothing to confirm and starts again on the
// new connection; the write, whose work went with the old one, fails as a lost connection.
TEST_F(AbsTransaction, LevelsLeftOpenOnALostConnectionEndAsALostConnection)
{
    std::unique_ptr<TAbsTransactionReadOnly> leitura(FDb.GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsTransaction> escrita(FDb.GetNewAbsTransaction());
    leitura->StartTransaction();
    escrita->StartTransaction();
    Inserir(*escrita, 1);
    FObservador->Derrubar(FDb);
    FTransacao->StartTransaction();
    Inserir(*FTransacao, 2);
    FTransacao->Commit();

    EXPECT_NO_THROW(leitura->Commit());
    EXPECT_FALSE(leitura->InTransaction());
    leitura->StartTransaction();
    EXPECT_NO_THROW(leitura->Commit());
    try {
        escrita->Commit();
        ADD_FAILURE() << "the lost work was confirmed";
    } catch (const EFbError &E) {
        EXPECT_TRUE(E.IsConnectionLost()) << E.Message().toStdString();
        EXPECT_FALSE(E.IsCommitOutcomeUnknown()) << "nothing of it was sent";
    }
    escrita->Rollback();
    EXPECT_EQ(FObservador->Terminais(), 1);
}

TEST_F(AbsTransaction, ReleaseOfAnActiveReadWriteTransactionRollsBackThenRaises)
{
    FTransacao->StartTransaction();
    Inserir(*FTransacao, 1);
    EXPECT_EQ(MensagemDe([&] { FTransacao->Release(); }),
        QStringLiteral("Ocorreu o seguinte Erro Interno: Transações não concluídas - RollBack Automático!\r"
                       "Classe: TAbsDataBase"));
    EXPECT_EQ(FTransacao->InternalTransaction(), nullptr);
    EXPECT_EQ(FObservador->Terminais(), 0);
    EXPECT_NO_THROW(FTransacao->Release()); // idle now

    std::unique_ptr<TAbsTransactionReadOnly> leitura(FDb.GetNewAbsTransactionReadOnly());
    leitura->StartTransaction();
    EXPECT_NO_THROW(leitura->Release());
    EXPECT_EQ(leitura->InternalTransaction(), nullptr);

    TAbsTransaction semDono;
    semDono.SetAbsDataBase(&FDb);
    semDono.StartTransaction();
    EXPECT_EQ(MensagemDe([&] { semDono.Release(); }),
        QStringLiteral("Ocorreu o seguinte Erro Interno: Transações não concluídas - RollBack Automático!"));
}

TEST_F(AbsTransaction, DestroyingAnActiveTransactionRollsBackAndReportsInsteadOfRaising)
{
    QStringList relatados;
    TErrorReportSink::Install([&](const std::exception &e, int, const QString &) {
        relatados.append(QString::fromUtf8(e.what()));
    });
    FTransacao->StartTransaction();
    Inserir(*FTransacao, 1);
    EXPECT_NO_THROW(FTransacao.reset());
    EXPECT_EQ(FObservador->Terminais(), 0);
    ASSERT_EQ(relatados.size(), 1);
    EXPECT_TRUE(relatados.first().startsWith(QStringLiteral("Ocorreu o seguinte Erro Interno")));

    std::unique_ptr<TAbsTransactionReadOnly> leitura(FDb.GetNewAbsTransactionReadOnly());
    leitura->StartTransaction();
    leitura.reset();
    EXPECT_EQ(relatados.size(), 1); // read-only: silently
}

TEST_F(AbsTransaction, ReadOnlyParametersSwitchAtTheNextStart)
{
    TAbsTransactionReadOnly leitura;
    EXPECT_EQ(leitura.Params(),
        (QStringList { QStringLiteral("read_committed"), QStringLiteral("rec_version"),
            QStringLiteral("nowait"), QStringLiteral("read") }));
    leitura.SetAbsDataBase(&FDb);
    leitura.StartTransaction();
    EXPECT_THROW(Inserir(leitura, 1), EFbError);
    leitura.Rollback();
    leitura.RemoveReadOnly();
    EXPECT_FALSE(leitura.ReadOnly());
    leitura.StartTransaction();
    Inserir(leitura, 1);
    leitura.Commit();
    EXPECT_EQ(FObservador->Terminais(), 1);
}

} // namespace
