// The house log sender on a real database, on a workstation whose clock is months behind the
// server's, with recorded waits and the utility API on 127.0.0.1: the batches and their
// pauses, the installations that read nothing, the five-day resend and the sent stamp by the
// server's clock, the row conversion, a refused batch that leaves no row locked while it
// waits, and the lock conflict and the other errors that end it.

#include "TApiTeste.h"
#include "TTrabalhadorTeste.h"

#include "data/fb/TFbTransaction.h"
#include "services/TTrd_LogsNorvia.h"

using namespace Qt::StringLiterals;
using TestSupport::TApiTeste;
using TestSupport::TTrabalhadorTeste;

namespace {

// The workstation's clock; the database's is the real one.
const QDateTime kAgora = QDateTime::currentDateTime().addMonths(-3);
const QByteArray kLog = "/v2/baselegal/logbaselegal";
constexpr int kCliente = 4321;
constexpr int kLote = TTrd_LogsNorvia::kEsperaLoteMs;
constexpr int kDrenado = TTrd_LogsNorvia::kEsperaDrenadoMs;

class LogsNorvia : public TTrabalhadorTeste {
protected:
    void SetUp() override
    {
        TTrabalhadorTeste::SetUp();
        FApi = std::make_unique<TApiTeste>();
        FApi->Responder(kLog, 200, "{}");
        GSysCfg().Geral.CIEmpresaID = kCliente;
    }
    void TearDown() override
    {
        TTrabalhadorTeste::TearDown();
        GSysCfg().Geral.CIEmpresaID = 0;
        FApi.reset();
    }

    void Pendentes(int pQuantos, const QString &pEnviadoEm = u"null"_s, const QString &pEnviado = u"N"_s,
        int pStatus = 1)
    {
        Executar(
            u"execute block as declare i integer = 0; begin while (i < %1) do begin "
            "insert into SYS_BASE_LEGAL (ID, DESCRICAO, STATUS, ENVIADO, NORVIA_ENVIADO_DATA_HORA) values "
            "(next value for GEN_SYS_BASE_LEGAL, 'Linha', %2, '%3', %4); i = i + 1; end end"_s.arg(pQuantos)
                .arg(pStatus)
                .arg(pEnviado, pEnviadoEm));
    }

    // Runs the sender until it asks for the two-hour pause (or ends).
    TTrd_LogsNorvia *Rodar(TContinuar pContinuar = AteEspera(kDrenado))
    {
        Ambiente(kAgora, std::move(pContinuar));
        auto *sender = TTrd_Trabalhador::Iniciar<TTrd_LogsNorvia>();
        EXPECT_TRUE(Terminou(sender));
        return sender;
    }
    QList<int> Lotes()
    {
        QList<int> lotes;
        for (const auto &pedido : FApi->Pedidos(kLog))
            lotes << int(TApiTeste::Corpo(pedido)["DADOS_BL"].size());
        return lotes;
    }
    int Enviados() { return Contar(u"select count(*) from SYS_BASE_LEGAL where ENVIADO = 'S'"_s); }

