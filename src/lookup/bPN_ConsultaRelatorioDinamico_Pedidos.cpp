// The order, cash-register, card and cheque lookups of the report-filter catalogue, in their
// older edition: no company column or condition in the orders lookup, no period filters, no
// forecast dates, the oldest shift first. The bodies are the shared catalogue's builders.

#include "lookup/bPN_ConsultaRelatorioDinamico.h"

#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoPedido.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;
using TCatalogoPedido::TEdicao;

namespace bPN_ConsultaRelatorioDinamico {

int TPN_Consulta::PedidoNroFicha(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return TCatalogoPedido::NroFicha(TEdicao::Relatorio, pTitulo, pWhere, pAddFiltro, pNroFicha);
}

int TPN_Consulta::Caixa(int pEmpresaId, int pTerminalId, TDate pDataAbertura, TDate pDataFechamento)
{
    return TCatalogoPedido::Caixa(
        TEdicao::Relatorio, pEmpresaId, pTerminalId, pDataAbertura, pDataFechamento);
}

int TPN_Consulta::CaixaBistro(
    int pEmpresaId, int pTerminalId, TDateTime pDataAbertura, TDateTime pDataFechamento)
{
    return TCatalogoPedido::CaixaBistro(pEmpresaId, pTerminalId, pDataAbertura, pDataFechamento);
}

int TPN_Consulta::Cartao(bool pFiltro, const QString &pWhere)
{
    return TCatalogoPedido::Cartao(TEdicao::Relatorio, pFiltro, pWhere);
}

int TPN_Consulta::PedidoCompraUltimoPorProdutoAberto(int pProdutoId, int pQtdePedido, int pEmpresa)
{
    return TCatalogoPedido::UltimasEntradasAbertas(TEdicao::Relatorio, pProdutoId, pQtdePedido, pEmpresa);
}

int TPN_Consulta::PedidoConvenio(const QString &pWhere)
{
    return TCatalogoPedido::Convenio(pWhere);
}

int TPN_Consulta::PedidoCompraPrecoEmLote(const QString &pWhere)
{
    return TCatalogoPedido::CompraPrecoEmLote(TEdicao::Relatorio, pWhere);
}

int TPN_Consulta::ItensGarantiaVenda(int pPedidoId)
{
    return TCatalogoPedido::ItensGarantiaVenda(pPedidoId);
}

// The party's key is written here as a number, so the condition cannot take anything else.
int TPN_Consulta::PedidoRemessa(qint64 pCadastro)
{
    return Pedido(u"Pedido de Remessa"_s, TCatalogoPedido::CondicaoRemessa(pCadastro), true, u"ID"_s);
}

int TPN_Consulta::PedidoSituacao(const QString &pWhere)
{
    return TCatalogoPedido::Situacao(pWhere);
}

int TPN_Consulta::TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoPedido::TipoPedidoSelecao(pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_Consulta::TipoPedidoSelecao(
    const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica)
{
    return TipoPedidoSelecao(CondicaoTiposPedido(pTipo, pWhere), false, pConsultaAutomatica);
}

int TPN_Consulta::PedidoDevolucaoVendaPdvID(const QString &pWhere, bool pFiltro)
{
    return TCatalogoPedido::IdPorTexto(
        TCatalogoPedido::Devolucoes(u"Trocas e Devoluções"_s, pWhere, pFiltro, true, u"ID"_s));
}

int TPN_Consulta::PedidoNumeroPedido(const QString &pWhere, bool pFiltro)
{
    return TConsultaGenerica::ResultadoInteiro(
        TCatalogoPedido::Devolucoes(u"Trocas e Devoluções"_s, pWhere, pFiltro, true, u"NRO_PEDIDO"_s));
}

int TPN_Consulta::PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro)
{
    return TCatalogoPedido::IdPorTexto(
        TCatalogoPedido::Devolucoes(u"Trocas e Devoluções Simples"_s, pWhere, pFiltro, false, u"ID"_s));
}

TDate TPN_Consulta::PedidoEntregaDatas(int pPedidoID)
{
    return TCatalogoPedido::EntregaDatas(pPedidoID);
}

int TPN_Consulta::PedidoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    return TCatalogoPedido::Pagamentos(TEdicao::Relatorio, pTitulo, pWhere, pAddFiltro, nullptr, false);
}

