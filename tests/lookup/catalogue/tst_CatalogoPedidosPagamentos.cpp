// The lookups of orders with payments, returns, order books, items, delivery dates, order types,
// payments, cheques, fiscal printers and pre-sales: what each builds through the runner seam,
// what each returns and what their statements list on a few rows.

#include "../../ui_vcl/AmbienteToolkit.h"
#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"
#include "tst_CatalogoVendaCfg.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "lookup/TFiltroPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;
using TestCatalogo::TCaptura;
using TestCatalogo::TVendaCfg;
using TestCatalogo::TVista;
using TestSupport::TObservador;

namespace {

using S = TPN_Consulta;
using TChamada = std::function<void()>;

TVista Construir(const TChamada &pChamada)
{
    TCaptura captura;
    pChamada();
    EXPECT_EQ(captura.Vistas.size(), 1);
    return captura.Vistas.value(0);
}

QStringList Campos(const QStringList &pLista, int pSecao)
{
    QStringList campos;
    for (const QString &item : pLista)
        campos << item.section(u'|', pSecao, pSecao);
    return campos;
}

class CatalogoPedidosPagamentos : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static bool iniciado = false;
        if (std::exchange(iniciado, true))
            return;
        TestToolkit::Iniciar();
        TSysCfgGlobals::INICIALIZAR();
    }
};

struct TCasoCondicao {
    const char *Nome;
    TChamada Chamada;
    QString Condicao;
};

TEST_F(CatalogoPedidosPagamentos, ConditionsOfEachMember)
{
    const QString disponiveis = u"Pr.STATUS = 0 and ((PI.QUANTIDADE - coalesce(Ent.TOTAL_ENTREGUE,0)) > 0)"_s;
    const QString transferencia = u"FIN.ORIGEM = 3\rand FIN.TIPO_MOVIMENTO = 6"_s;
    const QList<TCasoCondicao> casos {
        { "TipoPedidoSelecao kinds 0 and 2",
            [] {
                S::TipoPedidoSelecao(
                    { TTipoPedidoTipo::TpPedTp_Venda, TTipoPedidoTipo::TpPedTp_DevVenda }, QString(), false);
            },
            u"TpPed.TIPO in (0, 2)"_s },
        { "TipoPedidoSelecao kinds and text",
            [] { S::TipoPedidoSelecao({ TTipoPedidoTipo::TpPedTp_Remessa }, u"TpPed.ID > 1"_s, true); },
            u"TpPed.TIPO in (11) AND TpPed.ID > 1"_s },
        { "TipoPedidoSelecao text alone", [] { S::TipoPedidoSelecao({}, u"TpPed.ID > 1"_s, false); },
            u"TpPed.ID > 1"_s },
        { "TipoPedidoSelecao nothing", [] { S::TipoPedidoSelecao({}, QString(), false); }, QString() },
        { "PedidoRemessa", [] { S::PedidoRemessa(u" 42 "_s); },
            u"TpPed.TIPO = 11 and Ped.FK_CADASTRO = 42"_s },
        { "PedidoItem", [] { S::PedidoItem(9, QString(), false); },
            u"(CB.COD_BAR_CAIXA <> 'S') and (Ped.FK_PEDIDO =9)"_s },
        { "PedidoItem with its own joiner", [] { S::PedidoItem(9, u"and Ped.SEQUENCIA > 1"_s, false); },
            u"(CB.COD_BAR_CAIXA <> 'S') and (Ped.FK_PEDIDO =9)\rand Ped.SEQUENCIA > 1"_s },
        { "PedidoEntregaDatas", [] { S::PedidoEntregaDatas(7); }, u"(PedItem.FK_PEDIDO = 7)"_s },
        { "PedidoProduto empty", [] { S::PedidoProduto(QString()); }, disponiveis },
        { "PedidoProduto blank", [] { S::PedidoProduto(u"  "_s); }, disponiveis },
        { "PedidoProduto", [] { S::PedidoProduto(u"PI.FK_PEDIDO = 3"_s); },
            u"PI.FK_PEDIDO = 3 and  "_s + disponiveis },
        { "FinanceiroAlt empty", [] { S::FinanceiroAlt(QString()); }, transferencia },
        { "FinanceiroAlt blank", [] { S::FinanceiroAlt(u" "_s); }, transferencia },
        { "FinanceiroAlt", [] { S::FinanceiroAlt(u"FIN.ID > 1"_s); }, transferencia + u" and FIN.ID > 1"_s },
        { "Cheques blank", [] { S::Cheques(u"  "_s); }, QString() },
        { "ECFEquipamento blank", [] { S::ECFEquipamento(u" "_s); }, QString() },
        { "ChequeEstornado", [] { S::ChequeEstornado(); },
            u"(exists(select ID from CHEQUE_STATUS cs where (cs.FK_CHEQUE = c.ID) and (cs.STATUS = 14)))"_s },
        { "PedidoSituacao assigned", [] { S::PedidoSituacao(u"PedSt.ID > 0"_s); }, u"PedSt.ID > 0"_s },
        { "preVenda assigned", [] { S::preVenda(u"vp.ID > 0"_s); }, u"vp.ID > 0"_s },
        { "FilaDocFiscalConfig ignores the company", [] { S::FilaDocFiscalConfig(3); }, QString() },
    };
    for (const TCasoCondicao &caso : casos)
        EXPECT_EQ(Construir(caso.Chamada).Definicao.SQLFiltro, caso.Condicao) << caso.Nome;
}

struct TCasoDefinicao {
    const char *Nome;
    TChamada Chamada;
    QString Titulo;
    QString Agrupamento;
    QString Ordem;
    QString Chave;
    QStringList Colunas; // "caption|field|width"
    QStringList Filtros; // "caption|sql"
};

