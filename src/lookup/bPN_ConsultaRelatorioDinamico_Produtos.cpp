// The product lookups of the report-filter catalogue: the older edition of the priced, stock and
// kit lookups. Unlike the shared catalogue they keep box bar codes in, and show no observation.

#include "lookup/bPN_ConsultaRelatorioDinamico.h"

#include "core/TExceptions.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoProduto.h"
#include "lookup/catalogue/TEmpresasSaldo.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;
using namespace TCatalogoProduto;

namespace bPN_ConsultaRelatorioDinamico {

namespace {

const QString kTituloPrecos = u"Consulta de produtos"_s;
const QString kAtivo = u"PR.STATUS = 0"_s;
const QString kComReferencia = u"referencia IS NOT NULL AND referencia <> ''"_s;
const QString kOrdemPreco = u"Pr.DESCRICAO,PP.VALOR"_s;

// The priced-product select: its column list, the product, bar codes, prices, manufacturer
// codes and brands.
QString SelectPreco(const QString &pColunas, int pTabelaPrecoId)
{
    QStringList linhas { u"select"_s, pColunas, u"from PRODUTO Pr"_s };
    linhas << JuncoesCodigoPreco(pTabelaPrecoId)
           << u"left  join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)"_s
           << u"left join PRODUTO_MARCA        PM on  (Pr.FK_PRODUTO_MARCA = Pm. ID)"_s;
    return linhas.join(u'\r');
}

void ColunasPreco(TConsultaGenerica &pConsulta, std::initializer_list<QString> pOrdem)
{
    for (const QString &campo : pOrdem) {
        if (campo == u"ID"_s)
            pConsulta.AddColuna(u"ID"_s, u"ID"_s, 70);
        else if (campo == u"REFERENCIA"_s)
            pConsulta.AddColuna(u"Referência"_s, u"REFERENCIA"_s, 100);
        else if (campo == u"CODIGO_BARRA"_s)
            pConsulta.AddColuna(u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100);
        else if (campo == u"NRO_FABRICANTE"_s)
            pConsulta.AddColuna(u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100);
        else if (campo == u"DESCRICAO"_s)
            pConsulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 410);
        else if (campo == u"VALOR"_s)
            pConsulta.AddColuna(u"Preço"_s, u"VALOR"_s, 80);
        else if (campo == u"MARCA"_s)
            pConsulta.AddColuna(u"Marca"_s, u"MARCA"_s, 200);
    }
}

const QString kColunasReferencia
    = u"  Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, PP.VALOR,PM.DESCRICAO MARCA, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Max(CB.CODIGO_BARRA) CODIGO_BARRA"_s;
const QString kBaseReferencia = kComReferencia + u" AND Pr.STATUS = 0"_s;

// ---- the company-stock family ----------------------------------------------------------------

const QString kJuncaoMaiorCodigo
    = u"  inner join  (Select MAx(CB.codigo_barra)codigo_barra, CB.fk_produto from PRODUTO_CODIGO_BARRA CB group by 2) ProdCB on (ProdCB.fk_produto = pr.ID)"_s;
const QString kJuncaoFornecedor = u"  left join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)"_s;
// A caller restricts the stock lookups to one supplier with a condition on this column.
const QString kFornecedor = u"PF.FK_FORNECEDOR"_s;
const QString kBaseEstoqueReferencia = kComReferencia + u" AND PR.STATUS =0"_s;

QStringList CabecaEstoque(bool pDistinct)
{
    return { pDistinct ? u" select distinct pr.id ID"_s : u" select pr.id ID"_s,
        u"       ,Pr.referencia REFERENCIA"_s, u"       ,ProdCb.codigo_barra CODIGO_BARRA"_s,
        u"       ,pr.descricao DESCRICAO"_s, u"       ,pp.valor VALOR_VENDA"_s };
}

// The five fixed columns, then one balance column per company of pSaldo.
void ColunasEstoque(TConsultaGenerica &pConsulta, const TEmpresasSaldo &pSaldo)
{
    Colunas(pConsulta,
        { { u"ID"_s, u"ID"_s, 30 }, { u"Referência"_s, u"REFERENCIA"_s, 100 },
            { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 }, { u"Descrição"_s, u"DESCRICAO"_s, 410 },
            { u"Valor Venda"_s, u"VALOR_VENDA"_s, 100 } });
    pSaldo.AdicionarColunas(pConsulta);
}

void FiltrosEstoque(TConsultaGenerica &pConsulta, const QString &pAlias, const QString &pCodigoBarra)
{
    FiltroTexto(pConsulta, u"ID"_s, u"ID"_s, pAlias + u"ID"_s);
    FiltroTexto(pConsulta, u"Referência"_s, u"REFERENCIA"_s, pAlias + u"REFERENCIA"_s);
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, pAlias + u"DESCRICAO"_s);
    FiltroTexto(pConsulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, pCodigoBarra);
}

