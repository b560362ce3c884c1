// Times the on-site visits report over 5,000 visits (20 technicians, 200 customers, two vehicles,
// a year of visits), on a fresh embedded database made from schema/: from the module's creation,
// as "Gerar" makes it, until the preview window shows its first page, and the whole report
// written to a PDF through the runner. Each run closes its window.

#include "TPreviaBench.h"

#include "support/onsite/TDMRel_SuporteExterno.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

namespace {

constexpr double kAlvoPreviaMs = 1000.0;
constexpr double kAlvoPdfMs = 5000.0;
constexpr int kTecnicos = 20;
constexpr int kClientes = 200;
constexpr int kVisitas = 5000;

void Semear(TFbAttachment &pAnexo)
{
    TBancoBench::Executar(pAnexo,
        QStringLiteral(
            "execute block as declare t integer = 1; begin "
            "insert into CADASTRO_VEICULO (ID, DESCRICAO, PLACA, MODELO) values (1, 'PICAPE', 'ABC1D23', "
            "'STRADA'); "
            "insert into CADASTRO_VEICULO (ID, DESCRICAO, PLACA, MODELO) values (2, 'RESERVA', 'XYZ9K88', "
            "'SAVEIRO'); "
            "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_EMPRESA) values (100, 'AGENDA', 0, 0, 1); "
            "while (t <= %1) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) "
            "values (1000 + :t, 'TECNICO ' || :t, 'TECNICO ' || :t, 'S', 1); t = t + 1; end "
            "t = 1; while (t <= %2) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) "
            "values (5000 + :t, 'CLIENTE ' || :t, 'CLIENTE ' || :t, 'S', 1); "
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CIDADE) "
            "values (:t, 5000 + :t, 0, 'CIDADE ' || mod(:t, 15)); t = t + 1; end end")
            .arg(kTecnicos)
            .arg(kClientes));
    // Two hours each, every 105 minutes, so that a year is covered and some cross midnight.
    TBancoBench::Executar(pAnexo,
        QStringLiteral(
            "execute block as declare v integer = 1; declare inicio timestamp; begin "
            "while (v <= %1) do begin "
            "inicio = dateadd(v * 105 minute to timestamp '2026-01-01 07:00'); "
            "insert into SUPORTE_EXTERNO (ID, FK_CLIENTE, FK_CADASTRO_SUPORTE, FK_CADASTRO_ACOMPANHANTE, "
            "FK_VEICULO, TIPO_PASSAGEIRO, DATA_HORA_INI, DATA_HORA_FIM, STATUS, CONFIRMACAO, OBSERVACAO, "
            "FK_USUARIO, FK_NORVIA) values (:v, 5001 + mod(:v, %2), 1001 + mod(:v, %3), "
            "1001 + mod(:v + 7, %3), 1 + mod(:v, 2), mod(:v, 2), :inicio, dateadd(2 hour to :inicio), "
            "mod(:v, 3), mod(:v, 2), 'Visita ' || :v || ' para instalar e treinar a equipe do cliente', 100, "
            "1); "
            "v = v + 1; end end")
            .arg(kVisitas)
            .arg(kClientes)
            .arg(kTecnicos));
}

} // namespace

// suporte_externo_bench [--runs N]: 5 runs by default.
int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    if (!TPreviaBench::PrepararRelatorio(pasta, "suporte_externo.fdb", Semear))
        return 1;

    TBancoBench::TMedida previa;
    if (!TPreviaBench::Medir(
            rodadas, [] { (new TDMRel_SuporteExterno)->GerarRelSuporteExterno(); }, 120000, previa))
        return 1;
    TBancoBench::TMedida pdf;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        auto *modulo = new TDMRel_SuporteExterno;
        const QString arquivo
            = modulo->GerarArquivo(*modulo->ppRep_SuporteExterno, pasta.path(), TExportarRel::ExpRel_Pdf);
        pdf.Ms.push_back(double(relogio.nsecsElapsed()) / 1e6);
        if (!QFile::exists(arquivo))
            return 1;
        QFile::remove(arquivo);
    }
    std::printf("%d visits:\n", kVisitas);
    TBancoBench::ImprimirLinha("visits by day until its first page", previa, kAlvoPreviaMs);
    TBancoBench::ImprimirLinha("visits by day written to a PDF", pdf, kAlvoPdfMs);
    TBaseDadosPadrao::BD()->Desconectar(true);
    return previa.Maior() < kAlvoPreviaMs && pdf.Maior() < kAlvoPdfMs ? 0 : 2;
}
