// The loading thread of fixed reports on a real embedded database: executar_antes blocks in
// the read-only transaction the queries read in, a failing query, an empty text, quitting
// during a load.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "data/TAbsQuery.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "reports/TOpenCnsThreading.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

class TOpenCnsThreadingTest : public TBancoPadraoTeste {
protected:
    static void SetUpTestSuite()
    {
        static const bool iniciado = (TestToolkit::Iniciar(), true);
        Q_UNUSED(iniciado);
    }

    // A query of the report module, with its table, as the runner hands them over.
    TAbsQuery *Consulta(const QString &pSql)
    {
        auto *query = new TAbsQuery(&FModulo);
        query->SQL().SetText(pSql);
        FThread->FListaOpen.append(query);
        FThread->FListaDataSet.append(new TAbsRelDataset(query));
        return query;
    }
    TAbsRelDataset *Tabela(int pIndice) const { return FTabelas.at(pIndice); }

    // Starts the thread and waits until one of its callbacks ran.
    void Executar()
    {
        for (const auto &tabela : std::as_const(FThread->FListaDataSet))
            FTabelas << tabela.data();
        FThread->FConexao = TBaseDadosPadrao::BD()->UltimaConexao();
        FThread->FFinish = [this] { FResultado = QStringLiteral("ok"); };
        FThread->FFinishError
            = [this, thread = FThread.data()] { FResultado = QStringLiteral("erro:") + thread->ErrorMsg(); };
        FThread->start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !FResultado.isEmpty(); }, 20000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return FThread.isNull(); }, 20000)) << "the thread frees itself";
    }

    int Conexoes()
    {
        return FObservador
            ->Valor(QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0"))
            .AsInteger();
    }

    // Statements of other attachments that the engine is running.
    int EmExecucao()
    {
        return FObservador
            ->Valor(QStringLiteral("select count(*) from MON$STATEMENTS where MON$STATE = 1 "
                                   "and MON$ATTACHMENT_ID <> current_connection"))
            .AsInteger();
    }

    QObject FModulo;
    QPointer<TOpenCnsThreading> FThread = new TOpenCnsThreading;
    QList<TAbsRelDataset *> FTabelas;
    QString FResultado;
};

// The block of the second query sets a counter that the first query reads: every block runs
// once, before any query opens, in the read-only transaction the queries read in.
TEST_F(TOpenCnsThreadingTest, ExecutarAntesBlocksRunOnceBeforeAnyQueryInTheSameReadOnlyTransaction)
{
    Consulta(QStringLiteral("select rdb$get_context('USER_TRANSACTION', 'VEZES') as VEZES, "
                            "(select MON$READ_ONLY from MON$TRANSACTIONS where MON$TRANSACTION_ID = "
                            "current_transaction) as LEITURA "
                            "from RDB$DATABASE"));
    Consulta(
        QStringLiteral("  /*<executar_antes>execute block as begin "
                       "rdb$set_context('USER_TRANSACTION', 'VEZES', "
                       "coalesce(cast(rdb$get_context('USER_TRANSACTION', 'VEZES') as integer), 0) + 1); "
                       "end</executar_antes>*/\n"
                       "select rdb$get_context('USER_TRANSACTION', 'VEZES') as VEZES from RDB$DATABASE"));
    Executar();
    ASSERT_EQ(FResultado, QStringLiteral("ok"));
    ASSERT_EQ(Tabela(0)->RecordCount(), 1);
    EXPECT_EQ(Tabela(0)->FieldByName(QStringLiteral("VEZES")).AsString(), QStringLiteral("1"));
    EXPECT_EQ(Tabela(0)->FieldByName(QStringLiteral("LEITURA")).AsInteger(), 1);
    EXPECT_EQ(Tabela(1)->FieldByName(QStringLiteral("VEZES")).AsString(), QStringLiteral("1"));
    EXPECT_TRUE(Tabela(1)->ReadOnly());
}

