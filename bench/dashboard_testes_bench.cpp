// Times the dashboard's "Testes" page computed cold: every card the page lists, each created anew
// (so the loader's lists are drawn again) over an empty result cache, loaded by the loader on
// its three threads over 100,000 tasks, 200,000 requests with an analysis each and 400,000 test
// runs. Prints the first run, the median and the slowest beside the target, and the time of each
// card's computation alone on one connection.

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TPN_Sistema.h"
#include "core/TTipoComumInitialization.h"
#include "dashboards/fmx/TDashboardPaginas.h"
#include "dashboards/fmx/TFrm_ItemDashboardFMX.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

#include "TBancoBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using TBancoBench::Executar;

constexpr double kAlvoMs = 3000.0;
constexpr int kTesters = 10;

// Three versions: 1 released 90 days ago, 2 released 45 days ago, 3 in development. The
// programmer is user 1, the testers users 2 to 11 (2 logs in); 100,000 tasks of every type,
// each with two requests, each request with an analysis and two test runs, spread over the last
// pDias days (the house's history; the two newest versions' windows are its last 90 days).
void Semear(TFbAttachment &pAnexo, int pTarefas, int pDias)
{
    Executar(pAnexo,
        QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'PROGRAMADOR', 0, 0)"));
    Executar(
        pAnexo, QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (1, 'TESTES', 5)"));
    Executar(pAnexo, QStringLiteral("insert into SISTEMA (ID, DESCRICAO) values (1, 'ERP')"));
    Executar(
        pAnexo, QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (1, 'CLIENTE', 1)"));
    Executar(pAnexo,
        QStringLiteral(
            "insert into PROG_EQUIPE (ID, DESCRICAO) select 1, 'ALFA' from RDB$DATABASE "
            "union all select 2, 'BETA' from RDB$DATABASE union all select 3, 'GAMA' from RDB$DATABASE"));
    Executar(pAnexo,
        QStringLiteral("execute block as declare i integer = 2; begin while (i <= %1) do begin "
                       "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (:i, 'TESTADOR ' || :i, 1); "
                       "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (:i, :i, 1); "
                       "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (:i, "
                       "'TESTADOR ' || :i, 0, 0, :i); "
                       "i = i + 1; end end")
            .arg(kTesters + 1));
    Executar(pAnexo,
        QStringLiteral("insert into VERSAO (ID, DESCRICAO, STATUS) select 1, '3.05.01', 2 from RDB$DATABASE "
                       "union all select 2, '3.05.02', 2 from RDB$DATABASE union all select 3, '3.05.03', 0 "
                       "from RDB$DATABASE"));
    Executar(pAnexo,
        QStringLiteral("insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) "
                       "select 1, 1, 2, DATEADD(-90 DAY TO CURRENT_TIMESTAMP) from RDB$DATABASE "
                       "union all select 2, 2, 2, DATEADD(-45 DAY TO CURRENT_TIMESTAMP) from RDB$DATABASE "
                       "union all select 3, 3, 0, DATEADD(-44 DAY TO CURRENT_TIMESTAMP) from RDB$DATABASE"));
    Executar(pAnexo,
        QStringLiteral(
            "execute block as declare i integer = 1; declare r integer; declare dias integer; declare tester "
            "integer; "
            "begin while (i <= %1) do begin "
            "insert into TAREFA (ID, ASSUNTO, TIPO, FK_EQUIPE, FK_USUARIO, DATA_SOLICITACAO) values (:i, "
            "'TAREFA', "
            "decode(mod(:i, 7), 0, 0, 1, 1, 2, 2, 3, 3, 4, 6, 5, 8, 0), mod(:i, 3) + 1, mod(:i, %2) + 2, "
            "DATEADD(-mod(:i, %3) DAY TO CURRENT_TIMESTAMP)); "
            "r = 2 * :i - 1; "
            "while (r <= 2 * :i) do begin "
            "dias = mod(r * 7, %3); tester = mod(r, %2) + 2; "
            "insert into REQUISICAO (ID, STATUS, FK_CADASTRO, FK_SISTEMA, FK_VERSAO, FK_PROGRAMADOR, "
            "DATA_FIM) values "
            "(:r, mod(:r, 7) + 1, 1, 1, iif(:dias > 90, 1, iif(:dias > 45, 2, 3)), 1, DATEADD(-:dias DAY TO "
            "CURRENT_TIMESTAMP)); "
            "insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_REQUISICAO) values (:r, :i, :r); "
            "insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, STATUS, "
            "STATUS_TESTE, DATA_HORA) "
            "values (:r, :r, iif(mod(:r, 11) = 0, null, :tester), mod(:r, 3), mod(:r * 3, 7), "
            "DATEADD(-:dias DAY TO CURRENT_TIMESTAMP)); "
            "insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, STATUS, DATA_FIM) values "
            "(2 * :r - 1, :r, :tester, iif(mod(:r, 5) = 0, 3, 2), DATEADD(-:dias - 1 DAY TO "
            "CURRENT_TIMESTAMP)); "
            "insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, STATUS, DATA_FIM) values "
            "(2 * :r, :r, :tester, iif(mod(:r, 4) = 0, 2, 1), DATEADD(-:dias DAY TO CURRENT_TIMESTAMP)); "
            "r = r + 1; end "
            "i = i + 1; end end")
            .arg(pTarefas)
            .arg(kTesters)
            .arg(pDias));
    // The statistics of the schema's indexes brought up to date, as a database in use has them.
    Executar(pAnexo,
        QStringLiteral("execute block as declare indice varchar(63); begin "
                       "for select trim(RDB$INDEX_NAME) from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) "
                       "= 0 into :indice do "
                       "execute statement 'set statistics index ' || indice; end"));
}

double Agora(const QElapsedTimer &pRelogio)
{
    return double(pRelogio.nsecsElapsed()) / 1e6;
}

// One run: the page's cards made anew on pPagina (all on the first list when pUmaLista), the
// cache emptied, Reload until every list ends.
double Rodada(const QString &pCaminho, QWidget &pPagina, std::vector<QString> &pErros, bool pUmaLista = false)
{
    Executar(pCaminho, QStringLiteral("delete from CACHE_DASHBOARD"));
    for (QWidget *antigo : pPagina.findChildren<TFrm_ItemDashboardFMX *>(Qt::FindDirectChildrenOnly))
        delete antigo;
    auto *grade = static_cast<QGridLayout *>(pPagina.layout());
    TOtr_DashboardItemControllerFMX controlador;
    const std::vector<TFrm_ItemDashboardFMX *> cards = TDashboardPaginas::CriarTestes(&pPagina);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        grade->addWidget(cards[i], int(i) / 4, int(i) % 4);
        if (pUmaLista)
            cards[i]->SetThreadGroup(TThreadGroup::ThrdGrp_1);
        controlador.Add(cards[i]);
    }
    QCoreApplication::processEvents();
    QElapsedTimer relogio;
    relogio.start();
    controlador.Reload(false, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal, QStringLiteral("3"), 0);
    while (controlador.ThreadsAtivas() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    pPagina.repaint();
    const double ms = Agora(relogio);
    for (const TFrm_ItemDashboardFMX *card : cards)
        if (!card->Erro().isEmpty())
            pErros.push_back(card->objectName() + QStringLiteral(": ") + card->Erro());
    return ms;
}

// Each card of the page computed alone, forced, on a connection of its own in read mode.
void MedirCards(const QString &pCaminho)
{
    TAbsDataBase base(nullptr);
    base.Conectar(0, QString(), pCaminho, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"),
        QStringLiteral("N"));
    std::unique_ptr<TAbsTransaction> transacao(base.GetNewAbsTransaction());
    transacao->AddReadOnly();
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    QWidget dono;
    for (TFrm_ItemDashboardFMX *card : TDashboardPaginas::CriarTestes(&dono)) {
        QElapsedTimer relogio;
        relogio.start();
        card->onLoading(transacao.get(), consulta.get(), true, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal,
            QStringLiteral("3"), 0);
        std::printf("  %-50s %9.1f ms\n", qPrintable(card->objectName()), Agora(relogio));
    }
    consulta.reset();
    transacao->Release();
    transacao.reset();
    base.Desconectar(true);
}

// The offscreen platform's note on every shown window says nothing here.
QtMessageHandler GAnterior = nullptr;
void Silenciar(QtMsgType pTipo, const QMessageLogContext &pContexto, const QString &pTexto)
{
    if (!pTexto.contains(QStringLiteral("propagateSizeHints")))
        GAnterior(pTipo, pContexto, pTexto);
}

} // namespace

// caldrix_bench_testes [--runs N] [--days N] [--keep FILE] [tasks]: 5 runs over 100,000 tasks spread
// over 1,095 days by default; --keep copies the seeded database to FILE for a look at the plans.
int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    GAnterior = qInstallMessageHandler(Silenciar);
    const int rodadas = TBancoBench::Rodadas(argc, argv, 5);
    QStringList argumentos = app.arguments().mid(1);
    QString copia;
    int dias = 1095;
    for (const QString &opcao :
        { QStringLiteral("--runs"), QStringLiteral("--keep"), QStringLiteral("--days") }) {
        const int i = argumentos.indexOf(opcao);
        if (i < 0 || i + 1 >= argumentos.size())
            continue;
        if (opcao == QStringLiteral("--keep"))
            copia = argumentos[i + 1];
        else if (opcao == QStringLiteral("--days"))
            dias = std::max(91, argumentos[i + 1].toInt());
        argumentos.remove(i, 2);
    }
    const int tarefas = argumentos.isEmpty() ? 100000 : argumentos[0].toInt();
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TTipoComumInitialization::INICIALIZAR();
    TPN_Sistema::SetFormatSettingPtBR();

    const QString caminho = QDir(pasta.path()).filePath(QStringLiteral("testes.fdb"));
    QElapsedTimer semeadura;
    semeadura.start();
    {
        std::unique_ptr<TFbAttachment> anexo = TBancoBench::CriarComEsquema(caminho);
        Semear(*anexo, tarefas, dias);
        anexo->Detach();
    }
    if (!copia.isEmpty())
        QFile::copy(caminho, copia);
    if (!TBaseDadosPadrao::BD()->Conectar(0, QString(), caminho, QStringLiteral("SYSDBA"), QString(),
            QStringLiteral("WIN1252"), QStringLiteral("N"))) {
        std::fprintf(stderr, "cannot connect to %s\n", qPrintable(caminho));
        return 1;
    }
    TSysCfgGlobals::INICIALIZAR();
    GSysCfgLoader().Load(GSysCfg());
    TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    usuario.ID = usuario.OldID = 2;
    std::printf("%d tasks, %d requests, %d test runs over %d days, seeded in %.0f s; %d runs\n", tarefas,
        2 * tarefas, 4 * tarefas, dias, Agora(semeadura) / 1000, rodadas);

    QWidget pagina;
    new QGridLayout(&pagina);
    pagina.resize(1920, 1000);
    pagina.show();
    std::vector<QString> erros;
    TBancoBench::TMedida primeira;
    primeira.Ms.push_back(Rodada(caminho, pagina, erros));
    TBancoBench::TMedida medida;
    for (int r = 0; r < rodadas; ++r)
        medida.Ms.push_back(Rodada(caminho, pagina, erros));
    std::printf("%-52s %9s %9s %9s\n", "", "median", "slowest", "target");
    TBancoBench::ImprimirLinha("Testes page, first run after seeding", primeira, kAlvoMs);
    TBancoBench::ImprimirLinha("Testes page, cold cache, 3 loader threads", medida, kAlvoMs);
    // For information: what the lists gain from running side by side.
    TBancoBench::TMedida umaLista;
    for (int r = 0; r < rodadas; ++r)
        umaLista.Ms.push_back(Rodada(caminho, pagina, erros, true));
    TBancoBench::ImprimirLinha("for information: every card on one list", umaLista, kAlvoMs);
    std::printf("each card alone:\n");
    MedirCards(caminho);
    for (const QString &erro : erros)
        std::fprintf(stderr, "card error: %s\n", qPrintable(erro));
    TBaseDadosPadrao::BD()->Desconectar(true);
    return medida.Maior() < kAlvoMs && erros.empty() ? 0 : 2;
}
