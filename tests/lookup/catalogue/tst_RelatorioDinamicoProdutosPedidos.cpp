// The product, order, cash and cheque lookups of the report-filter catalogue: their statements
// on a database built from the schema, what they hand back, and where they depart from the
// shared catalogue.

#include "../../data/tst_TAbsHelpers.h"
#include "../../ui_vcl/AmbienteToolkit.h"
#include "../tst_ConsultaHelpers.h"
#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using TestCatalogo::TCaptura;
using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using R = TConsultaSaldoEstoque;
using D = bPN_ConsultaRelatorioDinamico::TPN_Consulta;

namespace {

using TChamada = std::function<void()>;

void Regra(R pRegra)
{
    GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar = pRegra;
}

// Every member of this part of the copy, with arguments that reach each of its conditions.
QList<std::pair<const char *, TChamada>> Membros()
{
    const QString w = u"1=1"_s;
    const QString f = u"PF.FK_FORNECEDOR = 3 and (PP.FK_TABELA_PRECO = 1)"_s;
    return {
        { "ProdutoCodigoBarra", [w] { D::ProdutoCodigoBarra(1, w, 2); } },
        { "ProdutoCodigoBarraporFornecedor",
            [] { D::ProdutoCodigoBarraporFornecedor(3, u"and Pr.ID > 0"_s); } },
        { "ProdutoPreco", [w] { D::ProdutoPreco(1, w); } },
        { "ProdutoReferencia", [w] { D::ProdutoReferencia(1, w, 2); } },
        { "ProdutoReferenciaComGrade", [w] { D::ProdutoReferenciaComGrade(1, w, 2); } },
        { "ProdutoCodigoBarraTodos", [w] { D::ProdutoCodigoBarraTodos(1, w); } },
        { "ProdutoColecao", [] { D::ProdutoColecao(); } },
        { "ProdutoBalancaTodos", [w] { D::ProdutoBalancaTodos(1, w); } },
        { "ProdutoENorvia", [w] { D::ProdutoENorvia(w); } },
        { "ProdutoEmpresaEstoque", [w] { D::ProdutoEmpresaEstoque(w, 0, 1); } },
        { "ProdutoEmpresaEstoque any price", [w] { D::ProdutoEmpresaEstoque(w, 2, 0); } },
        { "ProdutoEmpresaEstoquePorReferencia", [f] { D::ProdutoEmpresaEstoquePorReferencia(f, 0); } },
        { "ProdutoEmpresaEstoquePorReferenciaComGrade",
            [f] { D::ProdutoEmpresaEstoquePorReferenciaComGrade(f, 0); } },
        { "EstoqueDepartamento", [] { D::EstoqueDepartamento(); } },
        { "ProdutoLaboratorio", [] { D::ProdutoLaboratorio(QString()); } },
        { "ProdutoListaImpressao", [] { D::ProdutoListaImpressao(u"ID > 5"_s); } },
        { "ProdutoKit", [] { D::ProdutoKit(QString()); } },
        { "ProdutoKitListaVenda", [] { D::ProdutoKitListaVenda(QString()); } },
        { "ProdutoRefeicao", [w] { D::ProdutoRefeicao(w); } },
        { "ProdutoDepartamento", [] { D::ProdutoDepartamento(); } },
        { "ProdutoDescricao", [w] { D::ProdutoDescricao(1, w); } },
        { "PedidoNroFicha", [w] { D::PedidoNroFicha(u"T"_s, w, true, true); } },
        { "Caixa", [] { D::Caixa(1, 2, 45000, 45001); } },
        { "CaixaBistro", [] { D::CaixaBistro(1, 0, 45000.5, 45001.5); } },
        { "Cartao", [] { D::Cartao(true, u" and c.ID > 0"_s); } },
        { "PedidoCompraUltimoPorProdutoAberto", [] { D::PedidoCompraUltimoPorProdutoAberto(10, 5, 1); } },
        { "PedidoConvenio", [w] { D::PedidoConvenio(w); } },
        { "PedidoCompraPrecoEmLote", [w] { D::PedidoCompraPrecoEmLote(w); } },
        { "ItensGarantiaVenda", [] { D::ItensGarantiaVenda(3); } },
        { "PedidoRemessa", [] { D::PedidoRemessa(15); } },
        { "PedidoSituacao", [w] { D::PedidoSituacao(w); } },
        { "TipoPedidoSelecao", [w] { D::TipoPedidoSelecao(w, true, false); } },
        { "TipoPedidoSelecao kinds",
            [] {
                D::TipoPedidoSelecao({ TTipoPedidoTipo::TpPedTp_Venda, TTipoPedidoTipo::TpPedTp_DevVenda },
                    u"TpPed.ID > 3"_s, false);
            } },
        { "PedidoDevolucaoVendaPdvID", [w] { D::PedidoDevolucaoVendaPdvID(w, true); } },
        { "PedidoNumeroPedido", [w] { D::PedidoNumeroPedido(w, true); } },
        { "PedidoDevolucaoSimplesVendaPdvID", [w] { D::PedidoDevolucaoSimplesVendaPdvID(w, true); } },
        { "PedidoEntregaDatas", [] { D::PedidoEntregaDatas(3); } },
        { "PedidoPgto", [w] { D::PedidoPgto(u"T"_s, w, true); } },
        { "PedidoProduto", [w] { D::PedidoProduto(w); } },
        { "PedidoPromocao", [w] { D::PedidoPromocao(w); } },
        { "ChequeEstornado", [] { D::ChequeEstornado(); } },
        { "Cheques", [w] { D::Cheques(w); } },
        { "preVenda", [w] { D::preVenda(w); } },
    };
}

TEST(RelatorioDinamicoPreparo, EveryProductOrderCashAndChequeStatementPreparesOnTheSchema)
{
    TSysCfgGlobals::INICIALIZAR();
    // Only products in stock, so that the stock condition enters the statements too.
    Regra(R::TCSE_ApenasComEstoqueNaoExibeSaldo);
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    QStringList recusadas;
    for (const auto &[nome, chamada] : Membros()) {
        TCaptura captura;
        chamada();
        EXPECT_FALSE(captura.Vistas.isEmpty()) << nome;
        recusadas << TestCatalogo::Recusadas(caminho, QString::fromUtf8(nome), captura.Vistas);
    }
    Regra(R::TCSE_TodosExibeSaldo);
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

// Through the runner seam: the conditions and orders where the copy departs from the shared
// catalogue, and what each hands back.
class RelatorioDinamico : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TSysCfgGlobals::INICIALIZAR(); }
    void TearDown() override { Regra(R::TCSE_TodosExibeSaldo); }
};