// A stock lookup: the select (balances included), the stock condition over pBase, the order
// by description, the result pResultado and the filters over the product.
QString Estoque(const QString &pTitulo, const QString &pSelect, const TEmpresasSaldo &pSaldo,
    const QString &pWhere, const QString &pBase, int pEmpresaSaldo, const QString &pResultado)
{
    TConsultaGenerica consulta;
    ColunasEstoque(consulta, pSaldo);
    Definir(consulta, pTitulo, pSelect, TEmpresasSaldo::CondicaoEstoque(pWhere, pBase, pEmpresaSaldo),
        u"Pr.DESCRICAO"_s, pResultado);
    FiltrosEstoque(consulta, u"Pr."_s, u"ProdCb.CODIGO_BARRA"_s);
    return Texto(consulta);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Priced products

QString TPN_Consulta::ProdutoCodigoBarra(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo)
{
    TConsultaGenerica consulta;
    Definir(consulta, kTituloPrecos,
        SelectPreco(
            u" Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA)CODIGO_BARRA,PM.DESCRICAO MARCA, PP.VALOR, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Pr.REFERENCIA"_s,
            pTabelaPrecoId),
        TEmpresasSaldo::CondicaoEstoque(pWhere, kAtivo, pEmpresaSaldo), kOrdemPreco, u"CODIGO_BARRA"_s);
    Agrupar(consulta, u"1,2,4,5,7"_s);
    ColunasPreco(consulta,
        { u"ID"_s, u"REFERENCIA"_s, u"CODIGO_BARRA"_s, u"NRO_FABRICANTE"_s, u"DESCRICAO"_s, u"VALOR"_s,
            u"MARCA"_s });
    FiltrosPrecoPadrao(consulta);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoCodigoBarraporFornecedor(int pIDFornecedor, const QString &pWhere)
{
    QString condicao = TCatalogoProduto::DoFornecedor(u"Pr"_s, pIDFornecedor);
    if (!pWhere.isEmpty())
        condicao += u' ' + pWhere;
    condicao = condicao.trimmed().isEmpty() ? u"Pr.STATUS = 0"_s : condicao + u" and  (Pr.STATUS = 0)"_s;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Produtos"_s,
        Linhas(
            { u"select Pr.ID, PR.REFERENCIA, PR.DESCRICAO, PM.DESCRICAO MARCA, Max(PrCb.CODIGO_BARRA)CODIGO_BARRA from PRODUTO Pr"_s,
                u" left join PRODUTO_CODIGO_BARRA PrCb on (PrCb.FK_PRODUTO = Pr.ID)"_s,
                u"left join PRODUTO_FORNECEDOR PF on (Pr.ID = PF.FK_PRODUTO)"_s,
                u"left join PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)"_s }),
        condicao, u"Pr.DESCRICAO"_s, u"CODIGO_BARRA"_s);
    Agrupar(consulta, u"1,2,3,4"_s);
    ColunasFornecedor(consulta);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroTexto(consulta, u"Cód. Barras"_s, u"CODIGO_BARRA"_s, u"PrCb.CODIGO_BARRA"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"Pr.ID"_s);
    FiltroTexto(consulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"pr.REFERENCIA"_s);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoPreco(int pTabelaPrecoId, const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, kTituloPrecos,
        SelectPreco(
            u" Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA) CODIGO_BARRA,PM.DESCRICAO MARCA, PP.VALOR, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Pr.REFERENCIA"_s,
            pTabelaPrecoId),
        ChamadorEFixa(pWhere, u" and  "_s, u"Pr.STATUS = 0"_s), kOrdemPreco);
    Agrupar(consulta, u"1,2,4,5,7"_s);
    ColunasPreco(consulta,
        { u"ID"_s, u"REFERENCIA"_s, u"CODIGO_BARRA"_s, u"NRO_FABRICANTE"_s, u"DESCRICAO"_s, u"MARCA"_s,
            u"VALOR"_s });
    FiltrosPrecoPadrao(consulta);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoReferencia(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo)
{
    TConsultaGenerica consulta;
    Definir(consulta, kTituloPrecos, SelectPreco(kColunasReferencia, pTabelaPrecoId),
        TEmpresasSaldo::CondicaoEstoque(pWhere, kBaseReferencia, pEmpresaSaldo), kOrdemPreco,
        u"REFERENCIA"_s);
    Agrupar(consulta, u"1,2,3,4,5"_s);
    ColunasPreco(consulta,
        { u"REFERENCIA"_s, u"CODIGO_BARRA"_s, u"NRO_FABRICANTE"_s, u"DESCRICAO"_s, u"VALOR"_s, u"MARCA"_s });
    FiltrosReferencia(consulta, u"Pr.DESCRICAO"_s, u"PR.REFERENCIA"_s, u"CB.CODIGO_BARRA"_s,
        u"PF.NRO_FABRICANTE"_s, u"PM.DESCRICAO"_s);
    return Texto(consulta);
}

// The products with a reference priced in the table (the caller's condition and the stock rule
// apply to them), then the grade items with a reference priced in it.
QString TPN_Consulta::ProdutoReferenciaComGrade(int pTabelaPrecoId, const QString &pWhere, int pEmpresaSaldo)
{
    const QString tabela = QString::number(pTabelaPrecoId);
    const QString select = Linhas({
        u"select id, referencia, descricao, valor, marca, NRO_FABRICANTE, CODIGO_BARRA from ("_s,
        SelectPreco(kColunasReferencia, pTabelaPrecoId),
        u"where "_s + TEmpresasSaldo::CondicaoEstoque(pWhere, kBaseReferencia, pEmpresaSaldo),
        u"Group by 1,2,3,4,5"_s,
        u"union"_s,
        u"select distinct"_s,
        u"      PG.id, PG.REFERENCIA, PG.DESCRICAO, PP.VALOR,"_s,
        u"      PM.DESCRICAO MARCA, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, max(Null) CODIGO_BARRA"_s,
        u"from produto_grade pg "_s,
        u"inner join PRODUTO_GRADE_VALOR pp on  (PP.FK_PRODUTO_GRADE = Pg.ID)"_s,
        u"left  join PRODUTO_GRADE_FORNECEDOR   PF on  (PF.FK_PRODUTO_GRADE = Pg.ID)"_s,
        u"left join PRODUTO_MARCA         PM on  (Pg.FK_PRODUTO_MARCA = Pm. ID)"_s,
        u"where (Pg.STATUS =0) and "_s + kComReferencia + u" and (PP.FK_TABELA_PRECO = "_s + tabela + u')',
        u"Group by 1,2,3,4,5)"_s,
    });
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de produtos e Grade de produtos"_s, select, QString(), u"3,4"_s,
        u"REFERENCIA"_s);
    ColunasPreco(consulta,
        { u"REFERENCIA"_s, u"CODIGO_BARRA"_s, u"NRO_FABRICANTE"_s, u"DESCRICAO"_s, u"VALOR"_s, u"MARCA"_s });
    FiltrosReferencia(
        consulta, u"DESCRICAO"_s, u"REFERENCIA"_s, u"CODIGO_BARRA"_s, u"NRO_FABRICANTE"_s, u"MARCA"_s);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoCodigoBarraTodos(int pTabelaPrecoId, const QString &pWhere)
{
    return TCatalogoProduto::CodigoBarraTodos(TEdicao::Relatorio, pTabelaPrecoId, pWhere);
}

QString TPN_Consulta::ProdutoBalancaTodos(int pTabelaPrecoId, const QString &pWhere)
{
    TConsultaGenerica consulta;
    DefinirBalancaTodos(consulta, pTabelaPrecoId, pWhere);
    return Texto(consulta);
}

QString TPN_Consulta::ProdutoDescricao(int pTabelaPrecoId, const QString &pWhere)
{
    return TCatalogoProduto::Descricao(TEdicao::Relatorio, pTabelaPrecoId, pWhere);
}

// ---------------------------------------------------------------------------------------------
// Products with a balance column per own company

QString TPN_Consulta::ProdutoEmpresaEstoque(const QString &pWhere, int pEmpresaSaldo, int pTabelaPrecoID)
{
    const TEmpresasSaldo saldo = TEmpresasSaldo::Ler(pEmpresaSaldo);
    const QString preco = pTabelaPrecoID != 0
        ? u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID  and PP.FK_TABELA_PRECO = %1)"_s.arg(
            pTabelaPrecoID)
        : u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID )"_s;
    const QString select = CabecaEstoque(true).join(u'\r') + saldo.ColunasSaldo() + u'\r'
        + Linhas({ u"  from produto pr"_s, kJuncaoMaiorCodigo, kJuncaoFornecedor, preco });
    return Estoque(u"Consulta de Produtos com Saldo de Estoque"_s, select, saldo, pWhere, kAtivo,
        pEmpresaSaldo, u"CODIGO_BARRA"_s);
}

