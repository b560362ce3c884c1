// gerenciamento_suporte_bench: the support statistics of one month (ExecuteInformacoes of the
// management screen's statistics tab and of the monthly management report) over 500,000
// tickets and 1,500,000 attendance intervals of a fresh embedded database made from schema/
// (one ticket every minute over about a year, three intervals each, in three departments and
// grades 0 to 3). Timed: one department's month and every department's month. Target: under
// 500 ms each.
// gerenciamento_suporte_bench [--runs N]: N runs (default 5), the median and the slowest shown.

#include "core/Rtl_DateTime.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbClient.h"
#include "support/management/TOtr_GerenciamentoNovoSuporteAcompanhamento.h"

#include "TBancoBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

using TBancoBench::TMedida;

constexpr int kSuportes = 500000;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 0; begin "
            "while (i < 3) do begin "
            "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (10 + :i, 'DEPARTAMENTO ' || :i); "
            "insert into SUPORTE_DEPARTAMENTO (ID, FK_CADASTRO_DEPARTAMENTO, STATUS, SUPORTE, GRAU, "
            "TEMPO_ADM, "
            "TEMPO_GRAU_1, TEMPO_GRAU_2, TEMPO_GRAU_3) values (1 + :i, 10 + :i, 0, 0, 3, 60, 15, 30, 45); "
            "i = i + 1; end end"));
    // Ticket i ends i minutes before 2027-01-01; its three intervals end 2, 12 and 22 minutes
    // after it opened, the ticket opening 30 minutes before its end. The intervals' summary
    // trigger would rewrite the ticket for each interval: it rests while the rows go in, the
    // summary (the last ending, the technicians, the three intervals) written with the ticket.
    // Each interval takes its ticket's kind from its own trigger.
    TBancoBench::Executar(pPath, QStringLiteral("alter trigger NEW_SUPORTE_ATENDIMENTO_RESUMO inactive"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; declare fim timestamp; begin "
            "while (i <= %1) do begin "
            "fim = dateadd(-:i minute to timestamp '2027-01-01 00:00:00'); "
            "insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, FK_TECNICO, FK_CADASTRO_DEPARTAMENTO, "
            "STATUS, TIPO_SUPORTE, GRAU, CONTATADO_POR, DATA_INICIAL, DATA_FINAL, DATA_FINAL_ATEND, "
            "CACHE_TECNICOS, CACHE_ATENDIMENTOS) values (:i, "
            "lpad(:i, 10, '0'), 1000 + mod(:i, 5000), 100 + mod(:i, 50), 10 + mod(:i, 3), "
            "iif(mod(:i, 10) = 0, 4, iif(mod(:i, 25) = 0, 2, 3)), iif(mod(:i, 20) = 0, 2, 0), "
            "mod(:i, 4), mod(:i, 5), dateadd(-30 minute to :fim), :fim, dateadd(-8 minute to :fim), "
            "'|' || (100 + mod(:i, 50)) || '|', 3); "
            "insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, FK_CADASTRO_DEPARTAMENTO, "
            "GRAU, DATA_INICIAL, DATA_FINAL) values (3 * :i - 2, :i, 100 + mod(:i, 50), 10 + mod(:i, 3), "
            "mod(:i, 4), dateadd(-30 minute to :fim), dateadd(-28 minute to :fim)); "
            "insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, FK_CADASTRO_DEPARTAMENTO, "
            "GRAU, DATA_INICIAL, DATA_FINAL) values (3 * :i - 1, :i, 100 + mod(:i, 50), 10 + mod(:i, 3), "
            "mod(:i, 4), dateadd(-27 minute to :fim), dateadd(-18 minute to :fim)); "
            "insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, FK_CADASTRO_DEPARTAMENTO, "
            "GRAU, DATA_INICIAL, DATA_FINAL) values (3 * :i, :i, 100 + mod(:i, 50), 10 + mod(:i, 3), "
            "mod(:i, 4), dateadd(-17 minute to :fim), dateadd(-8 minute to :fim)); "
            "i = i + 1; end end")
            .arg(kSuportes));
    TBancoBench::Executar(pPath, QStringLiteral("alter trigger NEW_SUPORTE_ATENDIMENTO_RESUMO active"));
}

double Mes(TOtr_GerenciamentoNovoSuporteAcompanhamento &pAcompanhamento, int pDepartamento)
{
    QElapsedTimer relogio;
    relogio.start();
    pAcompanhamento.ExecuteInformacoes(
        pDepartamento, Rtl::EncodeDate(2026, 10, 1), Rtl::EncodeDate(2026, 10, 31));
    return relogio.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-gerenciamento-suporte-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QCoreApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("gerenciamento.fdb"));
    const double segundos = TBancoBench::SemearMedindo(path, Semear);
    std::printf("500,000 tickets and 1,500,000 intervals seeded in %.1f s\n", segundos);

    TBancoBench::IniciarPrograma();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;

    TMedida departamento;
    TMedida todos;
    {
        // The component and its department list go before the connection.
        TOtr_GerenciamentoNovoSuporteAcompanhamento acompanhamento(nullptr);
        for (int i = 0; i <= rodadas; ++i) {
            const double umDepartamento = Mes(acompanhamento, 11);
            const double todosDepartamentos
                = Mes(acompanhamento, TOtr_GerenciamentoNovoSuporteAcompanhamento::kTodosDepartamentos);
            if (i > 0) { // the first run reads the pages from disk
                departamento.Ms.push_back(umDepartamento);
                todos.Ms.push_back(todosDepartamentos);
            }
        }
        const TInfoAcompanhamento &info = *acompanhamento.Informacoes();
        std::printf("October, every department: %d finished with success, %d without solution, %d waiting\n",
            info.AtendimentoFinalizadoSucesso, info.AtendimentoFinalizadoSemSolucao,
            info.AtendimentoAguardando);
        std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
        TBancoBench::ImprimirLinha("one month, one department", departamento, 500);
        TBancoBench::ImprimirLinha("one month, every department", todos, 500);
    }

    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return departamento.Maior() < 500 && todos.Maior() < 500 ? 0 : 1;
}