QStringList FiltrosCurtos(const TVista &pVista)
{
    QStringList filtros;
    for (const TConsultaFiltro &filtro : pVista.FiltrosDef)
        filtros << filtro.Descricao + u'|' + filtro.FieldSQL;
    return filtros;
}

TEST_F(CatalogoPedidosPagamentos, GoldenDefinitionOfEachOrderPaymentAndChequeMember)
{
    const TVendaCfg cfg(false, false);
    const QString nroPedido = u"Nro. Pedido|(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))"_s;
    const QString ordemPedido
        = u"Ped.DATA_EMISSAO desc, (select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido)) desc, Ped.NRO_Pedido desc"_s;
    const QStringList codigoDescricao { u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s };
    const QStringList devolucoes { u"ID|ID|50"_s, u"Nro.|NRO_PEDIDO|80"_s, u"Cliente|RAZAO_SOCIAL|300"_s,
        u"Data|DATA_SAIDA_ENTRADA|80"_s, u"Valor|TOTAL_PEDIDO|130"_s };
    const QStringList financeiroFiltros { u"Código|FIN.ID"_s, u"Valor|FIN.VALOR"_s,
        u"Data Pgto.|FIN.DATA_PAGAMENTO"_s, u"Historico|FIN.HISTORICO"_s };
    const QStringList financeiroColunas { u"Código|ID|53"_s, u"Valor|VALOR|150"_s,
        u"Data Pgto.|DATA_PAGAMENTO|120"_s, u"Historico|HISTORICO|300"_s };
    const QList<TCasoDefinicao> casos {
        { "PedidoCompraPrecoEmLote", [] { S::PedidoCompraPrecoEmLote(QString()); },
            u"Consulta de Pedido de Compra"_s,
            u"ped.NRO_PEDIDO,ped.ID,ped.SEU_NRO_PEDIDO,ped.DATA_SAIDA_ENTRADA,cad.FANTASIA"_s,
            u"ped.DATA_SAIDA_ENTRADA desc, FANTASIA"_s, u"LKP_PEDIDOID"_s,
            { u"Data  Entrada|DATA_SAIDA_ENTRADA|80"_s, u"Nro. Pedido|NRO_PEDIDO|70"_s,
                u"Seu Nro. Ped.|SEU_NRO_PEDIDO|70"_s, u"Fornecedor|LKP_FANTASIA|300"_s },
            { u"Nro Pedido|Ped.NRO_PEDIDO"_s, u"Seu Nro Pedido|Ped.SEU_NRO_PEDIDO"_s } },
        { "ItensGarantiaVenda", [] { S::ItensGarantiaVenda(3); }, u"Itens do Pedido"_s, QString(),
            u"Nro.NRO_SERIE"_s, u"NRO_ID"_s,
            { u"Cod|ID|50"_s, u"Produto|DESCRICAO|300"_s, u"Nro Serie|NRO_SERIE|50"_s }, {} },
        { "PedidoSituacao", [] { S::PedidoSituacao(QString()); }, u"Selecione a Situação do Pedido"_s,
            QString(), u"PedSt.ID"_s, u"ID"_s, codigoDescricao,
            { u"Descrição|PedSt.DESCRICAO"_s, u"Código|PedSt.ID"_s } },
        { "TipoPedidoSelecao", [] { S::TipoPedidoSelecao(QString(), true, false); },
            u"Selecione o Tipo de Pedido"_s, QString(), u"TpPed.ID"_s, u"ID"_s, codigoDescricao,
            { u"Descrição|TpPed.DESCRICAO"_s, u"Código|TpPed.ID"_s } },
        { "PedidoDevolucaoVendaPdvID", [] { S::PedidoDevolucaoVendaPdvID(QString(), true); },
            u"Trocas e Devoluções"_s, QString(), u"Ped.DATA_SAIDA_ENTRADA desc,Ped.NRO_PEDIDO desc"_s,
            u"ID"_s, devolucoes,
            { u"Razão social|Cad.RAZAO_SOCIAL"_s, nroPedido, u"Data|Ped.DATA_SAIDA_ENTRADA"_s } },
        { "PedidoEncomenda", [] { S::PedidoEncomenda(QString()); }, u"Selecione uma Encomenda"_s, QString(),
            u"PDE.DATA_EMISSAO desc, PDE.NRO_Pedido Desc"_s, u"ID"_s,
            { u"Nro Pedido|NRO_PEDIDO|60"_s, u"Razão Social|RAZAO_SOCIAL|180"_s,
                u"Data Emissão|DATA_EMISSAO|77"_s, u"Data Previsão|DATA_PREVISAO|77"_s,
                u"Vl. Total|TOTAL_PEDIDO|100"_s, u"Status|LKP_STATUS_ENCOMENDA|100"_s,
                u"Status Ped. Enc.|STATUS|100"_s, u"Status Ped. Vend.|LKP_STATUS_VENDA|100"_s,
                u"Observacao|OBSERVACAO|250"_s },
            { u"Código|PDE.ID"_s, u"Nro Pedido|PDE.NRO_PEDIDO"_s, u"Cliente|CAD.RAZAO_SOCIAL"_s,
                u"Data Emissão|PDE.DATA_EMISSAO"_s, u"Data Previsão|PDE.DATA_PREVISAO"_s,
                u"Data Entrada/Saida|PDE.DATA_SAIDA_ENTRADA"_s } },
        { "PedidoEntregaDatas", [] { S::PedidoEntregaDatas(3); }, u"Selecione Data da Entrega"_s, QString(),
            u"DATA"_s, u"DATA"_s, { u"Abertura|DATA|200"_s }, {} },
        { "PedidoFilaTipo", [] { S::PedidoFilaTipo(); }, u"Carrinho - Consulta de Localização"_s, QString(),
            u"PFT.DESCRICAO"_s, u"ID"_s, codigoDescricao,
            { u"Descrição|PFT.DESCRICAO"_s, u"Código|PFT.ID"_s } },
        { "FilaDocFiscalConfig", [] { S::FilaDocFiscalConfig(1); },
            u"Configuração de Impressão de Documento Fiscal"_s, QString(), u"FCFG.DESCRICAO"_s, u"ID"_s,
            codigoDescricao, { u"Descrição|FCFG.DESCRICAO"_s, u"Código|FCFG.ID"_s } },
        { "Financeiro", [] { S::Financeiro(QString()); }, u"Pagamentos Efetuados"_s, QString(),
            u"FIN.DATA_PAGAMENTO DESC"_s, u"ID"_s,
            QStringList { u"Código|ID|53"_s, u"Cliente|FANTASIA|300"_s } + financeiroColunas.mid(1),
            QStringList { u"Código|FIN.ID"_s, u"Cliente|Cad.FANTASIA"_s } + financeiroFiltros.mid(1) },
        { "FinanceiroAlt", [] { S::FinanceiroAlt(QString()); }, u"Pagamentos Efetuados"_s, QString(),
            u"FIN.DATA_PAGAMENTO DESC"_s, u"ID"_s, financeiroColunas, financeiroFiltros },
        { "PedidoItem", [] { S::PedidoItem(3, QString(), false); }, u"Itens do Pedido"_s, u"1,2,3,4,5,7"_s,
            u"Ped.SEQUENCIA"_s, u"ID"_s,
            { u"Sequência|SEQUENCIA|60"_s, u"Cód. Prod.|LKP_PRODUTO_ID|60"_s,
                u"Cód Barras|CODIGO_BARRAS|100"_s, u"Referência|REFERENCIA|90"_s, u"Produto|DESCRICAO|300"_s,
                u"Quantidade|QUANTIDADE|110"_s },
            { u"Sequência|Ped.SEQUENCIA"_s, u"Cód. Prod.|Pr.ID"_s, u"Descricao|Pr.DESCRICAO"_s } },
        { "PedidoJuncao", [] { S::PedidoJuncao(u"Junção"_s, QString(), true, u"ID"_s, false); }, u"Junção"_s,
            QString(), ordemPedido, u"ID"_s,
            { u"Nro. Ped.|NRO_PEDIDO|50"_s, u"Tipo de Pedido|DESCRICAO|150"_s,
                u"Razão social|RAZAO_SOCIAL|250"_s, u"Nr. Ficha|NRO_FICHA|50"_s,
                u"Dt. Emissão|DATA_EMISSAO|75"_s, u"Dt. Ent./Sai.|DATA_SAIDA_ENTRADA|75"_s,
                u"Total|TOTAL_PEDIDO|60"_s, u"Nro. Caixa|COD_TERMINAL|60"_s, u"Status|STATUS|70"_s },
            { u"Razão social|Cad.RAZAO_SOCIAL"_s, nroPedido, u"Ficha|Ped.NRO_FICHA"_s,
                u"Data Entrada/Saida|Ped.DATA_SAIDA_ENTRADA"_s } },
        { "PedidoPgto", [] { S::PedidoPgto(u"Pagos"_s, QString(), true, nullptr); }, u"Pagos"_s,
            u"1,2,3,4,5,6,7,8,9,10"_s, ordemPedido, u"ID"_s,
            { u"Nro. Ped.|NRO_PEDIDO|50"_s, u"Razão social|RAZAO_SOCIAL|250"_s, u"Nr. Ficha|NRO_FICHA|50"_s,
                u"Dt. Emissão|DATA_EMISSAO|75"_s, u"Dt. Ent./Sai.|DATA_SAIDA_ENTRADA|75"_s,
                u"Total|TOTAL_PEDIDO|60"_s, u"Nro. Caixa|COD_TERMINAL|60"_s, u"Status|STATUS|70"_s,
                u"Pagamentos|PAGAMENTOS|200"_s },
            { u"Razão social|Cad.RAZAO_SOCIAL"_s, nroPedido, u"Ficha|Ped.NRO_FICHA"_s,
                u"Seu Nro. Pedido|Ped.SEU_NRO_PEDIDO"_s, u"Data Emissão|Ped.DATA_EMISSAO"_s,
                u"Data Entrada/Saida|Ped.DATA_SAIDA_ENTRADA"_s } },
        { "PedidoProduto", [] { S::PedidoProduto(QString()); }, u"Consulta de Itens do Pedido"_s, QString(),
            u"Pr.DESCRICAO"_s, u"ID"_s,
            { u"ID|ID|70"_s, u"Sequência|SEQUENCIA|70"_s, u"Cód. Produto|PRID|70"_s,
                u"Descrição|DESCRICAO|410"_s, u"Quantidade Disponível|DISPONIVEL|70"_s },
            { u"Descrição|Pr.DESCRICAO"_s, u"Cód. Produto|PR.ID"_s, u"ID|PI.ID"_s } },
        { "ChequeEstornado", [] { S::ChequeEstornado(); }, u"Consulta de cheques estornados"_s, QString(),
            u"ID"_s, u"ID"_s, { u"ID|ID|200"_s, u"Nro. Cheque|NRO_CHEQUE|200"_s, u"CMC7|CMC7|200"_s },
            { u"Nro. cheque|NRO_CHEQUE"_s, u"ID|ID"_s } },
        { "Cheques", [] { S::Cheques(QString()); }, u"Consulta de Cheques"_s, QString(),
            u"Cad.RAZAO_SOCIAL"_s, u"ID"_s,
            { u"Nro. Cheque|NRO_CHEQUE|150"_s, u"Banco      |LKP_BANCO|200"_s, u"Emitente|EMITENTE|300"_s,
                u"Data Emissão|DATA_EMISSAO|120"_s, u"Data Venc.|DATA_VENCTO|120"_s, u"Valor|VALOR|120"_s },
            { u"Nro. cheque|CQ.NRO_CHEQUE"_s, u"Cod. Emitente|CAD.ID"_s, u"Desc. Emitente|CQ.EMITENTE"_s,
                u"Valor|CQ.VALOR"_s, u"Data Venc.|CQ.DATA_VENCTO"_s } },
        { "ECFEquipamento", [] { S::ECFEquipamento(QString()); }, u"Selecione o equipamento"_s, QString(),
            u"ID"_s, u"ID"_s,
            { u"Marca|MARCA|200"_s, u"Modelo|MODELO|200"_s, u"Nr. Serie|NUMERO_SERIE|200"_s }, {} },
        { "preVenda", [] { S::preVenda(QString()); }, u"Consulta de PRE-VENDA"_s, QString(),
            u"DATA_EMISSAO DESC"_s, u"ID"_s,
            { u"PV|NRO_PREVENDA|150"_s, u"Razão social|RAZAO_SOCIAL|300"_s, u"Dt. Emissão|DATA_EMISSAO|75"_s,
                u"Nro. Caixa|COD_TERMINAL|60"_s, u"Total Pedido|TOTAL_PEDIDO|75"_s },
            {} },
    };
    for (const TCasoDefinicao &caso : casos) {
        const TVista vista = Construir(caso.Chamada);
        EXPECT_EQ(vista.Definicao.FormCaption, caso.Titulo) << caso.Nome;
        EXPECT_EQ(vista.Definicao.SQLAgrupamento, caso.Agrupamento) << caso.Nome;
        EXPECT_EQ(vista.Definicao.SQLOrdem, caso.Ordem) << caso.Nome;
        EXPECT_EQ(vista.Definicao.FieldResult, caso.Chave) << caso.Nome;
        EXPECT_EQ(vista.Colunas, caso.Colunas) << caso.Nome;
        EXPECT_EQ(FiltrosCurtos(vista), caso.Filtros) << caso.Nome;
    }
}

