#pragma once
// The order, return, payment, cheque, shift, card and promotion lookups as the catalogues open
// them: the shared one (and the common one's promotions) and the report-filter copy, an older
// edition. Where the editions differ the builder takes the
// edition; the members of either catalogue are one call each.

#include "config/TSysCfgTipos.h"
#include "core/Rtl_DateTime.h"
#include "core/Rtl_Variant.h"
#include "data/dataset/TField.h"
#include "lookup/catalogue/TCatalogoPadrao.h"

#include <QString>

class TFiltroPadrao;

namespace TCatalogoPedido {

// The report-filter copy's edition: no company column or condition in the orders lookup, no
// period filters, no forecast dates.
using TCatalogoPadrao::TEdicao;

// The order-status text hook of the edition: the copy's own answers STATUS alone.
TField::TFieldGetTextEvent GanchoStatus(TEdicao pEdicao);

// The conditions the wrappers of the orders lookup pass: the kind pTipo followed directly by
// pWhere (which starts with its own " and"); the supplier's and the shipment party's key,
// written here as numbers.
QString CondicaoTipo(TTipoPedidoTipo pTipo, const QString &pWhere);
QString CondicaoFornecedor(qint64 pFornecedor);
QString CondicaoRemessa(qint64 pCadastro);

// The orders lookup. The main edition adds the company column, the period filter, the
// automatic listing and the order-type column on request, and reads a null result as 0; the
// report edition gives the chosen field, 0 for no choice or a null.
Variant Pedido(TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    const QString &pCampoRetorno, bool pConsultaAutomatica = false, bool pExibeTipo = false);
// The orders with their form number, and with their payments (AbertoPgto).
int NroFicha(TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
int AbertoPgto(
    TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
// The orders with their receipt number.
int Cupom(TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro);
int Convenio(const QString &pWhere);
// The total of the chosen point-of-sale return, 0 for none.
double DevolucaoVendaPdv(const QString &pWhere, bool pFiltro);
// The last closed purchases of a product in pEmpresa (the current company for 0).
int UltimasEntradas(int pProdutoId, int pQtdePedido, int pEmpresa);
// The last open purchases of a product; the main edition shows the forecast date.
int UltimasEntradasAbertas(TEdicao pEdicao, int pProdutoId, int pQtdePedido, int pEmpresa);
// The last sales of a product (of every product for 0) and the company's last sales, giving the
// field pResultado. The main edition follows the exchange setting of the point of sale (the
// company column, or the current company alone); the report edition always keeps to the
// current company and has no company column.
int UltimasSaidasProduto(TEdicao pEdicao, int pProdutoId, int pQtdePedido, const QString &pWhere);
Variant UltimasVendas(TEdicao pEdicao, int pQtdePedido, const QString &pWhere, const QString &pResultado);
// A customer's last six payment terms; an order's products with their summed quantities.
int UltimasFormasDePagamento(int pIDCliente);
int ItensDoPedido(int pPedidoId);
// The order promotions.
int Promocoes(const QString &pWhere);

// Purchase orders of suppliers; the main edition lists the latest entry first.
int CompraPrecoEmLote(TEdicao pEdicao, const QString &pWhere);
int ItensGarantiaVenda(int pPedidoId);
int Situacao(const QString &pWhere);
int TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica);
// Sales returns, with an outgoing till entry of payment type 4 when pComCaixa: the field
// pResultado of the chosen one.
Variant Devolucoes(
    const QString &pTitulo, const QString &pWhere, bool pFiltro, bool pComCaixa, const QString &pResultado);
// A chosen ID read through its text, 0 for none.
int IdPorTexto(const Variant &pResultado);
// The chosen delivery day, the date 0 for no choice.
TDate EntregaDatas(int pPedidoID);
// Orders with their payment kinds; the main edition adds the period filters and pFiltroPadrao.
int Pagamentos(TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    TFiltroPadrao *pFiltroPadrao, bool pVendedores);
int ItensAEntregar(const QString &pWhere);
int ChequeEstornado();
int Cheques(const QString &pWhere);
// Cash-register shifts of the company, terminal and days given (0: any); the main edition
// lists the newest first, the report edition the oldest.
int Caixa(TEdicao pEdicao, int pEmpresaId, int pTerminalId, TDate pDataAbertura, TDate pDataFechamento);
// Without a terminal, the shifts of the numbered terminals; the period only with both ends.
int CaixaBistro(int pEmpresaId, int pTerminalId, TDateTime pDataAbertura, TDateTime pDataFechamento);
// Active cards of payment terms of account kinds 0 and 2; pWhere follows the fixed condition
// as it stands. The report edition's code column is narrower.
int Cartao(TEdicao pEdicao, bool pFiltro, const QString &pWhere);
// Pre-sales; the main edition lists the newest first and shows the total.
int PreVenda(TEdicao pEdicao, const QString &pWhere);

} // namespace TCatalogoPedido
