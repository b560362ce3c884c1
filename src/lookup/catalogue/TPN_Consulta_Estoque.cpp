// The product, stock, kit and product-list lookups of the shared catalogue: products with their
// grade items, products with a balance column per own company, kits and sales lists in one
// list, batches, and the small product registries.

#include "lookup/catalogue/TPN_Consulta.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoProduto.h"
#include "lookup/catalogue/TEmpresasSaldo.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;
using namespace TCatalogoProduto;

namespace {

const QString kComReferencia = u"referencia IS NOT NULL AND referencia <> ''"_s;
const QString kSemCaixa = u"(CB.COD_BAR_CAIXA <> 'S')"_s;

const QString kJuncaoFornecedor = u"left  join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)"_s;
const QString kJuncaoMarca = u"left join PRODUTO_MARCA         PM on  (Pr.FK_PRODUTO_MARCA = Pm. ID)"_s;

// The greatest bar code of each product that is not a box code.
const QString kJuncaoMaiorCodigo
    = u"  left join  (Select MAx(CB.codigo_barra)codigo_barra, CB.fk_produto from PRODUTO_CODIGO_BARRA CB where COD_BAR_CAIXA <> 'S' group by 2) ProdCB on (ProdCB.fk_produto = pr.ID)"_s;
const QString kJuncaoFornecedorEstoque = u"  left join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)"_s;
const QString kJuncaoFornecedorGrade
    = u"  left join PRODUTO_GRADE_FORNECEDOR   PF on  (PF.FK_PRODUTO_GRADE = Pg.ID)"_s;
// A caller restricts the stock lookups to one supplier with a condition on this column.
const QString kFornecedorDaReferencia = u"PF.FK_FORNECEDOR"_s;

// The copy has no "Observação" filter.
void FiltrosCodigoBarraTodos(TConsultaGenerica &pConsulta, TEdicao pEdicao)
{
    FiltroTexto(pConsulta, u"Referência"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s);
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroInteiro(pConsulta, u"Cód. Interno"_s, u"ID"_s, u"PR.ID"_s);
    FiltroTexto(pConsulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CB.CODIGO_BARRA"_s);
    FiltroTexto(pConsulta, u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, u"PF.NRO_FABRICANTE"_s);
    FiltroTexto(pConsulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
    if (pEdicao == TEdicao::Principal)
        FiltroTexto(pConsulta, u"Observação"_s, u"OBSERVACAO"_s, u"Pr.OBSERVACAO"_s);
}

// The fixed condition of the priced lookups: active products, without box codes in the main
// edition; the copy joins it with a wider gap.
QString CondicaoPrecoTodos(TEdicao pEdicao, const QString &pWhere)
{
    return pEdicao == TEdicao::Principal
        ? ChamadorEFixa(pWhere, u" and "_s, kSemCaixa + u" and Pr.STATUS = 0"_s)
        : ChamadorEFixa(pWhere, u" and  "_s, u"Pr.STATUS = 0"_s);
}

// "ID", "Referência", "Código de Barra", "Descrição" and, without pUnidade, "Valor Venda".
void ColunasEstoque(TConsultaGenerica &pConsulta, bool pUnidade)
{
    Colunas(pConsulta,
        { { u"ID"_s, u"ID"_s, 30 }, { u"Referência"_s, u"REFERENCIA"_s, 100 },
            { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 }, { u"Descrição"_s, u"DESCRICAO"_s, 410 } });
    if (pUnidade)
        pConsulta.AddColuna(u"Unid."_s, u"UNIDADE"_s, 80);
    pConsulta.AddColuna(u"Valor Venda"_s, u"VALOR_VENDA"_s, 100);
}

// "Referência", "Descrição" and "Código de Barra" over the product Pr and its greatest code ProdCb.
void FiltrosEstoque(TConsultaGenerica &pConsulta)
{
    FiltroTexto(pConsulta, u"Referência"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s);
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroTexto(pConsulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"ProdCb.CODIGO_BARRA"_s);
}

// The grade lookups: products with a bar code and a price in the table, then the grade items
// priced in it; the caller's condition applies to the products only.
QString SelectComGrade(int pTabelaPrecoId, const QString &pWhere, bool pReferencia, int pEmpresaSaldo)
{
    const QString tabela = QString::number(pTabelaPrecoId);
    QStringList linhas {
        u"select id, referencia, descricao, observacao, valor, MARCA, NRO_FABRICANTE, CODIGO_BARRA from ("_s,
        u"select"_s,
        u"  Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.OBSERVACAO, PP.VALOR, PM.DESCRICAO MARCA , Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Max(CB.CODIGO_BARRA) CODIGO_BARRA"_s,
        u"from PRODUTO Pr"_s
    };
    linhas << JuncoesCodigoPreco(pTabelaPrecoId) << kJuncaoFornecedor << kJuncaoMarca;
    const QString produto = pReferencia ? kComReferencia + u" AND Pr.STATUS = 0"_s : u"Pr.STATUS = 0"_s;
    linhas << u"where (CB.COD_BAR_CAIXA <> 'S') and "_s + ChamadorEFixa(pWhere, u"and "_s, QString())
            + produto + TEmpresasSaldo::CondicaoComEstoque(pEmpresaSaldo);
    linhas << u"Group by 1,2,3,4,5,6"_s << u"union"_s << u"select distinct"_s
           << u"      PG.id, PG.REFERENCIA, PG.DESCRICAO, PG.OBSERVACAO, PP.VALOR,"_s
           << u"      PM.DESCRICAO MARCA , Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, max(Null) CODIGO_BARRA"_s
           << u"from produto_grade pg "_s
           << u"inner join PRODUTO_GRADE_VALOR pp on  (PP.FK_PRODUTO_GRADE = Pg.ID)"_s
           << u"left  join PRODUTO_GRADE_FORNECEDOR   PF on  (PF.FK_PRODUTO_GRADE = Pg.ID)"_s
           << u"left join PRODUTO_MARCA         PM on  (Pg.FK_PRODUTO_MARCA = Pm. ID)"_s;
    linhas
        << (pReferencia
                   ? u"where (Pg.STATUS =0) and referencia IS NOT NULL AND referencia <> '' and (PP.FK_TABELA_PRECO = "_s
                   : u"where (Pg.STATUS =0) and (PP.FK_TABELA_PRECO = "_s)
            + tabela + u")"_s;
    linhas << u"Group by 1,2,3,4,5,6)"_s;
    return linhas.join(u'\r');
}

QString ComGrade(int pTabelaPrecoId, const QString &pWhere, bool pReferencia, int pEmpresaSaldo)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de produtos e Grade de produtos"_s,
        SelectComGrade(pTabelaPrecoId, pWhere, pReferencia, pEmpresaSaldo), QString(), u"3,4"_s,
        u"REFERENCIA"_s);
    Colunas(consulta,
        { { u"Referência"_s, u"REFERENCIA"_s, 100 }, { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 },
            { u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100 }, { u"Descrição"_s, u"DESCRICAO"_s, 410 },
            { u"Preço"_s, u"VALOR"_s, 80 }, { u"Marca"_s, u"MARCA"_s, 200 } });
    FiltrosReferencia(
        consulta, u"DESCRICAO"_s, u"REFERENCIA"_s, u"CODIGO_BARRA"_s, u"NRO_FABRICANTE"_s, u"MARCA"_s);
    FiltroTexto(consulta, u"Observação"_s, u"OBSERVACAO"_s, u"OBSERVACAO"_s);
    return Texto(consulta);
}

} // namespace

