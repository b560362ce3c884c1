// The product, stock, kit and list lookups on an embedded database: the balance columns by the
// stock setting and the company given, what their statements list, and that every statement
// they can open prepares on the schema.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"
#include "../tst_ConsultaHelpers.h"
#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "lookup/catalogue/TEmpresasSaldo.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "support/TRespostasModais.h"

#include <gtest/gtest.h>

using TestCatalogo::TCaptura;
using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;
using S = TPN_Consulta;
using R = TConsultaSaldoEstoque;

namespace {

// Own companies 1 CENTRO, 2 NORTE and 5 SUL are active; 3 VELHA is inactive and 4 is a customer.
// Products: 10 ARROZ (R10, two codes, one a box code; stock 7 in company 1; prices 5.50 in
// table 1 and 6 in table 2; supplier 30), 11 FEIJAO (R11, stock 3 in company 5, price 8 in
// table 1), 12 OLEO (R12, inactive), 14 BOLO (a finished good, kind 6).
// Grade 1 CAMISA (G1, observation ALGODAO) is priced 20 in table 1 and 25 in table 2.
// Kit 12 is of ARROZ, kit 13 of BOLO; list 5 is an active sales list, 6 an inactive one.
const QStringList kFixture {
    u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (1, 'C', 'CENTRO', 'S', 1)"_s,
    u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (2, 'N', 'NORTE', 'S', 1)"_s,
    u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (3, 'V', 'VELHA', 'S', 0)"_s,
    u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (4, 'X', 'CLIENTE', 'N', 1)"_s,
    u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (5, 'S', 'SUL', 'S', 1)"_s,
    u"insert into PARAMETROS (ID, FK_TABELA_PRECO) values (1, 2)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (10, 'ARROZ', 'R10', 0, 0)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (11, 'FEIJAO', 'R11', 0, 0)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (12, 'OLEO', 'R12', 1, 0)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (14, 'BOLO', 'R14', 0, 6)"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 10, '7890000000011', 'N')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (2, 10, '7890000000099', 'S')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (3, 11, '7890000000028', 'N')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (4, 12, '7890000000035', 'N')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (5, 14, '7890000000042', 'N')"_s,
    u"insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 10, 1, 5.5)"_s,
    u"insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 10, 2, 6)"_s,
    u"insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3, 11, 1, 8)"_s,
    u"insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR) values (1, 10, 30)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, QUANTIDADE) values (1, 1, 10, 7)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, QUANTIDADE) values (2, 5, 11, 3)"_s,
    u"insert into PRODUTO_GRADE (ID, REFERENCIA, DESCRICAO, OBSERVACAO, STATUS) values (1, 'G1', 'CAMISA', 'ALGODAO', 0)"_s,
    u"insert into PRODUTO_GRADE_VALOR (ID, FK_PRODUTO_GRADE, FK_TABELA_PRECO, VALOR) values (1, 1, 1, 20)"_s,
    u"insert into PRODUTO_GRADE_VALOR (ID, FK_PRODUTO_GRADE, FK_TABELA_PRECO, VALOR) values (2, 1, 2, 25)"_s,
    u"insert into PRODUTO_KIT (ID, DESCRICAO, FK_PRODUTO) values (12, 'KIT ARROZ', 10)"_s,
    u"insert into PRODUTO_KIT (ID, DESCRICAO, FK_PRODUTO) values (13, 'KIT BOLO', 14)"_s,
    u"insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS) values (5, 'FESTA', 3, 0)"_s,
    u"insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS) values (6, 'ANTIGA', 3, 1)"_s,
    u"update PRODUTO_LISTA set FK_TABELA_PRECO = 1 where ID = 5"_s,
    u"insert into PRODUTO_LISTA_ITEM (ID, FK_PRODUTO_LISTA, FK_PRODUTO, QUANTIDADE) values (1, 5, 10, 2)"_s,
    u"insert into PRODUTO_LISTA_ITEM (ID, FK_PRODUTO_LISTA, FK_PRODUTO, QUANTIDADE) values (2, 5, 11, 1)"_s,
    u"insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS, DATA_EVENTO) values (8, 'ANA E RUI', 8, 0, '2027-05-01')"_s,
    u"insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS) values (9, 'BIA E LEO', 8, 1)"_s,
    u"insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS) values (10, 'ETIQUETAS', 0, 0)"_s,
    // Batches of ARROZ in company 1: L1 holds 6, L2 nothing; the balance of ARROZ stays 7.
    u"insert into PRODUTO_LOTE (ID, FK_PRODUTO, NRO_LOTE, DATA_VALIDADE) values (1, 10, 'L1', '2027-01-01')"_s,
    u"insert into PRODUTO_LOTE (ID, FK_PRODUTO, NRO_LOTE, DATA_VALIDADE) values (2, 10, 'L2', '2026-06-01')"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, FK_PRODUTO_LOTE, QUANTIDADE) values (3, 1, 10, 1, 6)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, FK_PRODUTO_LOTE, QUANTIDADE) values (4, 1, 10, 2, 4)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, FK_PRODUTO_LOTE, QUANTIDADE) values (5, 1, 10, 2, -4)"_s,
    u"insert into ESTOQUE_MOVIMENTO (ID, FK_EMPRESA, FK_PRODUTO, QUANTIDADE) values (6, 1, 10, -6)"_s,
};