TEST_F(CatalogoPedidosPagamentos, TheOrderTypeOverloadOffersNoFilterAndSearchesAsAsked)
{
    const TVista tipos = Construir([] {
        S::TipoPedidoSelecao(
            { TTipoPedidoTipo::TpPedTp_Venda, TTipoPedidoTipo::TpPedTp_DevVenda }, QString(), true);
    });
    EXPECT_EQ(tipos.Definicao.FormCaption, u"Selecione o Tipo de Pedido"_s);
    EXPECT_TRUE(tipos.Filtros.isEmpty());
    EXPECT_TRUE(tipos.ConsultaAutomatico);
    EXPECT_EQ(Construir([] { S::TipoPedidoSelecao(QString(), true, false); }).Filtros.size(), 2);
}

TEST_F(CatalogoPedidosPagamentos, ThePartyKeyOfTheShipmentLookupMustBeAWholeNumber)
{
    for (const QString &cliente : { u"1 or 1=1"_s, QString(), u"2.5"_s }) {
        TCaptura captura;
        EXPECT_THROW(S::PedidoRemessa(cliente), TExceptionValidacao) << cliente.toStdString();
        EXPECT_TRUE(captura.Vistas.isEmpty());
    }
    const TVista remessa = Construir([] { S::PedidoRemessa(u"42"_s); });
    EXPECT_EQ(remessa.Definicao.FormCaption, u"Pedido de Remessa"_s);
    EXPECT_FALSE(Campos(remessa.Colunas, 1).contains(u"DESCRICAO"_s)) << "the order type is hidden";
}

