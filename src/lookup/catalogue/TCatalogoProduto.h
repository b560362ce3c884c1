#pragma once
// What the product lookups of the shared catalogue share: the standard product columns, the
// product filter choices by caption, the stock rule of the installation and the text results.

#include "core/TProdutoTipos.h"

#include <QString>

#include <initializer_list>

class TConsultaGenerica;

namespace TCatalogoProduto {

// The recurring product filters, each with its field, SQL expression and kind.
enum class TFiltroProduto : quint8 {
    Referencia,
    Descricao,
    Codigo,
    CodigoBarra,
    CodigoFabricante,
    Observacao,
    Marca
};

// "Código" ID 50, "Código de Barra" CODIGO_BARRA 100, "Referência" REFERENCIA 100,
// "Descrição" DESCRICAO 450, "Marca" MARCA 200.
void ColunasPadrao(TConsultaGenerica &pConsulta);
void Filtros(TConsultaGenerica &pConsulta, std::initializer_list<TFiltroProduto> pFiltros);

// The supplier lookups' grid: "Código", "Ref.", "Cód. Barras", "Descrição", "Marca".
void ColunasFornecedor(TConsultaGenerica &pConsulta);
// Their filters over the product alias pProduto and the bar-code alias pCodigoBarra.
void FiltrosFornecedor(TConsultaGenerica &pConsulta, const QString &pProduto, const QString &pCodigoBarra);

// The installation lists only products with a positive balance in the price lookups
// (EstoqueSaldoConsultar "only with stock", with or without the balance shown).
bool ApenasComEstoque();

// The product status condition written with the ordinal: "<pCampo> = 0" for active products.
QString Status(const QString &pCampo, TProdutoStatus pStatus);

// The empty text when nothing is chosen or the value is null.
QString Texto(TConsultaGenerica &pConsulta);
// "0" when nothing is chosen or the value is null.
QString TextoOuZero(TConsultaGenerica &pConsulta);

// The batches of product pProdutoID joined on pJuncao, with their balance in pEmpresaID,
// earliest expiry first; the result is the chosen NRO_LOTE. The filters come before the columns.
void Lotes(TConsultaGenerica &pConsulta, int pEmpresaID, int pProdutoID, const QString &pJuncao);

// The price-table condition "(PP.FK_TABELA_PRECO = n)" of the caller's text, for the grade
// half of a product-and-grade union; empty when the caller gives none.
QString TabelaPrecoDoChamador(const QString &pWhere);

// Lookups both catalogues open alike (the report-filter copy included).
// Products that use the scale, priced in pTabelaPrecoId.
void DefinirBalancaTodos(TConsultaGenerica &pConsulta, int pTabelaPrecoId, const QString &pWhere);
// Products under their additional description, or their own where they have none.
void DefinirENorvia(TConsultaGenerica &pConsulta, const QString &pWhere);
// The manufacturers, giving the ABC Farma code.
void DefinirLaboratorio(TConsultaGenerica &pConsulta, const QString &pTitulo);
// The print lists.
void DefinirListaImpressao(TConsultaGenerica &pConsulta, const QString &pWhere);

// The definition's grouping.
void Agrupar(TConsultaGenerica &pConsulta, const QString &pGrupo);

} // namespace TCatalogoProduto