QString TPN_Consulta::ProdutoEmpresaEstoquePorReferencia(const QString &pWhere, int pEmpresaSaldo)
{
    const TEmpresasSaldo saldo = TEmpresasSaldo::Ler(pEmpresaSaldo);
    QStringList cauda { u"  from produto pr"_s, kJuncaoMaiorCodigo,
        u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID)"_s };
    if (pWhere.contains(kFornecedor))
        cauda << kJuncaoFornecedor;
    const QString select
        = CabecaEstoque(false).join(u'\r') + saldo.ColunasSaldo() + u'\r' + cauda.join(u'\r');
    return Estoque(u"Consulta de Produtos com Saldo de Estoque"_s, select, saldo, pWhere,
        kBaseEstoqueReferencia, pEmpresaSaldo, u"REFERENCIA"_s);
}

// The caller's condition applies to the products only; of it the grade half takes the price
// table alone.
QString TPN_Consulta::ProdutoEmpresaEstoquePorReferenciaComGrade(const QString &pWhere, int pEmpresaSaldo)
{
    const TEmpresasSaldo saldo = TEmpresasSaldo::Ler(pEmpresaSaldo);
    const bool fornecedor = pWhere.contains(kFornecedor);
    QStringList linhas { u"select ID, REFERENCIA, CODIGO_BARRA, DESCRICAO, VALOR_VENDA"_s + saldo.Nomes()
        + u" FROM ("_s };
    linhas << CabecaEstoque(false);
    linhas.last() += saldo.ColunasSaldo();
    linhas << u"  from produto pr"_s << kJuncaoMaiorCodigo
           << u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID)"_s;
    if (fornecedor)
        linhas << kJuncaoFornecedor;
    linhas << u"where "_s + TEmpresasSaldo::CondicaoEstoque(pWhere, kBaseEstoqueReferencia, pEmpresaSaldo);
    linhas << QString() << u"union"_s << u"select distinct"_s
           << u"      PG.id, PG.REFERENCIA,(Null) CODIGO_BARRA, PG.DESCRICAO, PP.VALOR VALOR_VENDA"_s
            + saldo.ColunasZero()
           << u"from produto_grade pg"_s
           << u"inner join PRODUTO_GRADE_VALOR pp on  (PP.FK_PRODUTO_GRADE = Pg.ID)"_s;
    if (fornecedor)
        linhas << u"  left join PRODUTO_GRADE_FORNECEDOR   PF on  (PF.FK_PRODUTO_GRADE = Pg.ID)"_s;
    linhas << u"where "_s + kComReferencia + u" AND Pg.STATUS =0"_s;
    const QString tabela = TabelaPrecoDoChamador(pWhere);
    if (!tabela.isEmpty())
        linhas << u" and "_s + tabela;
    linhas << u")"_s;
    TConsultaGenerica consulta;
    ColunasEstoque(consulta, saldo);
    Definir(consulta, u"Consulta de Produtos com Saldo de Estoque e Grade de Produtos"_s, linhas.join(u'\r'),
        QString(), u"4"_s, u"REFERENCIA"_s);
    FiltrosEstoque(consulta, QString(), u"CODIGO_BARRA"_s);
    return Texto(consulta);
}

