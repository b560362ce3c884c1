// fila_tarefas_bench: the two task lists people open all day, over 100,000 tasks of a fresh
// embedded database made from schema/: 5,000 customers (every tenth negativated), 19 developer
// teams, 50 developers in two teams each and one analyst in two; two solicitation items a
// task (200,000, the first analysed once the task was), a hand-over row for every task from
// "Aguardando Desenvolvimento" on (every fifth of those waiting without developer) and a
// request for every task from "Em Desenvolvimento" on. 3% of the tasks wait for analysis or
// re-analysis, 3% for development, the rest are further on. Timed, each until Abrir returns
// with the list's first rows in memory:
//  - the analysis queue of the analyst: waiting for analysis or re-analysis, with items, of
//    his teams or of none, oldest movement first, with the urgency of the analysis;
//  - "Minhas Tarefas" of one developer: waiting for development, handed to him, with items,
//    of his teams or of none, with the general urgency.
// Target: each under 100 ms.
// fila_tarefas_bench [--runs N]: N runs of each (default 5), the median and the slowest shown.

#include "core/TTarefaStatus.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/TFbClient.h"
#include "development/tasks/TCns_Tarefa.h"

#include "TBancoBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

using TBancoBench::TMedida;

constexpr int kAnalista = 5;
constexpr int kDesenvolvedor = 107;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 5000) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (1000 + :i, 'CLIENTE ' || "
            ":i, "
            "'S', 1); "
            "if (mod(:i, 10) = 0) then insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, OPERACAO, "
            "DATA_HORA) "
            "values (:i, 1000 + :i, 0, current_timestamp); i = i + 1; end "
            "i = 1; while (i <= 10) do begin "
            "insert into SISTEMA (ID, DESCRICAO) values (:i, 'SISTEMA ' || :i); i = i + 1; end "
            "i = 1; while (i <= 50) do begin "
            "insert into VERSAO (ID, DESCRICAO, STATUS) values (:i, '1.' || :i, iif(:i < 48, 2, 0)); "
            "i = i + 1; end "
            "i = 1; while (i <= 20) do begin "
            "insert into PROJETO (ID, DESCRICAO, STATUS) values (:i, 'PROJETO ' || :i, 0); i = i + 1; end "
            "i = 1; while (i <= 19) do begin "
            "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS, TESTE) values (:i, 'EQUIPE ' || :i, 0, 0); "
            "i = i + 1; end "
            "update or insert into SYS_USUARIO (ID, NOME) values (5, 'ANALISTA'); "
            "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, 5); "
            "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (2, 2, 5); "
            "i = 100; while (i < 150) do begin "
            "update or insert into SYS_USUARIO (ID, NOME) values (:i, 'DESENVOLVEDOR ' || :i); "
            "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (:i * 2, 1 + mod(:i, 19), "
            ":i); "
            "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (:i * 2 + 1, 1 + mod(:i + 1, "
            "19), "
            ":i); i = i + 1; end end"));
    // The status of task i comes from i mod 100, its developer from i mod 47 and its team from
    // i mod 19, so that the three do not move together.
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; declare s integer; declare m integer; "
            "declare d timestamp; declare dev integer; begin "
            "while (i <= 100000) do begin "
            "m = mod(:i, 100); "
            "s = iif(:m < 2, 0, iif(:m = 2, 3, iif(:m = 3, 2, iif(:m = 4, 1, iif(:m < 8, 4, iif(:m < 10, 5, "
            "iif(:m < 12, 6, iif(:m < 13, 7, iif(:m < 15, 8, 9))))))))); "
            "d = dateadd(-:i * 15 minute to current_timestamp); "
            "insert into TAREFA (ID, FK_CADASTRO, FK_USUARIO, FK_SISTEMA, FK_VERSAO, FK_EQUIPE, FK_PROJETO, "
            "STATUS, TIPO, ASSUNTO, DATA_SOLICITACAO, IMPACTO, INCIDENCIA, PRIORIDADE, DIFICULDADE_ESTIMADA, "
            "REUNIAO_VERSAO, QTDE_REFERENCIA) values (:i, 1001 + mod(:i, 5000), 5, 1 + mod(:i, 10), "
            "1 + mod(:i, 50), iif(mod(:i, 25) = 0, null, 1 + mod(:i, 19)), iif(mod(:i, 3) = 0, 1 + mod(:i, "
            "20), "
            "null), :s, mod(:i, 9), 'TAREFA ' || :i, :d, 1 + mod(:i, 5), 1 + mod(:i, 4), "
            "iif(:s = 0, null, mod(:i, 30)), 3, 0, 0); "
            "insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DATA_SOLICITACAO, "
            "FK_USUARIO_SOLICITACAO, DESCRICAO_ANALISE, DATA_ANALISE, FK_USUARIO_ANALISE) values (:i * 2, "
            ":i, "
            "iif(:s in (0, 3), 0, 1), 'O sistema não emite a nota da tarefa ' || :i, :d, 5, "
            "iif(:s in (0, 3), null, 'Aprovado'), iif(:s in (0, 3), null, dateadd(1 day to :d)), "
            "iif(:s in (0, 3), null, 5)); "
            "insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DATA_SOLICITACAO, "
            "FK_USUARIO_SOLICITACAO) values (:i * 2 + 1, :i, 0, 'Detalhe da tarefa ' || :i, :d, 5); "
            "if (:s >= 4) then begin "
            "dev = iif(:s = 4 and mod(:i, 5) = 0, null, 100 + mod(:i, 47)); "
            "if (:s >= 5) then insert into REQUISICAO (ID, FK_VERSAO, STATUS, FK_PROGRAMADOR, FK_CADASTRO, "
            "FK_SISTEMA, DATA_INICIO) values (:i, 1 + mod(:i, 50), iif(:s = 5, 0, 4), :dev, 1001 + mod(:i, "
            "5000), "
            "1 + mod(:i, 10), dateadd(2 day to :d)); "
            "insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA, FK_REQUISICAO) "
            "values (:i, :i, :dev, 5, iif(:s >= 5, :i, null)); end "
            "i = i + 1; end end"));
}