TEST_F(RelatorioDinamico, TheStockConditionJoinsTheCallersTextThroughTheFilterBuilder)
{
    struct TCaso {
        R Regra;
        QString Where;
        QString Esperada;
    };
    const QString saldo = u"((select SALDO from SP_GET_PRODUTO_SALDO(2, Pr.ID)) > 0)"_s;
    const QList<TCaso> casos {
        { R::TCSE_TodosNaoExibeSaldo, QString(), u"(PR.STATUS = 0)"_s },
        { R::TCSE_ApenasComEstoqueNaoExibeSaldo, QString(), u"(PR.STATUS = 0) and "_s + saldo },
        { R::TCSE_ApenasComEstoqueExibeSaldo, u"  "_s, u"(PR.STATUS = 0) and "_s + saldo },
        // A caller's "or" stays inside its parentheses, and no blank is lost between the parts.
        { R::TCSE_TodosExibeSaldo, u"Pr.ID = 1 or Pr.ID = 2"_s,
            u"(Pr.ID = 1 or Pr.ID = 2) and (PR.STATUS = 0)"_s },
        { R::TCSE_ApenasComEstoqueNaoExibeSaldo, u"Pr.ID = 1"_s,
            u"(Pr.ID = 1) and (PR.STATUS = 0) and "_s + saldo },
    };
    for (const TCaso &caso : casos) {
        Regra(caso.Regra);
        TCaptura captura;
        D::ProdutoCodigoBarra(1, caso.Where, 2);
        EXPECT_EQ(captura.Ultima().Definicao.SQLFiltro.toStdString(), caso.Esperada.toStdString())
            << int(caso.Regra) << " " << caso.Where.toStdString();
    }
}