struct TCasoVendedor {
    bool Externo;
    bool Obrigatorio;
    QStringList Colunas;
};

TEST_F(CatalogoPedidosPagamentos, SellerColumnsFollowTheTwoSettingsAtEveryCall)
{
    const QStringList comuns { u"NRO_PEDIDO"_s, u"RAZAO_SOCIAL"_s, u"NRO_FICHA"_s, u"DATA_EMISSAO"_s,
        u"DATA_SAIDA_ENTRADA"_s, u"TOTAL_PEDIDO"_s, u"COD_TERMINAL"_s, u"STATUS"_s, u"PAGAMENTOS"_s };
    const QString situacao = u"LKP_PEDIDO_SITUACAO"_s;
    const QList<TCasoVendedor> casos {
        { true, false, comuns + QStringList { u"VENDEDOR"_s, u"VENDEDOR_EXTERNO"_s, situacao } },
        { true, true, comuns + QStringList { u"VENDEDOR"_s, u"VENDEDOR_EXTERNO"_s, situacao } },
        { false, true, comuns + QStringList { u"VENDEDOR"_s, situacao } },
        { false, false, comuns + QStringList { situacao } },
    };
    for (const TCasoVendedor &caso : casos) {
        const TVendaCfg cfg(caso.Externo, caso.Obrigatorio);
        const TVista vista
            = Construir([] { S::PedidoPgtoVendedor(u"Pedidos"_s, QString(), false, nullptr); });
        EXPECT_EQ(Campos(vista.Colunas, 1), caso.Colunas) << caso.Externo << caso.Obrigatorio;
        EXPECT_EQ(
            Campos(Construir([] { S::PedidoPgto(u"T"_s, QString(), false, nullptr); }).Colunas, 1), comuns);
    }
}

