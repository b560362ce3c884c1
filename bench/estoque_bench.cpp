// estoque_bench: the stock lookup with one balance column per own company
// (TPN_Consulta::ProdutoEmpresaEstoque, balances of every company shown) on a fresh embedded
// database made from schema/ with 50,000 products, each with a bar code (every second also a box
// code), a price in the default table and a unit, three own companies and 100,000 stock
// movements, its index statistics taken after the seeding:
//   open     from the call until the dialog is shown (the company scan included);
//   list     Enter on an empty description search, until the grid holds its first rows of the
//            50,000 (ordered by description, three balances each; the grid fetches the rest as
//            it scrolls).
// estoque_bench [--runs N]: every measure N times (default 5), the median and the slowest shown.

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "lookup/TfCns_Generica.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"

#include "TBancoBench.h"
#include "TDialogoBench.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

namespace {

using TBancoBench::TMedida;

constexpr int kProdutos = 50000;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 6) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) "
            "values (:i, 'EMPRESA ' || :i, 'LOJA ' || :i, iif(:i <= 3, 'S', 'N'), 1); "
            "insert into PRODUTO_UNIDADE (ID, DESCRICAO, SIGLA) values (:i, 'UNIDADE ' || :i, 'U' || :i); "
            "i = i + 1; end end"));
    TBancoBench::Executar(pPath,
        QStringLiteral("update or insert into PARAMETROS (ID, FK_TABELA_PRECO) values (1, 1) matching (ID)"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= %1) do begin "
            "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, OBSERVACAO, STATUS, TIPO, FK_PRODUTO_UNIDADE) "
            "values (:i, 'PRODUTO ' || :i, 'REF' || :i, 'OBS', iif(mod(:i, 97) = 0, 1, 0), 0, mod(:i, 6) + "
            "1); "
            "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) "
            "values (:i, :i, lpad(:i, 13, '0'), 'N'); "
            "if (mod(:i, 2) = 0) then insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, "
            "COD_BAR_CAIXA) "
            "values (:i + %1, :i, '9' || lpad(:i, 13, '0'), 'S'); "
            "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (:i, :i, 1, mod(:i, "
            "100) + 0.5); "
            "insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, QUANTIDADE) values (:i, mod(:i, 3) + "
            "1, :i, 10); "
            "insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, QUANTIDADE) values (:i + %1, mod(:i "
            "+ 1, 3) + 1, :i, -2); "
            "i = i + 1; end end")
            .arg(kProdutos));
    TBancoBench::Executar(pPath,
        QStringLiteral("execute block as declare indice varchar(63); begin for select trim(rdb$index_name) "
                       "from rdb$indices where rdb$relation_name in ('PRODUTO', 'PRODUTO_CODIGO_BARRA', "
                       "'PRODUTO_PRECO', 'ESTOQUE_MOVIMENTO', 'CADASTRO', 'PRODUTO_UNIDADE') into :indice do "
                       "execute statement 'set statistics index ' || :indice; end"));
}

// Chooses the description filter and times Enter on it empty until the grid holds rows.
double Listar(TfCns_Generica &pDialogo, int &pLinhas, QString &pPrimeira)
{
    auto *filtros = pDialogo.findChild<QComboBox *>(QStringLiteral("CmbBox_FiltrarPor"));
    filtros->setCurrentIndex(filtros->findText(QStringLiteral("Descrição")));
    auto *valor = pDialogo.findChild<QLineEdit *>(QStringLiteral("Ed_TextValorCampo"));
    valor->setFocus();
    valor->clear();
    QElapsedTimer relogio;
    relogio.start();
    QTest::keyClick(valor, Qt::Key_Return);
    const double ms = relogio.nsecsElapsed() / 1e6;
    const QAbstractItemModel *modelo = pDialogo.Grid()->model();
    pLinhas = modelo->rowCount();
    pPrimeira.clear();
    for (int c = 0; pLinhas > 0 && c < modelo->columnCount(); ++c)
        pPrimeira += modelo->index(0, c).data().toString() + QLatin1Char('|');
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-estoque-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);

    const QString path = pasta.filePath(QStringLiteral("estoque.fdb"));
    TBancoBench::CriarComEsquema(path)->Detach();
    Semear(path);

    TDialogoBench::IniciarAmbiente();
    TSysCfgGlobals::INICIALIZAR();
    GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar = TConsultaSaldoEstoque::TCSE_TodosExibeSaldo;
    TDialogoBench::Conectar(path);

    TMedida abrir;
    TMedida listar;
    int linhas = 0;
    QString primeira;
    for (int i = 0; i <= rodadas; ++i) {
        QElapsedTimer relogio;
        double ms = 0;
        double msListar = 0;
        relogio.start();
        TDialogoBench::NoDialogo([] { TPN_Consulta::ProdutoEmpresaEstoque(QString(), 0, 1); },
            [&](TfCns_Generica &pDialogo) {
                ms = relogio.nsecsElapsed() / 1e6;
                msListar = Listar(pDialogo, linhas, primeira);
            });
        if (i == 0)
            continue; // the first build makes and caches the dialog
        abrir.Ms.push_back(ms);
        listar.Ms.push_back(msListar);
    }

    std::printf("the grid held %d rows, the first %s\n", linhas, qPrintable(primeira));
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("ProdutoEmpresaEstoque: dialog shown", abrir, 1000);
    TBancoBench::ImprimirLinha("ProdutoEmpresaEstoque: 50,000 listed, first rows", listar, 1000);

    TDialogoBench::Desconectar();
    return 0;
}
