// produto_bench: the product lookup (TPN_Consulta::Produto) on a fresh embedded database made from
// schema/ with 100,000 products and 150,000 bar codes (every second product has a second code,
// every fourth a box code), 50 brands and a supplier row for every second product, its index
// statistics taken after the seeding:
//   open     from the call until the dialog is shown (the lookup does not search at once);
//   search   "Contendo:" on the description, from Enter until the grid holds the 1,000 products
//            found (every hundredth is a "PARAFUSO"), each once with its greatest bar code (the
//            grid holds its first rows and fetches the rest as it scrolls);
//   code     "Contendo:" on the bar code with one product's code, until its row is shown (no
//            target: the pattern can use no index, so every product is read; shown to watch).
// produto_bench [--runs N]: every measure N times (default 5), the median and the slowest shown.

#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumInitialization.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TfCns_Generica.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include "TBancoBench.h"
#include "TDialogoBench.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using TBancoBench::TMedida;

constexpr int kProdutos = 100000;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= 50) do begin "
            "insert into PRODUTO_MARCA (ID, DESCRICAO) values (:i, 'MARCA ' || :i); i = i + 1; end end"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin while (i <= %1) do begin "
            "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, OBSERVACAO, FK_PRODUTO_MARCA, STATUS, TIPO) "
            "values (:i, iif(mod(:i, 100) = 0, 'PARAFUSO SEXTAVADO ', 'PRODUTO ') || :i, 'REF' || :i, "
            "'OBS', mod(:i, 50) + 1, iif(mod(:i, 97) = 0, 1, 0), 0); "
            "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) "
            "values (:i, :i, lpad(:i, 13, '0'), 'N'); "
            "if (mod(:i, 2) = 0) then begin "
            "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) "
            "values (:i + %1, :i, '9' || lpad(:i, 13, '0'), iif(mod(:i, 4) = 0, 'S', 'N')); "
            "insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, NRO_FABRICANTE) "
            "values (:i, :i, 1, 'F' || :i); end "
            "i = i + 1; end end")
            .arg(kProdutos));
}

// The index statistics of the seeded tables brought up to date, as a database in use has them
// (they were taken when the tables were empty).
void AtualizarEstatisticas(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral("execute block as declare indice varchar(63); begin for select trim(rdb$index_name) "
                       "from rdb$indices where rdb$relation_name in ('PRODUTO', 'PRODUTO_CODIGO_BARRA', "
                       "'PRODUTO_FORNECEDOR', 'PRODUTO_MARCA') into :indice do "
                       "execute statement 'set statistics index ' || :indice; end"));
}

// The product lookup with its dialog answered by pNoDialogo.
void Mostrar(const std::function<void(TfCns_Generica &)> &pNoDialogo)
{
    TDialogoBench::NoDialogo([] { TPN_Consulta::Produto(QString()); }, pNoDialogo);
}

// Chooses the filter pFiltro, types pTexto and times Enter until the grid holds the rows found.
double Pesquisar(TfCns_Generica &pDialogo, const QString &pFiltro, const QString &pTexto, int &pLinhas)
{
    auto *filtros = pDialogo.findChild<QComboBox *>(QStringLiteral("CmbBox_FiltrarPor"));
    filtros->setCurrentIndex(filtros->findText(pFiltro));
    auto *valor = pDialogo.findChild<QLineEdit *>(QStringLiteral("Ed_TextValorCampo"));
    valor->setFocus();
    valor->setText(pTexto);
    pDialogo.findChild<QComboBox *>(QStringLiteral("CmbBox_TextTipo"))->setCurrentIndex(0);
    QElapsedTimer relogio;
    relogio.start();
    QTest::keyClick(valor, Qt::Key_Return);
    const double ms = relogio.nsecsElapsed() / 1e6;
    pLinhas = pDialogo.Grid()->model()->rowCount();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-produto-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QApplication app(argc, argv);

    const QString path = pasta.filePath(QStringLiteral("produtos.fdb"));
    TBancoBench::CriarComEsquema(path)->Detach();
    Semear(path);
    AtualizarEstatisticas(path);

    TDialogoBench::IniciarAmbiente();
    TDialogoBench::Conectar(path);

    TMedida abrir;
    TMedida descricao;
    TMedida codigo;
    int linhasDescricao = 0;
    int linhasCodigo = 0;
    for (int i = 0; i <= rodadas; ++i) {
        QElapsedTimer relogio;
        double ms = 0;
        double msDescricao = 0;
        double msCodigo = 0;
        relogio.start();
        Mostrar([&](TfCns_Generica &pDialogo) {
            ms = relogio.nsecsElapsed() / 1e6;
            msDescricao = Pesquisar(
                pDialogo, QStringLiteral("Descrição"), QStringLiteral("PARAFUSO"), linhasDescricao);
            msCodigo = Pesquisar(
                pDialogo, QStringLiteral("Código de Barra"), QStringLiteral("0000000054321"), linhasCodigo);
        });
        if (i == 0)
            continue; // the first build makes and caches the dialog
        abrir.Ms.push_back(ms);
        descricao.Ms.push_back(msDescricao);
        codigo.Ms.push_back(msCodigo);
    }

    std::printf(
        "description search showed %d rows, bar-code search %d rows\n", linhasDescricao, linhasCodigo);
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("Produto: dialog shown", abrir, 500);
    TBancoBench::ImprimirLinha("Produto: \"Contendo:\" description, 1,000 found", descricao, 500);
    TBancoBench::ImprimirReferencia("Produto: \"Contendo:\" bar code, one found", codigo);

    TDialogoBench::Desconectar();
    return 0;
}
