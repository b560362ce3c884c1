// The agenda reminder worker on a real database with a fixed clock: one cycle cancels the
// stale and the settled billing appointments and raises one alert per due appointment of the
// user's employee or of nobody; its start-up hook and the demonstration's first login.

#include "TTrabalhadorTeste.h"

#include "core/T_SysController.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "services/TTrd_AgendaPendente.h"

#include <QDir>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::TTrabalhadorTeste;

namespace {

constexpr int kFuncionario = 500;
const QDateTime kDia5 { QDate(2026, 9, 5), QTime(10, 0) };

class AgendaPendente : public TTrabalhadorTeste {
protected:
    void SetUp() override
    {
        TTrabalhadorTeste::SetUp();
        Executar(
            u"update or insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (1, 'ADMIN', %1)"_s.arg(
                kFuncionario));
        Executar(u"update or insert into SYS_USUARIO (ID, NOME) values (3, 'OUTRO')"_s);
    }

    void Agendar(int pId, const QString &pFuncionario, const QString &pInicio, const QString &pFim,
        int pEstado = 0, const QString &pCaption = QString(), const QString &pObservacao = QString())
    {
        Executar(
            u"insert into AGENDA (ID, STATE, START_AGE, FINISH, FK_FUNCIONARIO, CAPTION, OBSERVACAO, "
            u"DATA_HORA) "
            "values (%1, %2, '%3', '%4', %5, '%6', '%7', dateadd(%1 minute to timestamp '2026-09-01 00:00'))"_s
                .arg(pId)
                .arg(pEstado)
                .arg(pInicio, pFim, pFuncionario, pCaption.isEmpty() ? u"Agenda %1"_s.arg(pId) : pCaption,
                    pObservacao.isEmpty() ? u"Obs %1"_s.arg(pId) : pObservacao));
    }
    // A billing appointment: one instalment per status given.
    void Cobrar(int pAgenda, const QList<int> &pStatus)
    {
        for (int status : pStatus) {
            const int parcela = ++FParcela;
            Executar(u"insert into CONTA_PARCELA (ID, STATUS) values (%1, %2)"_s.arg(parcela).arg(status));
            Executar(
                u"insert into CADASTRO_AGENDA_CONTA (ID, FK_AGENDA, FK_CONTA_PARCELA) values (%1, %2, %1)"_s
                    .arg(parcela)
                    .arg(pAgenda));
        }
    }
    int Estado(int pAgenda) { return Contar(u"select STATE from AGENDA where ID = %1"_s.arg(pAgenda)); }
    // The appointments alerted, per registration: "registration:id".
    QStringList Alertados()
    {
        return Valor(u"select coalesce(list(L, '|'), '') from (select FK_ALRT_REGISTRO || ':' || METADATA L "
                     "from ALERTA where TIPO = 48 order by FK_ALRT_REGISTRO, METADATA)"_s)
            .AsString()
            .split(u'|', Qt::SkipEmptyParts);
    }
    int Inseridos() { return Contar(u"select gen_id(GEN_ALERTA, 0) from RDB$DATABASE"_s); }

    TTrd_AgendaPendente *UmCiclo(const QDateTime &pAgora)
    {
        Ambiente(pAgora, AteEspera(TTrd_AgendaPendente::kCicloMs));
        auto *trabalhador = TTrd_Trabalhador::Iniciar<TTrd_AgendaPendente>();
        EXPECT_TRUE(Terminou(trabalhador));
        return trabalhador;
    }