class CatalogoEstoqueDados : public ::testing::Test {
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
        Regra(R::TCSE_TodosExibeSaldo);
        TConsultaGenerica::INICIALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    static void Regra(R pRegra) { GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar = pRegra; }

    // The rows the member's lookup lists before the user filters, each the values of pCampos
    // joined by "|" (a null as "null").
    QStringList Listados(const std::function<void()> &pChamada, const QStringList &pCampos) const
    {
        TCaptura captura;
        pChamada();
        const QString sql = captura.Ultima().SQL();
        QStringList linhas;
        for (const QString &campo : pCampos) {
            const QStringList valores = TestCatalogo::Valores(FCaminho, sql, campo);
            for (qsizetype i = 0; i < valores.size(); ++i)
                if (i < linhas.size())
                    linhas[i] += u'|' + valores[i];
                else
                    linhas << valores[i];
        }
        return linhas;
    }

    QString FCaminho;
    TestSupport::TRespostasModais FRespostas;
};

// The balance columns a stock lookup adds after its fixed columns, as "caption|field".
QStringList ColunasSaldo(const std::function<void()> &pChamada)
{
    TCaptura captura;
    pChamada();
    QStringList saldo;
    for (const QString &coluna : captura.Ultima().Colunas)
        if (coluna.contains(u"|SaldoEmpresa"_s))
            saldo << coluna.section(u'|', 0, 1);
    return saldo;
}

TEST_F(CatalogoEstoqueDados, BalanceColumnsFollowTheSettingAndTheCompanyGiven)
{
    const QStringList todas { u"CENTRO|SaldoEmpresa1"_s, u"NORTE|SaldoEmpresa2"_s, u"SUL|SaldoEmpresa5"_s };
    const QStringList sul { u"SUL|SaldoEmpresa5"_s };
    struct TCaso {
        R Regra;
        int Empresa;
        QStringList Esperadas;
    };
    const QList<TCaso> casos { { R::TCSE_TodosExibeSaldo, 0, todas }, { R::TCSE_TodosExibeSaldo, 5, sul },
        { R::TCSE_TodosNaoExibeSaldo, 0, {} }, { R::TCSE_TodosNaoExibeSaldo, 5, {} },
        { R::TCSE_ApenasComEstoqueExibeSaldo, 0, todas }, { R::TCSE_ApenasComEstoqueExibeSaldo, 5, sul },
        { R::TCSE_ApenasComEstoqueNaoExibeSaldo, 5, {} }, { R::TCSE_TodosExibeSaldoTodas, 0, todas },
        { R::TCSE_TodosExibeSaldoTodas, 5, todas } };
    for (const TCaso &caso : casos) {
        Regra(caso.Regra);
        const int empresa = caso.Empresa;
        const std::string nome
            = "setting " + std::to_string(int(caso.Regra)) + ", company " + std::to_string(empresa);
        EXPECT_EQ(
            ColunasSaldo([empresa] { S::ProdutoEmpresaEstoque(QString(), empresa, 1); }), caso.Esperadas)
            << nome;
        EXPECT_EQ(ColunasSaldo([empresa] { S::ProdutoEmpresaEstoquePorReferencia(QString(), empresa); }),
            caso.Esperadas)
            << nome;
        EXPECT_EQ(
            ColunasSaldo([empresa] { S::ProdutoEmpresaEstoquePorReferenciaComGrade(QString(), empresa); }),
            caso.Esperadas)
            << nome;
        EXPECT_EQ(ColunasSaldo([empresa] { S::ProdutoEmpresaEstoqueProdutoPreco(QString(), empresa, 1); }),
            caso.Esperadas)
            << nome;
    }
}

