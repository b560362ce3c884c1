#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"
#include "../tst_ConsultaHelpers.h"
#include "tst_CatalogoHelpers.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "support/TRespostasModais.h"

#include <gtest/gtest.h>

using TestCatalogo::TCaptura;
using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;
using S = TPN_Consulta;

namespace {

constexpr int kEmpresa = 1;
constexpr int kOutraEmpresa = 2;
constexpr int kFornecedor = 30;

// Products 10 to 17 of company 1, priced in tables 1 and 2:
//   10 ARROZ    two bar codes and a box code, balance 7 in two batches, price 5.50 / 6.00
//   11 LEITE    a box code only
//   12 FEIJAO   no reference, balance 0        13 MACARRAO  empty reference, balance 4
//   14 OLEO     inactive                      15 INSTALACAO a service
//   16 ACUCAR   balance -1                    17 CAMISA P   no bar code
// Grade 1 holds 10, 14 and 17; supplier 30 supplies 10, 13 and 16.
const QStringList kFixture {
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (10, 'ARROZ', 'R10', 0, 0)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (11, 'LEITE', 'R11', 0, 0)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (12, 'FEIJAO', null, 0, 0)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (13, 'MACARRAO', '', 0, 0)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (14, 'OLEO', 'R14', 1, 0)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (15, 'INSTALACAO', 'R15', 0, 1)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (16, 'ACUCAR', 'R16', 0, 0)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (17, 'CAMISA P', 'R17', 0, 0)"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 10, '7890000000011', 'N')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (2, 10, '7890000000028', 'N')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (3, 10, '7890000000099', 'S')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (4, 11, '7890000000110', 'S')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (5, 12, '7890000000127', 'N')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (6, 13, '7890000000134', 'N')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (7, 14, '7890000000141', 'N')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (8, 15, '7890000000158', 'N')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (9, 16, '7890000000165', 'N')"_s,
    u"insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 10, 1, 5.5)"_s,
    u"insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 12, 1, 8)"_s,
    u"insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3, 13, 1, 3)"_s,
    u"insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (4, 16, 1, 4)"_s,
    u"insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (5, 10, 2, 6)"_s,
    u"insert into PRODUTO_LOTE (ID, FK_PRODUTO, NRO_LOTE, DATA_VALIDADE) values (1, 10, 'L1', '2027-01-01')"_s,
    u"insert into PRODUTO_LOTE (ID, FK_PRODUTO, NRO_LOTE, DATA_VALIDADE) values (2, 10, 'L2', '2026-06-01')"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, FK_PRODUTO_LOTE, QUANTIDADE) values (1, 1, 10, 1, 6)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, FK_PRODUTO_LOTE, QUANTIDADE) values (2, 1, 10, 2, 4)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, FK_PRODUTO_LOTE, QUANTIDADE) values (3, 1, 10, 2, -3)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, QUANTIDADE) values (4, 1, 12, 2)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, QUANTIDADE) values (5, 1, 12, -2)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, QUANTIDADE) values (6, 1, 13, 4)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, QUANTIDADE) values (7, 1, 16, -1)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, QUANTIDADE) values (8, 2, 13, 9)"_s,
    u"insert into PRODUTO_GRADE (ID, DESCRICAO) values (1, 'CAMISAS')"_s,
    u"insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (1, 1, 10)"_s,
    u"insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (2, 1, 14)"_s,
    u"insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (3, 1, 17)"_s,
    u"insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR) values (1, 10, 30)"_s,
    u"insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR) values (2, 13, 30)"_s,
    u"insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR) values (3, 16, 30)"_s,
    u"insert into PRODUTO_ESTOQUE (ID, FK_PRODUTO, FK_EMPRESA, ESTOQUE_MINIMO) values (1, 10, 1, 10)"_s,
    u"insert into PRODUTO_ESTOQUE (ID, FK_PRODUTO, FK_EMPRESA, ESTOQUE_MINIMO) values (2, 13, 1, 2)"_s,
    u"insert into PRODUTO_ESTOQUE (ID, FK_PRODUTO, FK_EMPRESA, ESTOQUE_MINIMO) values (3, 16, 1, 0)"_s,
};

