#pragma once
// What the product lookups of the shared catalogue share: the standard product columns, the
// product filter choices by caption, the stock rule of the installation and the text results.

#include "core/TProdutoTipos.h"
#include "lookup/catalogue/TCatalogoPadrao.h"

#include <QString>
#include <QStringList>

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
// Their filters over the product alias pProduto and the bar-code alias pCodigoBarra, the
// "Observação" filter last when pObservacao.
void FiltrosFornecedor(TConsultaGenerica &pConsulta, const QString &pProduto, const QString &pCodigoBarra,
    bool pObservacao = true);

// pWhere, pJuncao and pFixa when pWhere is not blank; pFixa alone otherwise.
QString ChamadorEFixa(const QString &pWhere, const QString &pJuncao, const QString &pFixa);
// The priced lookups' filters over Pr, CB, PF and PM: "Descrição", "Cód. Interno", "Código de
// Barra", "Nro. Fabricante", "Marca", "Referência".
void FiltrosPrecoPadrao(TConsultaGenerica &pConsulta);
// The reference lookups' filters "Descrição", "Referencia", "Código de Barra", "Nro. Fabricante"
// and "Marca" over the SQL expressions given.
void FiltrosReferencia(TConsultaGenerica &pConsulta, const QString &pPr, const QString &pRef,
    const QString &pCB, const QString &pPF, const QString &pPM);
// The joins of the bar codes (CB) of product Pr and of its prices (PP) in table pTabelaPrecoId.
QStringList JuncoesCodigoPreco(int pTabelaPrecoId);
// The supplier's products that are not services over product alias pAlias, built by the
// filter builders.
QString DoFornecedor(const QString &pAlias, int pIDFornecedor);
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

// A code table with a short code (SIGLA) under alias pAlias: columns and filters by
// description, code and short code; the result field pResultado.
void DefinirComSigla(TConsultaGenerica &pConsulta, const QString &pTitulo, const QString &pTabela,
    const QString &pAlias, const QString &pOrdem, const QString &pResultado);

// ---------------------------------------------------------------------------------------------
// Product lookups of both catalogues. Where the report filters' copy (TEdicao::Relatorio)
// differs, the comment says how: as a rule it keeps box bar codes and shows no observation.

using TCatalogoPadrao::TEdicao;

// Products weighed on a scale; pWhere joins the fixed conditions through the filter builder.
// The copy keeps box codes.
int ProdutoBalanca(TEdicao pEdicao, const QString &pWhere);
// The copy keeps box codes, selects no observation and has no "Observação" filter.
int ProdutoNroFabricante(TEdicao pEdicao, const QString &pWhere);
// The supplier's active products that are not services; the copy as ProdutoNroFabricante.
int ProdutoFornecedor(TEdicao pEdicao, int pIDFornecedor);
// As ProdutoFornecedor, of the fiscal groups of company pIDEmpresa's fiscal profile.
int ProdutoFornecedorFiscal(TEdicao pEdicao, int pIDFornecedor, int pIDEmpresa);
// The chosen bar code of the supplier's products at or below their minimum stock in
// pIDEmpresa; the empty text without a choice.
QString ProdutoFornecedorEstoqueMinimo(TEdicao pEdicao, int pIDFornecedor, int pIDEmpresa);
// The chosen reference of the active products that have one, of supplier pIDFornecedor (every
// supplier for 0). The copy selects the reference a second time instead of the maximum stock.
QString ProdutoReferenciaSemPrecoPorFornecedor(TEdicao pEdicao, qint64 pIDFornecedor);
// Kits of products that are neither finished goods nor finished grade goods; the copy keeps box
// codes.
int ProdutoKit(TEdicao pEdicao, const QString &pTitulo);
// Meal products for resale; the copy keeps box codes.
int ProdutoRefeicao(TEdicao pEdicao, const QString &pWhere);
// The stock locations (ESTOQUE_DEPARTAMENTO under alias StqDpto) of select pSelect, by description.
int LocalEstoque(const QString &pTitulo, const QString &pSelect);
// The stock locations; the copy's select takes every column of the table unqualified.
int EstoqueDepartamento(TEdicao pEdicao);
// Every bar code of the products priced in pTabelaPrecoId; the copy keeps box codes and shows
// no observation.
QString CodigoBarraTodos(TEdicao pEdicao, int pTabelaPrecoId, const QString &pWhere);
// The chosen description of the products priced in pTabelaPrecoId; the copy as CodigoBarraTodos.
QString Descricao(TEdicao pEdicao, int pTabelaPrecoId, const QString &pWhere);
// Kits and active sales lists in one list; the result is the ID, a comma and the kind. The copy
// shows their value.
QString KitListaVenda(TEdicao pEdicao, const QString &pTitulo);
int Colecao();
int Departamento();
// The product sectors: the chosen ID; as text (ID or SIGLA), "0" without a choice.
int Setor();
QString ProdutoSetor();
QString ProdutoSetorSigla();
// The base groups of the raw materials, after pWhere when given.
int MPGrupoBases(const QString &pWhere);

} // namespace TCatalogoProduto