TEST_F(RelatorioDinamico, KitAndSaleListGiveTheIdACommaAndTheKind)
{
    TCaptura captura;
    captura.Responder(Variant(u"7,0"_s));
    captura.Responder(Variant(u"7,1"_s));
    EXPECT_EQ(D::ProdutoKitListaVenda(QString()).toStdString(), "7,0");
    EXPECT_EQ(D::ProdutoKitListaVenda(u"Listas"_s).toStdString(), "7,1");
    EXPECT_EQ(D::ProdutoKitListaVenda(QString()).toStdString(), "");
    EXPECT_EQ(
        captura.Vistas[0].Definicao.FormCaption.toStdString(), "Consulta - Produto Kit/ Lista de Vendas");
    EXPECT_EQ(captura.Vistas[1].Definicao.FormCaption.toStdString(), "Listas");
    EXPECT_EQ(captura.Vistas[0].Definicao.FieldResult.toStdString(), "RESULT");
    EXPECT_EQ(captura.Vistas[0].Colunas,
        (QStringList { u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s, u"Valor|VALOR|100"_s }));
}

TEST_F(RelatorioDinamico, BlankTitlesGiveTheDefaultOnes)
{
    struct TCaso {
        const char *Nome;
        TChamada Chamada;
        QString Titulo;
    };
    const QList<TCaso> casos {
        { "ProdutoKit", [] { D::ProdutoKit(u"   "_s); }, u"Consulta - Produto Kit"_s },
        { "ProdutoKitListaVenda", [] { D::ProdutoKitListaVenda(u"   "_s); },
            u"Consulta - Produto Kit/ Lista de Vendas"_s },
        { "ProdutoLaboratorio", [] { D::ProdutoLaboratorio(u"   "_s); }, u"Consulta de Laboratório"_s },
    };
    for (const TCaso &caso : casos) {
        TCaptura captura;
        caso.Chamada();
        EXPECT_EQ(captura.Ultima().Definicao.FormCaption, caso.Titulo) << caso.Nome;
    }
}

