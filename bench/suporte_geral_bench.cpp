// Times the general support report's analytic form over 100,000 attendances (20 technicians,
// 50 customers, four attendances a ticket), on a fresh embedded database made from schema/:
// from the module's creation, as "Gerar" makes it, until the preview window shows its first
// page. Each run closes its window.

#include "TPreviaBench.h"

#include "fixedreports/TDMRel_SuporteGeral.h"

#include <QApplication>

namespace {

constexpr double kAlvoMs = 3000.0;
constexpr int kTecnicos = 20;
constexpr int kClientes = 50;
constexpr int kTickets = 25000;

void Semear(TFbAttachment &pAnexo)
{
    TBancoBench::Executar(pAnexo,
        QStringLiteral(
            "execute block as declare t integer = 1; begin "
            "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (1, 'SUPORTE'); "
            "while (t <= %1) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) "
            "values (1000 + :t, 'TECNICO ' || :t, 'TECNICO ' || :t, 'S', 1); "
            "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_DEPARTAMENTO) values (:t, 1000 + :t, 1); "
            "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_EMPRESA, FK_FUNCIONARIO) "
            "values (100 + :t, 'USUARIO ' || :t, 0, 0, 1, 1000 + :t); t = t + 1; end "
            "t = 1; while (t <= %2) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) "
            "values (5000 + :t, 'CLIENTE ' || :t, 'CLIENTE ' || :t, 'S', 1); t = t + 1; end end")
            .arg(kTecnicos)
            .arg(kClientes));
    // Each ticket of one customer, four attendances of one technician an hour apart.
    TBancoBench::Executar(pAnexo,
        QStringLiteral(
            "execute block as declare s integer = 1; declare t integer; declare dia timestamp; begin "
            "while (s <= %1) do begin t = mod(s, %2) + 1; "
            "dia = dateadd(s * 17 minute to timestamp '2024-01-01 08:00'); "
            "insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, FK_USUARIO_DIGITACAO, STATUS, "
            "TIPO_SUPORTE, ASSUNTO, PROBLEMA, CONTATO, DATA_INICIAL, DATA_FINAL) values (:s, lpad(:s, 10, "
            "'0'), 5001 + mod(:s, %3), 100 + :t, 3, 0, 'Rotina', 'Cliente pediu ajuda', 'ROBERTO', :dia, "
            "dateadd(4 hour to :dia)); "
            "insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, FK_USUARIO_DIGITACAO, "
            "GRAU, DATA_INICIAL, DATA_FINAL, SOLUCAO) "
            "select next value for GEN_NEW_SUPORTE_ATENDIMENTO, :s, 1000 + :t, 100 + :t, 1, "
            "dateadd(H hour to :dia), dateadd(H * 60 + 40 minute to :dia), 'Orientado' "
            "from (select 0 H from RDB$DATABASE union all select 1 from RDB$DATABASE "
            "union all select 2 from RDB$DATABASE union all select 3 from RDB$DATABASE) X; "
            "s = s + 1; end end")
            .arg(kTickets)
            .arg(kTecnicos)
            .arg(kClientes));
}

} // namespace

// suporte_geral_bench [--runs N]: 5 runs by default.
int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    if (!TPreviaBench::PrepararRelatorio(pasta, "suporte_geral.fdb", Semear))
        return 1;

    TBancoBench::TMedida medida;
    const auto gerar = [] {
        auto *modulo = new TDMRel_SuporteGeral;
        modulo->FTipo = TTipoRelatorio::Suporte_Analitico;
        modulo->Gerar();
    };
    if (!TPreviaBench::Medir(rodadas, gerar, 120000, medida))
        return 1;
    std::printf("%d attendances: ", kTickets * 4);
    TBancoBench::ImprimirLinha("analytic general support until its first page", medida, kAlvoMs);
    TBaseDadosPadrao::BD()->Desconectar(true);
    return medida.Maior() < kAlvoMs ? 0 : 2;
}