    int FParcela = 900;
};

TEST_F(AgendaPendente, OneCycleRaisesOneAlertPerDueAppointmentAndClosesTheStaleAndSettledOnes)
{
    const int meu = Registrar(kUsuario, u"M1"_s);
    const int outro = Registrar(3, u"M3"_s);
    Agendar(
        1, u"500"_s, u"2026-09-05 10:14"_s, u"2026-09-05 11:00"_s, 0, QString(90, u'C'), QString(100, u'o'));
    Agendar(2, u"500"_s, u"2026-09-05 10:16"_s, u"2026-09-05 11:00"_s);
    Agendar(3, u"600"_s, u"2026-09-05 09:00"_s, u"2026-09-05 09:30"_s);
    Agendar(4, u"null"_s, u"2026-09-04 09:00"_s, u"2026-09-04 10:00"_s);
    Agendar(5, u"500"_s, u"2026-09-01 09:00"_s, u"2026-09-01 10:00"_s);
    Agendar(6, u"500"_s, u"2026-09-05 09:30"_s, u"2026-09-05 09:45"_s);
    Cobrar(6, { 2, 3 });
    Agendar(7, u"500"_s, u"2026-09-05 09:40"_s, u"2026-09-05 09:50"_s);
    Cobrar(7, { 2, 1 });
    Agendar(8, u"500"_s, u"2026-09-05 09:00"_s, u"2026-09-05 09:30"_s, 1);
    const int antes = Inseridos();

    const TTrd_AgendaPendente *trabalhador = UmCiclo(kDia5);

    EXPECT_EQ(trabalhador->Usuario(), kUsuario);
    EXPECT_EQ(trabalhador->Funcionario(), kFuncionario);
    // The appointment without employee reaches every registration; the employee's only the user's.
    EXPECT_EQ(Alertados(),
        QStringList({ u"%1:{\"id\":\"1\"}"_s.arg(meu), u"%1:{\"id\":\"4\"}"_s.arg(meu),
            u"%1:{\"id\":\"7\"}"_s.arg(meu), u"%1:{\"id\":\"4\"}"_s.arg(outro) }));
    EXPECT_EQ(Inseridos() - antes, 4) << "each alert raised once";
    EXPECT_EQ(Valor(u"select ASSUNTO from ALERTA where METADATA = '{\"id\":\"1\"}'"_s).AsString(),
        QString(50, u'C'));
    EXPECT_EQ(Valor(u"select MENSAGEM from ALERTA where METADATA = '{\"id\":\"1\"}'"_s).AsString(),
        QString(80, u'o'));
    EXPECT_EQ(Estado(5), 2) << "ended on the 1st, cancelled on the 5th";
    EXPECT_EQ(Estado(6), 2) << "every instalment settled";
    EXPECT_EQ(Estado(7), 0);
    EXPECT_EQ(Estado(4), 0);
    EXPECT_EQ(Esperas(), QList<int>({ TTrd_AgendaPendente::kCicloMs }));
    EXPECT_TRUE(Relatos().isEmpty());
}

TEST_F(AgendaPendente, AStaleAppointmentIsCancelledOnTheFifthDayOnly)
{
    struct TCaso {
        QDateTime Agora;
        int Estado;
    };
    const TCaso casos[] = { { QDateTime(QDate(2026, 9, 4), QTime(23, 59)), 0 },
        { QDateTime(QDate(2026, 9, 5), QTime(0, 1)), 2 } };
    for (const TCaso &caso : casos) {
        Executar(u"delete from AGENDA"_s);
        Agendar(5, u"500"_s, u"2026-09-01 09:00"_s, u"2026-09-01 23:00"_s);
        UmCiclo(caso.Agora);
        EXPECT_EQ(Estado(5), caso.Estado) << caso.Agora.toString().toStdString();
        TTrd_Trabalhador::PararTodos();
    }
}

TEST_F(AgendaPendente, AUserWithoutEmployeeWatchesOnlyTheAppointmentsOfNobody)
{
    Registrar(3, u"M3"_s);
    TDadosGerais::getInstance().UsuarioAtual().ID = 3;
    Agendar(1, u"500"_s, u"2026-09-05 09:00"_s, u"2026-09-05 11:00"_s);
    Agendar(2, u"null"_s, u"2026-09-05 09:00"_s, u"2026-09-05 11:00"_s);
    const TTrd_AgendaPendente *trabalhador = UmCiclo(kDia5);
    TDadosGerais::getInstance().UsuarioAtual().ID = kUsuario;
    EXPECT_EQ(trabalhador->Funcionario(), 0);
    EXPECT_EQ(Alertados().size(), 1);
    EXPECT_TRUE(Alertados().value(0).endsWith(u"{\"id\":\"2\"}"_s));
}

TEST_F(AgendaPendente, AFailedCycleIsReportedAndTheNextOneStillRuns)
{
    Executar(u"alter table AGENDA alter column STATE to STATE_RENOMEADO"_s);
    Ambiente(kDia5, [](int) { return true; });
    TTrd_Trabalhador::Iniciar<TTrd_AgendaPendente>();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Relatos().size() >= 2; }, kEspera));
    EXPECT_EQ(Relatos().first().Classe, u"TTrd_AgendaPendente"_s);
    EXPECT_GE(Esperas().size(), 1);
    EXPECT_EQ(Esperas().first(), TTrd_AgendaPendente::kCicloMs);
}

