#include "config/TCfg_ParametroImpresso.h"

#include "config/TCfg_ParametroImpressoCodigos.h"
#include "config/TLookupColuna.h"
#include "core/Rtl_Ansi.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "core/TPN_Criptografia.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_Imagem.h"
#include "data/fb/EFbError.h"

#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {

const QList<TLookupColuna> &Lookups()
{
    static const QList<TLookupColuna> lookups = {
    { u"FK_NOTA_FISCAL_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutNtFiscal"_s, 40, TTipoLookup::TpLk_LayoutNotaFiscal, u"TIPO = 0"_s },
    { u"FK_VENDA_PEDIDO_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutPedVenda"_s, 40, TTipoLookup::TpLk_LayoutPedido, u"TIPO = 1"_s },
    { u"FK_VENDA_SEPARACAO_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutPedVendaSeparacao"_s, 40, TTipoLookup::TpLk_LayoutProcessoVendaSeparacao, u"TIPO = 12"_s },
    { u"FK_VALE_TROCA_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutValeTroca"_s, 40, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_FECHAMENTO_CAIXA_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutFechaCaixa"_s, 40, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_RECIBO_ENTREGA_PACOTE_PDV"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutRecEnPct"_s, 40, TTipoLookup::TpLk_LayoutPacoteEntregaRecibo, QString() },
    { u"FK_MINI_IMPRESSORA_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutMiniImpressora"_s, 40, TTipoLookup::TpLk_LayoutMiniImpressora, QString() },
    { u"FK_AUTENTICACAO_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutAutenticacao"_s, 40, TTipoLookup::TpLk_LayoutAutenticacao, QString() },
    { u"FK_DUPLICATA_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutDuplicata"_s, 40, TTipoLookup::TpLk_LayoutDuplicata, QString() },
    { u"FK_ENTREGA_PEDIDO_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutEntrega"_s, 40, TTipoLookup::TpLk_LayoutPedidoEntrega, u"TIPO = 6"_s },
    { u"FK_PEDIDO_CONFERENCIA_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutPedidoConferencia"_s, 40, TTipoLookup::TpLk_LayoutPedidoConferencia, u"TIPO = 7"_s },
    { u"FK_SANGRIA_SUPRIMENTO_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutSangriaSuprimento"_s, 40, TTipoLookup::TpLk_LayoutSangriaSuprimento, u"TIPO = 11"_s },
    { u"FK_MOVIMENTACAO_CAIXA_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutMovimentacaoCaixa"_s, 40, TTipoLookup::TpLk_LayoutMovimentacaoCaixa, u"TIPO = 10"_s },
    { u"FK_ORDEM_SERVICO_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutOrdemServico"_s, 40, TTipoLookup::TpLk_LayoutOrdemServico, u"TIPO = 14"_s },
    { u"FK_ORDEM_SERVICO_LAYOUT_MINI"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutOrdemServicoMini"_s, 40, TTipoLookup::TpLk_LayoutMiniImpressoraOS, u"TIPO = 18"_s },
    { u"FK_DELIVERY_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutDelivery"_s, 40, TTipoLookup::TpLk_LayoutMiniImpressora, u"TIPO = 2"_s },
    { u"FK_ENCOMENDA_PEDIDO_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutEncomenda"_s, 40, TTipoLookup::TpLk_LayoutPedido, u"TIPO = 1"_s },
    { u"FK_ENCOMENDA_PEDIDO_LAYOUT_MINI"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutEncomendaMini"_s, 40, TTipoLookup::TpLk_LayoutMiniImpressora, u"TIPO = 2"_s },
    { u"FK_REMESSA_PEDIDO_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutRemessa"_s, 40, TTipoLookup::TpLk_LayoutPedido, u"TIPO = 1"_s },
    { u"FK_REMESSA_PEDIDO_LAYOUT_MINI"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutRemessaMini"_s, 40, TTipoLookup::TpLk_LayoutMiniImpressora, u"TIPO = 2"_s },
    { u"FK_VENDA_PEDIDO_LAYOUT_MINI"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutVendaMini"_s, 40, TTipoLookup::TpLk_LayoutMiniImpressora, u"TIPO = 2"_s },
    { u"FK_VALE_TROCA_LAYOUT_MINI"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutValeTrocaMini"_s, 40, TTipoLookup::TpLk_LayoutMiniImpressora, u"TIPO = 2"_s },
    { u"FK_DOCAUXILIAR_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutDocAuxiliar"_s, 40, TTipoLookup::TpLk_LayoutPedido, u"TIPO = 1"_s },
    { u"FK_DOCAUXILIAR_LAYOUT_MINI"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutDocAuxiliarMini"_s, 40, TTipoLookup::TpLk_LayoutMiniImpressora, u"TIPO = 2"_s },
    { u"FK_OS_ADICIONAL_LAYOUT_MINI"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LAYOUT_OS_ADICIONAL_MINI"_s, 40, TTipoLookup::TpLk_LayoutMiniImpressoraOS, u"TIPO = 18"_s },
    { u"FK_AJUSTE_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutAjuste"_s, 40, TTipoLookup::TpLk_Generico, u"TIPO = 1"_s },
    { u"FK_AJUSTE_LAYOUT_MINI"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LayoutAjusteMini"_s, 40, TTipoLookup::TpLk_LayoutMiniImpressora, u"TIPO = 2"_s },
    { u"FK_LISTA_ESCOLAR_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LISTA_ESCOLAR_LAYOUT"_s, 40, TTipoLookup::TpLk_LayoutListaEscolar, u"TIPO = 16"_s },
    { u"FK_LISTA_CASAMENTO_LAYOUT"_s, u"LAYOUT"_s, u"DESCRICAO"_s, u"LKP_LISTA_CASAMENTO_LAYOUT"_s, 40, TTipoLookup::TpLk_LayoutListaCasamento, u"TIPO = 17"_s },
    { u"FK_MINUTADESPACHO_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDMinutaDespacho"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,1)"_s },
    { u"FK_CARNE_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDCarne"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,27)"_s },
    { u"FK_RECIBO_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDRecibo"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,28)"_s },
    { u"FK_COMPRA_DEVOLUCAO_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_COMPRA_DEVOLUCAO_DINAMICO"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,36)"_s },
    { u"FK_VENDA_DEVOLUCAO_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_VENDA_DEVOLUCAO_DINAMICO"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,42)"_s },
    { u"FK_ETQ_DANFE_SIMPL_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_ETQ_DANFE_SIMPL_DINAMICO"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,39)"_s },
    { u"FK_CATALOGO_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_CATALOGO_DINAMICO"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,22)"_s },
    { u"FK_LISTA_ESCOLAR_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_LISTA_ESCOLAR_DINAMICO"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,30)"_s },
    { u"FK_LISTA_CASAMENTO_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_LISTA_CASAMENTO_DINAMICO"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,19,33)"_s },
    { u"FK_CONSIGNACAO_MOV_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDConsignacaoMovimento"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,34)"_s },
    { u"FK_COMODATO_MOV_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDComodato"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,37)"_s },
    { u"FK_COMODATO_MOV_DINAMICO_PF"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDComodato_PF"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,37)"_s },
    { u"FK_ORDEM_SERVICO_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDOrdemServico"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,23)"_s },
    { u"FK_ORDEM_SERVICO_ADIC_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDOrdemServicoAdicional"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,23)"_s },
    { u"FK_PEDIDOVENDA_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDPedidoVenda"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,2)"_s },
    { u"FK_DUPLICATA_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDDuplicata"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,3)"_s },
    { u"FK_ENTREGA_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDPedidoEntrega"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,4)"_s },
    { u"FK_CONFERENCIA_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDConferencia"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,5)"_s },
    { u"FK_CONF_ANALIT_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDConferenciaAnalitico"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,5)"_s },
    { u"FK_ORCAMENTO_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDOrcamento"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,6)"_s },
    { u"FK_PEDIDOCOMPRA_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDPedidoCompra"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,7)"_s },
    { u"FK_REPRESENTACAO_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDRepresentacao"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,8)"_s },
    { u"FK_VALETROCA_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDValeTroca"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,9)"_s },
    { u"FK_ORDEMPRODUCAO_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDOrdemProducao"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,10)"_s },
    { u"FK_PEDIDOENCOMENDA_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDEncomenda"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,18)"_s },
    { u"FK_PEDIDOREMESSA_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDRemessa"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,26)"_s },
    { u"FK_DOCAUXILIAR_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDDocAuxiliar"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,19,2)"_s },
    { u"FK_AJUSTE_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDAjuste"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,20)"_s },
    { u"FK_FRETE_DINAMICO_SC"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_RDFrete_SC"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,38)"_s },
    { u"FK_COB_ELET_COB_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_COB_ELET_COB_DINAMICO"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,21)"_s },
    { u"FK_COB_ELET_VENC_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_COB_ELET_VENC_DINAMICO"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,21)"_s },
    { u"FK_COB_ELET_AMBOS_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_COB_ELET_AMBOS_DINAMICO"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,21)"_s },
    { u"FK_COB_ELET_COMPRA_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_COB_ELET_COMPRA_DINAMICO"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,21)"_s },
    { u"FK_COB_ELET_PAG_DINAMICO"_s, u"SYS_RELATORIO_ITEM"_s, u"DESCRICAO"_s, u"LKP_COB_ELET_PAG_DINAMICO"_s, 60, TTipoLookup::TpLk_Generico, u"MODELO IN (0,21)"_s },
    { u"FK_EMPRESA"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"LKP_NOME_EMPRESA"_s, 80, TTipoLookup::TpLk_Empresa, QString() },
    { u"FK_CONF_PGTO_HTML"_s, u"LAYOUT_HTML"_s, u"DESCRICAO"_s, u"LKP_CONF_PGTO_HTML"_s, 40, TTipoLookup::TpLk_Generico, u"TIPO = 0"_s },
    { u"FK_COB_ELET_COB_HTML"_s, u"LAYOUT_HTML"_s, u"DESCRICAO"_s, u"LKP_COB_ELET_COB_HTML"_s, 40, TTipoLookup::TpLk_Generico, u"TIPO = 2"_s },
    { u"FK_COB_ELET_VENC_HTML"_s, u"LAYOUT_HTML"_s, u"DESCRICAO"_s, u"LKP_COB_ELET_VENC_HTML"_s, 40, TTipoLookup::TpLk_Generico, u"TIPO = 1"_s },
    { u"FK_COB_ELET_AMBOS_HTML"_s, u"LAYOUT_HTML"_s, u"DESCRICAO"_s, u"LKP_COB_ELET_AMBOS_HTML"_s, 40, TTipoLookup::TpLk_Generico, u"TIPO in (2,1)"_s },
    { u"FK_COB_ELET_COMPRA_HTML"_s, u"LAYOUT_HTML"_s, u"DESCRICAO"_s, u"LKP_COB_ELET_COMPRA_HTML"_s, 40, TTipoLookup::TpLk_Generico, u"TIPO = 2"_s },
    { u"FK_COB_ELET_PAG_HTML"_s, u"LAYOUT_HTML"_s, u"DESCRICAO"_s, u"LKP_COB_ELET_PAG_HTML"_s, 40, TTipoLookup::TpLk_Generico, u"TIPO = 0"_s },
    { u"FK_EMAIL_NFE"_s, u"EMAIL"_s, u"NOME"_s, u"LKP_EMAIL_NFE"_s, 30, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_EMAIL_SAT"_s, u"EMAIL"_s, u"NOME"_s, u"LKP_EMAIL_SAT"_s, 30, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_EMAIL_NFCE"_s, u"EMAIL"_s, u"NOME"_s, u"LKP_EMAIL_NFCE"_s, 30, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_EMAIL_MDFE"_s, u"EMAIL"_s, u"NOME"_s, u"LKP_EMAIL_MDFE"_s, 30, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_EMAIL_CONF_PGTO"_s, u"EMAIL"_s, u"NOME"_s, u"LKP_EMAIL_CONF_PGTO"_s, 30, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_WP_TEMPLATE_MAIL"_s, u"EMAIL"_s, u"NOME"_s, u"LKP_WP_TEMPLATE_MAIL_DESCRICAO"_s, 30, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_EMAIL_TEMPL_NFE"_s, u"EMAIL_TEMPLATE"_s, u"DESCRICAO"_s, u"LKP_EMAIL_TEMPL_NFE"_s, 80, TTipoLookup::TpLk_Generico, u"TIPO = 0"_s },
    { u"FK_EMAIL_TEMPL_NFE_BOLETO"_s, u"EMAIL_TEMPLATE"_s, u"DESCRICAO"_s, u"LKP_EMAIL_TEMPL_NFE_BOLETO"_s, 80, TTipoLookup::TpLk_Generico, u"TIPO = 1"_s },
    { u"FK_EMPRESA_FATURA"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"LKP_EMPRESA_FATURA"_s, 80, TTipoLookup::TpLk_Empresa, QString() },
    { u"FK_TIPO_PEDIDO_NFSE"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_Nfse_TipoPedido"_s, 50, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_SITEMERCADO_PRCPROMO"_s, u"TABELA_PRECO"_s, u"DESCRICAO"_s, u"LKP_SITE_MERCADO_PRC_PROMO"_s, 30, TTipoLookup::TpLk_Generico, u"(status = 0)"_s },
    { u"FK_SITEMERCADO_PRCATAC"_s, u"TABELA_PRECO"_s, u"DESCRICAO"_s, u"LKP_SITE_MERCADO_PRC_ATAC"_s, 30, TTipoLookup::TpLk_Generico, u"(status = 0)"_s },
    { u"FK_SITEMERCADO_TPPEDIDO"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_SITE_MERCADO_TP_MERC"_s, 50, TTipoLookup::TpLk_Generico, u"TIPO = 0"_s },
    { u"FK_SITEMERCADO_USUARIO"_s, u"SYS_USUARIO"_s, u"NOME"_s, u"LKP_SITE_MERCADO_USER"_s, 30, TTipoLookup::TpLk_Generico, u"(status = 0)"_s },
    { u"FK_USUARIO_SUBTRAI_ICMS"_s, u"SYS_USUARIO"_s, u"NOME"_s, u"LKP_USUARIO_SUBTRAI_ICMS"_s, 30, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_SITEMERCADO_SITUA"_s, u"PEDIDO_SITUACAO"_s, u"DESCRICAO"_s, u"LKP_SITE_MERCADO_SITUACAO"_s, 40, TTipoLookup::TpLk_Generico, u"(status = 0)"_s },
    { u"FK_TIPO_PEDIDO_KIT_ENT"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TP_PED_KT_ENT"_s, 50, TTipoLookup::TpLk_Generico, u"(ESTOQUE_ENTRADA_SAIDA = 'E') AND (GERA_ESTOQUE ='S') AND (TIPO = 7)"_s },
    { u"FK_TIPO_PEDIDO_KIT_SAI"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TP_PED_KT_SAI"_s, 50, TTipoLookup::TpLk_Generico, u"(ESTOQUE_ENTRADA_SAIDA = 'S') AND (GERA_ESTOQUE ='S') AND (TIPO = 7)"_s },
    { u"FK_TIPO_PEDIDO_PRO_ACAB_ENT"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TP_PED_PR_ACAB_ENT"_s, 50, TTipoLookup::TpLk_Generico, u"(ESTOQUE_ENTRADA_SAIDA = 'E') AND (GERA_ESTOQUE ='S') AND (TIPO in(7,10,11,17))"_s },
    { u"FK_TIPO_PEDIDO_MAT_PRIMA_SAI"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TP_PED_MAT_PRI_SAI"_s, 50, TTipoLookup::TpLk_Generico, u"(ESTOQUE_ENTRADA_SAIDA = 'S') AND (GERA_ESTOQUE ='S') AND (TIPO in(7,10,11,17))"_s },
    { u"FK_WP_CONFIG"_s, u"INTEGRACAO_WP"_s, u"DESCRICAO"_s, u"LKP_WP_CONFIG_DESCRICAO"_s, 80, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_WP_TEMPLATE_NFCE"_s, u"INTEGRACAO_WP_TEMPLATE"_s, u"DESCRICAO"_s, u"LKP_WP_TEMPLATE_NFCE_DESCRICAO"_s, 80, TTipoLookup::TpLk_Generico, u"TIPO = 0"_s },
    { u"FK_WP_TEMPLATE_SAT"_s, u"INTEGRACAO_WP_TEMPLATE"_s, u"DESCRICAO"_s, u"LKP_WP_TEMPLATE_SAT_DESCRICAO"_s, 80, TTipoLookup::TpLk_Generico, u"TIPO = 1"_s },
    { u"FK_WP_TEMPLATE_MFE"_s, u"INTEGRACAO_WP_TEMPLATE"_s, u"DESCRICAO"_s, u"LKP_WP_TEMPLATE_MFE_DESCRICAO"_s, 80, TTipoLookup::TpLk_Generico, u"TIPO = 2"_s },
    { u"FK_WP_TEMPLATE_PS"_s, u"INTEGRACAO_WP_TEMPLATE"_s, u"DESCRICAO"_s, u"LKP_WP_TEMPLATE_PS_DESCRICAO"_s, 80, TTipoLookup::TpLk_Generico, u"TIPO = 3"_s },
    { u"FK_WP_TEMPLATE_FATURA"_s, u"INTEGRACAO_WP_TEMPLATE"_s, u"DESCRICAO"_s, u"LKP_WP_TEMPLATE_FATURA_DESC"_s, 80, TTipoLookup::TpLk_Generico, u"TIPO = 4"_s },
    { u"FK_CLS_FORNECEDOR"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"LKP_CLS_FORNECEDOR"_s, 80, TTipoLookup::TpLk_Fornecedor, u"CHK_FORNECEDOR = 'S' AND (STATUS = '1')"_s },
    { u"FK_CLS_CLIENTE"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"LKP_CLS_CLIENTE"_s, 80, TTipoLookup::TpLk_Cliente, u"(CHK_CLIENTE = 'S') AND (STATUS = '1')"_s },
    { u"FK_CLS_FATURA_PRAZO"_s, u"FATURA_PRAZO"_s, u"DESCRICAO"_s, u"LKP_CLS_FATURA_PRAZO"_s, 80, TTipoLookup::TpLk_Generico, u"(status = 0) AND (TIPO_CONTA IN (0))"_s },
    { u"FK_CLS_TIPO_PAGAMENTO"_s, u"TIPO_PAGAMENTO"_s, u"DESCRICAO"_s, u"LKP_CLS_TIPO_PAGAMENTO"_s, 80, TTipoLookup::TpLk_Generico, u"TIPO in(0,13,11)"_s },
    };
    return lookups;
}

// The company comes from an inner join, so a row whose company is gone does not load. The
// NFS-e order type shows its text only for the two kinds that issue service invoices; the other
// joins take every stored key, whatever a new key must pass.
QString SelectImpresso()
{
    QStringList colunas { u"select ParImp.*"_s };
    QStringList juncoes { u"from PARAMETROS_IMPRESSO ParImp"_s };
    for (qsizetype i = 0; i < Lookups().size(); ++i) {
        const TLookupColuna &lookup = Lookups()[i];
        if (lookup.Chave == u"FK_EMPRESA") {
            colunas << u"  , (CAD.%1) %2"_s.arg(lookup.Coluna, lookup.Resultado);
            juncoes << u"inner join CADASTRO CAD on (ParImp.FK_EMPRESA = CAD.ID)"_s;
            continue;
        }
        const QString apelido = u"L"_s + QString::number(i + 1);
        colunas << u"  , (%1.%2) %3"_s.arg(apelido, lookup.Coluna, lookup.Resultado);
        QString juncao = u"left join %1 %2 on (%2.ID = ParImp.%3)"_s.arg(lookup.Tabela, apelido, lookup.Chave);
        if (lookup.Chave == u"FK_TIPO_PEDIDO_NFSE")
            juncao += u" and (%1.Tipo in (5,20))"_s.arg(apelido);
        juncoes << juncao;
    }
    return (colunas + juncoes + QStringList { u"where ParImp.FK_EMPRESA = :ID"_s }).join(u'\n');
}

const QStringList kSenhas = { u"NFSE_SENHA_WEB"_s, u"NFP_WEBSERVICE_PASSWORD"_s };

bool EhSenha(const TField &pField)
{
    return kSenhas.contains(pField.FieldName().toUpper());
}

// The server names the constraint and the table in the error's arguments; its wording carries
// the offending key on a second line, so the words alone never match.
bool EhEmpresaDuplicada(const EFbError &E)
{
    return (E.HasCode(isc_unique_key_violation) || E.HasCode(isc_no_dup))
        && E.Arguments().contains(u"PK_PARAMETROS_IMPRESSO"_s) && E.Arguments().contains(u"PARAMETROS_IMPRESSO"_s);
}

} // namespace

TAbsDataBase &TCfg_ParametroImpresso::Banco() const
{
    return *FDefTabela.DataBase;
}

void TCfg_ParametroImpresso::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_EMPRESA"_s });
    FDefTabela.TableName = u"PARAMETROS_IMPRESSO"_s;
    FDefTabela.SQL_Select = SelectImpresso();
    DeclararLookups(FDefTabela, Lookups());
}

void TCfg_ParametroImpresso::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FValida = true;
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    QStringList codificadas = kSenhas;
    for (const TColunaCodificada &codigo : TCfg_ParametroImpressoCodigos::Tabela())
        codificadas << codigo.Coluna;
    // A scrambled password's characters stand for bytes, control characters among them.
    for (const QString &coluna : kSenhas)
        Campo(coluna)->SetGuardaTexto(false);
    for (const QString &coluna : codificadas) {
        TField *campo = Campo(coluna);
        campo->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) {
            FieldGetText(Sender, Text, DisplayText);
        };
        campo->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    for (const QString &coluna : { u"VALETROCA_MODELO"_s, u"ORDEM_PRODUCAO_MODELO"_s, u"FK_WP_CONFIG"_s })
        Campo(coluna)->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
}

void TCfg_ParametroImpresso::FieldGetText(TField *Sender, QString &Text, bool)
{
    if (Sender->IsNull()) {
        Text.clear();
    } else if (EhSenha(*Sender)) {
        Text = Rtl::FromAnsi(TPN_Criptografia::DesCriptografar(Rtl::ToAnsi(Sender->AsString())));
    } else if (const TColunaCodificada *codigo = TCfg_ParametroImpressoCodigos::Codigo(Sender->FieldName())) {
        Text = codigo->Texto(*Sender);
    }
}

void TCfg_ParametroImpresso::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.trimmed().isEmpty()) {
        Sender->Clear();
    } else if (EhSenha(*Sender)) {
        Sender->SetAsString(Rtl::FromAnsi(TPN_Criptografia::Criptografar(Rtl::ToAnsi(Text))));
    } else if (const TColunaCodificada *codigo = TCfg_ParametroImpressoCodigos::Codigo(Sender->FieldName())) {
        codigo->SetTexto(*Sender, Text);
    }
}

void TCfg_ParametroImpresso::SendToDB()
{
    try {
        TBaseSistema::SendToDB();
    } catch (const EFbError &E) {
        if (!EhEmpresaDuplicada(E))
            throw;
        throw EFbError(u"Esta empresa já possui um cadastro de parâmetros de impressos. Altere a Empresa e tente "
                       "novamente."_s,
            E.Codes(), E.Arguments());
    }
}

void TCfg_ParametroImpresso::CarregaImagem(const QString &pPath, const QString &pField)
{
    TPN_Imagem::JPEGSaveToDB(pPath, *Campo(pField));
}

void TCfg_ParametroImpresso::CarregaImagemLogo(const QString &pPath)
{
    TPN_Imagem::ImageSaveToDBCompressed(pPath, *Campo(u"LOGO"_s));
}

// A column holding 0 names no report at all and is told so.
void TCfg_ParametroImpresso::ReverterLayoutCustom(const QString &pFieldName)
{
    TField &campo = *Campo(pFieldName);
    if (campo.IsNull() || campo.AsInteger() == 0)
        throw TExceptionValidacao(u"Informe um Layout Dinâmico!"_s);
    const int copia = campo.AsInteger();
    if (copia > 0)
        throw TExceptionValidacao(u"Não é possível reverter um layout Original!"_s);
    const Variant original
        = Banco().GetLookup(Variant(copia), u"ID"_s, u"SYS_RELATORIO_ITEM"_s, u"RELATORIO_ORIGINAL"_s);
    if (original.IsNullOrEmpty())
        throw TExceptionValidacao(u"Não há layout para reverter!"_s);
    try {
        campo.SetAsVariant(original);
        Banco().ExecuteSQL(nullptr, u"DELETE FROM SYS_RELATORIO_ITEM WHERE ID = ?"_s, { Variant(copia) });
        Banco().CacheInvalidate(u"SYS_RELATORIO_ITEM"_s);
    } catch (const std::exception &E) {
        throw TExceptionValidacao(u"Ocorreu um erro ao Reverter o layout :"_s + MensagemDaCausa(E));
    }
}
