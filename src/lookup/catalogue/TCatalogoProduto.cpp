#include "lookup/catalogue/TCatalogoProduto.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TProdutoTipos.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TExecutorConsulta.h"

using namespace Qt::StringLiterals;

namespace TCatalogoProduto {

void ColunasPadrao(TConsultaGenerica &pConsulta)
{
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    pConsulta.AddColuna(u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100);
    pConsulta.AddColuna(u"Referência"_s, u"REFERENCIA"_s, 100);
    pConsulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 450);
    pConsulta.AddColuna(u"Marca"_s, u"MARCA"_s, 200);
}

void Filtros(TConsultaGenerica &pConsulta, std::initializer_list<TFiltroProduto> pFiltros)
{
    using F = TFiltroProduto;
    for (const F filtro : pFiltros)
        switch (filtro) {
        case F::Referencia:
            TCatalogoPadrao::FiltroTexto(pConsulta, u"Referência"_s, u"REFERENCIA"_s, u"OP.REFERENCIA"_s);
            break;
        case F::Descricao:
            TCatalogoPadrao::FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, u"OP.DESCRICAO"_s);
            break;
        case F::Codigo:
            TCatalogoPadrao::FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, u"OP.ID"_s);
            break;
        case F::CodigoBarra:
            TCatalogoPadrao::FiltroTexto(
                pConsulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CB.CODIGO_BARRA"_s);
            break;
        case F::CodigoFabricante:
            TCatalogoPadrao::FiltroTexto(
                pConsulta, u"Código do Fabricante"_s, u"NRO_FABRICANTE"_s, u"PF.NRO_FABRICANTE"_s);
            break;
        case F::Observacao:
            TCatalogoPadrao::FiltroTexto(pConsulta, u"Observação"_s, u"OBSERVACAO"_s, u"OP.OBSERVACAO"_s);
            break;
        case F::Marca:
            TCatalogoPadrao::FiltroTexto(pConsulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
            break;
        }
}

void ColunasFornecedor(TConsultaGenerica &pConsulta)
{
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    pConsulta.AddColuna(u"Ref."_s, u"REFERENCIA"_s, 80);
    pConsulta.AddColuna(u"Cód. Barras"_s, u"CODIGO_BARRA"_s, 100);
    pConsulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 400);
    pConsulta.AddColuna(u"Marca"_s, u"MARCA"_s, 200);
}

void FiltrosFornecedor(TConsultaGenerica &pConsulta, const QString &pProduto, const QString &pCodigoBarra)
{
    TCatalogoPadrao::FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, pProduto + u".DESCRICAO"_s);
    TCatalogoPadrao::FiltroTexto(
        pConsulta, u"Cód. Barras"_s, u"CODIGO_BARRA"_s, pCodigoBarra + u".CODIGO_BARRA"_s);
    TCatalogoPadrao::FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, pProduto + u".ID"_s);
    TCatalogoPadrao::FiltroTexto(pConsulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
    TCatalogoPadrao::FiltroTexto(pConsulta, u"Referencia"_s, u"REFERENCIA"_s, pProduto + u".REFERENCIA"_s);
    TCatalogoPadrao::FiltroTexto(pConsulta, u"Observação"_s, u"OBSERVACAO"_s, pProduto + u".OBSERVACAO"_s);
}

bool ApenasComEstoque()
{
    const TConsultaSaldoEstoque regra = GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar;
    return regra == TConsultaSaldoEstoque::TCSE_ApenasComEstoqueExibeSaldo
        || regra == TConsultaSaldoEstoque::TCSE_ApenasComEstoqueNaoExibeSaldo;
}

QString Status(const QString &pCampo, TProdutoStatus pStatus)
{
    return pCampo + u" = "_s + QString::number(int(pStatus));
}

QString Texto(TConsultaGenerica &pConsulta)
{
    return TCatalogoPadrao::ResultadoTexto(TExecutorConsulta::Executar(pConsulta));
}

QString TextoOuZero(TConsultaGenerica &pConsulta)
{
    const Variant resultado = TExecutorConsulta::Executar(pConsulta);
    return resultado.IsNullOrEmpty() ? u"0"_s : resultado.AsString();
}

void Lotes(TConsultaGenerica &pConsulta, int pEmpresaID, int pProdutoID, const QString &pJuncao)
{
    TCatalogoPadrao::Definir(pConsulta, u"Consulta de Lote"_s,
        TCatalogoPadrao::Linhas(
            { u"SELECT"_s, u"   LOTE.LOTE_ID,"_s, u"   LOTE.NRO_LOTE,"_s, u"   LOTE.DATA_FABRICACAO,"_s,
                u"   LOTE.DATA_VALIDADE,"_s, u"   LOTE.QUANTIDADE"_s, u"FROM PRODUTO PR"_s,
                u"INNER JOIN SP_GET_NRO_LOTE(%1, PR.ID) LOTE ON %2"_s.arg(pEmpresaID).arg(pJuncao) }),
        u"(PR.ID = %1)"_s.arg(pProdutoID), u" DATA_VALIDADE  "_s, u"NRO_LOTE"_s);
    TCatalogoPadrao::FiltroInteiro(pConsulta, u"Código"_s, u"LOTE_ID"_s, u"ID"_s);
    TCatalogoPadrao::FiltroTexto(pConsulta, u"Nro Lote"_s, u"NRO_LOTE"_s, u"NRO_LOTE"_s);
    pConsulta.AddColuna(u"ID"_s, u"LOTE_ID"_s, 50);
    pConsulta.AddColuna(u"Nro Lote"_s, u"NRO_LOTE"_s, 100);
    pConsulta.AddColuna(u"Data Fabricação"_s, u"DATA_FABRICACAO"_s, 200);
    pConsulta.AddColuna(u"Data Validade"_s, u"DATA_VALIDADE"_s, 200);
    pConsulta.AddColuna(u"Quantidade"_s, u"QUANTIDADE"_s, 100);
}

// The price-table condition "(PP.FK_TABELA_PRECO = n)" of the caller's text, for the grade
// half: the text from where it starts up to its first ")" within 35 characters; empty when the
// caller gives none.
QString TabelaPrecoDoChamador(const QString &pWhere)
{
    const QString marca = u"(PP.FK_TABELA_PRECO ="_s;
    if (!pWhere.contains(marca))
        return QString();
    const QString trecho = pWhere.mid(pWhere.indexOf(marca, 0, Qt::CaseInsensitive), 35);
    const qsizetype fim = trecho.indexOf(u')');
    return fim < 0 ? QString() : trecho.left(fim + 1);
}

void Agrupar(TConsultaGenerica &pConsulta, const QString &pGrupo)
{
    pConsulta.vDefinicao.SQLAgrupamento = pGrupo;
}

} // namespace TCatalogoProduto