TEST_F(RelatorioDinamico, ConditionsAndOrdersWhereTheCopyDeparts)
{
    struct TCaso {
        const char *Nome;
        TChamada Chamada;
        QString Filtro;
        QString Ordem;
    };
    const QList<TCaso> casos {
        { "Caixa oldest first", [] { D::Caixa(0, 0, 0, 0); }, QString(), u"Cx.ABERTURA_DATA_HORA"_s },
        { "CaixaBistro", [] { D::CaixaBistro(0, 4, 0, 0); }, u"(Cx.FK_TERMINAL = 4)"_s,
            u"Cx.ABERTURA_DATA_HORA"_s },
        { "PedidoRemessa writes the party's number", [] { D::PedidoRemessa(15); },
            u"TpPed.TIPO = 11 and Ped.FK_CADASTRO = 15"_s, QString() },
        { "ProdutoListaImpressao", [] { D::ProdutoListaImpressao(u"ID > 5"_s); },
            u"(ID > 5) and (TIPO = 0)"_s, u"DESCRICAO"_s },
        { "ProdutoListaImpressao without condition", [] { D::ProdutoListaImpressao(QString()); },
            u"(TIPO = 0)"_s, u"DESCRICAO"_s },
        { "ProdutoKit keeps box codes", [] { D::ProdutoKit(QString()); },
            u"(PROD.TIPO <> 6) and (PROD.TIPO <> 16)"_s, u"ID"_s },
        { "ProdutoRefeicao keeps box codes", [] { D::ProdutoRefeicao(QString()); },
            u"OP.STATUS = 0 and OP.TIPO = 13"_s, u"2"_s },
        { "ProdutoPreco has no stock rule", [] { D::ProdutoPreco(1, QString()); }, u"Pr.STATUS = 0"_s,
            u"Pr.DESCRICAO,PP.VALOR"_s },
        { "PedidoCompraPrecoEmLote by supplier", [] { D::PedidoCompraPrecoEmLote(QString()); }, QString(),
            u"FANTASIA"_s },
        { "preVenda by ID", [] { D::preVenda(QString()); }, QString(), u"ID"_s },
        { "TipoPedidoSelecao kinds",
            [] {
                D::TipoPedidoSelecao({ TTipoPedidoTipo::TpPedTp_Venda, TTipoPedidoTipo::TpPedTp_DevVenda },
                    u"TpPed.ID > 3"_s, false);
            },
            u"TpPed.TIPO in (0, 2) AND TpPed.ID > 3"_s, u"TpPed.ID"_s },
    };
    for (const TCaso &caso : casos) {
        Regra(R::TCSE_ApenasComEstoqueExibeSaldo);
        TCaptura captura;
        caso.Chamada();
        ASSERT_FALSE(captura.Vistas.isEmpty()) << caso.Nome;
        EXPECT_EQ(captura.Ultima().Definicao.SQLFiltro.toStdString(), caso.Filtro.toStdString()) << caso.Nome;
        if (!caso.Ordem.isNull())
            EXPECT_EQ(captura.Ultima().Definicao.SQLOrdem.toStdString(), caso.Ordem.toStdString())
                << caso.Nome;
    }
}

TEST_F(RelatorioDinamico, TheOrdersLookupHasNoCompanyColumnNorPeriodFilter)
{
    TCaptura captura;
    captura.Responder(Variant(u"41"_s));
    EXPECT_EQ(D::PedidoRemessa(15), 41);
    EXPECT_EQ(D::PedidoRemessa(15), 0);
    const TestCatalogo::TVista &vista = captura.Vistas[0];
    EXPECT_FALSE(vista.Definicao.SQLSelect.contains(u"FK_EMPRESA"_s))
        << vista.Definicao.SQLSelect.toStdString();
    EXPECT_EQ(vista.Colunas.first().toStdString(), "Nro. Ped.|NRO_PEDIDO|50");
    for (const QString &filtro : vista.Filtros)
        EXPECT_FALSE(filtro.startsWith(u"Data"_s)) << filtro.toStdString();
    EXPECT_FALSE(vista.ConsultaAutomatico);
}

TEST_F(RelatorioDinamico, DeliveryDatesGiveTheChosenDayOrTheDateZero)
{
    TCaptura captura;
    captura.Responder(Variant(45356.0)); // 5 March 2024
    captura.Responder(Variant::Null());
    EXPECT_EQ(D::PedidoEntregaDatas(3), 45356.0);
    EXPECT_EQ(D::PedidoEntregaDatas(3), 0.0);
    EXPECT_EQ(D::PedidoEntregaDatas(3), 0.0);
    // Ordered by the day it selects: the database refuses a distinct list ordered otherwise.
    EXPECT_EQ(captura.Vistas[0].Definicao.SQLOrdem.toStdString(), "DATA");
}

TEST_F(RelatorioDinamico, TheWithdrawnLaboratoryLookupShowsNothing)
{
    TCaptura captura;
    try {
        D::Laboratorio();
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message().toStdString(), "Consulta descontinuada!");
    }
    EXPECT_TRUE(captura.Vistas.isEmpty());
}

