// The report filters' copy of the shared catalogue: departments, grades, groups, ingredients
// and the products of its first part.

#include "lookup/TConsultaGenerica.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TCatalogoGeral.h"
#include "lookup/catalogue/TCatalogoPadrao.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace bPN_ConsultaRelatorioDinamico {

namespace {

// The product lookups' select: the brand line and join are left out (their line breaks
// stay) while the switch hides the brand.
QString SelectProduto(bool pComMarca)
{
    return Linhas(
        { u"select distinct OP.ID, OP.DESCRICAO,"_s, pComMarca ? u"PM.DESCRICAO MARCA,"_s : QString(),
            u"OP.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA  from PRODUTO OP"_s,
            u"inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)"_s,
            u"left  join PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = OP.ID)"_s,
            pComMarca ? u"left join PRODUTO_MARCA PM on (OP.FK_PRODUTO_MARCA = Pm. ID)"_s : QString() });
}

int ExecutarProduto(const QString &pCondicao, bool pFiltroFabricante)
{
    const bool comMarca = !TPN_Consulta::OcultarMarca();
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Produtos"_s, SelectProduto(comMarca), pCondicao, u"2"_s);
    consulta.vDefinicao.SQLAgrupamento = comMarca ? u"1,2,3,4"_s : u"1,2,3"_s;
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 50 }, { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 },
            { u"Referência"_s, u"REFERENCIA"_s, 100 }, { u"Descrição"_s, u"DESCRICAO"_s, 450 } });
    if (comMarca)
        Colunas(consulta, { { u"Marca"_s, u"MARCA"_s, 200 } });
    FiltroTexto(consulta, u"Referência"_s, u"REFERENCIA"_s, u"OP.REFERENCIA"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"OP.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"OP.ID"_s);
    FiltroTexto(consulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CB.CODIGO_BARRA"_s);
    if (pFiltroFabricante)
        FiltroTexto(consulta, u"Código do Fabricante"_s, u"NRO_FABRICANTE"_s, u"PF.NRO_FABRICANTE"_s);
    if (comMarca)
        FiltroTexto(consulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

} // namespace

int TPN_Consulta::Departamento()
{
    return TCatalogoGeral::Departamento(QString());
}
int TPN_Consulta::DptoEstoqueCompra()
{
    return TCatalogoGeral::DptoEstoqueCompra();
}

int TPN_Consulta::ProdutoGrade(const QString &pWhere)
{
    return TCatalogoGeral::ProdutoGrade(TEdicao::Relatorio, pWhere);
}

int TPN_Consulta::ProdutoGrupo()
{
    return TCatalogoGeral::ProdutoGrupo(QString());
}
int TPN_Consulta::ProdutoIngrediente(const QString &pWhere)
{
    return TCatalogoGeral::ProdutoIngrediente(pWhere);
}

// The caller's condition is joined through the filter builder, not glued to the status: text
// put right before "and" without a blank can fuse with it and break the statement.
int TPN_Consulta::Produto(const QString &pWhere)
{
    return ExecutarProduto(JuntarFixas(pWhere, { u"OP.STATUS = 0"_s }), true);
}

int TPN_Consulta::ProdutoSemStatus(const QString &pWhere)
{
    return ExecutarProduto(SeNaoVazio(pWhere), false);
}

int TPN_Consulta::ProdutoSubgrupo(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de SubGrupo"_s,
        Linhas({ u"select "_s, u"  (Gr.ID)GrupoID,"_s, u"   (Gr.DESCRICAO)GrupoDescricao,"_s,
            u"  (SbGr.ID)SubGrupoID,"_s, u"   SbGr.DESCRICAO"_s, u"   from PRODUTO_SUBGRUPO SbGr"_s,
            u" inner join PRODUTO_GRUPO Gr on (Gr.ID = SbGr.FK_PRODUTO_GRUPO)"_s }),
        pWhere, u"Gr.DESCRICAO, SBGr.DESCRICAO"_s, u"SubGrupoID"_s);
    Colunas(consulta,
        { { u"Código Grupo"_s, u"GrupoID"_s, 100 }, { u"Grupo"_s, u"GrupoDescricao"_s, 200 },
            { u"Código SubGrupo"_s, u"SubGrupoID"_s, 100 }, { u"SubGrupo"_s, u"DESCRICAO"_s, 200 } });
    FiltroInteiro(consulta, u"Código  Grupo"_s, u"GrupoID"_s, u"Gr.ID"_s);
    FiltroTexto(consulta, u"Grupo"_s, u"DESCRICAO"_s, u"Gr.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código  SubGrupo"_s, u"SubGrupoID"_s, u"SbGr.ID"_s);
    FiltroTexto(consulta, u"SubGrupo"_s, u"GrupoDescricao"_s, u"SBGr.DESCRICAO"_s);
    return ExecutarInteiro(consulta);
}

} // namespace bPN_ConsultaRelatorioDinamico