TEST_F(AgendaPendente, TheHookStartsNoWorkerOnTheHostedBaseOrForACustomerWithoutReminders)
{
    auto *gancho = T_SysControlled::Create<T_SysControlledInicializationAgendaPendente>();
    EXPECT_EQ(gancho->Event, T_SysControlledEvents::SysCntrlldEv_LoginAfter);
    EXPECT_EQ(gancho->Priority, T_SysControlledPriority::SysCntrlldPrrt_Low);
    Ambiente(kDia5, AteEspera(TTrd_AgendaPendente::kCicloMs));

    GSysCfg().Geral.CIEmpresaID = 173;
    gancho->Execute();
    EXPECT_EQ(TTrd_Trabalhador::Iniciados(u"TTrd_AgendaPendente"_s), 0);
    TInstallSettings::Set(u"AGENDA_CLIENTES_SEM_LEMBRETE"_s, u"5"_s);
    gancho->Execute();
    EXPECT_EQ(TTrd_Trabalhador::Iniciados(u"TTrd_AgendaPendente"_s), 1) << "the list is a setting";
    GSysCfg().Geral.CIEmpresaID = 5;
    gancho->Execute();
    EXPECT_EQ(TTrd_Trabalhador::Iniciados(u"TTrd_AgendaPendente"_s), 1);
    GSysCfg().Geral.CIEmpresaID = 0;
    T_SysController::GetInstance().Remove(gancho);
}

// As a new user meets it: the demonstration database, its administrator logged in and the
// alert service started, then the login's hooks.
TEST_F(AgendaPendente, TheDemonstrationsDueAppointmentIsListedAfterTheFirstLogin)
{
    Executar(u"delete from SYS_USUARIO"_s);
    Executar(u"set generator GEN_SYS_USUARIO to 10"_s);
    auto anexo = TestSupport::TestDatabase::Connect(FPath);
    TDbSchema::ApplyFolder(*anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(u"demo"_s));
    anexo.reset();
    const int admin = Contar(u"select ID from SYS_USUARIO where NOME = 'ADMIN'"_s);
    TDadosGerais::getInstance().UsuarioAtual().ID = admin;
    GSysCfg().Usuario(admin).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
    QLabel numero;
    QWidget fundo;
    Servico().SetDisplay(&numero, &fundo);
    Servico().Inicializa();
    TTrd_Trabalhador::InstalarAmbiente(
        { {}, [](const QString &, int pMs) { return pMs != TTrd_AgendaPendente::kCicloMs; } });
    auto *gancho = T_SysControlled::Create<T_SysControlledInicializationAgendaPendente>();
    T_SysController::GetInstance().EventStart(T_SysControlledEvents::SysCntrlldEv_LoginAfter);
    T_SysController::GetInstance().Remove(gancho);

    auto listado = [this](const QString &pAssunto) {
        for (const TAlert &alerta : Servico().AlertList())
            if (alerta.FTipo == TAlrTp_Agenda && alerta.FTitulo == pAssunto)
                return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return listado(u"Ligar para a Serra Verde"_s); }, kEspera));
    EXPECT_TRUE(QTest::qWaitFor([&] { return listado(u"Visita técnica atrasada"_s); }, kEspera));
    EXPECT_EQ(AlertTipoInfo()[TAlrTp_Agenda].Caption, u"Agendamentos Pendentes"_s);
    EXPECT_FALSE(listado(u"Cobrar mensalidade de agosto"_s));
    // The worker marks them as it goes through the list, not before the first is shown.
    for (const char *assunto : { "Cobrar mensalidade de agosto", "Reunião esquecida" }) {
        const QString estado = u"select STATE from AGENDA where CAPTION = '%1'"_s.arg(QString::fromUtf8(assunto));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Contar(estado) == 2; }, kEspera)) << assunto;
    }
    TDadosGerais::getInstance().UsuarioAtual().ID = kUsuario;
}

} // namespace