// The grid's first rows, as the list gives them when Abrir returns.
double AbrirMedindo(TCns_Tarefa &pLista, int &pLinhas)
{
    QElapsedTimer relogio;
    relogio.start();
    pLista.Abrir();
    const double ms = relogio.nsecsElapsed() / 1e6;
    pLinhas = pLista.DtSet()->RecordCount();
    return ms;
}

double FilaAnalise(int &pLinhas)
{
    auto fila = std::unique_ptr<TCns_Tarefa>(TBasePesquisa::Create<TCns_Tarefa>(nullptr));
    fila->Analise = true;
    fila->ApenasComSolicitacao = true;
    fila->ApenasMinhaEquipe = true;
    return AbrirMedindo(*fila, pLinhas);
}

double MinhasTarefas(int &pLinhas)
{
    auto lista = std::unique_ptr<TCns_Tarefa>(TBasePesquisa::Create<TCns_Tarefa>(nullptr));
    lista->StatusFiltrar = true;
    lista->Status = TTarefaStatus::TrfSts_AguardandoDesenvolvimento;
    lista->Desenvolvedor = kDesenvolvedor;
    lista->ApenasComSolicitacao = true;
    lista->ApenasMinhaEquipe = true;
    lista->FiltrarUrgenciaAnalise = false;
    return AbrirMedindo(*lista, pLinhas);
}

// Every row of the analysis queue, as a grid scrolled to its end reads them.
double FilaAnaliseInteira(int &pLinhas)
{
    auto fila = std::unique_ptr<TCns_Tarefa>(TBasePesquisa::Create<TCns_Tarefa>(nullptr));
    fila->Analise = true;
    fila->ApenasComSolicitacao = true;
    fila->ApenasMinhaEquipe = true;
    QElapsedTimer relogio;
    relogio.start();
    fila->Abrir();
    pLinhas = fila->QuantidadeRegistros();
    return relogio.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-fila-tarefas-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QCoreApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("tarefas.fdb"));
    const double semeadura = TBancoBench::SemearMedindo(path, Semear);
    std::printf("100,000 tasks seeded in %.1f s\n", semeadura);

    TBancoBench::IniciarPrograma();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;

    TMedida analise;
    TMedida desenvolvedor;
    TMedida analiseInteira;
    int linhasAnalise = 0;
    int linhasDesenvolvedor = 0;
    int linhasFila = 0;
    for (int i = 0; i <= rodadas; ++i) {
        TDadosGerais::getInstance().UsuarioAtual().ID = kAnalista;
        const double msAnalise = FilaAnalise(linhasAnalise);
        const double msInteira = FilaAnaliseInteira(linhasFila);
        TDadosGerais::getInstance().UsuarioAtual().ID = kDesenvolvedor;
        const double msDesenvolvedor = MinhasTarefas(linhasDesenvolvedor);
        if (i == 0)
            continue; // the first run reads the pages from disk
        analise.Ms.push_back(msAnalise);
        analiseInteira.Ms.push_back(msInteira);
        desenvolvedor.Ms.push_back(msDesenvolvedor);
    }
    std::printf("analysis queue: %d rows at the opening, %d in all; the developer's list: %d rows\n",
        linhasAnalise, linhasFila, linhasDesenvolvedor);
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("analysis queue of one analyst", analise, 100);
    TBancoBench::ImprimirLinha("\"Minhas Tarefas\" of one developer", desenvolvedor, 100);
    TBancoBench::ImprimirReferencia("analysis queue read to its last row", analiseInteira);

    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return analise.Maior() < 100 && desenvolvedor.Maior() < 100 ? 0 : 1;
}
