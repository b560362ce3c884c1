// The report filters' copy of the shared catalogue: the product side tables, the price tables,
// services and fiscal groups, which the report filters open by lookup kind.

#include "core/TProdutoTipos.h"
#include "lookup/bPN_ConsultaComumRelatorioDinamico.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TCatalogoProdutoTabelas.h"

using namespace Qt::StringLiterals;

namespace bPN_ConsultaRelatorioDinamico {

namespace T = TCatalogoProdutoTabelas;

int TPN_Consulta::TabelaPreco(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return T::TabelaPreco(pWhere, pTransaction);
}

int TPN_Consulta::TabelaPrecoSemFiltro(const QString &pWhere, const QString &pTitulo)
{
    return T::TabelaPrecoSemFiltro(pWhere, pTitulo);
}

int TPN_Consulta::ProdutoUnidade()
{
    return T::ProdutoUnidade();
}

int TPN_Consulta::PrincipioAtivo()
{
    return T::PrincipioAtivo();
}

QString TPN_Consulta::ProdutoUnidadeSigla()
{
    return T::ProdutoUnidadeSigla();
}

int TPN_Consulta::ProdutoMarca(const QString &pTitulo)
{
    return T::ProdutoMarca(pTitulo);
}

int TPN_Consulta::ProdutoCor(const QString &pTitulo, const QString &pWhere)
{
    return T::ProdutoCor(pTitulo, pWhere);
}

int TPN_Consulta::Especificacoes(const QString &pTitulo, const QString &pWhere)
{
    return T::Especificacoes(pTitulo, pWhere);
}

int TPN_Consulta::ProdutoTamanho(const QString &pTitulo)
{
    return T::ProdutoTamanho(pTitulo);
}

int TPN_Consulta::Servico(const QString &pWhere)
{
    const QString servicos = u"TIPO = "_s + QString::number(TProdutoTipo::PrTp_Servico);
    return Produto(pWhere.isEmpty() ? servicos : servicos + u" and "_s + pWhere);
}

int TPN_Consulta::ProdutoFiscalGrupo()
{
    return bPN_ConsultaComumRelatorioDinamico::TPN_ConsultaComum::ProdutoFiscalGrupo();
}

} // namespace bPN_ConsultaRelatorioDinamico