TEST_F(RelatorioDinamico, TheGradeHalfTakesOnlyTheCallersPriceTable)
{
    struct TCaso {
        QString Where;
        QString Fim;
    };
    const QList<TCaso> casos {
        { u"(PP.FK_TABELA_PRECO = 2)"_s, u"AND Pg.STATUS =0\r and (PP.FK_TABELA_PRECO = 2)\r)"_s },
        { u"PF.FK_FORNECEDOR = 3"_s, u"AND Pg.STATUS =0\r)"_s },
        { QString(), u"AND Pg.STATUS =0\r)"_s },
    };
    Regra(R::TCSE_TodosNaoExibeSaldo); // no company scan, so no database
    for (const TCaso &caso : casos) {
        TCaptura captura;
        D::ProdutoEmpresaEstoquePorReferenciaComGrade(caso.Where, 0);
        const QString sql = captura.Ultima().Definicao.SQLSelect;
        EXPECT_TRUE(sql.endsWith(caso.Fim)) << sql.toStdString();
        EXPECT_EQ(sql.contains(u"PRODUTO_GRADE_FORNECEDOR"_s), caso.Where.contains(u"PF.FK_FORNECEDOR"_s))
            << caso.Where.toStdString();
        EXPECT_TRUE(captura.Ultima().Definicao.SQLFiltro.isEmpty());
    }
}

TEST_F(RelatorioDinamico, CardsAndOrdersWithPaymentsKeepTheOlderGrid)
{
    TCaptura captura;
    D::Cartao(true, QString());
    EXPECT_EQ(captura.Ultima().Colunas.first().toStdString(), "Código|ID|50");
    D::PedidoPgto(u"Pedidos"_s, QString(), true);
    QStringList captions;
    for (const QString &filtro : captura.Ultima().Filtros)
        captions << filtro.section(u'|', 0, 0);
    EXPECT_EQ(
        captions, (QStringList { u"Razão social"_s, u"Nro. Pedido"_s, u"Ficha"_s, u"Seu Nro. Pedido"_s }));
    EXPECT_EQ(captura.Ultima().Textos, QStringList { u"STATUS"_s });
}

// On an embedded database: the balance columns and what the kit-and-list lookup lists.
// Own companies 1 CENTRO and 5 SUL are active, 3 VELHA is not. Kit 7 is of product 10, and
// sale list 7 is active with two units of product 10 at 5.50 in its table 1. Shift 2 opened
// before shift 1.
const QStringList kFixture {
    u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (1, 'C', 'CENTRO', 'S', 1)"_s,
    u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (3, 'V', 'VELHA', 'S', 0)"_s,
    u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (5, 'S', 'SUL', 'S', 1)"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values (10, 'ARROZ', 'R10', 0, 0)"_s,
    u"insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 10, 1, 5.5)"_s,
    // ARROZ has only a box code.
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 10, '17890000000018', 'S')"_s,
    u"insert into PRODUTO_KIT (ID, DESCRICAO, FK_PRODUTO, VALOR_UNITARIO) values (7, 'KIT ARROZ', 10, 9)"_s,
    u"insert into PRODUTO_LISTA (ID, DESCRICAO, TIPO, STATUS, FK_TABELA_PRECO) values (7, 'FESTA', 3, 0, 1)"_s,
    u"insert into PRODUTO_LISTA_ITEM (ID, FK_PRODUTO_LISTA, FK_PRODUTO, QUANTIDADE) values (1, 7, 10, 2)"_s,
    u"insert into CAIXA (ID, FK_EMPRESA, FK_TERMINAL, FK_ABERTURA_USUARIO, ABERTURA_DATA_HORA) values (1, 1, 1, 1, '2024-03-05 08:00')"_s,
    u"insert into CAIXA (ID, FK_EMPRESA, FK_TERMINAL, FK_ABERTURA_USUARIO, ABERTURA_DATA_HORA) values (2, 1, 1, 1, '2024-03-01 08:00')"_s,
    u"insert into SYS_USUARIO (ID, NOME) values (1, 'ANA')"_s,
    u"insert into TERMINAL (ID, COD_TERMINAL) values (1, 1)"_s,
};

