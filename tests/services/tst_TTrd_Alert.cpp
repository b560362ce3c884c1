// The delivery of alerts between attachments of one real database: another connection raises
// an alert and commits, the event reaches this process, the delivery thread reads the rows on
// its own attachment and the service lists them on the main thread; repeats, an identical alert
// raised again, unknown names, silenced types, a killed attachment and the end of the program.

#include "TAlertaTeste.h"

#include "data/TAbsEvent.h"
#include "data/TAbsQuery.h"

#include <QDeadlineTimer>
#include <QTest>

#include <future>
#include <thread>

using namespace Qt::StringLiterals;
using TestSupport::ConectarTeste;
using TestSupport::TAlertaTeste;
using TestSupport::TestDatabase;
using TestSupport::TObservador;

namespace {

constexpr int kEspera = 15000;
const QList<TTipoModuloSistema> kCaldrix { TTipoModuloSistema::TpMdlSistTipo_Caldrix };

// A row of ALERTA held by a transaction of an attachment of its own until Soltar: a write of
// another connection to it meets a lock conflict meanwhile.
class TLinhaPresa {
public:
    TLinhaPresa(const QString &pPath, int pId)
        : FAnexo(TestDatabase::Connect(pPath))
        , FTransacao(*FAnexo)
    {
        FTransacao.Start();
        FAnexo->ExecuteImmediate(
            FTransacao, u"update ALERTA set MENSAGEM = MENSAGEM where ID = %1"_s.arg(pId));
    }
    void Soltar() { FTransacao.Commit(); }

private:
    std::unique_ptr<TFbAttachment> FAnexo;
    TFbTransaction FTransacao;
};

// Some attachment has a statement beginning with pInicio prepared: that write has been tried.
bool Tentada(TObservador &pMonitor, const QString &pInicio)
{
    return pMonitor.Valor(u"select count(*) from MON$STATEMENTS where MON$SQL_TEXT like '%1%'"_s.arg(pInicio))
               .AsInteger()
        > 0;
}

class AlertDelivery : public TAlertaTeste {
protected:
    void SetUp() override
    {
        TAlertaTeste::SetUp();
        ASSERT_TRUE(ConectarTeste(FOutraEstacao, FPath));
        Servico().SetDisplay(&FNumero, &FFundo);
        Servico().Inicializa();
        FRegistro = Servico().RegistroId();
        // The thread connects on its first pass; the rows below must find it listening.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Anexos() == 1; }, kEspera));
    }

    void TearDown() override
    {
        TAlertaTeste::TearDown();
        FOutraEstacao.Desconectar(true);
    }

    // Raised by another workstation: its own connection and transaction, committed there.
    void Raise(TAlertTipo pTipo, const QString &pMensagem = u"Mensagem"_s, int pVezes = 1)
    {
        std::unique_ptr<TAbsTransaction> transacao(FOutraEstacao.GetNewAbsTransaction());
        transacao->StartTransaction();
        for (int i = 0; i < pVezes; ++i)
            TOtr_GlobalAlert::AddEvento(pTipo, {}, u"Assunto"_s, pMensagem + QString::number(i),
                u"{\"id\":1}"_s, kCaldrix, 0, transacao.get());
        transacao->Commit();
    }

    // The attachments neither this test's observer, the default connection nor the other
    // workstation hold: the delivery thread's.
    QString OutrosAnexos()
    {
        return u"from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0 and MON$ATTACHMENT_ID <> current_connection "
               "and MON$ATTACHMENT_ID not in (%1, %2)"_s.arg(Anexo(*TBaseDadosPadrao::BD()))
                   .arg(Anexo(FOutraEstacao));
    }
    int Anexos() { return Contar(u"select count(*) "_s + OutrosAnexos()); }
    static qint64 Anexo(TAbsDataBase &pDb)
    {
        std::unique_ptr<TAbsTransaction> transacao(pDb.GetNewAbsTransactionReadOnly());
        std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
        return EmTransacao(*transacao, [&] {
            consulta->SQL().SetText(u"select current_connection ID from RDB$DATABASE"_s);
            consulta->Open();
            const qint64 id = consulta->FieldByName(u"ID"_s).AsLargeInt();
            consulta->Close();
            return id;
        });
    }
    bool Listou(int pQuantos)
    {
        return QTest::qWaitFor([&] { return Servico().AlertList().size() >= pQuantos; }, kEspera);
    }

