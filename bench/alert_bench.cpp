// alert_bench: the two speeds of the alert service that users feel, on a fresh embedded
// database made from schema/:
//   raise   one alert to 1,000 registrations (every one subscribed to the type), from the call
//           of AddEvento on its own transaction to its commit; the first run inserts the 1,000
//           copies, the later ones replace them (the identical alert raised again);
//   deliver 500 alerts raised for this process's registration in one transaction of another
//           connection, from that commit until the service on the main thread has listed all
//           500 (event, delivery thread read, one main-thread call and one update per row);
//   burst   200 alerts of one commit listed, each with its popup and its entry in the central,
//           and the longest time the main thread went without handling its events meanwhile
//           (the gap between two ticks of a 1 ms timer).
// alert_bench [--runs N]: every measure N times (default 5), the median and the slowest shown.

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComum.h"
#include "core/TTipoComumInitialization.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbClient.h"
#include "data/fb/TFbTransaction.h"
#include "services/TOtr_GlobalAlert.h"
#include "services/TTrd_Alert.h"
#include "services/TfOtr_AlertPopup.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using TBancoBench::Parametros;
using TBancoBench::TMedida;

constexpr int kRegistros = 1000;
constexpr int kAlertasEntregues = 500;
constexpr int kRajada = 200;
const QList<TTipoModuloSistema> kCaldrix { TTipoModuloSistema::TpMdlSistTipo_Caldrix };

void Executar(TFbAttachment &pAnexo, const QString &pSql)
{
    TFbTransaction transacao(pAnexo);
    transacao.Start();
    pAnexo.ExecuteImmediate(transacao, pSql);
    transacao.Commit();
}

// 1,000 registrations of other machines, each with its 53 open topics.
void SemearRegistros(const QString &pPath)
{
    std::unique_ptr<TFbAttachment> anexo = TFbAttachment::Connect(Parametros(pPath));
    Executar(*anexo,
        QStringLiteral(
            "execute block as declare r integer = 1; declare t integer; begin "
            "while (r <= %1) do begin "
            "insert into ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, SISTEMA, STATUS) "
            "values (:r, 'BENCH-' || :r, 1000 + :r, 2001, 0); t = 0; "
            "while (t < 53) do begin insert into ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, TIPO, "
            "SILENCIADO, STATUS) values (gen_id(GEN_ALRT_REGISTRO_TOPICO, 1), :r, :t, 'N', 0); "
            "t = t + 1; end r = r + 1; end end")
            .arg(kRegistros));
    Executar(*anexo, QStringLiteral("set generator GEN_ALRT_REGISTRO to %1").arg(kRegistros));
    anexo->Detach();
}

TMedida Levantar(int pRodadas)
{
    TMedida medida;
    for (int i = 0; i < pRodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        TOtr_GlobalAlert::AddEvento(TAlrTp_Interacao, {}, QStringLiteral("Nova Interação - Norvia"),
            QStringLiteral("Uma nova interação foi executada em um chamado técnico!"),
            QStringLiteral("{\"id\":15}"), kCaldrix);
        medida.Ms.push_back(relogio.nsecsElapsed() / 1e6);
    }
    return medida;
}