TEST_F(CatalogoPedidosPagamentos, PaymentLookupsGroupTheirRowsAndOfferTheStatusCombo)
{
    TFiltroPadrao filtro(nullptr, u"RAZAO_SOCIAL"_s, TFiltroTipo::TpFltr_Texto);
    const TVista simples = Construir([&] { S::PedidoPgto(u"Pedidos"_s, u"Ped.ID > 0"_s, false, &filtro); });
    EXPECT_EQ(simples.Definicao.FormCaption, u"Pedidos"_s);
    EXPECT_EQ(simples.Definicao.SQLFiltro, u"Ped.ID > 0"_s);
    EXPECT_EQ(simples.Definicao.SQLAgrupamento, u"1,2,3,4,5,6,7,8,9,10"_s);
    EXPECT_TRUE(simples.Filtros.isEmpty()) << "no filter field without pAddFiltro";
    EXPECT_EQ(simples.Textos, QStringList { u"STATUS"_s });
    EXPECT_TRUE(simples.Definicao.SQLSelect.contains(
        u"Substring(Cast(List(distinct TP.DESCRICAO) as varchar(200)) from 1 for 200)PAGAMENTOS"_s));

    TCaptura captura;
    S::PedidoPgto(u"T"_s, QString(), false, &filtro);
    S::PedidoPgto(u"T"_s, QString(), true, &filtro);
    S::PedidoPgtoVendedor(u"T"_s, QString(), true, &filtro);
    ASSERT_EQ(captura.Vistas.size(), 3);
    EXPECT_EQ(Campos(captura.Vistas[1].Filtros, 0),
        (QStringList { u"Razão social"_s, u"Nro. Pedido"_s, u"Ficha"_s, u"Seu Nro. Pedido"_s,
            u"Data Emissão"_s, u"Data Entrada/Saida"_s }));
    const TVista &vendedor = captura.Vistas[2];
    EXPECT_EQ(vendedor.Definicao.SQLAgrupamento, u"1,2,3,4,5,6,7,8,9,10,11,12,13"_s);
    const QStringList filtrosVendedor
        = Campos(captura.Vistas[1].Filtros, 0) + QStringList { u"Status"_s, u"Nro. Nota"_s };
    EXPECT_EQ(Campos(vendedor.Filtros, 0), filtrosVendedor);
    EXPECT_EQ(
        vendedor.Filtros.value(6).section(u'|', 3, 3), QString::number(int(TFiltroTipo::TpFltr_Dictionary)));
    EXPECT_EQ(vendedor.Filtros.value(7).section(u'|', 2, 2),
        u"(Select first 1 NT.NRO_NOTA from NOTA_FISCAL NT  Where (NT.FK_PEDIDO = Ped.ID) and (Nt.STATUS <>2) )"_s);
}

TEST_F(CatalogoPedidosPagamentos, TheCallersDefaultFilterIsGivenOnlyWithTheFilterFields)
{
    TFiltroPadrao filtro(nullptr, u"RAZAO_SOCIAL"_s, TFiltroTipo::TpFltr_Texto);
    QList<TFiltroPadrao *> recebidos;
    const TExecutorConsulta::TSubstituto substituto([&](TConsultaGenerica &pConsulta, TAbsTransaction *) {
        recebidos << pConsulta.FiltroPadrao.data();
        return Variant();
    });
    S::PedidoPgto(u"T"_s, QString(), false, &filtro);
    S::PedidoPgto(u"T"_s, QString(), true, &filtro);
    S::PedidoPgtoVendedor(u"T"_s, QString(), false, &filtro);
    S::PedidoPgtoVendedor(u"T"_s, QString(), true, &filtro);
    EXPECT_EQ(recebidos, (QList<TFiltroPadrao *> { nullptr, &filtro, nullptr, &filtro }));
}

TEST_F(CatalogoPedidosPagamentos, TheStatusComboOffersItsFourChoicesWithTodosPreselected)
{
    QStringList opcoes;
    QHash<QString, QString> condicoes;
    const TExecutorConsulta::TSubstituto substituto([&](TConsultaGenerica &pConsulta, TAbsTransaction *) {
        for (const TPopulaCmbBox &opcao : pConsulta.OpcoesCmbBox())
            opcoes << opcao.DescricaoCmbBoxPrincipal + u'|' + opcao.DescricaoCmbBox
                    + (opcao.CampoDefaultCmbBox ? u" (default)"_s : QString());
        condicoes = pConsulta.FiltroCmbBox();
        return Variant();
    });
    S::PedidoPgtoVendedor(u"T"_s, QString(), true, nullptr);
    EXPECT_EQ(opcoes,
        (QStringList {
            u"Status|Faturado"_s, u"Status|Baixado"_s, u"Status|Cancelado"_s, u"Status|Todos (default)"_s }));
    EXPECT_EQ(condicoes.value(u"Status|Faturado"_s), u"Ped.STATUS = 4"_s);
    EXPECT_EQ(condicoes.value(u"Status|Baixado"_s), u"Ped.STATUS = 2"_s);
    EXPECT_EQ(condicoes.value(u"Status|Cancelado"_s), u"Ped.STATUS = 3"_s);
    EXPECT_EQ(condicoes.value(u"Status|Todos"_s), u"1 = 1"_s);
    opcoes.clear();
    S::PedidoPgtoVendedor(u"T"_s, QString(), false, nullptr);
    EXPECT_TRUE(opcoes.isEmpty()) << "no combo without the filter fields";
}

TEST_F(CatalogoPedidosPagamentos, AFailureOfTheLookupReachesTheCallerUnchanged)
{
    const TExecutorConsulta::TSubstituto substituto([](TConsultaGenerica &, TAbsTransaction *) -> Variant {
        throw TExceptionValidacao(u"condição inválida"_s);
    });
    const QList<std::pair<const char *, TChamada>> membros {
        { "PedidoJuncao", [] { S::PedidoJuncao(u"T"_s, u"x"_s, true, u"ID"_s, false); } },
        { "PedidoEntregaDatas", [] { S::PedidoEntregaDatas(1); } },
        { "EmpresaGrupo", [] { S::EmpresaGrupo(u"x"_s, true); } },
        { "Estado", [] { S::Estado(u"x"_s); } },
    };
    for (const auto &[nome, chamada] : membros) {
        try {
            chamada();
            ADD_FAILURE() << nome << ": no exception";
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), u"condição inválida"_s) << nome;
        }
    }
}