class CatalogoProdutosDados : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        TSysCfgGlobals::INICIALIZAR();
    }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        TObservador observador(FCaminho);
        for (const QString &sql : kFixture)
            observador.Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TConsultaGenerica::INICIALIZAR();
    }

    void TearDown() override
    {
        GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar = TConsultaSaldoEstoque::TCSE_TodosExibeSaldo;
        TConsultaGenerica::INICIALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // The rows pSQL gives, each the values of pCampos joined by "|" (a null as "null").
    QStringList Linhas(const QString &pSQL, const QStringList &pCampos) const
    {
        const std::unique_ptr<TFbAttachment> conexao = TestSupport::TestDatabase::Connect(FCaminho);
        TFbTransaction transacao(*conexao, TFbTransactionMode::ReadOnly);
        transacao.Start();
        TFbStatement comando(*conexao);
        comando.Prepare(transacao, pSQL);
        comando.Open(transacao);
        QStringList linhas;
        while (comando.Fetch()) {
            QStringList valores;
            for (const QString &campo : pCampos) {
                const Variant valor = comando.Value(campo);
                valores << (valor.IsNull() ? u"null"_s : valor.AsString());
            }
            linhas << valores.join(u'|');
        }
        comando.CloseCursor();
        transacao.Commit();
        return linhas;
    }

    // The rows the member's lookup lists before the user filters.
    QStringList Listados(
        const std::function<void()> &pChamada, const QStringList &pCampos = { u"ID"_s }) const
    {
        TCaptura captura;
        pChamada();
        return Linhas(captura.Ultima().SQL(), pCampos);
    }

    static void Estoque(TConsultaSaldoEstoque pRegra)
    {
        GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar = pRegra;
    }

    QString FCaminho;
    TestSupport::TRespostasModais FRespostas;
};

TEST_F(CatalogoProdutosDados, ProductsShowOnceWithTheirGreatestCodeThatIsNotABoxCode)
{
    const QStringList campos { u"ID"_s, u"CODIGO_BARRA"_s };
    EXPECT_EQ(Listados([] { S::Produto(QString()); }, campos),
        (QStringList { u"16|7890000000165"_s, u"10|7890000000028"_s, u"12|7890000000127"_s,
            u"15|7890000000158"_s, u"13|7890000000134"_s }));
    EXPECT_EQ(Listados([] { S::ProdutoSemStatus(QString()); }),
        (QStringList { u"16"_s, u"10"_s, u"12"_s, u"15"_s, u"13"_s, u"14"_s }));
    EXPECT_EQ(Listados([] { S::Servico(QString()); }, campos), (QStringList { u"15|7890000000158"_s }));
    EXPECT_EQ(Listados([] { S::ProdutoTrocasPreco(2); }, { u"ID"_s, u"VALOR_TABELA"_s }),
        (QStringList { u"16|0"_s, u"10|6"_s, u"12|0"_s, u"15|0"_s, u"13|0"_s }));
}