QString TPN_Consulta::ProdutoReferenciaComGrade(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo)
{
    return ComGrade(pTabelaPrecoId, pWhere, true, pEmpresaSaldo);
}

QString TPN_Consulta::ProdutoComGrade(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo)
{
    return ComGrade(pTabelaPrecoId, pWhere, false, pEmpresaSaldo);
}

// A caller's text of blanks counts as none, so that no condition starts with a bare "and".
QString TPN_Consulta::ProdutoReferenciaSemPreco(const QString &pWhere)
{
    if (!GSysCfg().Geral.ProdutoReferenciaUtiliza)
        return TPN_ConsultaComum::ProdutoReferenciaSemPreco(pWhere);
    const QString referencia = u" referencia IS NOT NULL AND referencia <> ''"_s;
    return TPN_ConsultaComum::ProdutoReferenciaSemPreco(
        pWhere.trimmed().isEmpty() ? referencia : pWhere + u" and "_s + referencia);
}

QString TPN_Consulta::ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere)
{
    return TPN_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(pWhere);
}

QString TPN_Consulta::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere)
{
    return TPN_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(pWhere);
}

int TPN_Consulta::ProdutoFiscalGrupo()
{
    return TPN_ConsultaComum::ProdutoFiscalGrupo();
}

int TPN_Consulta::ProdutoFiscalReducaoST(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Redução ST"_s, u"select RedSt.* from ICMS_RED_ST RedSt"_s, pWhere,
        u"RedSt.ID"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 70 }, { u"Nome"_s, u"NOME"_s, 300 } });
    return ExecutarInteiro(consulta);
}

