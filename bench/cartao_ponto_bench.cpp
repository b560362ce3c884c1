// Times the time card of one tally of 200 employees × 31 days (four punches a day, every day in
// its slots, a treated punch and two notes per employee), on a fresh embedded database made from
// schema/: from the module's creation, as "Gerar" makes it, until the preview window shows its
// first page; and every page laid out (the nine queries read and both passes of the layout).

#include "TPreviaBench.h"

#include "agenda/timeclock/TDMRel_CartaoPontoPortaria1510.h"
#include "data/TAbsTransaction.h"
#include "reportengine/TRptDevices.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

constexpr double kAlvoPreviaMs = 1000.0;
constexpr double kAlvoPaginasMs = 6000.0;
constexpr int kFuncionarios = 200;
constexpr int kDias = 31;

void Semear(TFbAttachment &pAnexo)
{
    TBancoBench::Executar(pAnexo,
        QStringLiteral(
            "execute block as declare f integer = 1; declare d integer; declare b integer = 1; "
            "declare dia integer = 1; begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS, CNPJ_CPF) values (1, 'A CASA', "
            "'S', 1, "
            "'11.222.333/0001-81'); "
            "insert into REPN_HORARIO (ID, DESCRICAO, TIPO_HORARIO, TIPO_BANCO_EXTRA) values (1, "
            "'COMERCIAL', 0, 0); "
            "insert into REPN_APURACAO (ID, FK_EMPRESA, DATA_INI, DATA_FIM, STATUS) values (1, 1, "
            "'2024-03-01', "
            "'2024-03-31', 1); "
            "while (f <= %1) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS, FK_EMPRESA) values (1000 + :f, "
            "'FUNCIONARIO ' || lpad(:f, 3, '0'), 'S', 1, 1); "
            "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_REPN_HORARIO) values (:f, 1000 + :f, 1); "
            "insert into REPN_APURACAO_FUNCIONARIO (ID, FK_REPN_APURACAO, FK_FUNCIONARIO, FK_HORARIO, "
            "TOTAL_H_TRABALHADAS, TOTAL_H_BANCO_HORAS) values (:f, 1, 1000 + :f, 1, '1900-01-10 08:00', "
            "1800000); "
            "insert into REPN_JUSTIFICATIVA (ID, FK_FUNCIONARIO, TIPO, DATA_HORA_INI, DATA_HORA_FIM) values "
            "(2 * :f, 1000 + :f, 1, '2024-03-20 00:00', '2024-03-22 23:59'); "
            "insert into REPN_JUSTIFICATIVA (ID, FK_FUNCIONARIO, TIPO, DATA_HORA_INI, DATA_HORA_FIM) values "
            "(2 * :f + 1, 1000 + :f, 0, '2024-03-25 00:00', '2024-03-26 23:59'); "
            "d = 1; "
            "while (d <= %2) do begin "
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO) values (:b, "
            "1000 + :f, "
            "dateadd(:d - 1 day to date '2024-03-01'), dateadd(:d - 1 day to date '2024-03-01'), '08:00', 0, "
            "0); "
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO) values (:b + "
            "1, "
            "1000 + :f, dateadd(:d - 1 day to date '2024-03-01'), dateadd(:d - 1 day to date '2024-03-01'), "
            "'12:00', 0, 0); "
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO, JUSTIFICATIVA) "
            "values "
            "(:b + 2, 1000 + :f, dateadd(:d - 1 day to date '2024-03-01'), dateadd(:d - 1 day to date "
            "'2024-03-01'), '13:00', iif(:d = 5, 1, 0), 0, iif(:d = 5, 'ESQUECEU', null)); "
            "insert into REPN_BATIDA (ID, FK_FUNCIONARIO, DATA, DATA_REF, HORA, STATUS, TIPO) values (:b + "
            "3, "
            "1000 + :f, dateadd(:d - 1 day to date '2024-03-01'), dateadd(:d - 1 day to date '2024-03-01'), "
            "'17:30', 0, 0); "
            "insert into REPN_APURACAO_FUNCIONARIO_DIA (ID, FK_REPN_APURACAO_FUNC, DIA, HORA_TRABALHADAS, "
            "HORA_BANCO_HORAS, HOR_DIA_SEMANA, HOR_ENTRADA_1, HOR_SAIDA_1, HOR_ENTRADA_2, HOR_SAIDA_2, "
            "FK_REPN_BATIDA_1, FK_REPN_BATIDA_2, FK_REPN_BATIDA_3, FK_REPN_BATIDA_4) values (:dia, :f, "
            "dateadd(:d - 1 day to date '2024-03-01'), '1899-12-30 08:30', 1800000, "
            "extract(weekday from dateadd(:d - 1 day to date '2024-03-01')) + 1, '1899-12-30 08:00', "
            "'1899-12-30 12:00', '1899-12-30 13:00', '1899-12-30 17:00', :b, :b + 1, :b + 2, :b + 3); "
            "b = b + 4; dia = dia + 1; d = d + 1; end "
            "f = f + 1; end end")
            .arg(kFuncionarios)
            .arg(kDias));
    // The index statistics of a database in use, as its maintenance keeps them: the indexes
    // were made on empty tables.
    TBancoBench::Executar(pAnexo,
        QStringLiteral("execute block as declare i varchar(63); begin "
                       "for select rdb$index_name from rdb$indices where rdb$relation_name starting 'REPN' "
                       "or rdb$relation_name starting 'CADASTRO' into :i do "
                       "execute statement 'set statistics index ' || trim(:i); end"));
}

TDMRel_CartaoPontoPortaria1510 *Cartao()
{
    auto *modulo = new TDMRel_CartaoPontoPortaria1510;
    modulo->EmpID = 1;
    modulo->Apuracao = 1;
    return modulo;
}

} // namespace

// cartao_ponto_bench [--runs N]: 5 runs by default.
int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    if (!TPreviaBench::PrepararRelatorio(pasta, "cartao_ponto.fdb", Semear))
        return 1;

    TBancoBench::TMedida previa;
    if (!TPreviaBench::Medir(
            rodadas, [] { Cartao()->Gerar(); }, 120000, previa))
        return 1;
    TBancoBench::TMedida paginas;
    int total = 0;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        std::unique_ptr<TDMRel_CartaoPontoPortaria1510> modulo(Cartao());
        modulo->Trans()->StartTransaction();
        modulo->CarregaDtSet();
        TRptPageCache cache;
        if (!modulo->ppRep_Cartao->Print(cache))
            return 1;
        paginas.Ms.push_back(double(relogio.nsecsElapsed()) / 1e6);
        total = cache.Count();
    }
    std::printf("%d employees x %d days, %d pages:\n", kFuncionarios, kDias, total);
    TBancoBench::ImprimirLinha("preview until its first page", previa, kAlvoPreviaMs);
    TBancoBench::ImprimirLinha("every page laid out", paginas, kAlvoPaginasMs);
    TBaseDadosPadrao::BD()->Desconectar(true);
    return previa.Maior() < kAlvoPreviaMs && paginas.Maior() < kAlvoPaginasMs ? 0 : 2;
}
