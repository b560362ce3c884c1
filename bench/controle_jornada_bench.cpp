// Times the workday and support control report's "Sintetico" model for 20 support technicians
// over a year of punches (four a day) and attendances (three a day, each on a ticket of its
// day), on a fresh embedded database made from schema/: from the module's creation, as "Gerar"
// makes it, until the preview window shows its first page. Each run closes its window.

#include "TPreviaBench.h"

#include "fixedreports/TDMRel_ControleJornadaSuporte.h"

#include <QApplication>

namespace {

constexpr double kAlvoMs = 3000.0;
constexpr int kTecnicos = 20;
constexpr int kDias = 365;

void Semear(TFbAttachment &pAnexo)
{
    TBancoBench::Executar(pAnexo,
        QStringLiteral("execute block as declare t integer = 1; begin "
                       "insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (1, 'SUPORTE', 1); "
                       "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (1, 'SUPORTE'); "
                       "while (t <= %1) do begin "
                       "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) "
                       "values (1000 + :t, 'TECNICO ' || :t, 'TECNICO ' || :t, 'S', 1); "
                       "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO, FK_DEPARTAMENTO) "
                       "values (:t, 1000 + :t, 1, 1); t = t + 1; end end")
            .arg(kTecnicos));
    // Per technician and day: punches 08:00, 12:00, 13:00, 18:00; attendances 08:10-10:00,
    // 10:30-11:40 and 13:20-16:00 on one ticket.
    TBancoBench::Executar(pAnexo,
        QStringLiteral(
            "execute block as declare t integer = 1; declare d integer; declare dia timestamp; "
            "declare s integer = 0; begin "
            "while (t <= %1) do begin d = 0; "
            "while (d < %2) do begin dia = dateadd(d day to timestamp '2025-01-01 00:00'); "
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO) "
            "select next value for GEN_REPN_BATIDA, 1000 + :t, cast(:dia as date), cast(:dia as date), H, 0, "
            "0 "
            "from (select time '08:00' H from RDB$DATABASE union all select time '12:00' from RDB$DATABASE "
            "union all select time '13:00' from RDB$DATABASE union all select time '18:00' from "
            "RDB$DATABASE) X; "
            "s = s + 1; "
            "insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, FK_TECNICO, STATUS, TIPO_SUPORTE, PROBLEMA, "
            "DATA_INICIAL) values (:s, lpad(:s, 10, '0'), 1, 1000 + :t, 3, 0, 'Rotina', :dia); "
            "insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, DATA_INICIAL, DATA_FINAL) "
            "select next value for GEN_NEW_SUPORTE_ATENDIMENTO, :s, 1000 + :t, dateadd(I minute to :dia), "
            "dateadd(F minute to :dia) from (select 490 I, 600 F from RDB$DATABASE "
            "union all select 630, 700 from RDB$DATABASE union all select 800, 960 from RDB$DATABASE) X; "
            "d = d + 1; end t = t + 1; end end")
            .arg(kTecnicos)
            .arg(kDias));
}

} // namespace

// controle_jornada_bench [--runs N]: 5 runs by default.
int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    if (!TPreviaBench::PrepararRelatorio(pasta, "jornada.fdb", Semear))
        return 1;

    TBancoBench::TMedida medida;
    if (!TPreviaBench::Medir(
            rodadas, [] { (new TDMRel_ControleJornadaSuporte)->GerarSintetico(); }, 120000, medida))
        return 1;
    std::printf("%d technicians, %d days: ", kTecnicos, kDias);
    TBancoBench::ImprimirLinha("\"Sintetico\" until its first page", medida, kAlvoMs);
    TBaseDadosPadrao::BD()->Desconectar(true);
    return medida.Maior() < kAlvoMs ? 0 : 2;
}