QString TCatalogoProduto::CodigoBarraTodos(TEdicao pEdicao, int pTabelaPrecoId, const QString &pWhere)
{
    const bool principal = pEdicao == TEdicao::Principal;
    QStringList linhas { u"select"_s,
        u" Pr.ID, Pr.DESCRICAO, "_s + (principal ? u"Pr.OBSERVACAO, "_s : QString())
            + u"CB.CODIGO_BARRA,PM.DESCRICAO MARCA, PP.VALOR, Pr.REFERENCIA, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE"_s,
        u"from PRODUTO Pr"_s };
    linhas << JuncoesCodigoPreco(pTabelaPrecoId) << kJuncaoFornecedor
           << (principal ? u"left  join PRODUTO_MARCA        PM on  (Pr.FK_PRODUTO_MARCA = Pm.ID)"_s
                         : u"left join PRODUTO_MARCA        PM on  (Pr.FK_PRODUTO_MARCA = Pm. ID)"_s);
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de produtos (retorna todos os codigos de barra)"_s, linhas.join(u'\r'),
        CondicaoPrecoTodos(pEdicao, pWhere), u"Pr.DESCRICAO,PP.VALOR"_s, u"CODIGO_BARRA"_s);
    Agrupar(consulta, principal ? u"1,2,4,3,5,6,7"_s : u"1,2,4,3,5,6"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 70 }, { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 },
            { u"Referência"_s, u"REFERENCIA"_s, 100 }, { u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100 },
            { u"Descrição"_s, u"DESCRICAO"_s, 410 }, { u"Preço"_s, u"VALOR"_s, 80 },
            { u"Marca"_s, u"MARCA"_s, 200 } });
    FiltrosCodigoBarraTodos(consulta, pEdicao);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoCodigoBarraTodos(int pTabelaPrecoId, const QString &pWhere)
{
    return TCatalogoProduto::CodigoBarraTodos(TEdicao::Principal, pTabelaPrecoId, pWhere);
}

QString TPN_Consulta::ProdutoCodigoBarraTodosSimples(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Códigos de Barras"_s,
        u"select CB.CODIGO_BARRA from PRODUTO_CODIGO_BARRA CB"_s, SeNaoVazio(pWhere), QString(),
        u"CODIGO_BARRA"_s);
    Colunas(consulta, { { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 400 } });
    FiltroTexto(consulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CB.CODIGO_BARRA"_s);
    return Texto(consulta);
}

int TCatalogoProduto::Colecao()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Coleções"_s, u"select * from PRODUTO_COLECAO"_s, QString(), u"ID"_s);
    ColunasEFiltrosPadrao(consulta);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoColecao()
{
    return TCatalogoProduto::Colecao();
}

void TCatalogoProduto::DefinirBalancaTodos(
    TConsultaGenerica &pConsulta, int pTabelaPrecoId, const QString &pWhere)
{
    QStringList linhas { u"select"_s,
        u" Pr.ID, Pr.DESCRICAO,(PU.DESCRICAO) UNIDADE,PM.DESCRICAO MARCA, PP.VALOR, Pr.REFERENCIA, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE"_s,
        u"from PRODUTO Pr"_s };
    linhas << JuncoesCodigoPreco(pTabelaPrecoId).mid(1) << kJuncaoFornecedor << kJuncaoMarca
           << u"left  join PRODUTO_UNIDADE      PU on  (Pr.FK_PRODUTO_UNIDADE = PU.ID)"_s;
    const QString fixa = u"Pr.STATUS = 0 and Pr.UTILIZA_BALANCA_PESO = 'S' "_s;
    Definir(pConsulta, u"Consulta de Produtos (Apenas produtos que utilizam a Balança)"_s, linhas.join(u'\r'),
        ChamadorEFixa(pWhere, u" and  "_s, fixa), u"Pr.DESCRICAO,PP.VALOR"_s);
    Agrupar(pConsulta, u"1,2,3,4,5,6"_s);
    Colunas(pConsulta,
        { { u"ID"_s, u"ID"_s, 30 }, { u"Unidade"_s, u"UNIDADE"_s, 70 },
            { u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100 }, { u"Referência"_s, u"REFERENCIA"_s, 100 },
            { u"Descrição"_s, u"DESCRICAO"_s, 410 }, { u"Preço"_s, u"VALOR"_s, 80 },
            { u"Marca"_s, u"MARCA"_s, 200 } });
    FiltroTexto(pConsulta, u"Referência"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s);
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroInteiro(pConsulta, u"Cód. Interno"_s, u"ID"_s, u"PR.ID"_s);
    FiltroTexto(pConsulta, u"Unidade"_s, u"UNIDADE"_s, u"PU.DESCRICAO"_s);
    FiltroTexto(pConsulta, u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, u"PF.NRO_FABRICANTE"_s);
    FiltroTexto(pConsulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
}

QString TPN_Consulta::ProdutoBalancaTodos(int pTabelaPrecoId, const QString &pWhere)
{
    TConsultaGenerica consulta;
    DefinirBalancaTodos(consulta, pTabelaPrecoId, pWhere);
    return Texto(consulta);
}

void TCatalogoProduto::DefinirENorvia(TConsultaGenerica &pConsulta, const QString &pWhere)
{
    const QString descricao = u"coalesce(INF.DESCRICAO_ENORVIA, PRO.DESCRICAO)"_s;
    Definir(pConsulta, u"Consulta de Produtos e-Norvia"_s,
        Linhas({ u"select PRO.*,"_s, u"       ("_s + descricao + u")DESCRICAO_ENORVIA"_s,
            u"from PRODUTO PRO"_s, u"left join PRODUTO_INFO_ADICIONAIS INF on (INF.FK_PRODUTO = PRO.ID)"_s }),
        pWhere, descricao);
    Colunas(pConsulta, { { u"Código"_s, u"ID"_s, 50 }, { u"Descrição"_s, u"DESCRICAO_ENORVIA"_s, 400 } });
    FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, u"PRO.ID"_s);
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO_ENORVIA"_s, descricao);
}