TEST_F(CatalogoEstoqueDados, BalanceColumnsHoldEachCompanysBalance)
{
    Regra(R::TCSE_TodosExibeSaldoTodas);
    const QStringList campos { u"ID"_s, u"CODIGO_BARRA"_s, u"VALOR_VENDA"_s, u"SaldoEmpresa1"_s,
        u"SaldoEmpresa2"_s, u"SaldoEmpresa5"_s };
    EXPECT_EQ(Listados([] { S::ProdutoEmpresaEstoque(QString(), 5, 1); }, campos),
        (QStringList { u"10|7890000000011|5.5|7|0|0"_s, u"14|7890000000042|null|0|0|0"_s,
            u"11|7890000000028|8|0|0|3"_s }));
    // Without a price table the parameters' default one (2) prices them.
    EXPECT_EQ(Listados([] { S::ProdutoEmpresaEstoque(QString(), 0, 0); }, { u"ID"_s, u"VALOR_VENDA"_s }),
        (QStringList { u"10|6"_s, u"14|null"_s, u"11|null"_s }));
    // ProdutoPreco without a price table lists each price of a product.
    EXPECT_EQ(Listados([] { S::ProdutoEmpresaEstoqueProdutoPreco(QString(), 0, 0); },
                  { u"ID"_s, u"VALOR"_s, u"REFERENCIA"_s, u"SaldoEmpresa1"_s }),
        (QStringList { u"10|5.5|R10|7"_s, u"10|6|R10|7"_s, u"14|null|R14|0"_s, u"11|8|R11|0"_s }));
}

// The three lists of a union: balances in the product half, zeros in the grade half, the names
// over the union, the companies in the database's order.
TEST_F(CatalogoEstoqueDados, TheUnionCarriesEachCompanysColumnInBothHalves)
{
    const TEmpresasSaldo saldo = TEmpresasSaldo::Ler(0);
    EXPECT_EQ(saldo.Nomes().toStdString(), ",SaldoEmpresa1,SaldoEmpresa2,SaldoEmpresa5");
    EXPECT_EQ(
        saldo.ColunasZero().toStdString(), "\r,(0) SaldoEmpresa1\r,(0) SaldoEmpresa2\r,(0) SaldoEmpresa5");
    EXPECT_EQ(saldo.ColunasSaldo().toStdString(),
        "\r,(select SALDO from SP_GET_PRODUTO_SALDO(1 , Pr.ID)) SaldoEmpresa1"
        "\r,(select SALDO from SP_GET_PRODUTO_SALDO(2 , Pr.ID)) SaldoEmpresa2"
        "\r,(select SALDO from SP_GET_PRODUTO_SALDO(5 , Pr.ID)) SaldoEmpresa5");
    TCaptura captura;
    S::ProdutoEmpresaEstoquePorReferenciaComGrade(QString(), 0);
    const QString sql = captura.Ultima().Definicao.SQLSelect;
    EXPECT_TRUE(sql.startsWith(
        u"select ID, REFERENCIA, CODIGO_BARRA, OBSERVACAO, DESCRICAO, MARCA, VALOR_VENDA,SaldoEmpresa1,SaldoEmpresa2,SaldoEmpresa5 FROM (\r"_s))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains(u"PP.VALOR VALOR_VENDA\r,(0) SaldoEmpresa1"_s)) << sql.toStdString();
    EXPECT_TRUE(sql.contains(u",pp.valor VALOR_VENDA\r,(select SALDO"_s)) << sql.toStdString();
}