    TAbsDataBase FOutraEstacao { nullptr };
    QLabel FNumero;
    QWidget FFundo;
    int FRegistro = 0;
};

TEST_F(AlertDelivery, AnAlertRaisedElsewhereIsListedOnTheMainThreadAndMarkedShown)
{
    ASSERT_NE(Servico().Thread(), nullptr);
    Raise(TAlrTp_NovaTarefa);
    // Listing needs the main thread: nothing happens until its event loop runs.
    EXPECT_TRUE(Servico().AlertList().isEmpty());
    ASSERT_TRUE(Listou(1));
    const TAlert alerta = Servico().AlertList().first();
    EXPECT_EQ(alerta.FTipo, TAlrTp_NovaTarefa);
    EXPECT_EQ(alerta.FTitulo, u"Assunto"_s);
    EXPECT_EQ(alerta.FMensagem, u"Mensagem0"_s);
    EXPECT_EQ(alerta.FMetaData, u"{\"id\":1}"_s);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return Contar(u"select count(*) from ALERTA where EXIBIDO = 'S'"_s) == 1; }, kEspera));
    EXPECT_EQ(FNumero.text(), u"1"_s);
    EXPECT_EQ(Servico().AlertCount(), 1);
}

// The thread marks what it delivered on its own connection, so that the commit's wait for the
// disk never holds the windows up; a row another transaction holds then is waited for.
TEST_F(AlertDelivery, TheMarkingWaitsForARowAnotherTransactionHolds)
{
    Raise(TAlrTp_NovaTarefa);
    // Nothing is listed, so nothing marked, before the main thread's event loop runs.
    TLinhaPresa presa(FPath, Contar(u"select ID from ALERTA"_s));
    ASSERT_TRUE(Listou(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Tentada(*FObservador, u"UPDATE ALERTA SET EXIBIDO"_s); }, kEspera));
    EXPECT_EQ(Contar(u"select count(*) from ALERTA where EXIBIDO = 'S'"_s), 0);
    presa.Soltar();
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return Contar(u"select count(*) from ALERTA where EXIBIDO = 'S'"_s) == 1; }, kEspera));
}

// The thread's marking holds its rows until its commit: closing one of them meanwhile waits
// for the row instead of failing.
TEST_F(AlertDelivery, ClosingAnAlertWaitsForItsRowWhileAnotherTransactionHoldsIt)
{
    Raise(TAlrTp_NovaTarefa);
    ASSERT_TRUE(Listou(1));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return Contar(u"select count(*) from ALERTA where EXIBIDO = 'S'"_s) == 1; }, kEspera));
    const int id = Servico().AlertList().first().ID;
    std::promise<void> presa;
    bool tentada = false;
    std::thread outra([&, caminho = FPath] {
        TLinhaPresa linha(caminho, id);
        presa.set_value();
        TObservador monitor(caminho);
        const QDeadlineTimer limite(kEspera);
        while (!tentada && !limite.hasExpired())
            tentada = Tentada(monitor, u"DELETE FROM ALERTA WHERE ID"_s);
        linha.Soltar();
    });
    presa.get_future().wait();
    EXPECT_NO_THROW(Servico().FecharAlerta(id));
    outra.join();
    EXPECT_TRUE(tentada);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA"_s), 0);
    EXPECT_TRUE(Servico().AlertList().isEmpty());
}

TEST_F(AlertDelivery, EachRowIsListedOnceHoweverOftenItsNameArrives)
{
    Raise(TAlrTp_Interacao, u"Mensagem"_s, 2); // two rows, one commit
    ASSERT_TRUE(Listou(2));
    // The name queued again, more than once: a later read finds no row still marked 'N'.
    Servico().EventoRecebido(u"Interacao"_s);
    Servico().EventoRecebido(u"Interacao"_s);
    Raise(TAlrTp_NovoTeste);
    ASSERT_TRUE(Listou(3));
    EXPECT_EQ(Servico().AlertList().size(), 3);
    EXPECT_EQ(Servico().AlertCount(), 3);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return Contar(u"select count(*) from ALERTA where EXIBIDO = 'N'"_s) == 0; }, kEspera));
}