int TPN_Consulta::ProdutoENorvia(const QString &pWhere)
{
    TConsultaGenerica consulta;
    DefinirENorvia(consulta, pWhere);
    return ExecutarInteiro(consulta);
}

QString TPN_Consulta::ProdutoEmpresaEstoque(const QString &pWhere, int pEmpresaSaldo, int pTabelaPrecoID)
{
    TConsultaGenerica consulta;
    ColunasEstoque(consulta, true);
    const TEmpresasSaldo saldo = TEmpresasSaldo::Ler(pEmpresaSaldo);
    saldo.AdicionarColunas(consulta);
    const QString preco = pTabelaPrecoID != 0
        ? u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID and PP.FK_TABELA_PRECO = %1)"_s.arg(
            pTabelaPrecoID)
        : u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID and PP.FK_TABELA_PRECO = (select p.FK_TABELA_PRECO from PARAMETROS p))"_s;
    const QString select
        = Linhas({ u" select pr.id ID"_s, u"       ,Pr.referencia REFERENCIA"_s,
              u"       ,ProdCb.codigo_barra CODIGO_BARRA"_s, u"       ,pr.descricao DESCRICAO"_s,
              u"       ,pr.OBSERVACAO OBSERVACAO"_s, u"       ,pm.DESCRICAO MARCA"_s,
              u"       ,pp.valor VALOR_VENDA"_s, u"       ,PU.DESCRICAO UNIDADE"_s })
        + saldo.ColunasSaldo() + u'\r'
        + Linhas({ u"  from produto pr"_s, kJuncaoMaiorCodigo,
            pWhere.contains(u"FK_FORNECEDOR"_s) ? kJuncaoFornecedorEstoque : QString(),
            u"  left join PRODUTO_MARCA        PM on  (Pr.FK_PRODUTO_MARCA = Pm. ID)"_s,
            u"  left join PRODUTO_UNIDADE PU on (PU.ID = pr.FK_PRODUTO_UNIDADE)"_s, preco });
    Definir(consulta, u"Consulta de Produtos"_s, select,
        ChamadorEFixa(
            pWhere, u"and "_s, u"(PR.STATUS = 0)"_s + TEmpresasSaldo::CondicaoComEstoque(pEmpresaSaldo)),
        u"Pr.DESCRICAO"_s, u"CODIGO_BARRA"_s);
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"Pr.ID"_s);
    FiltrosEstoque(consulta);
    FiltroTexto(consulta, u"Unidade"_s, u"UNIDADE"_s, u"PU.Descricao"_s);
    FiltroTexto(consulta, u"Observação"_s, u"OBSERVACAO"_s, u"pr.OBSERVACAO"_s);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoEmpresaEstoquePorReferencia(const QString &pWhere, int pEmpresaSaldo)
{
    TConsultaGenerica consulta;
    ColunasEstoque(consulta, false);
    const TEmpresasSaldo saldo = TEmpresasSaldo::Ler(pEmpresaSaldo);
    saldo.AdicionarColunas(consulta);
    QStringList tail { u"  from produto pr"_s, kJuncaoMaiorCodigo,
        u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID)"_s };
    if (pWhere.contains(kFornecedorDaReferencia))
        tail << kJuncaoFornecedorEstoque;
    const QString select = Linhas({ u" select pr.id ID"_s, u"       ,Pr.referencia REFERENCIA"_s,
                               u"       ,ProdCb.codigo_barra CODIGO_BARRA"_s,
                               u"       ,pr.descricao DESCRICAO"_s, u"       ,pp.valor VALOR_VENDA"_s })
        + saldo.ColunasSaldo() + u'\r' + tail.join(u'\r');
    Definir(consulta, u"Consulta de Produtos com Saldo de Estoque"_s, select,
        ChamadorEFixa(pWhere, u"and "_s,
            kComReferencia + u" AND PR.STATUS =0"_s + TEmpresasSaldo::CondicaoComEstoque(pEmpresaSaldo)),
        u"Pr.DESCRICAO"_s, u"REFERENCIA"_s);
    FiltroTexto(consulta, u"ID"_s, u"ID"_s, u"Pr.ID"_s);
    FiltrosEstoque(consulta);
    return Texto(consulta);
}

