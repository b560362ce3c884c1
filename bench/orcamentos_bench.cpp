// orcamentos_bench: the quotes list as the quote screen opens it, over 100,000 quotes of a fresh
// embedded database made from schema/: 5,000 customers, 20 users, 10 systems, 20 projects; every
// quote in one of the five statuses (i mod 5), three in five with a receivable account of two
// instalments (every seventh account overdue, every third settled), one in four made into a task
// and every twentieth into two. Timed, each until Abrir returns with the list's first rows in
// memory:
//  - "TODOS - Ativos", the screen's first search (being typed, approved, partly approved);
//  - "TODOS", every quote;
//  - one customer's quotes.
// Target: each under 200 ms.
// orcamentos_bench [--runs N]: N runs of each (default 5), the median and the slowest shown.

#include "billing/quotes/TCns_Orcamento.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/TFbClient.h"

#include "TBancoBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>

namespace {

using TBancoBench::TMedida;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral("execute block as declare i integer = 1; begin "
                       "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (1, "
                       "'NORVIA SISTEMAS LTDA', 'NORVIA', 'S', 1); "
                       "while (i <= 5000) do begin "
                       "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values (1000 + :i, "
                       "'CLIENTE ' || :i, 'CLIENTE ' || :i, 'S', 1); i = i + 1; end "
                       "i = 1; while (i <= 10) do begin "
                       "insert into SISTEMA (ID, DESCRICAO) values (:i, 'SISTEMA ' || :i); i = i + 1; end "
                       "i = 1; while (i <= 20) do begin "
                       "insert into PROJETO (ID, DESCRICAO, STATUS) values (:i, 'PROJETO ' || :i, 0); "
                       "update or insert into SYS_USUARIO (ID, NOME) values (100 + :i, 'VENDAS ' || :i); "
                       "i = i + 1; end end"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; declare d timestamp; declare conta integer; "
            "declare t integer = 1; begin "
            "while (i <= 100000) do begin "
            "d = dateadd(-:i * 10 minute to current_timestamp); conta = null; "
            "if (mod(:i, 5) < 3) then begin conta = :i; "
            "insert into CONTA (ID, DOCUMENTO, TOTAL_PAGO, SALDO) values (:i, 'ORC-' || :i, "
            "iif(mod(:i, 2) = 0, 500, 0), iif(mod(:i, 3) = 0, 0, 1000)); "
            "insert into CONTA_PARCELA (ID, FK_CONTA, STATUS, DATA_VENCIMENTO, VALOR_PARCELA) values (:i * 2, "
            ":i, iif(mod(:i, 3) = 0, 2, 0), dateadd(iif(mod(:i, 7) = 0, -30, 10) day to current_date), 500); "
            "insert into CONTA_PARCELA (ID, FK_CONTA, STATUS, DATA_VENCIMENTO, VALOR_PARCELA) values (:i * 2 + 1, "
            ":i, iif(mod(:i, 3) = 0, 2, 0), dateadd(iif(mod(:i, 7) = 0, -1, 40) day to current_date), 500); end "
            "insert into ORCAMENTO (ID, FK_EMPRESA, FK_CLIENTE, FK_USUARIO, FK_PROJETO, FK_SISTEMA, FK_CONTA, "
            "STATUS, DATA_HORA, DATA_EMISSAO, DATA_VALIDADE, PRAZO, VALOR, CONTATO, ASSUNTO, REQUISITO) values "
            "(:i, 1, 1001 + mod(:i, 5000), 101 + mod(:i, 20), iif(mod(:i, 4) = 0, 1 + mod(:i, 20), null), "
            "1 + mod(:i, 10), :conta, mod(:i, 5), :d, :d, dateadd(30 day to cast(:d as date)), 30, 1500, "
            "'CONTATO', 'ORCAMENTO ' || :i, 'Requisitos do orcamento ' || :i); "
            "if (mod(:i, 4) = 0) then begin "
            "insert into TAREFA (ID, ASSUNTO, STATUS, DATA_FINALIZACAO, DATA_ENTREGA) values (:t, "
            "'TAREFA ' || :i, mod(:i, 10), dateadd(5 day to :d), cast(dateadd(20 day to :d) as date)); "
            "insert into ORCAMENTO_TAREFA (ID, FK_ORCAMENTO, FK_TAREFA) values (:t, :i, :t); t = t + 1; "
            "if (mod(:i, 20) = 0) then begin "
            "insert into TAREFA (ID, ASSUNTO, STATUS) values (:t, 'TAREFA ' || :i || ' B', 2); "
            "insert into ORCAMENTO_TAREFA (ID, FK_ORCAMENTO, FK_TAREFA) values (:t, :i, :t); t = t + 1; end end "
            "i = i + 1; end end"));
}

double AbrirMedindo(const std::function<void(TCns_Orcamento &)> &pFiltrar, int &pLinhas)
{
    auto lista = std::unique_ptr<TCns_Orcamento>(TBasePesquisaCursor::Create<TCns_Orcamento>(nullptr));
    pFiltrar(*lista);
    QElapsedTimer relogio;
    relogio.start();
    lista->Abrir();
    const double ms = relogio.nsecsElapsed() / 1e6;
    pLinhas = lista->DtSet()->RecordCount();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-orcamentos-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QCoreApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("orcamentos.fdb"));
    const double semeadura = TBancoBench::SemearMedindo(path, Semear);
    std::printf("100,000 quotes seeded in %.1f s\n", semeadura);

    TBancoBench::IniciarPrograma();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;

    const struct {
        const char *Nome;
        std::function<void(TCns_Orcamento &)> Filtrar;
    } listas[] = {
        { "\"TODOS - Ativos\" (the first search)", [](TCns_Orcamento &c) { c.SoAtivos = true; } },
        { "\"TODOS\", every quote", [](TCns_Orcamento &) { } },
        { "one customer's quotes", [](TCns_Orcamento &c) { c.Cliente = 1777; } },
    };
    std::vector<TMedida> medidas(std::size(listas));
    std::vector<int> linhas(std::size(listas));
    for (int i = 0; i <= rodadas; ++i)
        for (size_t l = 0; l < std::size(listas); ++l) {
            const double ms = AbrirMedindo(listas[l].Filtrar, linhas[l]);
            if (i > 0) // the first run reads the pages from disk
                medidas[l].Ms.push_back(ms);
        }
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    bool dentro = true;
    for (size_t l = 0; l < std::size(listas); ++l) {
        std::printf("(%d rows at the opening)\n", linhas[l]);
        TBancoBench::ImprimirLinha(listas[l].Nome, medidas[l], 200);
        dentro = dentro && medidas[l].Maior() < 200;
    }

    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return dentro ? 0 : 1;
}