    std::unique_ptr<TApiTeste> FApi;
};

TEST_F(LogsNorvia, TwentyFiveRowsGoInBatchesOfTenTenAndFiveThenTheTwoHourPause)
{
    Pendentes(25);
    const TTrd_LogsNorvia *sender = Rodar();
    EXPECT_GE(sender->MinutosAleatorios(), 1);
    EXPECT_LE(sender->MinutosAleatorios(), 30);
    EXPECT_EQ(Lotes(), QList<int>({ 10, 10, 5 }));
    EXPECT_EQ(Esperas(), QList<int>({ sender->MinutosAleatorios() * 60000, kLote, kLote, kLote, kDrenado }));
    EXPECT_EQ(Enviados(), 25);
    EXPECT_EQ(Contar(u"select count(*) from SYS_BASE_LEGAL where NORVIA_ENVIADO_DATA_HORA "
                     "between dateadd(-10 minute to current_timestamp) and current_timestamp"_s),
        25)
        << "stamped by the server's clock";
    EXPECT_EQ(TApiTeste::Corpo(FApi->Pedidos(kLog).value(0))["EMPRESA_BL"], "4321");
    EXPECT_TRUE(Relatos().isEmpty());
}

TEST_F(LogsNorvia, ExactlyTenRowsGiveOneBatchAndAnEmptyCycleBeforeThePause)
{
    Pendentes(10);
    const TTrd_LogsNorvia *sender = Rodar();
    EXPECT_EQ(Lotes(), QList<int>({ 10 }));
    EXPECT_EQ(Esperas(), QList<int>({ sender->MinutosAleatorios() * 60000, kLote, kLote, kDrenado }));
}

TEST_F(LogsNorvia, InstallationsOfNoCustomerOrOfADemonstrationReadNothing)
{
    Pendentes(3);
    for (int cliente : { 0, 9999, 12345, 54321 }) {
        GSysCfg().Geral.CIEmpresaID = cliente;
        FEsperas.clear();
        const TTrd_LogsNorvia *sender = Rodar();
        EXPECT_EQ(Esperas(), QList<int>({ sender->MinutosAleatorios() * 60000, kLote, kDrenado })) << cliente;
        TTrd_Trabalhador::PararTodos();
    }
    EXPECT_TRUE(FApi->Pedidos(kLog).isEmpty());
    EXPECT_EQ(Enviados(), 0);
    EXPECT_TRUE(TTrd_LogsNorvia::Elegivel(kCliente));
    TInstallSettings::Set(u"LOG_BASE_LEGAL_IDS_DEMONSTRACAO"_s, u"4321"_s);
    EXPECT_FALSE(TTrd_LogsNorvia::Elegivel(kCliente)) << "the demonstration ids are a setting";
    EXPECT_TRUE(TTrd_LogsNorvia::Elegivel(9999));
}

TEST_F(LogsNorvia, ARowSentWithinTheLastFiveDaysWaitsAndOnlyActiveUnsentRowsGo)
{
    Pendentes(1, u"dateadd(-4 day to current_timestamp)"_s); // four days ago by the server: not yet
    Pendentes(1, u"dateadd(-6 day to current_timestamp)"_s); // six days ago: again
    Pendentes(1); // never sent
    Pendentes(1, u"null"_s, u"S"_s);
    Pendentes(1, u"null"_s, u"N"_s, 0);
    Rodar();
    EXPECT_EQ(Lotes(), QList<int>({ 2 }));
    EXPECT_EQ(Contar(u"select count(*) from SYS_BASE_LEGAL where ENVIADO = 'N' and "
                     "NORVIA_ENVIADO_DATA_HORA < dateadd(-3 day to current_timestamp)"_s),
        1);
}

TEST_F(LogsNorvia, EachRowIsSentAsItsColumnsInOrderWithTheirTypesValues)
{
    Executar(u"alter table SYS_BASE_LEGAL add HORA TIME, add VALOR NUMERIC(15,2), add GRANDE BIGINT, "
             "add TEXTO BLOB SUB_TYPE TEXT, add FIXO CHAR(6), add TAXA DOUBLE PRECISION"_s);
    Executar(
        u"insert into SYS_BASE_LEGAL (ID, TABELA, DESCRICAO, DATA_VIGENCIA, DATA_HORA, FK_EMPRESA, STATUS, "
        "ENVIADO, NORVIA_ENVIADO_DATA_HORA, HORA, VALOR, GRANDE, TEXTO, FIXO, TAXA) values (7, null, "
        "'  Base legal  ', date '2026-09-16', timestamp '2026-09-16 17:57:03.250', 3, 1, 'N', null, "
        "time '08:30:05.125', 12.50, 9000000000, '  longo  ', 'AB', 0.25)"_s);
    Rodar();
    ASSERT_EQ(FApi->Pedidos(kLog).size(), 1);
    const auto linha = TApiTeste::Corpo(FApi->Pedidos(kLog).value(0))["DADOS_BL"][0];
    const nlohmann::ordered_json esperado = nlohmann::ordered_json::parse(R"({"ID":7,"TABELA":null,
        "DESCRICAO":"Base legal","DATA_VIGENCIA":"2026\\09\\16","DATA_HORA":"2026\\09\\16 17:57:03.250",
        "FK_EMPRESA":3,"STATUS":1,"ENVIADO":"N","NORVIA_ENVIADO_DATA_HORA":null,"HORA":"08:30:05.125",
        "VALOR":12.5,"GRANDE":9000000000,"TEXTO":"  longo  ","FIXO":"AB","TAXA":0.25})");
    EXPECT_EQ(linha.dump(), esperado.dump());
}