TEST_F(CatalogoPedidosPagamentos, TheReturnLookupsJoinTheTillInnerOrLeft)
{
    const TVista dinheiro = Construir([] { S::PedidoDevolucaoVendaPdvID(QString(), true); });
    const TVista numero = Construir([] { S::PedidoNumeroPedido(QString(), false); });
    const TVista simples = Construir([] { S::PedidoDevolucaoSimplesVendaPdvID(QString(), false, true); });
    const TVista completa = Construir([] { S::PedidoDevolucaoSimplesVendaPdvID(QString(), true, false); });
    EXPECT_TRUE(
        dinheiro.Definicao.SQLSelect.contains(u" inner join CAIXA_ITEM Cx on ( (Cx.FK_PEDIDO = Ped.ID)"_s));
    EXPECT_TRUE(numero.Definicao.SQLSelect.contains(u" inner join CAIXA_ITEM Cx"_s));
    EXPECT_TRUE(
        simples.Definicao.SQLSelect.contains(u" left  join CAIXA_ITEM Cx on ( (Cx.FK_PEDIDO = Ped.ID)"_s));
    for (const TVista *vista : { &dinheiro, &simples })
        EXPECT_TRUE(vista->Definicao.SQLSelect.contains(u"and (Cx.TIPO_PAGAMENTO =4)\r"_s)
            && vista->Definicao.SQLSelect.contains(u"and (Cx.ENTRADA_SAIDA  =1))"_s)
            && vista->Definicao.SQLSelect.endsWith(u"and (Tp.TIPO = 2) )"_s));
    EXPECT_EQ(dinheiro.Definicao.FormCaption, u"Trocas e Devoluções"_s);
    EXPECT_EQ(numero.Definicao.FieldResult, u"NRO_PEDIDO"_s);
    EXPECT_EQ(simples.Definicao.FormCaption, u"Trocas e Devoluções Simples"_s);
    EXPECT_EQ(completa.Definicao.FormCaption, u"Trocas e Devoluções Completa"_s);
    EXPECT_EQ(Campos(dinheiro.Filtros, 0), (QStringList { u"Razão social"_s, u"Nro. Pedido"_s, u"Data"_s }));
    EXPECT_TRUE(numero.Filtros.isEmpty());
    EXPECT_EQ(Campos(completa.Filtros, 2).value(1), u"(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))"_s);
}

TEST_F(CatalogoPedidosPagamentos, AutomaticSearchAndTheFiltersItHides)
{
    const TVista automatico = Construir([] { S::PedidoItem(1, QString(), true); });
    EXPECT_TRUE(automatico.ConsultaAutomatico);
    EXPECT_TRUE(automatico.Filtros.isEmpty());
    const TVista manual = Construir([] { S::PedidoItem(1, QString(), false); });
    EXPECT_FALSE(manual.ConsultaAutomatico);
    EXPECT_EQ(Campos(manual.Filtros, 2), (QStringList { u"Ped.SEQUENCIA"_s, u"Pr.ID"_s, u"Pr.DESCRICAO"_s }));
    EXPECT_EQ(manual.Definicao.SQLAgrupamento, u"1,2,3,4,5,7"_s);

    const TVendaCfg outras(false, false, TPermiteDevolucaoEmpresa::TPDE_Sim);
    const TVista juncao
        = Construir([] { S::PedidoJuncao(u"Juntar"_s, QString(), false, u"NRO_FICHA"_s, true); });
    EXPECT_TRUE(juncao.ConsultaAutomatico);
    EXPECT_TRUE(juncao.Filtros.isEmpty());
    EXPECT_EQ(juncao.Definicao.FieldResult, u"NRO_FICHA"_s);
    EXPECT_EQ(Campos(juncao.Colunas, 1).value(0), u"FK_EMPRESA"_s) << "other companies' returns allowed";
    const TVendaCfg propria(false, false, TPermiteDevolucaoEmpresa::TPDE_Nao);
    EXPECT_EQ(Campos(Construir([] { S::PedidoJuncao(u"J"_s, QString(), true, u"ID"_s, false); }).Colunas, 1)
                  .value(0),
        u"NRO_PEDIDO"_s);
}

TEST_F(CatalogoPedidosPagamentos, OrderBookColumnsShowTheStatusTexts)
{
    const TVista encomenda = Construir([] { S::PedidoEncomenda(QString()); });
    EXPECT_EQ(
        encomenda.Textos, (QStringList { u"LKP_STATUS_VENDA"_s, u"STATUS"_s, u"LKP_STATUS_ENCOMENDA"_s }));
    EXPECT_EQ(encomenda.Definicao.SQLOrdem, u"PDE.DATA_EMISSAO desc, PDE.NRO_Pedido Desc"_s);
}

struct TCasoResultado {
    const char *Nome;
    std::function<QString()> Chamada;
    Variant Resposta;
    QString Retorno;
};