int TPN_Consulta::PedidoProduto(const QString &pWhere)
{
    return TCatalogoPedido::ItensAEntregar(pWhere);
}

int TPN_Consulta::PedidoPromocao(const QString &pWhere)
{
    return TCatalogoPedido::Promocoes(pWhere);
}

int TPN_Consulta::ChequeEstornado()
{
    return TCatalogoPedido::ChequeEstornado();
}

int TPN_Consulta::Cheques(const QString &pWhere)
{
    return TCatalogoPedido::Cheques(pWhere);
}

int TPN_Consulta::preVenda(const QString &pWhere)
{
    return TCatalogoPedido::PreVenda(TEdicao::Relatorio, pWhere);
}

// ---------------------------------------------------------------------------------------------
// The orders lookup and the members of the first part that build on it or stand beside it

int TPN_Consulta::Pedido(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, const QString &pCampoRetorno)
{
    return TCatalogoPedido::Pedido(TEdicao::Relatorio, pTitulo, pWhere, pAddFiltro, pCampoRetorno)
        .AsInteger();
}

int TPN_Consulta::PedidoAbertoPgto(
    const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return TCatalogoPedido::AbertoPgto(TEdicao::Relatorio, pTitulo, pWhere, pAddFiltro, pNroFicha);
}

int TPN_Consulta::PedidoCupom(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    return TCatalogoPedido::Cupom(TEdicao::Relatorio, pTitulo, pWhere, pAddFiltro);
}

// The caller's condition is kept, as the shared catalogue keeps it, rather than dropped.
int TPN_Consulta::PedidoCompra(const QString &pWhere)
{
    return Pedido(u"Pedido de Compra"_s,
        TCatalogoPedido::CondicaoTipo(TTipoPedidoTipo::TpPedTp_Compra, pWhere), true, u"ID"_s);
}

// The supplier's key is written here as a number, so the condition cannot take anything else.
int TPN_Consulta::PedidoCompraFornecedor(qint64 pFornecedor)
{
    return Pedido(u"Pedido de Compra"_s, TCatalogoPedido::CondicaoFornecedor(pFornecedor), true, u"ID"_s);
}

int TPN_Consulta::PedidoVenda(const QString &pWhere)
{
    return Pedido(u"Pedido de Venda"_s, TCatalogoPedido::CondicaoTipo(TTipoPedidoTipo::TpPedTp_Venda, pWhere),
        true, u"ID"_s);
}

int TPN_Consulta::PedidoCompraUltimoPorProduto(int pProdutoId, int pQtdePedido, int pEmpresa)
{
    return TCatalogoPedido::UltimasEntradas(pProdutoId, pQtdePedido, pEmpresa);
}

int TPN_Consulta::PedidoVendaUltimoPorProduto(int pProdutoId, int pQtdePedido, const QString &pWhere)
{
    return TCatalogoPedido::UltimasSaidasProduto(TEdicao::Relatorio, pProdutoId, pQtdePedido, pWhere);
}

QString TPN_Consulta::PedidoVendaUltimoNroPedido(int pQtdePedido, const QString &pWhere)
{
    return ResultadoTextoOuZero(
        TCatalogoPedido::UltimasVendas(TEdicao::Relatorio, pQtdePedido, pWhere, u"NRO_PEDIDO"_s));
}

int TPN_Consulta::PedidoVendaUltimoIDPedido(int pQtdePedido, const QString &pWhere)
{
    return TConsultaGenerica::ResultadoInteiro(
        TCatalogoPedido::UltimasVendas(TEdicao::Relatorio, pQtdePedido, pWhere, u"ID"_s));
}

int TPN_Consulta::UltimasFormasDePagamento(int pIDCliente)
{
    return TCatalogoPedido::UltimasFormasDePagamento(pIDCliente);
}

int TPN_Consulta::ItensDoPedido(int pPedidoId)
{
    return TCatalogoPedido::ItensDoPedido(pPedidoId);
}

double TPN_Consulta::PedidoDevolucaoVendaPdv(const QString &pWhere, bool pFiltro)
{
    return TCatalogoPedido::DevolucaoVendaPdv(pWhere, pFiltro);
}

} // namespace bPN_ConsultaRelatorioDinamico