TEST_F(LogsNorvia, ARefusedBatchLocksNoRowWhileItWaitsTwoMinutesAndIsSentLater)
{
    Pendentes(3);
    FApi->Responder(kLog, 500, R"({"erro":"fora do ar"})");
    bool livres = false;
    int esperas = 0;
    Rodar([&](int pMs) {
        // The first wait is the random start delay, which may itself last two minutes.
        if (++esperas > 1 && pMs == TTrd_LogsNorvia::kEsperaFalhaEnvioMs) {
            // Another copy meets no lock on the rows meanwhile.
            try {
                Executar(u"update SYS_BASE_LEGAL set DESCRICAO = 'Outra'"_s);
                livres = true;
            } catch (const std::exception &) {
            }
            FApi->Responder(kLog, 200, "{}");
        }
        return pMs != kDrenado;
    });
    EXPECT_TRUE(livres);
    EXPECT_EQ(Lotes(), QList<int>({ 3 })) << "the refused batch is the next cycle's after two hours";
    EXPECT_EQ(Enviados(), 0);
    EXPECT_TRUE(Relatos().isEmpty());
}

TEST_F(LogsNorvia, RowsHeldByAnotherConnectionEndTheSenderWithoutAReport)
{
    Pendentes(3);
    auto outra = TestSupport::TestDatabase::Connect(FPath);
    TFbTransaction segura(*outra);
    segura.Start();
    outra->ExecuteImmediate(segura, u"update SYS_BASE_LEGAL set DESCRICAO = 'Presa'"_s);
    const TTrd_LogsNorvia *sender = Rodar([](int) { return true; });
    segura.Rollback();
    EXPECT_EQ(Esperas(), QList<int>({ sender->MinutosAleatorios() * 60000, kLote }));
    EXPECT_TRUE(Relatos().isEmpty());
    EXPECT_TRUE(FApi->Pedidos(kLog).isEmpty());
}

TEST_F(LogsNorvia, AnyOtherErrorIsReportedAndEndsTheSender)
{
    Executar(u"alter table SYS_BASE_LEGAL alter column ENVIADO to ENVIADO_RENOMEADO"_s);
    const TTrd_LogsNorvia *sender = Rodar([](int) { return true; });
    EXPECT_EQ(Esperas(),
        QList<int>({ sender->MinutosAleatorios() * 60000, kLote, TTrd_LogsNorvia::kEsperaAposErroMs }));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Relatos().isEmpty(); }, kEspera));
    EXPECT_EQ(Relatos().first().Classe, u"TTrd_LogsNorvia"_s);
}

TEST_F(LogsNorvia, TheHookStartsASenderAtEveryLogin)
{
    auto *gancho = T_SysControlled::Create<T_SysControlledInicializationNorviaLog>();
    EXPECT_EQ(gancho->Event, T_SysControlledEvents::SysCntrlldEv_LoginAfter);
    EXPECT_EQ(gancho->Priority, T_SysControlledPriority::SysCntrlldPrrt_Low);
    Ambiente(kAgora, [](int) { return false; });
    gancho->Execute();
    EXPECT_EQ(TTrd_Trabalhador::Iniciados(u"TTrd_LogsNorvia"_s), 1);
    T_SysController::GetInstance().Remove(gancho);
}

} // namespace