// The grade half takes the columns in the product half's order, so that a grade's observation
// stays under OBSERVACAO and its bar code (none) under CODIGO_BARRA.
QString TPN_Consulta::ProdutoEmpresaEstoquePorReferenciaComGrade(const QString &pWhere, int pEmpresaSaldo)
{
    TConsultaGenerica consulta;
    ColunasEstoque(consulta, false);
    const TEmpresasSaldo saldo = TEmpresasSaldo::Ler(pEmpresaSaldo);
    saldo.AdicionarColunas(consulta);
    const bool fornecedor = pWhere.contains(kFornecedorDaReferencia);
    QStringList linhas { u"select ID, REFERENCIA, CODIGO_BARRA, OBSERVACAO, DESCRICAO, MARCA, VALOR_VENDA"_s
            + saldo.Nomes() + u" FROM (\r"_s
            + Linhas({ u" select pr.id ID"_s, u"       ,Pr.referencia REFERENCIA"_s,
                u"       ,Pr.observacao OBSERVACAO"_s, u"       ,ProdCb.codigo_barra CODIGO_BARRA"_s,
                u"       ,pr.descricao DESCRICAO"_s, u"       ,pm.descricao MARCA"_s,
                u"       ,pp.valor VALOR_VENDA"_s })
            + saldo.ColunasSaldo(),
        u"  from produto pr"_s, kJuncaoMaiorCodigo,
        u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID)"_s,
        u"   left join PRODUTO_MARCA  PM on (Pr.FK_PRODUTO_MARCA = Pm. ID)"_s };
    if (fornecedor)
        linhas << kJuncaoFornecedorEstoque;
    linhas << u"where "_s
            + ChamadorEFixa(pWhere, u"and "_s,
                kComReferencia + u" AND PR.STATUS =0"_s + TEmpresasSaldo::CondicaoComEstoque(pEmpresaSaldo));
    linhas
        << u"union"_s << u"select distinct"_s
        << u"      PG.id, PG.REFERENCIA, PG.OBSERVACAO,(Null) CODIGO_BARRA, PG.DESCRICAO, PM.DESCRICAO MARCA, PP.VALOR VALOR_VENDA"_s
            + saldo.ColunasZero()
        << u"from produto_grade pg"_s
        << u"inner join PRODUTO_GRADE_VALOR pp on  (PP.FK_PRODUTO_GRADE = Pg.ID)"_s
        << u"left join  PRODUTO_MARCA       PM on  (Pg.FK_PRODUTO_MARCA = Pm. ID)"_s;
    if (fornecedor)
        linhas << kJuncaoFornecedorGrade;
    linhas << u"where "_s + kComReferencia + u" AND Pg.STATUS =0"_s;
    const QString tabela = TabelaPrecoDoChamador(pWhere);
    if (!tabela.isEmpty())
        linhas << u" and "_s + tabela;
    linhas << u")"_s;
    Definir(
        consulta, u"Consulta de Produtos"_s, linhas.join(u'\r'), QString(), u"DESCRICAO"_s, u"REFERENCIA"_s);
    for (const auto &[caption, campo] : { std::pair { u"ID"_s, u"ID"_s },
             { u"Referência"_s, u"REFERENCIA"_s }, { u"Descrição"_s, u"DESCRICAO"_s },
             { u"Código de Barra"_s, u"CODIGO_BARRA"_s }, { u"Observação"_s, u"OBSERVACAO"_s } })
        FiltroTexto(consulta, caption, campo, campo);
    return Texto(consulta);
}

// The select gives the product's reference too (grouped), which the grid shows and a filter
// searches.
QString TPN_Consulta::ProdutoEmpresaEstoqueProdutoPreco(
    const QString &pWhere, int pEmpresaSaldo, int pTabelaPrecoID)
{
    TConsultaGenerica consulta;
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 70 }, { u"Referência"_s, u"REFERENCIA"_s, 100 },
            { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 },
            { u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100 }, { u"Descrição"_s, u"DESCRICAO"_s, 410 },
            { u"Marca"_s, u"MARCA"_s, 200 }, { u"Preço"_s, u"VALOR"_s, 80 } });
    const TEmpresasSaldo saldo = TEmpresasSaldo::Ler(pEmpresaSaldo);
    saldo.AdicionarColunas(consulta);
    const QString preco = pTabelaPrecoID != 0
        ? u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID  and PP.FK_TABELA_PRECO = %1)"_s.arg(
            pTabelaPrecoID)
        : u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID )"_s;
    const QString select
        = u"select\r  Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA) CODIGO_BARRA,PM.DESCRICAO MARCA, PP.VALOR, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Pr.REFERENCIA"_s
        + saldo.ColunasSaldo() + u'\r'
        + Linhas({ u"from PRODUTO Pr"_s, u"inner join PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)"_s,
            kJuncaoFornecedor, u"left  join PRODUTO_MARCA   Pm on  (Pr.FK_PRODUTO_MARCA = Pm.ID)"_s, preco });
    Definir(consulta, u"Consulta de produtos com Saldo de Estoque"_s, select,
        ChamadorEFixa(pWhere, u" and "_s,
            kSemCaixa + u" and Pr.STATUS = 0"_s + TEmpresasSaldo::CondicaoComEstoque(pEmpresaSaldo)),
        u"Pr.DESCRICAO,PP.VALOR"_s);
    Agrupar(consulta, u"1,2,4,5,7"_s);
    FiltrosPrecoPadrao(consulta);
    return Texto(consulta);
}

