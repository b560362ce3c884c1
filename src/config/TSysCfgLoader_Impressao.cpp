#include "config/TSysCfgLoader.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgLoaderLeitura.h"
#include "data/dataset/TAbsMemDataSet.h"

using namespace SysCfgLeitura;

void TSysCfgLoader::LoadImpressaoEmpresa(TSysCfgAncestralLista *pClass, int pIndex)
{
    auto &s = static_cast<TSysCfgEmpresaImpressao &>(*pClass);
    TAbsMemDataSet *p = ParametrosEmpresaDataSet(pIndex);
    s.Venda.TipoImpressao
        = ComoEnum<TImpressaoModeloVenda>(ReadInteger(p, QStringLiteral("PEDIDOVENDA_TIPOIMP")));
    s.Venda.Modelo = ReadInteger(p, QStringLiteral("PEDIDO_VENDA_MODELO"));
    s.Venda.DinamicoID = ReadInteger(p, QStringLiteral("FK_PEDIDOVENDA_DINAMICO"));
    s.Venda.LayoutID = ReadInteger(p, QStringLiteral("FK_VENDA_PEDIDO_LAYOUT"));
    s.Venda.LayoutMini = ReadInteger(p, QStringLiteral("FK_VENDA_PEDIDO_LAYOUT_MINI"));
    s.Compra.TipoImpressao
        = ComoEnum<TImpressaoModeloTipo>(ReadInteger(p, QStringLiteral("PEDIDOCOMPRA_TIPOIMP")));
    s.Compra.Modelo = ReadInteger(p, QStringLiteral("PEDIDO_COMPRA_MODELO"));
    s.Compra.DinamicoID = ReadInteger(p, QStringLiteral("FK_PEDIDOCOMPRA_DINAMICO"));
    s.Entrega.TipoImpressao
        = ComoEnum<TImpressaoModeloTipo>(ReadInteger(p, QStringLiteral("ENTREGA_TIPOIMP")));
    s.Entrega.Modelo = ReadInteger(p, QStringLiteral("PEDIDO_ENTREGA_MODELO"));
    s.Entrega.DinamicoID = ReadInteger(p, QStringLiteral("FK_ENTREGA_DINAMICO"));
    s.Entrega.LayoutID = ReadInteger(p, QStringLiteral("FK_ENTREGA_PEDIDO_LAYOUT"));
    s.MinutaDespacho.TipoImpressao
        = ComoEnum<TImpressaoModeloTipo>(ReadInteger(p, QStringLiteral("MINUTADESPACHO_TIPOIMP")));
    s.MinutaDespacho.Modelo = ReadInteger(p, QStringLiteral("MINUTA_DESPACHO_MODELO"));
    s.MinutaDespacho.DinamicoID = ReadInteger(p, QStringLiteral("FK_MINUTADESPACHO_DINAMICO"));
    s.RepresentacaoFornecedor.TipoImpressao
        = ComoEnum<TImpressaoModeloTipo>(ReadInteger(p, QStringLiteral("REPRESENTACAO_TIPOIMP")));
    s.RepresentacaoFornecedor.Modelo = ReadInteger(p, QStringLiteral("REPRESENTACAO_FORNECEDOR_MODELO"));
    s.RepresentacaoFornecedor.DinamicoID = ReadInteger(p, QStringLiteral("FK_REPRESENTACAO_DINAMICO"));
    s.Duplicata.TipoImpressao
        = ComoEnum<TImpressaoModeloTipo>(ReadInteger(p, QStringLiteral("DUPLICATA_TIPOIMP")));
    s.Duplicata.Modelo = ReadInteger(p, QStringLiteral("DUPLICATA_MODELO"));
    s.Duplicata.DinamicoID = ReadInteger(p, QStringLiteral("FK_DUPLICATA_DINAMICO"));
    s.Duplicata.LayoutID = ReadInteger(p, QStringLiteral("FK_DUPLICATA_LAYOUT"));
    s.ValeTroca.TipoImpressao
        = ComoEnum<TImpressaoModeloTrocas>(ReadInteger(p, QStringLiteral("VALETROCA_TIPOIMP")));
    s.ValeTroca.Modelo = ReadInteger(p, QStringLiteral("VALETROCA_MODELO"));
    s.ValeTroca.DinamicoID = ReadInteger(p, QStringLiteral("FK_VALETROCA_DINAMICO"));
    s.ValeTroca.LayoutMini = ReadInteger(p, QStringLiteral("FK_VALE_TROCA_LAYOUT_MINI"));
    s.OrdemProducao.TipoImpressao
        = ComoEnum<TImpressaoModeloTipo>(ReadInteger(p, QStringLiteral("ORDEMPRODUCAO_TIPOIMP")));
    s.OrdemProducao.Modelo = ReadInteger(p, QStringLiteral("ORDEM_PRODUCAO_MODELO"));
    s.OrdemProducao.DinamicoID = ReadInteger(p, QStringLiteral("FK_ORDEMPRODUCAO_DINAMICO"));
    s.Orcamento.TipoImpressao
        = ComoEnum<TImpressaoOrcamentoModeloTipo>(ReadInteger(p, QStringLiteral("ORCAMENTO_TIPOIMP")));
    s.Orcamento.Modelo = ReadInteger(p, QStringLiteral("PEDIDO_ORCAMENTO_MODELO"));
    s.Orcamento.DinamicoID = ReadInteger(p, QStringLiteral("FK_ORCAMENTO_DINAMICO"));
    s.Conferencia.TipoImpressao
        = ComoEnum<TImpressaoModeloTipo>(ReadInteger(p, QStringLiteral("CONFERENCIA_TIPOIMP")));
    s.Conferencia.Modelo = ReadInteger(p, QStringLiteral("PEDIDO_CONFERENCIA_MODELO"));
    s.Conferencia.DinamicoID = ReadInteger(p, QStringLiteral("FK_CONFERENCIA_DINAMICO"));
    s.Conferencia.LayoutID = ReadInteger(p, QStringLiteral("FK_PEDIDO_CONFERENCIA_LAYOUT"));
    s.Encomenda.TipoImpressao
        = ComoEnum<TImpressaoModeloEncomendaTipo>(ReadInteger(p, QStringLiteral("ENCOMENDA_TIPOIMP")));
    s.Encomenda.DinamicoID = ReadInteger(p, QStringLiteral("FK_PEDIDOENCOMENDA_DINAMICO"));
    s.Encomenda.LayoutID = ReadInteger(p, QStringLiteral("FK_ENCOMENDA_PEDIDO_LAYOUT"));
    s.Encomenda.LayoutMini = ReadInteger(p, QStringLiteral("FK_ENCOMENDA_PEDIDO_LAYOUT_MINI"));
    s.DocumentoAuxiliar.TipoImpressao = ComoEnum<TImpressaoModeloDocumentoAuxiliarTipo>(
        ReadInteger(p, QStringLiteral("DOCAUXILIAR_TIPOIMP")));
    s.DocumentoAuxiliar.DinamicoID = ReadInteger(p, QStringLiteral("FK_DOCAUXILIAR_DINAMICO"));
    s.DocumentoAuxiliar.LayoutID = ReadInteger(p, QStringLiteral("FK_DOCAUXILIAR_LAYOUT"));
    s.DocumentoAuxiliar.LayoutMini = ReadInteger(p, QStringLiteral("FK_DOCAUXILIAR_LAYOUT_MINI"));
    s.Ajuste.TipoImpressao
        = ComoEnum<TImpressaoModeloAjusteTipo>(ReadInteger(p, QStringLiteral("AJUSTE_TIPOIMP")));
    s.Ajuste.DinamicoID = ReadInteger(p, QStringLiteral("FK_AJUSTE_DINAMICO"));
    s.Ajuste.LayoutID = ReadInteger(p, QStringLiteral("FK_AJUSTE_LAYOUT"));
    s.Ajuste.LayoutMini = ReadInteger(p, QStringLiteral("FK_AJUSTE_LAYOUT_MINI"));
    s.CobrancaEletronica.TipoImpressao = ComoEnum<TImpressaoModeloCobrancaEletronicaTipo>(
        ReadInteger(p, QStringLiteral("COB_ELET_TIPOIMP")));
    s.CobrancaEletronica.Agrupamento = ComoEnum<TImpressaoModeloCobrancaEletronicaAgrupamento>(
        ReadInteger(p, QStringLiteral("COB_ELET_AGRUPAMENTO")));
    s.CobrancaEletronica.LayoutCobrancaID = ReadInteger(p, QStringLiteral("FK_COB_ELET_COB_DINAMICO"));
    s.CobrancaEletronica.LayoutVencimentoID = ReadInteger(p, QStringLiteral("FK_COB_ELET_VENC_DINAMICO"));
    s.CobrancaEletronica.LayoutAmbosID = ReadInteger(p, QStringLiteral("FK_COB_ELET_AMBOS_DINAMICO"));
    s.CobrancaEletronica.LayoutCompraID = ReadInteger(p, QStringLiteral("FK_COB_ELET_COMPRA_DINAMICO"));
    s.CobrancaEletronica.LayoutPagamentoID = ReadInteger(p, QStringLiteral("FK_COB_ELET_PAG_DINAMICO"));
    s.CobrancaEletronica.LayoutHTMLCobrancaID = ReadInteger(p, QStringLiteral("FK_COB_ELET_COB_HTML"));
    s.CobrancaEletronica.LayoutHTMLVencimentoID = ReadInteger(p, QStringLiteral("FK_COB_ELET_VENC_HTML"));
    s.CobrancaEletronica.LayoutHTMLAmbosID = ReadInteger(p, QStringLiteral("FK_COB_ELET_AMBOS_HTML"));
    s.CobrancaEletronica.LayoutHTMLCompraID = ReadInteger(p, QStringLiteral("FK_COB_ELET_COMPRA_HTML"));
    s.CobrancaEletronica.LayoutHTMLPagamentoID = ReadInteger(p, QStringLiteral("FK_COB_ELET_PAG_HTML"));
    s.ConfirmacaoPagamento.EMailID = ReadInteger(p, QStringLiteral("FK_EMAIL_CONF_PGTO"));
    s.ConfirmacaoPagamento.LayoutHtmlID = ReadInteger(p, QStringLiteral("FK_CONF_PGTO_HTML"));
    s.OrdemServico.TipoImpressao
        = ComoEnum<tOrdemServicoImpressao>(ReadInteger(p, QStringLiteral("ORDEM_SERVICO_TIPOIMP")));
    s.OrdemServico.DinamicoID = ReadInteger(p, QStringLiteral("FK_ORDEM_SERVICO_DINAMICO"));
    s.OrdemServico.LayoutID = ReadInteger(p, QStringLiteral("FK_ORDEM_SERVICO_LAYOUT"));
    s.OrdemServico.LayoutMini = ReadInteger(p, QStringLiteral("FK_ORDEM_SERVICO_LAYOUT_MINI"));
    s.OrdemServicoAdicional.TipoImpressao
        = ComoEnum<tOrdemServicoAdicImpressao>(ReadInteger(p, QStringLiteral("OS_ADICIONAL_TIPOIMP")));
    s.OrdemServicoAdicional.DinamicoID = ReadInteger(p, QStringLiteral("FK_ORDEM_SERVICO_ADIC_DINAMICO"));
    s.OrdemServicoAdicional.LayoutMini = ReadInteger(p, QStringLiteral("FK_OS_ADICIONAL_LAYOUT_MINI"));
    s.Remessa.TipoImpressao
        = ComoEnum<TImpressaoModeloRemessaTipo>(ReadInteger(p, QStringLiteral("REMESSA_TIPOIMP")));
    s.Remessa.LayoutMini = ReadInteger(p, QStringLiteral("FK_REMESSA_PEDIDO_LAYOUT_MINI"));
    s.Remessa.DinamicoID = ReadInteger(p, QStringLiteral("FK_PEDIDOREMESSA_DINAMICO"));
    s.Remessa.LayoutID = ReadInteger(p, QStringLiteral("FK_REMESSA_PEDIDO_LAYOUT"));
    s.Remessa.Fixo = ReadInteger(p, QStringLiteral("REMESSA_MODELO_FIXO"));
    s.Carne.TipoImpressao = ComoEnum<TImpressaoModeloCarne>(ReadInteger(p, QStringLiteral("CARNE_TIPOIMP")));
    s.Carne.Modelo = ReadInteger(p, QStringLiteral("CARNE_MODELO"));
    s.Carne.DinamicoID = ReadInteger(p, QStringLiteral("FK_CARNE_DINAMICO"));
    s.ListaEscolar.TipoImpressao
        = ComoEnum<TImpressaoModeloLista>(ReadInteger(p, QStringLiteral("LISTA_ESCOLAR_TIPOIMP")));
    s.ListaEscolar.Modelo = ReadInteger(p, QStringLiteral("LISTA_ESCOLAR_MODELO"));
    s.ListaEscolar.DinamicoID = ReadInteger(p, QStringLiteral("FK_LISTA_ESCOLAR_DINAMICO"));
    s.ListaEscolar.LayoutID = ReadInteger(p, QStringLiteral("FK_LISTA_ESCOLAR_LAYOUT"));
    s.ListaCasamento.TipoImpressao
        = ComoEnum<TImpressaoModeloLista>(ReadInteger(p, QStringLiteral("LISTA_CASAMENTO_TIPOIMP")));
    s.ListaCasamento.Modelo = ReadInteger(p, QStringLiteral("LISTA_CASAMENTO_MODELO"));
    s.ListaCasamento.DinamicoID = ReadInteger(p, QStringLiteral("FK_LISTA_CASAMENTO_DINAMICO"));
    s.ListaCasamento.LayoutID = ReadInteger(p, QStringLiteral("FK_LISTA_CASAMENTO_LAYOUT"));
    s.CompraDevolucao.TipoImpressao
        = ComoEnum<TImpressaoModeloTipo>(ReadInteger(p, QStringLiteral("COMPRA_DEVOLUCAO_TIPOIMP")));
    s.CompraDevolucao.Modelo = ReadInteger(p, QStringLiteral("COMPRA_DEVOLUCAO_MODELO"));
    s.CompraDevolucao.DinamicoID = ReadInteger(p, QStringLiteral("FK_COMPRA_DEVOLUCAO_DINAMICO"));
    s.DevolucaoVenda.TipoImpressao
        = ComoEnum<TImpressaoModeloTipo>(ReadInteger(p, QStringLiteral("VENDA_DEVOLUCAO_TIPOIMP")));
    s.DevolucaoVenda.Modelo = ReadInteger(p, QStringLiteral("VENDA_DEVOLUCAO_MODELO"));
    s.DevolucaoVenda.DinamicoID = ReadInteger(p, QStringLiteral("FK_VENDA_DEVOLUCAO_DINAMICO"));
    s.Cozinha.TipoImpressao
        = ComoEnum<TImpressaoModeloTipo>(ReadInteger(p, QStringLiteral("COZINHA_TIPOIMP")));
    s.Cozinha.UtilizaImpPrato
        = ComoEnum<TSimNaoEnumerado>(ReadInteger(p, QStringLiteral("UTILIZA_IMPRESSAO_PRATO")));
    s.Cozinha.DinamicoID = ReadInteger(p, QStringLiteral("FK_COZINHA_DINAMICO"));
    s.Cozinha.DinamicoCancID = ReadInteger(p, QStringLiteral("FK_COZINHA_CANC_DINAMICO"));
    s.Cozinha.LayoutID = ReadInteger(p, QStringLiteral("FK_COMANDA_LAYOUT"));
    s.ConsignacaoMovimento.DinamicoID = ReadInteger(p, QStringLiteral("FK_CONSIGNACAO_MOV_DINAMICO"));
    s.Frete.DinamicoSCID = ReadInteger(p, QStringLiteral("FK_FRETE_DINAMICO_SC"));
    s.Comodato.DinamicoPJID = ReadInteger(p, QStringLiteral("FK_COMODATO_MOV_DINAMICO"));
    s.Comodato.DinamicoPFID = ReadInteger(p, QStringLiteral("FK_COMODATO_MOV_DINAMICO_PF"));
    s.EtiquetaDanfeSimpl.TipoImpressao
        = ComoEnum<TImpressaoModeloTipo>(ReadInteger(p, QStringLiteral("ETQ_DANFE_SIMPL_TIPOIMP")));
    s.EtiquetaDanfeSimpl.Modelo = ReadInteger(p, QStringLiteral("ETQ_DANFE_SIMPL_MODELO"));
    s.EtiquetaDanfeSimpl.DinamicoID = ReadInteger(p, QStringLiteral("FK_ETQ_DANFE_SIMPL_DINAMICO"));
    s.Catalogo.TipoImpressao
        = ComoEnum<TImpressaoModeloCatalogo>(ReadInteger(p, QStringLiteral("CATALOGO_TIPOIMP")));
    s.Catalogo.Modelo = ReadInteger(p, QStringLiteral("CATALOGO_MODELO"));
    s.Catalogo.DinamicoID = ReadInteger(p, QStringLiteral("FK_CATALOGO_DINAMICO"));
    s.ConferenciaPedido.ModeloSimplificado = ReadInteger(p, QStringLiteral("CONF_RESUM_LAYOUT_TIPO"));
    s.ConferenciaPedido.DinamicoID = ReadInteger(p, QStringLiteral("FK_CONF_ANALIT_DINAMICO"));
    s.TemplateEmail.NFe = ReadInteger(p, QStringLiteral("FK_EMAIL_TEMPL_NFE"));
    s.TemplateEmail.NFe_Boleto = ReadInteger(p, QStringLiteral("FK_EMAIL_TEMPL_NFE_BOLETO"));
}