namespace {

// A weekly series that began a month ago: only its occurrence whose reminder moment falls in
// this cycle's window is raised (its own 30 minutes, or 15 without a reminder), once, and no
// series is cancelled for its first occurrence's age.
TEST_F(AgendaPendente, ASeriesRaisesTheOccurrenceDueInTheCycleAndIsNotCancelledForAge)
{
    const int meu = Registrar(kUsuario, u"M1"_s);
    Agendar(20, u"500"_s, u"2026-08-01 10:20"_s, u"2026-08-01 10:50"_s, 0, u"Plantão semanal"_s);
    Agendar(21, u"500"_s, u"2026-08-01 11:30"_s, u"2026-08-01 12:00"_s);
    Agendar(22, u"500"_s, u"2026-08-01 10:20"_s, u"2026-08-01 10:50"_s);
    Executar(u"update AGENDA set EVENTTYPE = 1, OPTIONS = 5, REMINDERMINUTESBEFORESTART = 30, "
             "RECURRENCEINFO = 'FREQ=WEEKLY;INTERVAL=1;BYDAY=SA;COUNT=10' where ID = 20"_s);
    Executar(u"update AGENDA set EVENTTYPE = 1, OPTIONS = 1, "
             "RECURRENCEINFO = 'FREQ=WEEKLY;INTERVAL=1;BYDAY=SA;COUNT=10' where ID = 21"_s);
    Executar(u"update AGENDA set EVENTTYPE = 1, OPTIONS = 5, REMINDERMINUTESBEFORESTART = 30, "
             "RECURRENCEINFO = 'FREQ=WEEKLY;INTERVAL=1;BYDAY=SA;COUNT=3' where ID = 22"_s);

    UmCiclo(kDia5);

    EXPECT_EQ(Alertados(), QStringList { u"%1:{\"id\":\"20\"}"_s.arg(meu) });
    EXPECT_EQ(Valor(u"select ASSUNTO from ALERTA where METADATA = '{\"id\":\"20\"}'"_s).AsString(),
        u"Plantão semanal"_s);
    for (int serie : { 20, 21, 22 })
        EXPECT_EQ(Estado(serie), 0) << serie;
    EXPECT_TRUE(Relatos().isEmpty());
}

// Of a weekly series, the occurrence due in the cycle was deleted on its own and the next one moved
// into the cycle: the moved one is reminded as its own appointment, the deleted one not at all.
TEST_F(AgendaPendente, AnOccurrenceDeletedOnItsOwnIsNotRemindedAndAMovedOneIsRemindedAsItself)
{
    const int meu = Registrar(kUsuario, u"M1"_s);
    Agendar(30, u"500"_s, u"2026-08-01 10:20"_s, u"2026-08-01 10:50"_s, 0, u"Plantão semanal"_s);
    Executar(u"update AGENDA set EVENTTYPE = 1, OPTIONS = 5, REMINDERMINUTESBEFORESTART = 30, "
             "RECURRENCEINFO = 'FREQ=WEEKLY;INTERVAL=1;BYDAY=SA;COUNT=10' where ID = 30"_s);
    // 5 September is the sixth occurrence (index 5), 12 September the seventh.
    Agendar(31, u"500"_s, u"2026-09-05 10:00"_s, u"2026-09-05 10:30"_s, 0, u"Plantão semanal"_s);
    Agendar(32, u"500"_s, u"2026-09-05 10:05"_s, u"2026-09-05 10:35"_s, 0, u"Plantão antecipado"_s);
    Executar(u"update AGENDA set PARENTID = 30, RECURRENCEINDEX = 5, EVENTTYPE = 3 where ID = 31"_s);
    Executar(u"update AGENDA set PARENTID = 30, RECURRENCEINDEX = 6, EVENTTYPE = 4 where ID = 32"_s);

    UmCiclo(kDia5);

    EXPECT_EQ(Alertados(), QStringList { u"%1:{\"id\":\"32\"}"_s.arg(meu) });
    std::unique_ptr<TAbsTransaction> leitura(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    leitura->StartTransaction();
    QList<int> indices;
    for (const TTrd_AgendaPendente::TLembrete &lembrete :
        TTrd_AgendaPendente::Lembretes(*leitura, kFuncionario, QDateTime(QDate(2026, 9, 1), QTime(0, 0)),
            QDateTime(QDate(2026, 9, 30), QTime(0, 0))))
        indices << lembrete.Indice;
    leitura->Commit();
    EXPECT_EQ(indices, (QList<int> { 7, 8 })) << "September's two left after the 5th and the 12th";
    EXPECT_TRUE(Relatos().isEmpty());
}

} // namespace
