// Times the customer registration-data report for 2,000 customers (a page each, with a main
// address and two systems), on a fresh embedded database made from schema/: from the module's
// creation, as "Gerar" makes it, until the preview window shows its first page; and the whole
// report written to a PDF through the report viewer.

#include "TPreviaBench.h"

#include "customers/reports/TDMRel_ClienteDadoCadastral.h"
#include "reports/TRel_Visualisador.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

namespace {

constexpr double kAlvoPreviaMs = 1000.0;
constexpr double kAlvoPdfMs = 10000.0;
constexpr int kClientes = 2000;

void Semear(TFbAttachment &pAnexo)
{
    TBancoBench::Executar(pAnexo,
        QStringLiteral(
            "execute block as declare c integer = 1; begin "
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (1, 'GRUPO SUL', 1); "
            "insert into SISTEMA (ID, DESCRICAO, TIPO) values (1, 'NORVIA ERP', 0); "
            "insert into SISTEMA (ID, DESCRICAO, TIPO) values (2, 'NORVIA PDV', 0); "
            "insert into UF_MUNICIPIO_IBGE (ID, UF, CODIGO_MUNICIPIO, MUNICIPIO) values (1, 'SP', 3509502, "
            "'CAMPINAS'); "
            "while (c <= %1) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, STATUS, "
            "FK_CADASTRO_GRUPO, "
            "CHK_REPLICACAO, E_MAIL) values (1000 + :c, 'CLIENTE ' || :c || ' LTDA', 'CLIENTE ' || :c, "
            "lpad(:c, 14, '0'), 'S', 1, iif(mod(:c, 3) = 0, 1, null), iif(mod(:c, 2) = 0, 'S', 'N'), "
            "'cliente' || :c || '@exemplo.com.br'); "
            "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, NUMERO, "
            "BAIRRO, "
            "CIDADE, UF, CEP, FONE, CELULAR, CONTATO, FK_UF_MUNICIPIO_IBGE) values (:c, 1000 + :c, 0, 'RUA', "
            "'DAS FLORES', :c, 'CENTRO', 'CAMPINAS', 'SP', '13010000', '1933330000', '19999990000', 'MARIA', "
            "1); "
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (2 * :c, 1000 + :c, 1, "
            "0); "
            "insert into CADASTRO_SISTEMA (ID, FK_CADASTRO, FK_SISTEMA, TIPO) values (2 * :c + 1, 1000 + :c, "
            "2, 0); "
            "c = c + 1; end end")
            .arg(kClientes));
}

} // namespace

// cliente_dado_cadastral_bench [--runs N]: 5 runs by default.
int main(int argc, char **argv)
{
    QTemporaryDir pasta;
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    if (!TPreviaBench::PrepararRelatorio(pasta, "dados_cadastrais.fdb", Semear))
        return 1;

    TBancoBench::TMedida previa;
    if (!TPreviaBench::Medir(
            rodadas, [] { (new TDMRel_ClienteDadoCadastral)->Gerar(); }, 120000, previa))
        return 1;
    TBancoBench::TMedida pdf;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        const QString arquivo
            = (new TDMRel_ClienteDadoCadastral)->GerarArquivo(pasta.path(), TExportarRel::ExpRel_Pdf);
        pdf.Ms.push_back(double(relogio.nsecsElapsed()) / 1e6);
        if (!QFile::exists(arquivo))
            return 1;
        QFile::remove(arquivo);
    }
    std::printf("%d customers, a page each:\n", kClientes);
    TBancoBench::ImprimirLinha("preview until its first page", previa, kAlvoPreviaMs);
    TBancoBench::ImprimirLinha("whole report written to a PDF", pdf, kAlvoPdfMs);
    TBaseDadosPadrao::BD()->Desconectar(true);
    return previa.Maior() < kAlvoPreviaMs && pdf.Maior() < kAlvoPdfMs ? 0 : 2;
}