class RelatorioDinamicoDados : public RelatorioDinamico {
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
    }

    void TearDown() override
    {
        RelatorioDinamico::TearDown();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // The values of pCampo in the rows the member's lookup lists before the user filters.
    QStringList Listados(const TChamada &pChamada, const QString &pCampo) const
    {
        TCaptura captura;
        pChamada();
        return TestCatalogo::Valores(FCaminho, captura.Ultima().SQL(), pCampo);
    }

    QString FCaminho;
};

TEST_F(RelatorioDinamicoDados, KitSevenAndSaleListSevenAreTold)
{
    EXPECT_EQ(Listados([] { D::ProdutoKitListaVenda(QString()); }, u"RESULT"_s),
        (QStringList { u"7,0"_s, u"7,1"_s }));
    EXPECT_EQ(
        Listados([] { D::ProdutoKitListaVenda(QString()); }, u"VALOR"_s), (QStringList { u"9"_s, u"11"_s }));
}

TEST_F(RelatorioDinamicoDados, PricedProductsKeepTheirBoxCodes)
{
    EXPECT_EQ(Listados([] { D::ProdutoCodigoBarra(1, QString(), 0); }, u"CODIGO_BARRA"_s),
        QStringList { u"17890000000018"_s });
    // Only products in stock: ARROZ has none in company 1.
    Regra(R::TCSE_ApenasComEstoqueNaoExibeSaldo);
    EXPECT_TRUE(Listados([] { D::ProdutoCodigoBarra(1, u"Pr.ID = 10"_s, 1); }, u"ID"_s).isEmpty());
}

TEST_F(RelatorioDinamicoDados, ShiftsAreListedOldestFirst)
{
    EXPECT_EQ(Listados([] { D::Caixa(1, 0, 0, 0); }, u"ID"_s), (QStringList { u"2"_s, u"1"_s }));
}

TEST_F(RelatorioDinamicoDados, BalanceColumnsFollowTheSettingAndTheCompanyGiven)
{
    const QStringList todas { u"CENTRO|SaldoEmpresa1"_s, u"SUL|SaldoEmpresa5"_s };
    const QStringList sul { u"SUL|SaldoEmpresa5"_s };
    struct TCaso {
        R Regra;
        int Empresa;
        QStringList Esperadas;
    };
    const QList<TCaso> casos { { R::TCSE_TodosExibeSaldo, 0, todas }, { R::TCSE_TodosExibeSaldo, 5, sul },
        { R::TCSE_TodosNaoExibeSaldo, 5, {} }, { R::TCSE_ApenasComEstoqueExibeSaldo, 5, sul },
        { R::TCSE_ApenasComEstoqueNaoExibeSaldo, 0, {} }, { R::TCSE_TodosExibeSaldoTodas, 5, todas } };
    const QList<std::pair<const char *, std::function<void(int)>>> membros {
        { "ProdutoEmpresaEstoque", [](int e) { D::ProdutoEmpresaEstoque(QString(), e, 1); } },
        { "ProdutoEmpresaEstoquePorReferencia",
            [](int e) { D::ProdutoEmpresaEstoquePorReferencia(QString(), e); } },
        { "ProdutoEmpresaEstoquePorReferenciaComGrade",
            [](int e) { D::ProdutoEmpresaEstoquePorReferenciaComGrade(QString(), e); } },
    };
    for (const TCaso &caso : casos)
        for (const auto &[nome, membro] : membros) {
            Regra(caso.Regra);
            TCaptura captura;
            membro(caso.Empresa);
            QStringList saldo;
            for (const QString &coluna : captura.Ultima().Colunas)
                if (coluna.contains(u"|SaldoEmpresa"_s))
                    saldo << coluna.section(u'|', 0, 1);
            EXPECT_EQ(saldo, caso.Esperadas)
                << nome << ", setting " << int(caso.Regra) << ", company " << caso.Empresa;
            // The balance columns follow the five fixed ones.
            EXPECT_EQ(captura.Ultima().Colunas.size(), 5 + caso.Esperadas.size()) << nome;
        }
}

} // namespace