// A reminder raised again (the agenda's next cycle) replaces its row under a new id; the
// central lists it once, as the new row.
TEST_F(AlertDelivery, AnIdenticalAlertRaisedAgainReplacesItsListedCopy)
{
    Raise(TAlrTp_Agenda);
    ASSERT_TRUE(Listou(1));
    Raise(TAlrTp_Agenda);
    const int novo = Contar(u"select ID from ALERTA"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Servico().AlertList().contains(novo); }, kEspera));
    EXPECT_EQ(Servico().AlertList().size(), 1);
    EXPECT_EQ(Servico().AlertCount(), 1);
    EXPECT_EQ(FNumero.text(), u"1"_s);
}

TEST_F(AlertDelivery, AnUnknownEventNameIsIgnoredAndTheNextKnownOneStillDelivers)
{
    Servico().EventoRecebido(u"NaoExiste"_s);
    Servico().EventoRecebido(u"interacao"_s);
    Raise(TAlrTp_Interacao);
    ASSERT_TRUE(Listou(1));
    EXPECT_EQ(Servico().AlertList().size(), 1);
}

TEST_F(AlertDelivery, ATypeSilencedAfterStartStillWakesTheThreadAndItsRowsAreDeleted)
{
    Servico().SetConfig(TAlrTp_NovoSuporte, false);
    Raise(TAlrTp_NovoSuporte);
    Raise(TAlrTp_Interacao);
    ASSERT_TRUE(Listou(1));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return Contar(u"select count(*) from ALERTA where TIPO = 25"_s) == 0; }, kEspera));
    EXPECT_EQ(Servico().AlertList().first().FTipo, TAlrTp_Interacao);
}

TEST_F(AlertDelivery, AfterItsAttachmentIsKilledTheNextEventReconnectsBeforeReading)
{
    Raise(TAlrTp_Interacao);
    ASSERT_TRUE(Listou(1));
    const qint64 antes = Valor(u"select MON$ATTACHMENT_ID "_s + OutrosAnexos()).AsInt64();
    Executar(u"delete "_s + OutrosAnexos());
    ASSERT_EQ(Anexos(), 0);

    Raise(TAlrTp_NovaTarefa);
    ASSERT_TRUE(Listou(2));
    EXPECT_EQ(Anexos(), 1);
    EXPECT_NE(Valor(u"select MON$ATTACHMENT_ID "_s + OutrosAnexos()).AsInt64(), antes);
}

TEST_F(AlertDelivery, ASecondThreadIsRefused)
{
    try {
        TTrd_Alert segundo(FRegistro);
        FAIL() << "a second delivery thread started";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), u"Violação do padrão singleton em TTrd_Alert"_s);
    }
    Raise(TAlrTp_Interacao);
    EXPECT_TRUE(Listou(1)); // the first one still delivers
}

TEST_F(AlertDelivery, AtTheEndTheThreadIsStoppedJoinedAndItsConnectionClosed)
{
    // Rows may still be waiting for the main thread when the program ends.
    Raise(TAlrTp_Interacao, u"Mensagem"_s, 20);
    ASSERT_TRUE(Listou(1));
    TOtr_GlobalAlert::Finalizar();
    EXPECT_FALSE(TOtr_GlobalAlert::isEnabled());
    EXPECT_EQ(Anexos(), 0);
    QCoreApplication::processEvents(); // calls queued before the end do nothing now
    // A new start takes over what was left.
    Servico().Inicializa();
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return Contar(u"select count(*) from ALERTA where EXIBIDO = 'N'"_s) == 0; }, kEspera));
}

TEST_F(AlertDelivery, ReconnectingTheDefaultConnectionSubscribesAgainAndShowsWhatIsPending)
{
    TAbsDataBase &padrao = *TBaseDadosPadrao::BD();
    padrao.Desconectar(true);
    EXPECT_FALSE(padrao.Event()->Listening());
    Alerta(FRegistro, TAlrTp_NovaTarefa, u"N"_s, 1);
    ASSERT_TRUE(ConectarTeste(padrao, FPath)); // the data layer calls the service's hook
    EXPECT_TRUE(padrao.Event()->Listening());
    EXPECT_EQ(Servico().AlertList().size(), 1);
    Raise(TAlrTp_Interacao);
    EXPECT_TRUE(Listou(2));
}

} // namespace
