#pragma once
// The lookups over the product side tables (units, brands, colours, sizes, specifications) and
// the price tables, which the shared catalogue and its report-filter copy open alike, with the
// one-table lookup shape they are built on.

#include "lookup/TConsultaFiltro.h"

#include <QString>

#include <initializer_list>
#include <tuple>

class TAbsTransaction;
class TConsultaGenerica;

namespace TCatalogoProdutoTabelas {

inline constexpr TFiltroTipo kTexto = TFiltroTipo::TpFltr_Texto;
inline constexpr TFiltroTipo kInteiro = TFiltroTipo::TpFltr_Inteiro;

// A product side table: its select, the caller's condition, order pOrdem and result ID.
int Tabela(const QString &pTitulo, const QString &pSelect, const QString &pWhere,
    std::initializer_list<std::tuple<QString, QString, int>> pColunas,
    std::initializer_list<std::tuple<QString, QString, QString, TFiltroTipo>> pFiltros,
    const QString &pOrdem = QStringLiteral("ID"));

int ProdutoUnidade();
// The chosen unit's SIGLA, the empty text without a choice.
QString ProdutoUnidadeSigla();
// A blank pTitulo gives "Consulta de Marcas".
int ProdutoMarca(const QString &pTitulo);
int ProdutoCor(const QString &pTitulo, const QString &pWhere);
// A blank pTitulo gives "Consulta de Tamanhos".
int ProdutoTamanho(const QString &pTitulo);
int Especificacoes(const QString &pTitulo, const QString &pWhere);
// Withdrawn: raises TExceptionRecursoNaoDisponivel and shows nothing.
int PrincipioAtivo();
int TabelaPreco(const QString &pWhere, TAbsTransaction *pTransaction);
int TabelaPrecoSemFiltro(const QString &pWhere, const QString &pTitulo);

} // namespace TCatalogoProdutoTabelas
