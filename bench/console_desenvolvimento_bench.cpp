// console_desenvolvimento_bench: the development follow-up's searches over 100,000 tasks of a
// fresh embedded database made from schema/: 5,000 customers, 10 developer teams (about 10,000
// tasks each), 50 developers, one solicitation item a task, a hand-over row for every task from
// "Aguardando Desenvolvimento" on and a request for every task from "Em Desenvolvimento" on
// (about 2,000 a developer), a test run and an analysis row for every request past development.
// Timed, each until Abrir returns with the list's first rows in memory:
//  - the console's search of one team, newest registration first (about 10,000 rows);
//  - the console's search of one task by its code;
//  - one developer's request list ("Minhas Requisições": his requests, in test error first).
// Targets: 500 ms, 50 ms and 150 ms.
// console_desenvolvimento_bench [--runs N]: N runs of each (default 5), the median and the slowest.

#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/TFbClient.h"
#include "development/requests/TCns_Requisicao.h"
#include "development/requests/TCns_TarefaGeral.h"

#include "TBancoBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>

namespace {

using TBancoBench::TMedida;

constexpr int kEquipe = 4;
constexpr int kTarefa = 54321;
constexpr int kDesenvolvedor = 117;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 5000) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) values (1000 + :i, 'CLIENTE ' || "
            ":i, "
            "'S', 1); i = i + 1; end "
            "i = 1; while (i <= 10) do begin "
            "insert into SISTEMA (ID, DESCRICAO) values (:i, 'SISTEMA ' || :i); "
            "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS, TESTE) values (:i, 'EQUIPE ' || :i, 0, 0); "
            "i = i + 1; end "
            "i = 1; while (i <= 50) do begin "
            "insert into VERSAO (ID, DESCRICAO, STATUS) values (:i, '1.' || :i, iif(:i < 48, 2, 0)); "
            "insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (:i, :i, 0, "
            "dateadd(-(60 - :i) * 30 day to current_timestamp)); i = i + 1; end "
            "i = 1; while (i <= 20) do begin "
            "insert into PROJETO (ID, DESCRICAO, STATUS) values (:i, 'PROJETO ' || :i, 0); i = i + 1; end "
            "update or insert into SYS_USUARIO (ID, NOME) values (5, 'ANALISTA'); "
            "i = 100; while (i < 150) do begin "
            "update or insert into SYS_USUARIO (ID, NOME) values (:i, 'DESENVOLVEDOR ' || :i); "
            "i = i + 1; end end"));
    // The status of task i comes from i mod 100, its developer from i mod 47 and its team from
    // i mod 10, so that the three do not move together.
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; declare s integer; declare m integer; "
            "declare d timestamp; declare dev integer; declare r integer; begin "
            "while (i <= 100000) do begin "
            "m = mod(:i, 100); "
            "s = iif(:m < 2, 0, iif(:m = 2, 3, iif(:m = 3, 2, iif(:m = 4, 1, iif(:m < 8, 4, iif(:m < 10, 5, "
            "iif(:m < 12, 6, iif(:m < 13, 7, iif(:m < 15, 8, 9))))))))); "
            "d = dateadd(-:i * 15 minute to current_timestamp); "
            "dev = 100 + mod(:i, 47); "
            "insert into TAREFA (ID, FK_CADASTRO, FK_USUARIO, FK_SISTEMA, FK_VERSAO, FK_EQUIPE, FK_PROJETO, "
            "STATUS, TIPO, ASSUNTO, DATA_SOLICITACAO, IMPACTO, INCIDENCIA, PRIORIDADE, DIFICULDADE_ESTIMADA, "
            "REUNIAO_VERSAO, QTDE_REFERENCIA) values (:i, 1001 + mod(:i, 5000), 5, 1 + mod(:i, 10), "
            "1 + mod(:i, 50), 1 + mod(:i, 10), iif(mod(:i, 3) = 0, 1 + mod(:i, 20), null), :s, mod(:i, 9), "
            "'TAREFA ' || :i, :d, 1 + mod(:i, 5), 1 + mod(:i, 4), iif(:s = 0, null, mod(:i, 30)), 3, 0, 0); "
            "insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, DESCRICAO_SOLICITACAO, DATA_SOLICITACAO, "
            "FK_USUARIO_SOLICITACAO, DESCRICAO_ANALISE, DATA_ANALISE, FK_USUARIO_ANALISE) values (:i, :i, "
            "iif(:s in (0, 3), 0, 1), 'O sistema não emite a nota da tarefa ' || :i, :d, 5, "
            "iif(:s in (0, 3), null, 'Aprovado'), iif(:s in (0, 3), null, dateadd(1 day to :d)), "
            "iif(:s in (0, 3), null, 5)); "
            "if (:s >= 4) then begin "
            "if (:s >= 5) then begin "
            "r = iif(:s = 5, 0, iif(:s = 7, iif(mod(:i, 2) = 0, 2, 7), iif(:s = 6, 1, 4))); "
            "insert into REQUISICAO (ID, FK_VERSAO, STATUS, FK_PROGRAMADOR, FK_CADASTRO, FK_SISTEMA, "
            "DATA_INICIO, DATA_FIM, PROBLEMA, TIPO) values (:i, 1 + mod(:i, 50), :r, :dev, 1001 + mod(:i, "
            "5000), "
            "1 + mod(:i, 10), dateadd(2 day to :d), iif(:r = 0, null, dateadd(4 day to :d)), "
            "'Caminho: Units/Forms: Solução da nota da tarefa ' || :i, 0); "
            "if (:r <> 0) then begin "
            "insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, STATUS, "
            "STATUS_TESTE) "
            "values (:i, :i, 100 + mod(:i + 7, 47), 1, 0); "
            "insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, STATUS, DATA_INICIO, ERRO_TIPO) "
            "values (:i, :i, 100 + mod(:i + 7, 47), iif(:r = 2, 2, 1), dateadd(5 day to :d), -1); end end "
            "insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR, FK_ANALISTA, FK_REQUISICAO) "
            "values (:i, :i, :dev, 5, iif(:s >= 5, :i, null)); end "
            "i = i + 1; end end"));
}

