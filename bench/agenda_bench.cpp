// agenda_bench: one cycle of the agenda reminder worker over 100,000 appointments of a fresh
// embedded database made from schema/: 70,000 done, 29,900 scheduled for later days of many
// employees, 50 already ended days ago (cancelled by the first cycle) and 50 of the logged-in
// user's employee due now, ten of them billing appointments with an open instalment. Timed from
// the worker's start until it asks for its 20-minute pause: the two statements, the 50 alerts
// raised on the main thread and the commits. Target: under 1 s.
// agenda_bench [--runs N]: N cycles (default 5), the median and the slowest shown.

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumInitialization.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbClient.h"
#include "services/TOtr_GlobalAlert.h"
#include "services/TTrd_AgendaPendente.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <atomic>

namespace {

using TBancoBench::TMedida;

constexpr int kFuncionario = 500;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 100000) do begin "
            "insert into AGENDA (ID, STATE, START_AGE, FINISH, FK_FUNCIONARIO, CAPTION, OBSERVACAO, "
            "DATA_HORA) values (:i, "
            "iif(:i <= 70000, 1, 0), "
            "iif(:i <= 99900, dateadd(mod(:i, 300) + 1 day to current_timestamp), "
            "iif(:i <= 99950, dateadd(-10 day to current_timestamp), current_timestamp)), "
            "iif(:i <= 99900, dateadd(mod(:i, 300) + 1 day to current_timestamp), "
            "iif(:i <= 99950, dateadd(-9 day to current_timestamp), "
            "dateadd(1 hour to current_timestamp))), "
            "iif(:i > 99950, %1, 1000 + mod(:i, 200)), 'Agendamento ' || :i, "
            "'Observação do agendamento ' || :i, dateadd(-:i second to current_timestamp)); "
            "i = i + 1; end "
            "i = 99951; while (i <= 99960) do begin "
            "insert into CONTA_PARCELA (ID, STATUS) values (:i, 1); "
            "insert into CADASTRO_AGENDA_CONTA (ID, FK_AGENDA, FK_CONTA_PARCELA) values (:i, :i, :i); "
            "i = i + 1; end end")
            .arg(kFuncionario));
    TBancoBench::Executar(pPath,
        QStringLiteral("update or insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (1, 'ADMIN', %1)")
            .arg(kFuncionario));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare t integer = 0; begin "
            "insert into ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, STATUS) "
            "values (1, 'BENCH', 1, 2001, 0); "
            "while (t < 53) do begin insert into ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, TIPO, "
            "SILENCIADO, STATUS) values (gen_id(GEN_ALRT_REGISTRO_TOPICO, 1), 1, :t, 'N', 0); "
            "t = t + 1; end end"));
    TBancoBench::Executar(pPath, QStringLiteral("set statistics index IX_AGENDA_STATE_START"));
}

// From the start until the worker asks for its pause; false when it took over a minute.
bool Ciclo(double &pMs)
{
    std::atomic<bool> pausa = false;
    QElapsedTimer relogio;
    std::atomic<qint64> ns = 0;
    TTrd_Trabalhador::InstalarAmbiente({ {}, [&](const QString &, int) {
                                            ns = relogio.nsecsElapsed();
                                            pausa = true;
                                            return false;
                                        } });
    relogio.start();
    TTrd_Trabalhador::Iniciar<TTrd_AgendaPendente>();
    const QDeadlineTimer limite(60000);
    while (!pausa && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    TTrd_Trabalhador::PararTodos();
    pMs = ns / 1e6;
    return pausa;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-agenda-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);

    const QString path = pasta.filePath(QStringLiteral("agenda.fdb"));
    TBancoBench::CriarComEsquema(path)->Detach();
    QElapsedTimer semeadura;
    semeadura.start();
    Semear(path);
    std::printf("100,000 appointments seeded in %.1f s\n", semeadura.elapsed() / 1000.0);

    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TTipoComumInitialization::INICIALIZAR();
    TPN_Interface::INICIALIZAR();
    TSysCfgGlobals::INICIALIZAR();
    TOtr_GlobalAlert::INICIALIZAR();
    TBaseDadosPadrao::BD()->Conectar(
        0, QString(), path, QStringLiteral("SYSDBA"), QString(), QString(), QStringLiteral("N"));
    GSysCfg().Usuario(1).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;

    TMedida primeiro;
    TMedida seguintes;
    bool todos = true;
    for (int i = 0; i <= rodadas; ++i) {
        double ms = 0;
        todos = Ciclo(ms) && todos;
        (i == 0 ? primeiro : seguintes).Ms.push_back(ms);
    }
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("first cycle (cancels 50, alerts 50)", primeiro, 1000);
    TBancoBench::ImprimirLinha("later cycles (alerts 50)", seguintes, 1000);
    if (!todos)
        std::printf("a cycle did not reach its pause within a minute\n");

    TOtr_GlobalAlert::Finalizar();
    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return todos ? 0 : 1;
}
