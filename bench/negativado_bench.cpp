// negativado_bench: the customer lookup that marks negativated parties, on a fresh embedded
// database made from schema/ with 100,000 customers and 20,000 negativation rows (every fifth
// customer; every tenth of them included and then taken out again):
//   dialog     the lookup listing at once, from the Execute call until the shown dialog's grid
//              lists the customers (the lookup reads on demand: the first rowset, the rest as
//              the grid scrolls);
//   statement  for reference, the lookup's statement, as the member builds it, opened and read
//              to its end, with and without the marking.
// negativado_bench [--runs N]: every measure N times (default 5), the median and the slowest shown.

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumInitialization.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TBasePesquisa.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "lookup/TConsultaCondicao.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TfCns_Generica.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "TBancoBench.h"
#include "TDialogoBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

using TBancoBench::ImprimirLinha;
using TBancoBench::ImprimirReferencia;
using TBancoBench::Parametros;
using TBancoBench::TMedida;

constexpr int kClientes = 100000;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; declare n integer = 1; begin "
            "while (i <= %1) do begin "
            "insert into CADASTRO (ID, CNPJ_CPF, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values "
            "(:i, lpad(:i, 11, '0'), 'CLIENTE ' || :i, 'C' || :i, 'S', 1); "
            "if (mod(:i, 5) = 0) then begin "
            "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) values "
            "(:n, :i, dateadd(:i second to timestamp '2025-01-01 00:00:00'), iif(mod(:i, 50) = 0, 1, 0)); "
            "n = n + 1; end i = i + 1; end end")
            .arg(kClientes));
}

// The statement the customer lookup, with or without the marking, opens before the user filters.
QString SQLDoCliente(bool pMarcar)
{
    QString sql;
    TExecutorConsulta::TSubstituto substituto([&sql](TConsultaGenerica &pConsulta, TAbsTransaction *) {
        const TRegrasCondicao regras = TRegrasCondicao::Classica();
        sql = TConsultaCondicao::MontarSQL(pConsulta.vDefinicao,
            TConsultaCondicao::Montar(pConsulta.vDefinicao.SQLFiltro, nullptr, {}, {}, regras).Filtro,
            regras);
        return Variant();
    });
    TPN_ConsultaComum::Cadastro(QStringLiteral("Consulta de Cliente"),
        QStringLiteral("(Cad.CHK_CLIENTE = 'S')"), true, true, true, nullptr, false, pMarcar);
    return sql;
}

// Reads every row; the number of parties marked (none without the marking column).
int Ler(const QString &pPath, const QString &pSQL)
{
    std::unique_ptr<TFbAttachment> anexo = TFbAttachment::Connect(Parametros(pPath));
    TFbTransaction transacao(*anexo, TFbTransactionMode::ReadOnly);
    transacao.Start();
    TFbStatement comando(*anexo);
    comando.Prepare(transacao, pSQL);
    comando.Open(transacao);
    const int negativado = comando.ColumnIndex(QStringLiteral("NEGATIVADO"));
    int marcados = 0;
    while (comando.Fetch())
        marcados += negativado >= 0 && comando.Value(negativado).AsString() == QStringLiteral("S");
    comando.CloseCursor();
    transacao.Commit();
    anexo->Detach();
    return marcados;
}

// The customer lookup listing at once; the grid's row count and marked rows once the dialog
// shows.
int Mostrar(int &pMarcadas)
{
    int linhas = 0;
    TDialogoBench::NoDialogo(
        [] {
            TPN_ConsultaComum::Cadastro(QStringLiteral("Consulta de Cliente"),
                QStringLiteral("(Cad.CHK_CLIENTE = 'S')"), true, true, true, nullptr, false, true);
        },
        [&](TfCns_Generica &pDialogo) {
            linhas = pDialogo.Grid()->model()->rowCount();
            const TDataSet &dados = *pDialogo.Consulta()->DtSet();
            const int negativado = dados.FieldByName(QStringLiteral("NEGATIVADO")).Index();
            pMarcadas = 0;
            for (int linha = 0; linha < linhas; ++linha)
                pMarcadas += dados.ValueAt(linha, negativado).AsString() == QStringLiteral("S");
        });
    return linhas;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-negativado-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);

    const QString path = pasta.filePath(QStringLiteral("negativados.fdb"));
    TBancoBench::CriarComEsquema(path)->Detach();
    Semear(path);

    TDialogoBench::IniciarAmbiente();
    TDialogoBench::Conectar(path);

    const QString sql = SQLDoCliente(true);
    const QString semMarca = SQLDoCliente(false);
    TMedida base;
    TMedida declaracao;
    TMedida dialogo;
    int marcados = 0;
    int linhas = 0;
    int marcadasNaTela = 0;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        Ler(path, semMarca);
        base.Ms.push_back(relogio.nsecsElapsed() / 1e6);
        relogio.restart();
        marcados = Ler(path, sql);
        declaracao.Ms.push_back(relogio.nsecsElapsed() / 1e6);
        relogio.restart();
        linhas = Mostrar(marcadasNaTela);
        dialogo.Ms.push_back(relogio.nsecsElapsed() / 1e6);
    }

    std::printf("%d parties marked negativated; the dialog listed %d rows first, %d of them marked\n",
        marcados, linhas, marcadasNaTela);
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    ImprimirLinha("marked customer lookup, dialog listing", dialogo, 1000);
    ImprimirReferencia("marked customer statement, 100,000 rows read", declaracao);
    ImprimirReferencia("customer statement without marking", base);

    TDialogoBench::Desconectar();
    return 0;
}