TEST_F(TOpenCnsThreadingTest, WhenTheSecondQueryFailsTheFirstStaysFilledAndTheAttachmentIsReleased)
{
    const int antes = Conexoes();
    TAbsQuery *primeira
        = Consulta(QStringLiteral("select 1 as A from RDB$DATABASE union all select 2 from RDB$DATABASE"));
    Consulta(QStringLiteral("select X from TABELA_QUE_NAO_EXISTE"));
    Executar();
    EXPECT_TRUE(FResultado.startsWith(QStringLiteral("erro:"))) << FResultado.toStdString();
    EXPECT_TRUE(FResultado.contains(QStringLiteral("TABELA_QUE_NAO_EXISTE"))) << FResultado.toStdString();
    EXPECT_EQ(Tabela(0)->RecordCount(), 2);
    EXPECT_FALSE(Tabela(1)->Active());
    EXPECT_EQ(Conexoes(), antes);
    EXPECT_EQ(primeira->AbsDataBase(), nullptr) << "the queries go back unhooked";
}

TEST_F(TOpenCnsThreadingTest, AQueryWithAnEmptyTextIsSkipped)
{
    Consulta(QStringLiteral("   "));
    Consulta(QStringLiteral("select 7 as B from RDB$DATABASE"));
    Executar();
    ASSERT_EQ(FResultado, QStringLiteral("ok"));
    EXPECT_FALSE(Tabela(0)->Active());
    ASSERT_EQ(Tabela(1)->RecordCount(), 1);
    EXPECT_EQ(Tabela(1)->FieldByName(QStringLiteral("B")).AsInteger(), 7);
}

// A callback that raises is reported, and the thread still ends.
TEST_F(TOpenCnsThreadingTest, AnExceptionInACallbackDoesNotStopTheThread)
{
    Consulta(QStringLiteral("select 1 as A from RDB$DATABASE"));
    FThread->FConexao = TBaseDadosPadrao::BD()->UltimaConexao();
    bool chamado = false;
    FThread->FFinish = [&chamado] {
        chamado = true;
        throw TExceptionValidacao(QStringLiteral("falha no retorno"));
    };
    FThread->start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return FThread.isNull(); }, 20000));
    EXPECT_TRUE(chamado);
}

// The first rows of the first query reach the main thread in a table of their own before the
// thread is done; a query with fewer rows, or any later query, never fills it.
TEST_F(TOpenCnsThreadingTest, TheFirstRowsOfTheFirstQueryArriveApartBeforeTheEnd)
{
    const struct {
        int Linhas;
        bool Chega;
    } casos[] = { { 5, true }, { 3, true }, { 2, false } };
    for (const auto &caso : casos) {
        if (!FThread)
            FThread = new TOpenCnsThreading;
        FResultado.clear();
        FTabelas.clear();
        Consulta(QStringLiteral("with recursive N (A) as (select 1 from RDB$DATABASE union all "
                                "select A + 1 from N where A < %1) select A from N")
                     .arg(caso.Linhas));
        Consulta(QStringLiteral("select 9 as A from RDB$DATABASE"));
        auto *previa = new TAbsRelDataset(&FModulo);
        FThread->FPrevia = previa;
        FThread->FLinhasPrevia = 3;
        QString antesDoFim;
        QList<int> linhas;
        FThread->FPreviaPronta = [&] {
            antesDoFim = FResultado.isEmpty() ? QStringLiteral("antes") : QStringLiteral("depois");
            for (previa->First(); !previa->Eof(); previa->Next())
                linhas << previa->FieldByName(QStringLiteral("A")).AsInteger();
        };
        Executar();
        ASSERT_EQ(FResultado, QStringLiteral("ok"));
        EXPECT_EQ(Tabela(0)->RecordCount(), caso.Linhas) << "the report's table gets every row";
        if (caso.Chega) {
            EXPECT_EQ(antesDoFim, QStringLiteral("antes")) << caso.Linhas;
            EXPECT_EQ(linhas, (QList<int> { 1, 2, 3 })) << caso.Linhas;
            EXPECT_TRUE(previa->ReadOnly());
        } else {
            EXPECT_TRUE(antesDoFim.isEmpty()) << caso.Linhas;
        }
    }
}