TEST_F(CatalogoPedidosPagamentos, ResultsOfAChoiceAndOfNoChoice)
{
    const auto n = [](auto pValor) { return QString::number(pValor); };
    const auto juncao = [] {
        const Variant valor = S::PedidoJuncao(u"T"_s, QString(), false, u"ID"_s, false);
        return valor.IsNullOrEmpty() ? u"nothing"_s : valor.AsString();
    };
    const QList<TCasoResultado> casos {
        { "PedidoJuncao cancelled gives the integer 0", juncao, Variant(), u"0"_s },
        { "PedidoJuncao null gives the integer 0", juncao, Variant::Null(), u"0"_s },
        { "PedidoJuncao gives the value", juncao, Variant(u"F-12"_s), u"F-12"_s },
        { "PedidoEntregaDatas cancelled", [=] { return n(S::PedidoEntregaDatas(1)); }, Variant(), u"0"_s },
        // 45731 is 15/03/2025; the time of day is dropped.
        { "PedidoEntregaDatas whole days", [=] { return n(S::PedidoEntregaDatas(1)); }, Variant(45731.75),
            u"45731"_s },
        { "PedidoDevolucaoVendaPdvID cancelled",
            [=] { return n(S::PedidoDevolucaoVendaPdvID(QString(), true)); }, Variant(), u"0"_s },
        { "PedidoDevolucaoVendaPdvID through the text",
            [=] { return n(S::PedidoDevolucaoVendaPdvID(QString(), true)); }, Variant(u"17"_s), u"17"_s },
        { "PedidoDevolucaoSimplesVendaPdvID null",
            [=] { return n(S::PedidoDevolucaoSimplesVendaPdvID(QString(), true, true)); }, Variant::Null(),
            u"0"_s },
        { "PedidoNumeroPedido", [=] { return n(S::PedidoNumeroPedido(QString(), true)); }, Variant(u"123"_s),
            u"123"_s },
        { "PedidoRemessa cancelled", [=] { return n(S::PedidoRemessa(u"3"_s)); }, Variant(), u"0"_s },
        { "ItensGarantiaVenda", [=] { return n(S::ItensGarantiaVenda(3)); }, Variant(8), u"8"_s },
        { "Cheques cancelled", [=] { return n(S::Cheques(QString())); }, Variant(), u"0"_s },
        { "PedidoPgtoVendedor", [=] { return n(S::PedidoPgtoVendedor(u"T"_s, QString(), true, nullptr)); },
            Variant(5), u"5"_s },
    };
    for (const TCasoResultado &caso : casos) {
        TCaptura captura;
        captura.Responder(caso.Resposta);
        EXPECT_EQ(caso.Chamada(), caso.Retorno) << caso.Nome;
    }
}