// Returns false when not all alerts were listed within a minute. pParada: the longest gap
// between two ticks of a 1 ms timer of the main thread while the alerts came in.
bool Entregar(
    TAbsDataBase &pOutra, int pRegistro, int pRodada, int pQuantos, double &pMs, double *pParada = nullptr)
{
    TOtr_GlobalAlert &servico = TOtr_GlobalAlert::getInstance();
    std::unique_ptr<TAbsTransaction> transacao(pOutra.GetNewAbsTransaction());
    transacao->StartTransaction();
    for (int i = 0; i < pQuantos; ++i)
        TOtr_GlobalAlert::AddEvento(TAlrTp_NovaTarefa, {}, QStringLiteral("Nova Tarefa Disponivel"),
            QStringLiteral("Tarefa %1 da rodada %2").arg(i).arg(pRodada),
            QStringLiteral("{\"id\":%1}").arg(i), kCaldrix, 0, transacao.get(), pRegistro);
    QElapsedTimer tique;
    double parada = 0;
    QTimer batida;
    batida.setInterval(1);
    QObject::connect(&batida, &QTimer::timeout, [&] {
        parada = std::max(parada, tique.nsecsElapsed() / 1e6);
        tique.restart();
    });
    transacao->Commit();
    QElapsedTimer relogio;
    relogio.start();
    tique.start();
    batida.start();
    const QDeadlineTimer limite(60000);
    while (servico.AlertList().size() < pQuantos && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    pMs = relogio.nsecsElapsed() / 1e6;
    batida.stop();
    if (pParada)
        *pParada = parada;
    int popups = 0;
    for (const TAlert &alerta : servico.AlertList())
        popups += alerta.FPopup ? 1 : 0;
    const bool todos = servico.AlertList().size() >= pQuantos && popups == servico.AlertList().size();
    servico.ClearAll();
    servico.TimerDeleteTimer();
    return todos;
}

void Linha(const char *pNome, const TMedida &pMedida, double pAlvoMs)
{
    std::printf("%-48s %9.1f %9.1f %9.0f   %s\n", pNome, pMedida.Mediana(), pMedida.Maior(), pAlvoMs,
        pMedida.Maior() < pAlvoMs ? "ok" : "SLOWER THAN THE TARGET");
}

} // namespace

int main(int argc, char **argv)
{
    int rodadas = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            rodadas = std::max(1, std::atoi(argv[i + 1]));
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-alert-bench-XXXXXX"));
    QDir(pasta.path()).mkpath(QStringLiteral("lock"));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(pasta.filePath(QStringLiteral("lock"))));
    qputenv("FIREBIRD_TMP", QFile::encodeName(pasta.path()));
    qputenv("CALDRIX_ROOT", QFile::encodeName(pasta.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QString path = pasta.filePath(QStringLiteral("alertas.fdb"));
    {
        TBancoBench::CriarComEsquema(path)->Detach();
    }
    SemearRegistros(path);

    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TTipoComumInitialization::INICIALIZAR();
    TPN_Interface::INICIALIZAR();
    TSysCfgGlobals::INICIALIZAR();
    TTrd_Alert::INICIALIZAR();
    TOtr_GlobalAlert::INICIALIZAR();
    TBaseDadosPadrao::BD()->Conectar(
        0, QString(), path, QStringLiteral("SYSDBA"), QString(), QString(), QStringLiteral("N"));
    GSysCfg().Usuario(1).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;
    CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;

    std::printf("%-48s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    const TMedida primeiro = Levantar(1);
    Linha("raise to 1,000 registrations, first (inserts)", primeiro, 1000);
    Linha("raise to 1,000 registrations, again (replaces)", Levantar(rodadas), 1000);

    TOtr_GlobalAlert::getInstance().Inicializa();
    const int registro = TOtr_GlobalAlert::getInstance().RegistroId();
    TAbsDataBase outra(nullptr);
    outra.Conectar(0, QString(), path, QStringLiteral("SYSDBA"), QString(), QString(), QStringLiteral("N"));
    TMedida entrega;
    bool todos = true;
    for (int i = 0; i < rodadas; ++i) {
        double ms = 0;
        todos = Entregar(outra, registro, i, kAlertasEntregues, ms) && todos;
        entrega.Ms.push_back(ms);
    }
    Linha("500 alerts of one commit, all listed", entrega, 2000);
    TMedida rajada;
    TMedida paradas;
    for (int i = 0; i < rodadas; ++i) {
        double ms = 0;
        double parada = 0;
        todos = Entregar(outra, registro, rodadas + i, kRajada, ms, &parada) && todos;
        rajada.Ms.push_back(ms);
        paradas.Ms.push_back(parada);
    }
    Linha("200 alerts of one commit, listed with popups", rajada, 1000);
    Linha("longest main-thread stall meanwhile", paradas, 50);
    if (!todos)
        std::printf("some alerts were not listed within a minute\n");

    outra.Desconectar(true);
    TOtr_GlobalAlert::Finalizar();
    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return todos ? 0 : 1;
}
