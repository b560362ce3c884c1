#pragma once
// The order, return, payment and cheque lookups as both catalogues open them: the shared one and
// its report-filter copy, an older edition. Where the editions differ the builder takes the
// edition; the members of either catalogue are one call each.

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Variant.h"
#include "lookup/catalogue/TCatalogoPadrao.h"

#include <QString>

class TFiltroPadrao;

namespace TCatalogoPedido {

// The report-filter copy's edition: no company column or condition in the orders lookup, no
// period filters, no forecast dates.
using TCatalogoPadrao::TEdicao;

// The orders lookup. The main edition adds the company column, the period filter, the
// automatic listing and the order-type column on request, and reads a null result as 0; the
// report edition gives the chosen field, 0 for no choice or a null.
Variant Pedido(TEdicao pEdicao, const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    const QString &pCampoRetorno, bool pConsultaAutomatica = false, bool pExibeTipo = false);
int NroFicha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha);
int Convenio(const QString &pWhere);
// The last open purchases of a product; the main edition shows the forecast date.
int UltimasEntradasAbertas(TEdicao pEdicao, int pProdutoId, int pQtdePedido, int pEmpresa);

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
// Pre-sales; the main edition lists the newest first and shows the total.
int PreVenda(TEdicao pEdicao, const QString &pWhere);

} // namespace TCatalogoPedido