// Quitting while a report still loads: the thread stops reading, leaves its callbacks unrun and
// its connection released, and is joined before the program goes on.
TEST_F(TOpenCnsThreadingTest, QuittingWhileItLoadsCancelsAndJoinsTheThread)
{
    const int conexoes = Conexoes();
    Consulta(QStringLiteral("execute block returns (A integer) as begin A = 0; "
                            "while (A < 2000000000) do begin A = A + 1; suspend; end end"));
    FTabelas << FThread->FListaDataSet.front().data();
    FThread->FConexao = TBaseDadosPadrao::BD()->UltimaConexao();
    FThread->FFinish = [this] { FResultado = QStringLiteral("ok"); };
    FThread->FFinishError = [this] { FResultado = QStringLiteral("erro"); };
    QElapsedTimer relogio;
    FThread->FProgresso = [&relogio](int) {
        if (!relogio.isValid()) {
            relogio.start();
            QCoreApplication::quit();
        }
    };
    QPointer<TOpenCnsThreading> thread = FThread;
    thread->start();
    QCoreApplication::exec();
    const qint64 ate = relogio.elapsed();
    ASSERT_FALSE(thread.isNull());
    EXPECT_TRUE(thread->isFinished()) << "joined when the program quits";
    EXPECT_TRUE(thread->Cancelado());
    EXPECT_LT(ate, 2000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(FResultado.isEmpty()) << "no callback runs for a cancelled load";
    EXPECT_EQ(Conexoes(), conexoes) << "the thread's connection is released";
}

// Quitting while the engine still computes: a query long before its first row, or an
// executar_antes block, is stopped in the engine, so the thread ends and is joined at once.
TEST_F(TOpenCnsThreadingTest, QuittingWhileTheEngineComputesStopsTheStatementAndJoinsTheThread)
{
    const QString laco = QStringLiteral("declare i integer = 0; begin while (i < 2000000000) do i = i + 1;");
    const struct {
        const char *Caso;
        QString Sql;
    } casos[] = {
        { "a query before its first row",
            QStringLiteral("execute block returns (A integer) as ") + laco
                + QStringLiteral(" A = i; suspend; end") },
        { "an executar_antes block",
            QStringLiteral("/*<executar_antes>execute block as ") + laco
                + QStringLiteral(" end</executar_antes>*/ select 1 as A from RDB$DATABASE") },
    };
    const int conexoes = Conexoes();
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        if (!FThread)
            FThread = new TOpenCnsThreading;
        FResultado.clear();
        Consulta(caso.Sql);
        FThread->FConexao = TBaseDadosPadrao::BD()->UltimaConexao();
        FThread->FFinish = [this] { FResultado = QStringLiteral("ok"); };
        FThread->FFinishError = [this] { FResultado = QStringLiteral("erro"); };
        QPointer<TOpenCnsThreading> thread = FThread;
        thread->start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return EmExecucao() > 0; }, 20000));
        QElapsedTimer relogio;
        relogio.start();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        const qint64 ate = relogio.elapsed();
        ASSERT_FALSE(thread.isNull());
        EXPECT_TRUE(thread->isFinished()) << "joined when the program quits";
        EXPECT_LT(ate, 2000);
        QCoreApplication::processEvents();
        EXPECT_TRUE(FResultado.isEmpty()) << "no callback runs for a cancelled load";
        EXPECT_EQ(EmExecucao(), 0);
        EXPECT_EQ(Conexoes(), conexoes) << "the thread's connection is released";
        ASSERT_TRUE(QTest::qWaitFor([this] { return FThread.isNull(); }, 20000));
    }
}

} // namespace