TEST_F(CatalogoProdutosDados, PricedProductsFollowTheStockRuleOnTheProcedureBalances)
{
    EXPECT_EQ(Linhas(u"select SALDO from SP_GET_PRODUTO_SALDO(1, 10) union all "
                     u"select SALDO from SP_GET_PRODUTO_SALDO(2, 10) union all "
                     u"select SALDO from SP_GET_PRODUTO_SALDO(1, 16)"_s,
                  { u"SALDO"_s }),
        (QStringList { u"7"_s, u"0"_s, u"-1"_s }));
    const auto codigoBarra = [] { S::ProdutoCodigoBarra(1, QString(), kEmpresa); };
    const auto preco = [] { S::ProdutoPreco(1, QString(), kEmpresa); };
    const auto referencia = [] { S::ProdutoReferencia(1, QString(), kEmpresa); };
    const QStringList campos { u"ID"_s, u"CODIGO_BARRA"_s, u"VALOR"_s };

    Estoque(TConsultaSaldoEstoque::TCSE_TodosExibeSaldo);
    EXPECT_EQ(Listados(codigoBarra, campos),
        (QStringList { u"16|7890000000165|4"_s, u"10|7890000000028|5.5"_s, u"12|7890000000127|8"_s,
            u"13|7890000000134|3"_s }));
    EXPECT_EQ(Listados(preco), (QStringList { u"16"_s, u"10"_s, u"12"_s, u"13"_s }));
    // Without a reference (12 null, 13 empty) a product has no row here.
    EXPECT_EQ(Listados(referencia, { u"REFERENCIA"_s }), (QStringList { u"R16"_s, u"R10"_s }));

    Estoque(TConsultaSaldoEstoque::TCSE_ApenasComEstoqueExibeSaldo);
    EXPECT_EQ(Listados(codigoBarra), (QStringList { u"10"_s, u"13"_s }));
    Estoque(TConsultaSaldoEstoque::TCSE_ApenasComEstoqueNaoExibeSaldo);
    EXPECT_EQ(Listados(preco), (QStringList { u"10"_s, u"13"_s }));
    EXPECT_EQ(Listados(referencia, { u"REFERENCIA"_s }), (QStringList { u"R10"_s }));
    // The balance is the company's own: company 2 holds only 13.
    EXPECT_EQ(Listados([] { S::ProdutoPreco(1, QString(), kOutraEmpresa); }), (QStringList { u"13"_s }));
}

TEST_F(CatalogoProdutosDados, SupplierMinimumStockAndBatchesReadTheProcedures)
{
    EXPECT_EQ(Listados([] { S::ProdutoFornecedorEstoqueMinimo(kFornecedor, kEmpresa); },
                  { u"ID"_s, u"SALDO"_s, u"ESTOQUE_MINIMO"_s, u"CODIGO_BARRA"_s }),
        (QStringList { u"10|7|10|7890000000028"_s, u"16|-1|0|7890000000165"_s }));
    EXPECT_EQ(Listados([] { S::ProdutoAllNroLotes(kEmpresa, 10); }, { u"NRO_LOTE"_s, u"QUANTIDADE"_s }),
        (QStringList { u"L2|1"_s, u"L1|6"_s }));
    EXPECT_EQ(Listados([] { S::ProdutoAllNroLotes(kOutraEmpresa, 10); }, { u"NRO_LOTE"_s, u"QUANTIDADE"_s }),
        (QStringList { u"L2|0"_s, u"L1|0"_s }));
    EXPECT_EQ(Listados([] { S::ProdutoNroLote(kEmpresa, QString()); }, { u"ID"_s, u"QUANTIDADE"_s }),
        (QStringList { u"2|1"_s, u"1|6"_s }));
}

TEST_F(CatalogoProdutosDados, GradeItemsListAProductOncePerBarCode)
{
    const QStringList campos { u"ID"_s, u"LKP_CODIGO_BARRA"_s };
    QStringList ativos
        = Listados([] { S::ProdutoGradeItem(QString(), 1, TProdutoStatus::PrSt_Ativo); }, campos);
    ativos.sort();
    EXPECT_EQ(ativos, (QStringList { u"10|7890000000011"_s, u"10|7890000000028"_s }));
    EXPECT_EQ(Listados([] { S::ProdutoGradeItem(QString(), 1, TProdutoStatus::PrSt_Inativo); }, campos),
        (QStringList { u"14|7890000000141"_s }));
}

TEST_F(CatalogoProdutosDados, ABarCodeChosenInTheDialogIsTheProductsGreatest)
{
    QStringList linhas;
    FRespostas.Adicionar([&linhas](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        auto *valor = dialogo.findChild<QLineEdit *>(u"Ed_TextValorCampo"_s);
        ASSERT_NE(valor, nullptr);
        QTest::mouseClick(valor, Qt::LeftButton);
        QTest::keyClicks(valor, u"ARROZ"_s);
        QTest::keyClick(valor, Qt::Key_Return);
        linhas = TestConsulta::Linhas(dialogo);
        TestConsulta::Confirmar(dialogo, 0);
    });
    EXPECT_EQ(S::ProdutoCodigoBarra(1, QString(), kEmpresa), u"7890000000028"_s);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas[0].startsWith(u"10|R10|7890000000028|"_s)) << linhas[0].toStdString();
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

} // namespace