// Every member's statements, and each of its filters in use, prepare on a database of the schema.
TEST_F(CatalogoPedidosPagamentos, EveryStatementPreparesOnTheSchema)
{
    const QString w = u"1=1"_s;
    const TVendaCfg cfg(true, true, TPermiteDevolucaoEmpresa::TPDE_Sim);
    const QList<std::pair<const char *, TChamada>> membros {
        { "PedidoCompraPrecoEmLote", [w] { S::PedidoCompraPrecoEmLote(w); } },
        { "ItensGarantiaVenda", [] { S::ItensGarantiaVenda(3); } },
        { "PedidoRemessa", [] { S::PedidoRemessa(u"3"_s); } },
        { "PedidoSituacao", [w] { S::PedidoSituacao(w); } },
        { "TipoPedidoSelecao", [w] { S::TipoPedidoSelecao(w, true, false); } },
        { "TipoPedidoSelecao kinds",
            [] { S::TipoPedidoSelecao({ TTipoPedidoTipo::TpPedTp_Venda }, QString(), true); } },
        { "PedidoDevolucaoVendaPdvID", [w] { S::PedidoDevolucaoVendaPdvID(w, true); } },
        { "PedidoNumeroPedido", [w] { S::PedidoNumeroPedido(w, true); } },
        { "PedidoDevolucaoSimplesVendaPdvID", [w] { S::PedidoDevolucaoSimplesVendaPdvID(w, true, false); } },
        { "PedidoEncomenda", [w] { S::PedidoEncomenda(w); } },
        { "PedidoEntregaDatas", [] { S::PedidoEntregaDatas(3); } },
        { "PedidoFilaTipo", [] { S::PedidoFilaTipo(); } },
        { "FilaDocFiscalConfig", [] { S::FilaDocFiscalConfig(1); } },
        { "PedidoItem", [] { S::PedidoItem(3, u"and (1=1)"_s, false); } },
        { "PedidoJuncao", [w] { S::PedidoJuncao(u"T"_s, w, true, u"ID"_s, false); } },
        { "PedidoPgto", [w] { S::PedidoPgto(u"T"_s, w, true, nullptr); } },
        { "PedidoPgtoVendedor", [w] { S::PedidoPgtoVendedor(u"T"_s, w, true, nullptr); } },
        { "Financeiro", [w] { S::Financeiro(w); } },
        { "FinanceiroAlt", [w] { S::FinanceiroAlt(w); } },
        { "PedidoProduto", [w] { S::PedidoProduto(w); } },
        { "ChequeEstornado", [] { S::ChequeEstornado(); } },
        { "Cheques", [w] { S::Cheques(w); } },
        { "ECFEquipamento", [w] { S::ECFEquipamento(w); } },
        { "preVenda", [w] { S::preVenda(w); } },
    };
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    QStringList recusadas;
    for (const auto &[nome, chamada] : membros) {
        TCaptura captura;
        chamada();
        recusadas << TestCatalogo::Recusadas(caminho, QString::fromUtf8(nome), captura.Vistas);
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

// Sales returns 1 (outgoing till entry of payment type 4), 2 (of type 3) and 3 (no till entry),
// and a sale 4 with an incoming entry of type 4; order 5 has deliveries on two days, two of them
// on the same day. Orders 4 and 5 are invoiced (status 4), 1 settled (2), 3 cancelled (3).
class CatalogoPedidosDados : public CatalogoPedidosPagamentos {
protected:
    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        TObservador observador(FCaminho);
        for (const QString &sql :
            {
                u"insert into CADASTRO (ID, RAZAO_SOCIAL) values (1, 'CLIENTE')"_s,
                u"insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (1, 'VENDA', 0)"_s,
                u"insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (2, 'DEVOLUCAO', 2)"_s,
                u"insert into PEDIDO (ID, NRO_PEDIDO, FK_CADASTRO, FK_TIPO_PEDIDO, DATA_SAIDA_ENTRADA) values (1, '1', 1, 2, '2025-03-01')"_s,
                u"insert into PEDIDO (ID, NRO_PEDIDO, FK_CADASTRO, FK_TIPO_PEDIDO, DATA_SAIDA_ENTRADA) values (2, '2', 1, 2, '2025-03-02')"_s,
                u"insert into PEDIDO (ID, NRO_PEDIDO, FK_CADASTRO, FK_TIPO_PEDIDO, DATA_SAIDA_ENTRADA) values (3, '3', 1, 2, '2025-03-03')"_s,
                u"insert into PEDIDO (ID, NRO_PEDIDO, FK_CADASTRO, FK_TIPO_PEDIDO, DATA_SAIDA_ENTRADA) values (4, '4', 1, 1, '2025-03-04')"_s,
                u"insert into PEDIDO (ID, NRO_PEDIDO, FK_CADASTRO, FK_TIPO_PEDIDO, DATA_SAIDA_ENTRADA) values (5, '5', 1, 1, '2025-03-05')"_s,
                u"insert into CAIXA_ITEM (ID, FK_PEDIDO, TIPO_PAGAMENTO, ENTRADA_SAIDA) values (1, 1, 4, 1)"_s,
                u"insert into CAIXA_ITEM (ID, FK_PEDIDO, TIPO_PAGAMENTO, ENTRADA_SAIDA) values (2, 2, 3, 1)"_s,
                u"insert into CAIXA_ITEM (ID, FK_PEDIDO, TIPO_PAGAMENTO, ENTRADA_SAIDA) values (3, 4, 4, 0)"_s,
                u"insert into PEDIDO_ITEM (ID, FK_PEDIDO) values (51, 5)"_s,
                u"insert into PEDIDO_ITEM (ID, FK_PEDIDO) values (52, 5)"_s,
                u"insert into PEDIDO_ENTREGA (ID, FK_PEDIDO_ITEM, DATA_HORA) values (1, 51, '2025-03-20 18:30')"_s,
                u"insert into PEDIDO_ENTREGA (ID, FK_PEDIDO_ITEM, DATA_HORA) values (2, 52, '2025-03-20 08:00')"_s,
                u"insert into PEDIDO_ENTREGA (ID, FK_PEDIDO_ITEM, DATA_HORA) values (3, 52, '2025-03-15 09:00')"_s,
                u"update PEDIDO set STATUS = 2 where ID = 1"_s,
                u"update PEDIDO set STATUS = 4 where ID in (4, 5)"_s,
                u"update PEDIDO set STATUS = 3 where ID = 3"_s,
            })
            observador.Executar(sql);
    }

    QStringList Listados(const TChamada &pChamada, const QString &pCampo = u"ID"_s) const
    {
        return TestCatalogo::Valores(FCaminho, Construir(pChamada).SQL(), pCampo);
    }

    QString FCaminho;
};

TEST_F(CatalogoPedidosDados, ReturnsNeedTheirOutgoingTillEntrySimpleReturnsDoNot)
{
    EXPECT_EQ(Listados([] { S::PedidoDevolucaoVendaPdvID(QString(), true); }), QStringList { u"1"_s });
    EXPECT_EQ(Listados([] { S::PedidoDevolucaoSimplesVendaPdvID(QString(), true, true); }),
        (QStringList { u"3"_s, u"2"_s, u"1"_s }))
        << "every sales return, newest first";
}

TEST_F(CatalogoPedidosDados, DeliveryDatesAreListedOncePerDayInOrder)
{
    EXPECT_EQ(Listados([] { S::PedidoEntregaDatas(5); }, u"DATA"_s),
        (QStringList { u"15/03/2025"_s, u"20/03/2025"_s }));
}

// The status combo as the dialog applies it: the chosen option's condition joins the search.
TEST_F(CatalogoPedidosDados, ChoosingFaturadoInTheStatusComboListsTheInvoicedOrdersOnly)
{
    TConsultaDef definicao;
    QHash<QString, QString> opcoes;
    TArrayOfConsultaFiltro filtros;
    {
        const TExecutorConsulta::TSubstituto substituto([&](TConsultaGenerica &pConsulta, TAbsTransaction *) {
            definicao = pConsulta.vDefinicao;
            opcoes = pConsulta.FiltroCmbBox();
            filtros = pConsulta.Filtros();
            return Variant();
        });
        S::PedidoPgtoVendedor(u"Pedidos"_s, QString(), true, nullptr);
    }
    const auto status = std::find_if(filtros.cbegin(), filtros.cend(),
        [](const TConsultaFiltro &pFiltro) { return pFiltro.TipoFiltro == TFiltroTipo::TpFltr_Dictionary; });
    ASSERT_NE(status, filtros.cend());
    const auto listados = [&](const QString &pOpcao) {
        TValorFiltro valor;
        valor.Principal = status->Descricao;
        valor.Opcao = pOpcao;
        const TCondicaoConsulta condicao = TConsultaCondicao::Montar(
            definicao.SQLFiltro, &*status, valor, opcoes, TRegrasCondicao::Classica());
        return TestCatalogo::Valores(FCaminho,
            TConsultaCondicao::MontarSQL(definicao, condicao.Filtro, TRegrasCondicao::Classica()), u"ID"_s);
    };
    EXPECT_EQ(listados(u"Faturado"_s), (QStringList { u"5"_s, u"4"_s }));
    EXPECT_EQ(listados(u"Cancelado"_s), QStringList { u"3"_s });
    EXPECT_EQ(listados(u"Todos"_s).size(), 5);
}

} // namespace