TEST_F(CatalogoEstoqueDados, OnlyProductsInStockAtTheCompanyGivenWhenTheSettingSaysSo)
{
    Regra(R::TCSE_ApenasComEstoqueExibeSaldo);
    EXPECT_EQ(Listados([] { S::ProdutoEmpresaEstoque(QString(), 5, 1); }, { u"ID"_s, u"SaldoEmpresa5"_s }),
        (QStringList { u"11|3"_s }));
    EXPECT_EQ(Listados([] { S::ProdutoEmpresaEstoquePorReferencia(QString(), 1); }, { u"REFERENCIA"_s }),
        (QStringList { u"R10"_s, u"R10"_s }));
    Regra(R::TCSE_ApenasComEstoqueNaoExibeSaldo);
    EXPECT_EQ(Listados([] { S::ProdutoComGrade(1, QString(), 1); }, { u"ID"_s, u"VALOR"_s }),
        (QStringList { u"10|5.5"_s, u"1|20"_s }));
    Regra(R::TCSE_TodosNaoExibeSaldo);
    EXPECT_EQ(Listados([] { S::ProdutoComGrade(1, QString(), 1); }, { u"ID"_s, u"VALOR"_s }),
        (QStringList { u"10|5.5"_s, u"1|20"_s, u"11|8"_s }));
}

TEST_F(CatalogoEstoqueDados, TheSupplierIsJoinedOnlyWhenTheCallerNamesIt)
{
    Regra(R::TCSE_TodosNaoExibeSaldo);
    EXPECT_EQ(Listados([] { S::ProdutoEmpresaEstoque(u"(PF.FK_FORNECEDOR = 30)"_s, 0, 1); }, { u"ID"_s }),
        (QStringList { u"10"_s }));
    EXPECT_EQ(
        Listados([] { S::ProdutoEmpresaEstoquePorReferencia(u"(PF.FK_FORNECEDOR = 30)"_s, 0); }, { u"ID"_s }),
        (QStringList { u"10"_s, u"10"_s }));
    // The grade half joins the grade suppliers; grade 1 has none.
    EXPECT_EQ(Listados(
                  [] {
                      S::ProdutoEmpresaEstoquePorReferenciaComGrade(
                          u"(PF.FK_FORNECEDOR = 30) and (PP.FK_TABELA_PRECO = 1)"_s, 0);
                  },
                  { u"ID"_s, u"VALOR_VENDA"_s }),
        (QStringList { u"10|5.5"_s, u"1|20"_s }));
}

// The grade rows keep their observation under OBSERVACAO and no bar code.
TEST_F(CatalogoEstoqueDados, TheGradeHalfListsItsItemsAtTheCallersPriceTable)
{
    Regra(R::TCSE_TodosExibeSaldo);
    const QStringList campos { u"ID"_s, u"REFERENCIA"_s, u"CODIGO_BARRA"_s, u"OBSERVACAO"_s, u"VALOR_VENDA"_s,
        u"SaldoEmpresa1"_s };
    EXPECT_EQ(
        Listados(
            [] { S::ProdutoEmpresaEstoquePorReferenciaComGrade(u"(PP.FK_TABELA_PRECO = 2)"_s, 1); }, campos),
        (QStringList { u"10|R10|7890000000011|null|6|7"_s, u"1|G1|null|ALGODAO|25|0"_s }));
    // Without a price table each price of the grade is a row.
    EXPECT_EQ(Listados([] { S::ProdutoEmpresaEstoquePorReferenciaComGrade(QString(), 1); },
                  { u"ID"_s, u"VALOR_VENDA"_s }),
        (QStringList { u"10|5.5"_s, u"10|6"_s, u"14|null"_s, u"1|20"_s, u"1|25"_s, u"11|8"_s }));
}

