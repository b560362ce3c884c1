// Times the dashboard loader on a fresh embedded database: a page of 13 version cards whose
// cache rows are fresh (Reload until every card is drawn), and the three version cards computing
// their figures over N tasks and requests (a forced Reload of the three). Prints the median and
// the slowest run of each beside its target.

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Sistema.h"
#include "core/TTipoComumInitialization.h"
#include "dashboards/fmx/TFrm_DashVersaoFMX.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbTransaction.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using TBancoBench::Executar;

constexpr double kAlvoPaginaMs = 150.0;
constexpr double kAlvoCalculoMs = 1000.0;

// Two versions: the first released 60 days ago, the second in development for 30 days; half
// of the tasks, each with its request, link and test run, delivered in each development window,
// one test in eight failed. The programmer (user 1) and the team (1) own them all.
void Semear(TFbAttachment &pAnexo, int pTarefas, bool pIndices)
{
    Executar(pAnexo, QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'PROGRAMADOR', 0, 0)"));
    Executar(pAnexo, QStringLiteral("insert into PROG_EQUIPE (ID, DESCRICAO) values (1, 'ALFA')"));
    Executar(pAnexo, QStringLiteral("insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, 1)"));
    Executar(pAnexo, QStringLiteral("insert into VERSAO (ID, DESCRICAO, STATUS) values (1, '3.05.01', 2)"));
    Executar(pAnexo, QStringLiteral("insert into VERSAO (ID, DESCRICAO, STATUS) values (2, '3.05.02', 0)"));
    Executar(pAnexo, QStringLiteral(
        "insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) select 1, 1, 0, DATEADD(-90 DAY TO CURRENT_TIMESTAMP) "
        "from RDB$DATABASE union all select 2, 1, 1, DATEADD(-65 DAY TO CURRENT_TIMESTAMP) from RDB$DATABASE "
        "union all select 3, 1, 2, DATEADD(-60 DAY TO CURRENT_TIMESTAMP) from RDB$DATABASE "
        "union all select 4, 2, 0, DATEADD(-30 DAY TO CURRENT_TIMESTAMP) from RDB$DATABASE"));
    Executar(pAnexo, QStringLiteral(
        "execute block as declare i integer = 1; declare dias integer; begin "
        "while (i <= %1) do begin "
        "dias = iif(mod(i, 2) = 0, 80 - mod(i, 20), 25 - mod(i, 20)); "
        "insert into TAREFA (ID, ASSUNTO, DIFICULDADE_ESTIMADA, FK_EQUIPE) values (:i, 'TAREFA', mod(:i, 8) + 1, 1); "
        "insert into REQUISICAO (ID, DATA_FIM, FK_PROGRAMADOR, FK_VERSAO) values "
        "(:i, DATEADD(-:dias DAY TO CURRENT_TIMESTAMP), 1, iif(mod(:i, 2) = 0, 1, 2)); "
        "insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_REQUISICAO) values (:i, :i, :i); "
        "insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, STATUS, DATA_FIM, ERRO_TIPO) values "
        "(:i, :i, iif(mod(:i, 8) = 0, 2, 1), DATEADD(-:dias DAY TO CURRENT_TIMESTAMP), 1); "
        "i = i + 1; end end")
                         .arg(pTarefas));
    // The schema's indexes on the keys and dates the cards join and filter by: their
    // statistics brought up to date, as a database in use has them, or dropped.
    for (const char *indice : { "IDX_REQUISICAO_DATA_FIM", "IDX_REQUISICAO_TESTE_DATA_FIM", "IDX_REQUISICAO_TESTE_REQ",
             "IDX_TAREFA_REQUISICAO_TAREFA", "IDX_TAREFA_REQUISICAO_REQ", "IDX_VERSAO_LOG_VERSAO" })
        Executar(pAnexo,
            (pIndices ? QStringLiteral("set statistics index ") : QStringLiteral("drop index "))
                + QString::fromLatin1(indice));
}