// ---------------------------------------------------------------------------------------------
// Product registries, kits and lists

int TPN_Consulta::ProdutoColecao()
{
    return TCatalogoProduto::Colecao();
}

int TPN_Consulta::ProdutoDepartamento()
{
    return TCatalogoProduto::Departamento();
}

int TPN_Consulta::ProdutoENorvia(const QString &pWhere)
{
    TConsultaGenerica consulta;
    DefinirENorvia(consulta, pWhere);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::EstoqueDepartamento()
{
    return TCatalogoProduto::EstoqueDepartamento(TEdicao::Relatorio);
}

int TPN_Consulta::Laboratorio()
{
    throw TExceptionRecursoNaoDisponivel(u"Consulta descontinuada!"_s);
}

int TPN_Consulta::ProdutoLaboratorio(const QString &pTitulo)
{
    TConsultaGenerica consulta;
    DefinirLaboratorio(consulta, pTitulo);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoListaImpressao(const QString &pWhere)
{
    TConsultaGenerica consulta;
    DefinirListaImpressao(consulta, pWhere);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoKit(const QString &pTitulo)
{
    return TCatalogoProduto::ProdutoKit(TEdicao::Relatorio, pTitulo);
}

QString TPN_Consulta::ProdutoKitListaVenda(const QString &pTitulo)
{
    return TCatalogoProduto::KitListaVenda(TEdicao::Relatorio, pTitulo);
}

int TPN_Consulta::ProdutoRefeicao(const QString &pWhere)
{
    return TCatalogoProduto::ProdutoRefeicao(TEdicao::Relatorio, pWhere);
}

} // namespace bPN_ConsultaRelatorioDinamico