TEST_F(CatalogoEstoqueDados, ListsAndBatchesListOnlyTheirKindAndWhatHoldsStock)
{
    // Two ARROZ at 5.50 and one FEIJAO at 8 in the list's own price table.
    EXPECT_EQ(Listados([] { S::ProdutoListaVenda(QString()); }, { u"ID"_s, u"VALOR"_s }),
        (QStringList { u"5|19"_s }));
    EXPECT_EQ(Listados([] { S::ListaCasamento(QString()); }, { u"ID"_s, u"DATA_EVENTO"_s }).size(), 1);
    EXPECT_EQ(
        Listados([] { S::ListaCasamento(QString()); }, { u"DESCRICAO"_s }), (QStringList { u"ANA E RUI"_s }));
    EXPECT_EQ(Listados([] { S::ProdutoListaImpressao(QString()); }, { u"ID"_s }), (QStringList { u"10"_s }));
    EXPECT_EQ(Listados([] { S::ProdutoNroLotes(1, 10); }, { u"NRO_LOTE"_s, u"QUANTIDADE"_s }),
        (QStringList { u"L1|6"_s }));
    EXPECT_TRUE(Listados([] { S::ProdutoNroLotes(2, 10); }, { u"NRO_LOTE"_s }).isEmpty());
    EXPECT_EQ(Listados([] { S::ProdutoKit(QString()); }, { u"ID"_s, u"LKP_PRODUTO"_s }),
        (QStringList { u"12|ARROZ"_s }));
}

TEST_F(CatalogoEstoqueDados, KitsAndSalesListsShowTogetherWithTheirKind)
{
    EXPECT_EQ(Listados([] { S::ProdutoKitListaVenda(QString()); }, { u"RESULT"_s, u"DESCRICAO"_s }),
        (QStringList { u"5,1|FESTA"_s, u"12,0|KIT ARROZ"_s }));
    // The user searches by code, the first filter, and confirms the row found.
    const auto escolher = [](const QString &pCodigo) {
        return [pCodigo](QWidget &pJanela) {
            auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
            auto *codigo = dialogo.findChild<QLineEdit *>(u"NumEd_IntValorCampo"_s);
            ASSERT_NE(codigo, nullptr);
            QTest::mouseClick(codigo, Qt::LeftButton);
            QTest::keyClicks(codigo, pCodigo);
            QTest::keyClick(codigo, Qt::Key_Return);
            ASSERT_EQ(TestConsulta::Linhas(dialogo).size(), 1);
            TestConsulta::Confirmar(dialogo, 0);
        };
    };
    FRespostas.Adicionar(escolher(u"12"_s));
    FRespostas.Adicionar(escolher(u"5"_s));
    FRespostas.Adicionar(
        [](QWidget &pJanela) { TestConsulta::Confirmar(dynamic_cast<TfCns_Generica &>(pJanela), -1); });
    EXPECT_EQ(S::ProdutoKitListaVenda(QString()), u"12,0"_s);
    EXPECT_EQ(S::ProdutoKitListaVenda(QString()), u"5,1"_s);
    EXPECT_EQ(S::ProdutoKitListaVenda(QString()), QString());
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

// A user without rights on the parties cannot read the companies.
TEST_F(CatalogoEstoqueDados, ACompanyScanThatFailsReachesTheCallerAndOpensNoDialog)
{
    TBaseDadosPadrao::BD()->Desconectar(true);
    ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(
        0, QString(), FCaminho, u"VISITANTE"_s, QString(), u"WIN1252"_s, u"N"_s));
    TCaptura captura;
    Regra(R::TCSE_TodosNaoExibeSaldo);
    EXPECT_NO_THROW(S::ProdutoEmpresaEstoque(QString(), 1, 1)); // no balance, no company read
    EXPECT_EQ(captura.Vistas.size(), 1);
    Regra(R::TCSE_TodosExibeSaldo);
    EXPECT_ANY_THROW(S::ProdutoEmpresaEstoque(QString(), 1, 1));
    EXPECT_ANY_THROW(S::ProdutoEmpresaEstoquePorReferenciaComGrade(QString(), 1));
    EXPECT_EQ(captura.Vistas.size(), 1);
}