// Abrir until the first rows are in memory; pLinhas the rows read by then.
double AbrirMedindo(TBasePesquisa &pConsulta, int &pLinhas)
{
    QElapsedTimer relogio;
    relogio.start();
    pConsulta.Abrir();
    const double ms = relogio.nsecsElapsed() / 1e6;
    pLinhas = pConsulta.DtSet()->RecordCount();
    return ms;
}

double BuscaEquipe(int &pLinhas, int &pTotal)
{
    auto busca = std::unique_ptr<TCns_TarefaGeral>(TBasePesquisa::Create<TCns_TarefaGeral>(nullptr));
    busca->FEquipes = { kEquipe };
    const double ms = AbrirMedindo(*busca, pLinhas);
    pTotal = busca->QuantidadeRegistros();
    return ms;
}

double BuscaCodigo(int &pLinhas)
{
    auto busca = std::unique_ptr<TCns_TarefaGeral>(TBasePesquisa::Create<TCns_TarefaGeral>(nullptr));
    busca->FID = kTarefa;
    return AbrirMedindo(*busca, pLinhas);
}

double MinhasRequisicoes(int &pLinhas, int &pTotal)
{
    auto lista = std::unique_ptr<TCns_Requisicao>(TBasePesquisa::Create<TCns_Requisicao>(nullptr));
    lista->FiltraUsuarioLogado = true;
    const double ms = AbrirMedindo(*lista, pLinhas);
    pTotal = lista->QuantidadeRegistros();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-console-desenvolvimento-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QCoreApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("console.fdb"));
    const double semeadura = TBancoBench::SemearMedindo(path, Semear);
    std::printf("100,000 tasks seeded in %.1f s\n", semeadura);

    TBancoBench::IniciarPrograma();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;
    TDadosGerais::getInstance().UsuarioAtual().ID = kDesenvolvedor;

    TMedida equipe;
    TMedida codigo;
    TMedida requisicoes;
    int linhasEquipe = 0, totalEquipe = 0, linhasCodigo = 0, linhasRequisicoes = 0, totalRequisicoes = 0;
    for (int i = 0; i <= rodadas; ++i) {
        const double msEquipe = BuscaEquipe(linhasEquipe, totalEquipe);
        const double msCodigo = BuscaCodigo(linhasCodigo);
        const double msRequisicoes = MinhasRequisicoes(linhasRequisicoes, totalRequisicoes);
        if (i == 0)
            continue; // the first run reads the pages from disk
        equipe.Ms.push_back(msEquipe);
        codigo.Ms.push_back(msCodigo);
        requisicoes.Ms.push_back(msRequisicoes);
    }
    std::printf("one team: %d rows at the opening, %d in all; one task: %d rows; the developer's "
                "requests: %d rows at the opening, %d in all\n",
        linhasEquipe, totalEquipe, linhasCodigo, linhasRequisicoes, totalRequisicoes);
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("console search of one team", equipe, 500);
    TBancoBench::ImprimirLinha("console search of one task code", codigo, 50);
    TBancoBench::ImprimirLinha("\"Minhas Requisições\" of one developer", requisicoes, 150);

    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return equipe.Maior() < 500 && codigo.Maior() < 50 && requisicoes.Maior() < 150 ? 0 : 1;
}