int TCatalogoProduto::LocalEstoque(const QString &pTitulo, const QString &pSelect)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, QString(), u"StqDpto.DESCRICAO"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 100 }, { u"SubGrupo"_s, u"DESCRICAO"_s, 200 } });
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"StqDpto.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"StqDpto.ID"_s);
    return ExecutarInteiro(consulta);
}

int TCatalogoProduto::EstoqueDepartamento(TEdicao pEdicao)
{
    return LocalEstoque(u"Consulta de Localização"_s,
        pEdicao == TEdicao::Principal ? u"select StqDpto.* from ESTOQUE_DEPARTAMENTO StqDpto"_s
                                      : u"select *\r   from ESTOQUE_DEPARTAMENTO StqDpto"_s);
}

int TPN_Consulta::EstoqueDepartamento()
{
    return TCatalogoProduto::EstoqueDepartamento(TEdicao::Principal);
}

// Active wedding lists (kind 8).
int TPN_Consulta::ListaCasamento(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Listas de Casamento"_s, u"SELECT * FROM PRODUTO_LISTA PL"_s,
        FixaEDepois(u"PL.TIPO   = 8\rand PL.STATUS = 0"_s, pWhere), u"PL.DESCRICAO"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 100 }, { u"Descrição"_s, u"DESCRICAO"_s, 300 },
            { u"Data Evento"_s, u"DATA_EVENTO"_s, 150 } });
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"PL.DESCRICAO"_s);
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"PL.ID"_s);
    return ExecutarInteiro(consulta);
}

// The laboratory's ABC Farma code.
void TCatalogoProduto::DefinirLaboratorio(TConsultaGenerica &pConsulta, const QString &pTitulo)
{
    Definir(pConsulta, Titulo(pTitulo, u"Consulta de Laboratório"_s), u"select * from PRODUTO_MARCA"_s,
        QString(), u"DESCRICAO"_s, u"CODIGO"_s);
    Colunas(pConsulta,
        { { u"Código"_s, u"ID"_s, 53 }, { u"Código ABC Farma"_s, u"CODIGO"_s, 100 },
            { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    FiltroInteiro(pConsulta, u"Código ABC Farma"_s, u"CODIGO"_s, u"CODIGO"_s);
    FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, u"ID"_s);
}

int TPN_Consulta::ProdutoLaboratorio(const QString &pTitulo)
{
    TConsultaGenerica consulta;
    DefinirLaboratorio(consulta, pTitulo);
    return ExecutarInteiro(consulta);
}

// Print lists (kind 0).
void TCatalogoProduto::DefinirListaImpressao(TConsultaGenerica &pConsulta, const QString &pWhere)
{
    Definir(pConsulta, u"Consulta de Lista de Impressão"_s, u"select * from PRODUTO_LISTA"_s,
        (pWhere.isEmpty() ? QString() : u"("_s + pWhere + u") and "_s) + u"(TIPO = 0)"_s, u"DESCRICAO"_s);
    Colunas(pConsulta, { { u"Código"_s, u"ID"_s, 50 }, { u"Descrição"_s, u"DESCRICAO"_s, 400 } });
    FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, u"ID"_s);
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
}

int TPN_Consulta::ProdutoListaImpressao(const QString &pWhere)
{
    TConsultaGenerica consulta;
    DefinirListaImpressao(consulta, pWhere);
    return ExecutarInteiro(consulta);
}

namespace {

// Active sales lists (kind 3) with the total of their items at the list's own price table.
const QStringList kListasVenda {
    u"Select Distinct"_s, u"  ProdLista.ID, ProdLista.DESCRICAO, (1)Tipo, (lsi.TOTAL_PRODUTO)VALOR"_s,
    u"From PRODUTO_LISTA ProdLista"_s,
    u"left join (select FK_PRODUTO_LISTA, pp.fk_tabela_preco, sum(li.Quantidade)TOTAL_QUANTIDADE, sum(li.Quantidade * pp.valor)TOTAL_PRODUTO from PRODUTO_LISTA_ITEM li"_s,
    u"           inner join produto_preco pp on (pp.fk_produto = li.fk_produto)"_s,
    u"           group by 1,2 )lsi on (lsi.fk_tabela_preco = ProdLista.FK_TABELA_PRECO and lsi.FK_PRODUTO_LISTA = ProdLista.ID) "_s
};
const QString kListaVendaAtiva = u"ProdLista.TIPO = 3 and ProdLista.STATUS  =0"_s;

} // namespace

QString TPN_Consulta::ProdutoListaVenda(const QString &pTitulo)
{
    TConsultaGenerica consulta;
    Definir(consulta, Titulo(pTitulo, u"Consulta - Lista de Vendas"_s), kListasVenda.join(u'\r'),
        kListaVendaAtiva, u"ID"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 },
            { u"Valor"_s, u"VALOR"_s, 100 } });
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    return Texto(consulta);
}

