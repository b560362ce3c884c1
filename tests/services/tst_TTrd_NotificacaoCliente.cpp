// The house notices worker, which ends after its product check in this program, retries an
// unreachable database every five minutes; and the hosted-base gate of the four workers that
// have one.

#include "TTrabalhadorTeste.h"

#include "services/TTrd_AgendaPendente.h"
#include "services/TTrd_EnviarRetiradaMatera.h"
#include "services/TTrd_ImportarFeriados.h"
#include "services/TTrd_LogsNorvia.h"
#include "services/TTrd_NotificacaoCliente.h"

using namespace Qt::StringLiterals;
using TestSupport::TTrabalhadorTeste;

namespace {

const QDateTime kAgora { QDate(2026, 9, 16), QTime(18, 0) };
using Notificacao = TTrd_NotificacaoCliente;

class Trabalhadores : public TTrabalhadorTeste {
protected:
    void SetUp() override
    {
        TTrabalhadorTeste::SetUp();
        FConexao = TBaseDadosPadrao::BD()->UltimaConexao();
    }
    void TearDown() override
    {
        TBaseDadosPadrao::BD()->SetConexaoPadrao(FConexao);
        TTrabalhadorTeste::TearDown();
    }

    TConexao FConexao;
};

TEST_F(Trabalhadores, TheNoticesWorkerEndsAfterItsProductCheck)
{
    EXPECT_FALSE(Notificacao::ProdutoCliente(u"2001"_s));
    Ambiente(kAgora, [](int) { return true; });
    ASSERT_TRUE(Terminou(TTrd_Trabalhador::Iniciar<Notificacao>()));
    EXPECT_EQ(Esperas(), QList<int>({ Notificacao::kEsperaAntesMs })) << "no hourly wait";
    EXPECT_TRUE(Relatos().isEmpty());
    EXPECT_TRUE(Notificacao::ProdutosCliente().isEmpty()) << "no product codes known by default";
    TInstallSettings::Set(u"NOTIFICACAO_PRODUTOS_CLIENTE"_s, u"2001, 2002"_s);
    EXPECT_TRUE(Notificacao::ProdutoCliente(u"2002"_s));
    TInstallSettings::Set(u"NOTIFICACAO_PRODUTOS_CLIENTE"_s, QString());
}

TEST_F(Trabalhadores, AnUnreachableDatabaseIsReportedAndRetriedEveryFiveMinutes)
{
    TConexao perdida = FConexao;
    perdida.Alias = TestSupport::TestDatabase::WorkDir() + u"/nao_existe.fdb"_s;
    TBaseDadosPadrao::BD()->SetConexaoPadrao(perdida);
    int tentativas = 0;
    Ambiente(
        kAgora, [&tentativas](int pMs) { return pMs != Notificacao::kCicloAposErroMs || ++tentativas < 3; });
    ASSERT_TRUE(Terminou(TTrd_Trabalhador::Iniciar<Notificacao>()));
    EXPECT_EQ(Esperas(), QList<int>(3, Notificacao::kCicloAposErroMs));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Relatos().size() == 3; }, kEspera));
    EXPECT_EQ(Relatos().first().Classe, u"TTrd_NotificacaoCliente"_s);
}

TEST_F(Trabalhadores, OnTheHostedBaseOnlyTheLogSenderStarts)
{
    TInstallSettings::Set(u"BASE_HOSPEDADA_DOMINIO"_s, u"hospedado.teste"_s);
    TConexao hospedada = FConexao;
    hospedada.IP = u"db7.hospedado.teste/3050"_s;
    TBaseDadosPadrao::BD()->SetConexaoPadrao(hospedada);
    Ambiente(kAgora, [](int) { return false; });
    std::unique_ptr<T_SysControlled> ganchos[] = {
        std::unique_ptr<T_SysControlled>(new T_SysControlledInicializationAgendaPendente()),
        std::unique_ptr<T_SysControlled>(new T_SysControlledInicializationEnviarRetiradaMatera()),
        std::unique_ptr<T_SysControlled>(new T_SysControlledInicializationNotificacao()),
        std::unique_ptr<T_SysControlled>(new T_SysControlledInicializationFeriados()),
        std::unique_ptr<T_SysControlled>(new T_SysControlledInicializationNorviaLog()),
    };
    for (const auto &gancho : ganchos)
        gancho->Execute();
    for (const QString &classe : { u"TTrd_AgendaPendente"_s, u"TTrd_EnviarRetiradaMatera"_s,
             u"TTrd_NotificacaoCliente"_s, u"TTrd_ImportarFeriados"_s })
        EXPECT_EQ(TTrd_Trabalhador::Iniciados(classe), 0) << classe.toStdString();
    EXPECT_EQ(TTrd_Trabalhador::Iniciados(u"TTrd_LogsNorvia"_s), 1);

    TBaseDadosPadrao::BD()->SetConexaoPadrao(FConexao);
    for (const auto &gancho : ganchos)
        gancho->Execute();
    for (const QString &classe : { u"TTrd_AgendaPendente"_s, u"TTrd_EnviarRetiradaMatera"_s,
             u"TTrd_NotificacaoCliente"_s, u"TTrd_ImportarFeriados"_s })
        EXPECT_EQ(TTrd_Trabalhador::Iniciados(classe), 1) << classe.toStdString();
}

TEST_F(Trabalhadores, AtProgramEndEveryWorkerIsAskedToStopAndJoined)
{
    // Real waits: only the request to stop ends them.
    TTrd_Trabalhador::InstalarAmbiente({ [] { return kAgora; }, {} });
    TTrd_Trabalhador::Iniciar<TTrd_AgendaPendente>();
    TTrd_Trabalhador::Iniciar<TTrd_LogsNorvia>();
    TTrd_Trabalhador::Iniciar<TTrd_EnviarRetiradaMatera>();
    EXPECT_EQ(TTrd_Trabalhador::EmExecucao(), 3);
    TTrd_Trabalhador::PararTodos();
    EXPECT_EQ(TTrd_Trabalhador::EmExecucao(), 0);
    EXPECT_EQ(Contar(u"select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0"_s), 2)
        << "the default connection and the observer";
}

} // namespace