// Milliseconds from Reload to the last card drawn.
std::vector<double> Medir(int pRodadas, TOtr_DashboardItemControllerFMX &pControlador, QWidget &pPagina, bool pForce)
{
    std::vector<double> tempos;
    for (int i = 0; i < pRodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        pControlador.Reload(pForce, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal, QStringLiteral("2"), 0);
        while (pControlador.ThreadsAtivas() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        pPagina.repaint();
        tempos.push_back(double(relogio.nsecsElapsed()) / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos;
}

bool Relatar(const char *pNome, const std::vector<double> &pTempos, double pAlvo)
{
    const double mediana = pTempos[pTempos.size() / 2];
    std::printf("%-34s median %8.1f ms   slowest %8.1f ms   target %.0f ms   %s\n", pNome, mediana, pTempos.back(),
        pAlvo, mediana < pAlvo ? "ok" : "OVER");
    return mediana < pAlvo;
}

bool Erros(const std::vector<TFrm_ItemDashboardFMX *> &pCards)
{
    bool algum = false;
    for (const TFrm_ItemDashboardFMX *card : pCards)
        if (!card->Erro().isEmpty()) {
            std::fprintf(stderr, "card error: %s\n", qPrintable(card->Erro()));
            algum = true;
        }
    return algum;
}

} // namespace

// caldrix_bench_dashboard [--no-indexes] [tasks] [runs]: 100,000 tasks and requests and 7 runs
// by default; --no-indexes drops the schema's indexes of the tables the cards read.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList argumentos = app.arguments().mid(1);
    const bool indices = !argumentos.removeAll(QStringLiteral("--no-indexes"));
    const int tarefas = argumentos.size() > 0 ? argumentos[0].toInt() : 100000;
    const int rodadas = argumentos.size() > 1 ? argumentos[1].toInt() : 7;
    QTemporaryDir pasta;
    qputenv("CALDRIX_ROOT", pasta.path().toUtf8());
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TTipoComumInitialization::INICIALIZAR();
    TPN_Sistema::SetFormatSettingPtBR();

    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("dashboard.fdb"));
    {
        std::unique_ptr<TFbAttachment> anexo = TBancoBench::CriarComEsquema(caminho);
        Semear(*anexo, tarefas, indices);
        anexo->Detach();
    }
    if (!TBaseDadosPadrao::BD()->Conectar(0, QString(), caminho, QStringLiteral("SYSDBA"), QString(),
            QStringLiteral("WIN1252"), QStringLiteral("N"))) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(caminho));
        return 1;
    }
    TSysCfgGlobals::INICIALIZAR();
    GSysCfgLoader().Load(GSysCfg());
    TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    usuario.ID = usuario.OldID = 1;

    std::printf("%d tasks and requests, %d runs%s\n", tarefas, rodadas, indices ? "" : ", no indexes");

    // The three version cards, computed anew in every run.
    QWidget calculo;
    auto *linha = new QHBoxLayout(&calculo);
    TOtr_DashboardItemControllerFMX controladorCalculo;
    std::vector<TFrm_ItemDashboardFMX *> tres { new TFrm_DashPontosVersaoFMX(&calculo),
        new TFrm_DashFalhasVersaoFMX(&calculo), new TFrm_DashInfoVersoesFMX(&calculo) };
    for (TFrm_ItemDashboardFMX *card : tres) {
        linha->addWidget(card);
        controladorCalculo.Add(card);
    }
    calculo.resize(1400, 400);
    calculo.show();
    const bool calculou
        = Relatar("3 version cards, computed", Medir(rodadas, controladorCalculo, calculo, true), kAlvoCalculoMs);

    // A page of 13 cards whose rows are fresh: filled once, then timed.
    QWidget pagina;
    auto *grade = new QGridLayout(&pagina);
    TOtr_DashboardItemControllerFMX controladorPagina;
    std::vector<TFrm_ItemDashboardFMX *> treze;
    for (int i = 0; i < 13; ++i) {
        TFrm_ItemDashboardFMX *card = nullptr;
        switch (i % 5) {
        case 0:
        case 1: {
            auto *pontos = new TFrm_DashPontosVersaoFMX(&pagina);
            pontos->SetFiltrarUsuario(i % 5 == 1);
            card = pontos;
            break;
        }
        case 2:
        case 3: {
            auto *falhas = new TFrm_DashFalhasVersaoFMX(&pagina);
            falhas->SetFiltrarUsuario(i % 5 == 3);
            card = falhas;
            break;
        }
        default:
            card = new TFrm_DashInfoVersoesFMX(&pagina);
        }
        grade->addWidget(card, i / 5, i % 5);
        controladorPagina.Add(card);
        treze.push_back(card);
    }
    pagina.resize(1920, 1000);
    pagina.show();
    Medir(1, controladorPagina, pagina, true);
    const bool pagina13 = Relatar("13 cards, fresh cache rows", Medir(rodadas, controladorPagina, pagina, false),
        kAlvoPaginaMs);
    const bool falhou = Erros(tres) || Erros(treze);
    TBaseDadosPadrao::BD()->Desconectar(true);
    return calculou && pagina13 && !falhou ? 0 : 2;
}