TEST_F(CatalogoEstoqueDados, EveryStatementPreparesOnTheSchema)
{
    const QString w = u"(Pr.ID > 0)"_s;
    const QList<std::pair<const char *, std::function<void()>>> membros {
        { "ProdutoReferenciaComGrade", [w] { S::ProdutoReferenciaComGrade(1, w, 1); } },
        { "ProdutoComGrade", [] { S::ProdutoComGrade(1, QString(), 1); } },
        { "ProdutoReferenciaSemPreco", [w] { S::ProdutoReferenciaSemPreco(w); } },
        { "ProdutoCodigoBarraSemPrecoPorFornecedor",
            [] { S::ProdutoCodigoBarraSemPrecoPorFornecedor(u"30"_s); } },
        { "ProdutoCodigoBarraSemPrecoMenorCodigoBarra",
            [w] { S::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(w); } },
        { "ProdutoFiscalGrupo", [] { S::ProdutoFiscalGrupo(); } },
        { "ProdutoFiscalReducaoST", [] { S::ProdutoFiscalReducaoST(u"RedSt.ID > 0"_s); } },
        { "ProdutoCodigoBarraTodos", [w] { S::ProdutoCodigoBarraTodos(1, w); } },
        { "ProdutoCodigoBarraTodosSimples", [] { S::ProdutoCodigoBarraTodosSimples(u"CB.ID > 0"_s); } },
        { "ProdutoColecao", [] { S::ProdutoColecao(); } },
        { "ProdutoBalancaTodos", [w] { S::ProdutoBalancaTodos(1, w); } },
        { "ProdutoENorvia", [] { S::ProdutoENorvia(u"PRO.ID > 0"_s); } },
        { "ProdutoEmpresaEstoque", [] { S::ProdutoEmpresaEstoque(u"(PF.FK_FORNECEDOR = 30)"_s, 0, 0); } },
        { "ProdutoEmpresaEstoque table", [w] { S::ProdutoEmpresaEstoque(w, 5, 1); } },
        { "ProdutoEmpresaEstoquePorReferencia",
            [] {
                S::ProdutoEmpresaEstoquePorReferencia(
                    u"(PF.FK_FORNECEDOR = 30) and (PP.FK_TABELA_PRECO = 1)"_s, 0);
            } },
        { "ProdutoEmpresaEstoquePorReferenciaComGrade",
            [] {
                S::ProdutoEmpresaEstoquePorReferenciaComGrade(
                    u"(PF.FK_FORNECEDOR = 30) and (PP.FK_TABELA_PRECO = 1)"_s, 0);
            } },
        { "ProdutoEmpresaEstoquePorReferenciaComGrade without a table",
            [] { S::ProdutoEmpresaEstoquePorReferenciaComGrade(QString(), 5); } },
        { "ProdutoEmpresaEstoqueProdutoPreco", [w] { S::ProdutoEmpresaEstoqueProdutoPreco(w, 0, 1); } },
        { "ProdutoEmpresaEstoqueProdutoPreco every price",
            [] { S::ProdutoEmpresaEstoqueProdutoPreco(QString(), 1, 0); } },
        { "EstoqueDepartamento", [] { S::EstoqueDepartamento(); } },
        { "ListaCasamento", [] { S::ListaCasamento(u"PL.ID > 0"_s); } },
        { "ProdutoLaboratorio", [] { S::ProdutoLaboratorio(QString()); } },
        { "ProdutoListaImpressao", [] { S::ProdutoListaImpressao(u"ID > 0"_s); } },
        { "ProdutoListaVenda", [] { S::ProdutoListaVenda(QString()); } },
        { "ProdutoKit", [] { S::ProdutoKit(QString()); } },
        { "ProdutoKitListaVenda", [] { S::ProdutoKitListaVenda(QString()); } },
        { "ProdutoNroLotes", [] { S::ProdutoNroLotes(1, 10); } },
        { "ProdutoRefeicao", [] { S::ProdutoRefeicao(u"(OP.ID > 0)"_s); } },
        { "ProdutoDepartamento", [] { S::ProdutoDepartamento(); } },
        { "ProdutoDescricao", [w] { S::ProdutoDescricao(1, w); } },
    };
    QStringList recusadas;
    for (const R regra :
        { R::TCSE_TodosExibeSaldo, R::TCSE_TodosNaoExibeSaldo, R::TCSE_ApenasComEstoqueExibeSaldo,
            R::TCSE_ApenasComEstoqueNaoExibeSaldo, R::TCSE_TodosExibeSaldoTodas }) {
        Regra(regra);
        for (const auto &[nome, chamada] : membros) {
            TCaptura captura;
            chamada();
            EXPECT_EQ(captura.Vistas.size(), 1) << nome;
            recusadas << TestCatalogo::Recusadas(FCaminho, QString::fromUtf8(nome), captura.Vistas);
        }
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

} // namespace