// Kits of products that are neither finished goods nor finished grade goods.
int TCatalogoProduto::ProdutoKit(TEdicao pEdicao, const QString &pTitulo)
{
    QString tipos;
    TPN_DataBase::FiltraNro(
        tipos, u"PROD.TIPO"_s, TProdutoTipo::PrTp_Acabado, TNumericoFiltro::Diferente, true);
    TPN_DataBase::FiltraNro(
        tipos, u"PROD.TIPO"_s, TProdutoTipo::PrTp_AcabadoGrade, TNumericoFiltro::Diferente, true);
    TConsultaGenerica consulta;
    Definir(consulta, Titulo(pTitulo, u"Consulta - Produto Kit"_s),
        Linhas({ u"Select Distinct"_s, u"  ProdKit.*"_s, u" ,(Prod.DESCRICAO) LKP_PRODUTO"_s,
            u" From PRODUTO_KIT ProdKit"_s,
            u" Inner Join PRODUTO              Prod on (Prod.ID = ProdKit.FK_PRODUTO)"_s,
            u" Left  Join PRODUTO_CODIGO_BARRA PCB  on (Prod.ID = PCB.FK_PRODUTO)"_s }),
        (pEdicao == TEdicao::Principal ? u"(PCB.COD_BAR_CAIXA <> 'S') and "_s : QString()) + tipos, u"ID"_s);
    Colunas(consulta,
        { { u"Código Kit"_s, u"ID"_s, 53 }, { u"Descrição Kit"_s, u"DESCRICAO"_s, 260 },
            { u"Cód. Produto Kit"_s, u"FK_PRODUTO"_s, 83 },
            { u"Descrição Produto Kit"_s, u"LKP_PRODUTO"_s, 260 } });
    FiltroInteiro(consulta, u"Código Kit"_s, u"ID"_s, u"ProdKit.ID"_s);
    FiltroTexto(consulta, u"Descrição Kit"_s, u"DESCRICAO"_s, u"ProdKit.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código Prod. Kit"_s, u"FK_PRODUTO"_s, u"ProdKit.FK_PRODUTO"_s);
    FiltroTexto(consulta, u"Descrição Produto Kit"_s, u"LKP_PRODUTO"_s, u"Prod.DESCRICAO"_s);
    FiltroTexto(consulta, u"Código de Barras"_s, u"CODIGO_BARRA"_s, u"PCB.CODIGO_BARRA"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoKit(const QString &pTitulo)
{
    return TCatalogoProduto::ProdutoKit(TEdicao::Principal, pTitulo);
}

// The chosen row's identifier, a comma and its kind: 0 for a kit, 1 for a sales list ("12,0").
// The copy shows the value too: a kit's unit value, a list's total at its own price table.
QString TCatalogoProduto::KitListaVenda(TEdicao pEdicao, const QString &pTitulo)
{
    const bool principal = pEdicao == TEdicao::Principal;
    QStringList linhas { principal ? u"select ID, DESCRICAO, TIPO, (ID||','||TIPO)RESULT"_s
                                   : u"select ID, DESCRICAO, TIPO, (ID||','||TIPO)RESULT, VALOR"_s,
        u"from"_s, u"("_s, u"Select Distinct"_s,
        principal ? u"  ProdKit.ID, ProdKit.DESCRICAO, (0)Tipo"_s
                  : u"  ProdKit.ID, ProdKit.DESCRICAO, (0)Tipo, (ProdKit.VALOR_UNITARIO)VALOR"_s,
        u"From PRODUTO_KIT ProdKit"_s,
        u"INNER JOIN PRODUTO PROD ON ((PROD.ID = ProdKit.FK_PRODUTO) AND (Not(PROD.TIPO in (%1,%2))))"_s
            .arg(TProdutoTipo::PrTp_Acabado)
            .arg(TProdutoTipo::PrTp_AcabadoGrade),
        u"union"_s };
    if (principal)
        linhas << u"Select Distinct"_s << u"  ProdLista.ID, ProdLista.DESCRICAO, (1)Tipo"_s
               << u"From PRODUTO_LISTA ProdLista"_s;
    else
        linhas << kListasVenda;
    linhas << u"WHERE  "_s + kListaVendaAtiva << u")"_s;
    TConsultaGenerica consulta;
    Definir(consulta, Titulo(pTitulo, u"Consulta - Produto Kit/ Lista de Vendas"_s), linhas.join(u'\r'),
        QString(), u"ID"_s, u"RESULT"_s);
    if (principal)
        Agrupar(consulta, u"1,2,3,4"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    if (!principal)
        consulta.AddColuna(u"Valor"_s, u"VALOR"_s, 100);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoKitListaVenda(const QString &pTitulo)
{
    return TCatalogoProduto::KitListaVenda(TEdicao::Principal, pTitulo);
}

// The batches of pProdutoID that hold stock in pEmpresaID, earliest expiry first.
QString TPN_Consulta::ProdutoNroLotes(int pEmpresaID, int pProdutoID)
{
    TConsultaGenerica consulta;
    Lotes(consulta, pEmpresaID, pProdutoID, u"(LOTE.QUANTIDADE <> 0)"_s);
    return Texto(consulta);
}

// Meal products for resale.
int TCatalogoProduto::ProdutoRefeicao(TEdicao pEdicao, const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Produtos"_s,
        Linhas(
            { u"select OP.ID, OP.DESCRICAO,PM.DESCRICAO MARCA, OP.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA  from PRODUTO OP"_s,
                u"inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)"_s,
                u"left join PRODUTO_MARCA        PM on  (OP.FK_PRODUTO_MARCA = Pm. ID)"_s }),
        ChamadorEFixa(pWhere, u"and "_s,
            (pEdicao == TEdicao::Principal ? kSemCaixa + u" and "_s : QString())
                + u"OP.STATUS = 0 and OP.TIPO = "_s + QString::number(TProdutoTipo::PrTp_RevendaRefeicao)),
        u"2"_s);
    Agrupar(consulta, u"1,2,3,4"_s);
    ColunasPadrao(consulta);
    Filtros(consulta,
        { TFiltroProduto::Referencia, TFiltroProduto::Descricao, TFiltroProduto::Codigo,
            TFiltroProduto::CodigoBarra, TFiltroProduto::Marca });
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoRefeicao(const QString &pWhere)
{
    return TCatalogoProduto::ProdutoRefeicao(TEdicao::Principal, pWhere);
}

int TCatalogoProduto::Departamento()
{
    TConsultaGenerica consulta;
    Definir(
        consulta, u"Consulta de Departamento"_s, u"select * from PRODUTO_DEPARTAMENTO"_s, QString(), u"ID"_s);
    ColunasEFiltrosPadrao(consulta);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoDepartamento()
{
    return TCatalogoProduto::Departamento();
}

// The chosen product's description.
QString TCatalogoProduto::Descricao(TEdicao pEdicao, int pTabelaPrecoId, const QString &pWhere)
{
    const bool principal = pEdicao == TEdicao::Principal;
    QStringList linhas { u"select"_s,
        u" Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, Max(CB.CODIGO_BARRA)CODIGO_BARRA,"_s
            + (principal ? u" Pr.OBSERVACAO OBSERVACAO, "_s : QString())
            + u"PM.DESCRICAO MARCA, PP.VALOR, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE"_s,
        u"from PRODUTO Pr"_s };
    linhas << JuncoesCodigoPreco(pTabelaPrecoId)
           << (principal ? u"left join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)"_s
                         : kJuncaoFornecedor)
           << u"left join PRODUTO_MARCA        PM on  (Pr.FK_PRODUTO_MARCA = Pm. ID)"_s;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de produtos"_s, linhas.join(u'\r'), CondicaoPrecoTodos(pEdicao, pWhere),
        u"Pr.DESCRICAO,PP.VALOR"_s, u"DESCRICAO"_s);
    Agrupar(consulta, principal ? u"1,2,3,5,6,7"_s : u"1,2,3,5,6"_s);
    Colunas(consulta,
        { { u"ID"_s, u"ID"_s, 70 }, { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 },
            { u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100 }, { u"Referência"_s, u"REFERENCIA"_s, 100 },
            { u"Descrição"_s, u"DESCRICAO"_s, 410 }, { u"Preço"_s, u"VALOR"_s, 80 },
            { u"Marca"_s, u"MARCA"_s, 200 } });
    FiltrosCodigoBarraTodos(consulta, pEdicao);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoDescricao(int pTabelaPrecoId, const QString &pWhere)
{
    return TCatalogoProduto::Descricao(TEdicao::Principal, pTabelaPrecoId, pWhere);
}
