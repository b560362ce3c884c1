// Times the general version follow-up over 50,000 tasks of one team, each handed over in a
// request finished over the last 400 days, a failed test run for every fifth request, and eight
// versions of 50 days each in their logs, on a fresh embedded database made from schema/: from
// the module's creation, as "Gerar" makes it (six versions, 19 sums each), until the preview
// window shows its first page. Each run closes its window.

#include "TPreviaBench.h"

#include "fixedreports/TDMrel_AcompanhamentoGeralVersoes.h"

#include <QApplication>

namespace {

constexpr double kAlvoMs = 3000.0;
constexpr int kTarefas = 50000;
constexpr int kVersoes = 8;

void Semear(TFbAttachment &pAnexo)
{
    TBancoBench::Executar(pAnexo,
        QStringLiteral(
            "execute block as declare v integer = 1; begin "
            "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS) values (1, 'EQUIPE', 0); "
            "insert into PROG_EQUIPE (ID, DESCRICAO, STATUS) values (2, 'OUTRA', 0); "
            "insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, 1); "
            "while (v <= %1) do begin "
            "insert into VERSAO (ID, DESCRICAO, STATUS) values (:v, '3.' || :v, iif(:v = %1, 0, 2)); "
            "insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (:v * 2, :v, 0, "
            "dateadd((:v - %1) * 50 - 1 day to current_timestamp)); "
            "if (v < %1) then insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (:v * 2 + 1, "
            ":v, "
            "1, dateadd((:v - %1) * 50 + 49 day to current_timestamp)); "
            "v = v + 1; end end")
            .arg(kVersoes));
    // Task t of type t mod 9, in team 1 but one in ten, handed over in request t of a version
    // around its end, finished t × 400 / N days ago; every fifth request failed a test run.
    TBancoBench::Executar(pAnexo,
        QStringLiteral(
            "execute block as declare t integer = 1; declare fim timestamp; begin "
            "while (t <= %1) do begin "
            "fim = dateadd(-(:t * 400 / %1) day to current_timestamp); "
            "insert into TAREFA (ID, ASSUNTO, TIPO, DIFICULDADE_ESTIMADA, FK_EQUIPE) values (:t, 'TAREFA ' "
            "|| :t, "
            "mod(:t, 9), mod(:t, 13) + 1, iif(mod(:t, 10) = 0, 2, 1)); "
            "insert into REQUISICAO (ID, DATA_INICIO, DATA_FIM, FK_PROGRAMADOR, FK_VERSAO) values (:t, "
            "dateadd(-3 day to :fim), :fim, 1, %2 - :t * 400 / %1 / 50); "
            "insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_REQUISICAO) values (:t, :t, :t); "
            "if (mod(:t, 5) = 0) then insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, STATUS, ERRO_TIPO, "
            "DATA_FIM) values (:t, :t, 2, mod(:t, 7), dateadd(1 day to :fim)); "
            "t = t + 1; end end")
            .arg(kTarefas)
            .arg(kVersoes));
}

} // namespace

// acompanhamento_versoes_bench [--runs N]: 5 runs by default.
int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    if (!TPreviaBench::PrepararRelatorio(pasta, "acompanhamento_versoes.fdb", Semear))
        return 1;

    TBancoBench::TMedida medida;
    const auto gerar = [] {
        auto *modulo = new TDMrel_AcompanhamentoGeralVersoes;
        modulo->SetVersao(kVersoes);
        modulo->SetEquipe(1);
        modulo->Gerar();
    };
    if (!TPreviaBench::Medir(rodadas, gerar, 120000, medida))
        return 1;
    std::printf("%d tasks and requests, %d failed runs: ", kTarefas, kTarefas / 5);
    TBancoBench::ImprimirLinha("general version follow-up until its first page", medida, kAlvoMs);
    TBaseDadosPadrao::BD()->Desconectar(true);
    return medida.Maior() < kAlvoMs ? 0 : 2;
}
