// The report filters' copy of the shared catalogue: products by scale, manufacturer code and
// supplier, sectors and base groups, and the bar-code lookups without price of the common copy.

#include "lookup/bPN_ConsultaComumRelatorioDinamico.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoProduto.h"

using namespace Qt::StringLiterals;
using TCatalogoPadrao::TEdicao;
using Comum = bPN_ConsultaComumRelatorioDinamico::TPN_ConsultaComum;

namespace bPN_ConsultaRelatorioDinamico {

int TPN_Consulta::ProdutoBalanca(const QString &pWhere)
{
    return TCatalogoProduto::ProdutoBalanca(TEdicao::Relatorio, pWhere);
}

int TPN_Consulta::ProdutoNroFabricante(const QString &pWhere)
{
    return TCatalogoProduto::ProdutoNroFabricante(TEdicao::Relatorio, pWhere);
}

int TPN_Consulta::ProdutoFornecedor(int pIDFornecedor)
{
    return TCatalogoProduto::ProdutoFornecedor(TEdicao::Relatorio, pIDFornecedor);
}

int TPN_Consulta::ProdutoFornecedorFiscal(int pIDFornecedor, int pIDEmpresa)
{
    return TCatalogoProduto::ProdutoFornecedorFiscal(TEdicao::Relatorio, pIDFornecedor, pIDEmpresa);
}

QString TPN_Consulta::ProdutoFornecedorEstoqueMinimo(int pIDFornecedor, int pIDEmpresa)
{
    return TCatalogoProduto::ProdutoFornecedorEstoqueMinimo(TEdicao::Relatorio, pIDFornecedor, pIDEmpresa);
}

// The key is read as a number before it reaches the statement: any other text is refused.
QString TPN_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(const QString &pWhere)
{
    const qint64 fornecedor = pWhere.trimmed().isEmpty()
        ? 0
        : TCatalogoPadrao::NumeroInteiro(pWhere, u"O código do fornecedor"_s);
    return TCatalogoProduto::ProdutoReferenciaSemPrecoPorFornecedor(TEdicao::Relatorio, fornecedor);
}

int TPN_Consulta::Setor()
{
    return TCatalogoProduto::Setor();
}

QString TPN_Consulta::ProdutoSetor()
{
    return TCatalogoProduto::ProdutoSetor();
}

QString TPN_Consulta::ProdutoSetorSigla()
{
    return TCatalogoProduto::ProdutoSetorSigla();
}

int TPN_Consulta::MPGrupoBases(const QString &pWhere)
{
    return TCatalogoProduto::MPGrupoBases(pWhere);
}

QString TPN_Consulta::ProdutoCodigoBarraSemPreco(const QString &pWhere)
{
    return Comum::ProdutoCodigoBarraSemPreco(pWhere);
}

// Unlike the shared catalogue, the copy adds no reference condition of its own.
QString TPN_Consulta::ProdutoReferenciaSemPreco(const QString &pWhere)
{
    return Comum::ProdutoReferenciaSemPreco(pWhere);
}

QString TPN_Consulta::ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere)
{
    return Comum::ProdutoCodigoBarraSemPrecoPorFornecedor(pWhere);
}

QString TPN_Consulta::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere)
{
    return Comum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(pWhere);
}

} // namespace bPN_ConsultaRelatorioDinamico
