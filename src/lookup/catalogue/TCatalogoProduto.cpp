#include "lookup/catalogue/TCatalogoProduto.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TProdutoTipos.h"
#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TExecutorConsulta.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace TCatalogoProduto {

namespace {

const QString kTituloProdutos = u"Consulta de Produtos"_s;

bool Principal(TEdicao pEdicao)
{
    return pEdicao == TEdicao::Principal;
}

// pTexto in the main edition, nothing in the copy.
QString SoPrincipal(TEdicao pEdicao, const QString &pTexto)
{
    return Principal(pEdicao) ? pTexto : QString();
}

// pCondicao followed by pFixa, or pVazia alone when pCondicao is blank.
QString CondicaoEFixa(const QString &pCondicao, const QString &pFixa, const QString &pVazia)
{
    return pCondicao.trimmed().isEmpty() ? pVazia : pCondicao + pFixa;
}

void DefinirSetor(TConsultaGenerica &pConsulta, const QString &pResultado)
{
    DefinirComSigla(
        pConsulta, u"Consulta de Setor"_s, u"PRODUTO_SETOR"_s, u"PrSt"_s, u"PrSt.SIGLA"_s, pResultado);
}

} // namespace

QString ChamadorEFixa(const QString &pWhere, const QString &pJuncao, const QString &pFixa)
{
    return pWhere.trimmed().isEmpty() ? pFixa : pWhere + pJuncao + pFixa;
}

void FiltrosPrecoPadrao(TConsultaGenerica &pConsulta)
{
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroInteiro(pConsulta, u"Cód. Interno"_s, u"ID"_s, u"PR.ID"_s);
    FiltroTexto(pConsulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CB.CODIGO_BARRA"_s);
    FiltroTexto(pConsulta, u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, u"PF.NRO_FABRICANTE"_s);
    FiltroTexto(pConsulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
    FiltroTexto(pConsulta, u"Referência"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s);
}

void FiltrosReferencia(TConsultaGenerica &pConsulta, const QString &pPr, const QString &pRef,
    const QString &pCB, const QString &pPF, const QString &pPM)
{
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, pPr);
    FiltroTexto(pConsulta, u"Referencia"_s, u"REFERENCIA"_s, pRef);
    FiltroTexto(pConsulta, u"Código de Barra"_s, u"CODIGO_BARRA"_s, pCB);
    FiltroTexto(pConsulta, u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, pPF);
    FiltroTexto(pConsulta, u"Marca"_s, u"MARCA"_s, pPM);
}

QStringList JuncoesCodigoPreco(int pTabelaPrecoId)
{
    return { u"inner join PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)"_s,
        u"inner join PRODUTO_PRECO        PP on  (PP.FK_PRODUTO = Pr.ID)"_s,
        u"                                   and (PP.FK_TABELA_PRECO = %1)"_s.arg(pTabelaPrecoId) };
}

// The supplier's products that are not services, built by the filter builders.
QString DoFornecedor(const QString &pAlias, int pIDFornecedor)
{
    QString condicao;
    TPN_DataBase::FiltraNro(condicao, u"PF.FK_FORNECEDOR"_s, pIDFornecedor, TNumericoFiltro::Igual, true);
    TPN_DataBase::FiltraNro(
        condicao, pAlias + u".TIPO"_s, TProdutoTipo::PrTp_Servico, TNumericoFiltro::Diferente, true);
    return condicao;
}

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

void FiltrosFornecedor(
    TConsultaGenerica &pConsulta, const QString &pProduto, const QString &pCodigoBarra, bool pObservacao)
{
    TCatalogoPadrao::FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, pProduto + u".DESCRICAO"_s);
    TCatalogoPadrao::FiltroTexto(
        pConsulta, u"Cód. Barras"_s, u"CODIGO_BARRA"_s, pCodigoBarra + u".CODIGO_BARRA"_s);
    TCatalogoPadrao::FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, pProduto + u".ID"_s);
    TCatalogoPadrao::FiltroTexto(pConsulta, u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s);
    TCatalogoPadrao::FiltroTexto(pConsulta, u"Referencia"_s, u"REFERENCIA"_s, pProduto + u".REFERENCIA"_s);
    if (pObservacao)
        TCatalogoPadrao::FiltroTexto(
            pConsulta, u"Observação"_s, u"OBSERVACAO"_s, pProduto + u".OBSERVACAO"_s);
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

void DefinirComSigla(TConsultaGenerica &pConsulta, const QString &pTitulo, const QString &pTabela,
    const QString &pAlias, const QString &pOrdem, const QString &pResultado)
{
    Definir(
        pConsulta, pTitulo, u"select %1.* from %2 %1"_s.arg(pAlias, pTabela), QString(), pOrdem, pResultado);
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    pConsulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 260);
    pConsulta.AddColuna(u"Sigla"_s, u"SIGLA"_s, 90);
    FiltroTexto(pConsulta, u"Descrição"_s, u"DESCRICAO"_s, pAlias + u".DESCRICAO"_s);
    FiltroInteiro(pConsulta, u"Código"_s, u"ID"_s, pAlias + u".ID"_s);
    FiltroTexto(pConsulta, u"Sigla"_s, u"SIGLA"_s, pAlias + u".SIGLA"_s);
}

// ---------------------------------------------------------------------------------------------
// Product lookups of both catalogues

// The caller's condition joins through the filter builder: the fixed conditions stay apart
// from an "or" in it, and a condition ending in a parenthesis needs no blank.
int ProdutoBalanca(TEdicao pEdicao, const QString &pWhere)
{
    const QString balanca = u"UTILIZA_BALANCA_PESO='S'"_s;
    const QString ativo = Status(u"OP.STATUS"_s, TProdutoStatus::PrSt_Ativo);
    TConsultaGenerica consulta;
    Definir(consulta, kTituloProdutos,
        Linhas(
            { u"select OP.ID, OP.DESCRICAO,PM.DESCRICAO MARCA, Max(CB.CODIGO_BARRA) CODIGO_BARRA  from PRODUTO OP"_s,
                u"left join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)"_s,
                u"left join PRODUTO_MARCA        PM on  (OP.FK_PRODUTO_MARCA = Pm. ID)"_s }),
        Principal(pEdicao) ? JuntarFixas(pWhere, { u"(CB.COD_BAR_CAIXA <> 'S')"_s, balanca, ativo })
                           : JuntarFixas(pWhere, { balanca, ativo }),
        u"2"_s);
    Agrupar(consulta, u"1,2,3"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 50 }, { u"Ref."_s, u"REFERENCIA"_s, 80 },
            { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 }, { u"Descrição"_s, u"DESCRICAO"_s, 450 },
            { u"Marca"_s, u"MARCA"_s, 200 } });
    Filtros(consulta,
        { TFiltroProduto::Descricao, TFiltroProduto::Codigo, TFiltroProduto::CodigoBarra,
            TFiltroProduto::Marca });
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"Op.REFERENCIA"_s);
    return ExecutarInteiro(consulta);
}

int ProdutoNroFabricante(TEdicao pEdicao, const QString &pWhere)
{
    const bool principal = Principal(pEdicao);
    const QString fixas = principal ? u"(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0"_s : u"OP.STATUS = 0"_s;
    TConsultaGenerica consulta;
    Definir(consulta, kTituloProdutos,
        Linhas({ u"select OP.ID, OP.DESCRICAO, "_s + SoPrincipal(pEdicao, u"OP.OBSERVACAO, "_s)
                + u"OP.REFERENCIA,PM.DESCRICAO MARCA, Max(CB.CODIGO_BARRA)CODIGO_BARRA,"_s,
            u"       Max(PrF.Nro_FABRICANTE)NRO_FABRICANTE  from PRODUTO OP"_s,
            u"inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)"_s,
            u"left  join PRODUTO_FORNECEDOR PrF on (OP.ID = PrF.FK_PRODUTO)"_s,
            u"left join PRODUTO_MARCA        PM on    (OP.FK_PRODUTO_MARCA = Pm.ID)"_s }),
        CondicaoEFixa(pWhere, u" and  "_s + fixas, fixas), u"2"_s);
    Agrupar(consulta, principal ? u"1,2,3,4,5"_s : u"1,2,3,4"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 50 }, { u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100 },
            { u"Ref."_s, u"REFERENCIA"_s, 80 }, { u"Descrição"_s, u"DESCRICAO"_s, 450 },
            { u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100 }, { u"Marca"_s, u"MARCA"_s, 200 } });
    Filtros(consulta, { TFiltroProduto::Descricao, TFiltroProduto::Codigo, TFiltroProduto::CodigoBarra });
    FiltroTexto(consulta, u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, u"PrF.NRO_FABRICANTE"_s);
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"Op.REFERENCIA"_s);
    Filtros(consulta, { TFiltroProduto::Marca });
    if (principal)
        FiltroTexto(consulta, u"Observação"_s, u"OBSERVACAO"_s, u"Op.OBSERVACAO"_s);
    return ExecutarInteiro(consulta);
}

int ProdutoFornecedor(TEdicao pEdicao, int pIDFornecedor)
{
    const bool principal = Principal(pEdicao);
    const QString fixas
        = principal ? u" and  (PrCb.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)"_s : u" and  (Pr.STATUS = 0)"_s;
    TConsultaGenerica consulta;
    Definir(consulta, kTituloProdutos,
        Linhas({ u"select Pr.ID, PR.DESCRICAO, "_s + SoPrincipal(pEdicao, u"PR.OBSERVACAO, "_s)
                + u"PM.DESCRICAO MARCA, Max(PrCb.CODIGO_BARRA)CODIGO_BARRA from PRODUTO Pr"_s,
            u" left join PRODUTO_CODIGO_BARRA PrCb on (PrCb.FK_PRODUTO = Pr.ID)"_s,
            u"left join PRODUTO_FORNECEDOR PF on (Pr.ID = PF.FK_PRODUTO)"_s,
            u"left join PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)"_s }),
        DoFornecedor(u"Pr"_s, pIDFornecedor) + fixas, u"Pr.DESCRICAO"_s);
    Agrupar(consulta, principal ? u"1,2,3,4"_s : u"1,2,3"_s);
    ColunasFornecedor(consulta);
    FiltrosFornecedor(consulta, u"Pr"_s, u"PrCb"_s, principal);
    return ExecutarInteiro(consulta);
}

int ProdutoFornecedorFiscal(TEdicao pEdicao, int pIDFornecedor, int pIDEmpresa)
{
    const bool principal = Principal(pEdicao);
    QString condicao = DoFornecedor(u"PR"_s, pIDFornecedor);
    TPN_DataBase::FiltraNro(condicao, u"CF.FK_CADASTRO"_s, pIDEmpresa, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    QStringList linhas { u"SELECT"_s, u"  PR.ID,"_s, u"  PR.REFERENCIA,"_s };
    if (principal)
        linhas << u"  PR.OBSERVACAO,"_s;
    linhas << u"  PR.DESCRICAO,"_s << u"  PM.DESCRICAO MARCA,"_s << u"  MAX(CB.CODIGO_BARRA)CODIGO_BARRA"_s
           << u"  FROM PRODUTO PR"_s
           << u"LEFT JOIN PRODUTO_CODIGO_BARRA CB ON CB.FK_PRODUTO              = PR.ID"_s
           << u"LEFT JOIN PRODUTO_FORNECEDOR   PF ON PF.FK_PRODUTO              = PR.ID"_s
           << u"LEFT JOIN PRODUTO_MARCA        PM ON PR.FK_PRODUTO_MARCA        = PM.ID"_s
           << u"LEFT JOIN PRODUTO_FISCAL       FI ON FI.FK_PRODUTO              = PR.ID"_s
           << u"LEFT JOIN PRODUTO_FISCAL_GRUPO PG ON FI.FK_PRODUTO_FISCAL_GRUPO = PG.ID"_s
           << u"LEFT JOIN CADASTRO_FISCAL      CF ON CF.FK_PRODUTO_FISCAL_GRUPO = PG.ID"_s;
    Definir(consulta, kTituloProdutos, linhas.join(u'\r'),
        condicao
            + (principal ? u" AND (CB.COD_BAR_CAIXA <> 'S') and(PR.STATUS = 0)"_s
                         : u" AND (PR.STATUS = 0)"_s),
        u"PR.DESCRICAO"_s);
    Agrupar(consulta, principal ? u"1, 2, 3, 4, 5"_s : u"1, 2, 3, 4"_s);
    ColunasFornecedor(consulta);
    FiltrosFornecedor(consulta, u"PR"_s, u"CB"_s, principal);
    return ExecutarInteiro(consulta);
}

QString ProdutoFornecedorEstoqueMinimo(TEdicao pEdicao, int pIDFornecedor, int pIDEmpresa)
{
    const bool principal = Principal(pEdicao);
    const QString saldo = u"(SELECT SALDO FROM SP_GET_PRODUTO_SALDO(%1, PR.ID))"_s.arg(pIDEmpresa);
    QString condicao;
    TPN_DataBase::FiltraNro(
        condicao, u"PR.TIPO"_s, TProdutoTipo::PrTp_Servico, TNumericoFiltro::Diferente, true);
    TPN_DataBase::FiltraNro(condicao, u"PR.STATUS"_s, 0, TNumericoFiltro::Igual, true);
    QStringList linhas { u"SELECT"_s, u"  PR.ID,"_s, u"  PR.DESCRICAO,"_s };
    if (principal)
        linhas << u"  PR.OBSERVACAO,"_s;
    // The balance column is named for the "Estoque" column, whatever the database calls it.
    linhas
        << u"  PE.ESTOQUE_MINIMO,"_s << u"  "_s + saldo + u" SALDO,"_s
        << u"  MAX(PRCB.CODIGO_BARRA)CODIGO_BARRA"_s << u"FROM PRODUTO PR"_s
        << u"INNER JOIN PRODUTO_CODIGO_BARRA PRCB ON (PR.ID = PRCB.FK_PRODUTO)"_s
        << u"INNER JOIN PRODUTO_FORNECEDOR  PF    ON (PR.ID = PF.FK_PRODUTO) AND (PF.FK_FORNECEDOR = %1)"_s
               .arg(pIDFornecedor)
        << u"INNER JOIN PRODUTO_ESTOQUE     PE    ON (PR.ID = PE.FK_PRODUTO) AND (PE.FK_EMPRESA    = %1) AND (%2 <= PE.ESTOQUE_MINIMO)"_s
               .arg(pIDEmpresa)
               .arg(saldo);
    TConsultaGenerica consulta;
    Definir(consulta, kTituloProdutos, linhas.join(u'\r'),
        SoPrincipal(pEdicao, u"(PRCB.COD_BAR_CAIXA <> 'S') and "_s) + condicao, u"PR.ID"_s,
        u"CODIGO_BARRA"_s);
    Agrupar(consulta, principal ? u"1, 2, 3, 4"_s : u"1, 2, 3"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 80 }, { u"Cód. Barras"_s, u"CODIGO_BARRA"_s, 90 },
            { u"Descrição"_s, u"DESCRICAO"_s, 600 }, { u"Estoque"_s, u"SALDO"_s, 80 },
            { u"Estoque Mínimo"_s, u"ESTOQUE_MINIMO"_s, 80 } });
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"PR.DESCRICAO"_s);
    FiltroTexto(consulta, u"Cód. Barras"_s, u"CODIGO_BARRA"_s, u"PRCB.CODIGO_BARRA"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"PR.ID"_s);
    if (principal)
        FiltroTexto(consulta, u"Observação"_s, u"OBSERVACAO"_s, u"PR.OBSERVACAO"_s);
    return Texto(consulta);
}

// The supplier's key arrives as a number and is written here, never as text of the caller.
QString ProdutoReferenciaSemPrecoPorFornecedor(TEdicao pEdicao, qint64 pIDFornecedor)
{
    const QString comReferencia = u"referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0"_s;
    QString condicao;
    if (pIDFornecedor != 0)
        TPN_DataBase::FiltraNro(
            condicao, u"PF.FK_FORNECEDOR"_s, double(pIDFornecedor), TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, kTituloProdutos,
        Linhas({ u"select"_s,
            Principal(pEdicao)
                ? u" Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.ESTOQUE_MAXIMO, Pm.DESCRICAO MARCA"_s
                : u" Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO,Pr.REFERENCIA REFERENCIA, Pm.DESCRICAO MARCA"_s,
            u"from PRODUTO Pr"_s, u"left join PRODUTO_MARCA        PM on    (PM.ID = PR.FK_PRODUTO_MARCA)"_s,
            u"left join PRODUTO_FORNECEDOR   PF on    (PF.FK_PRODUTO = PR.ID)"_s }),
        condicao.isEmpty() ? comReferencia : condicao + u" and "_s + comReferencia, u"3"_s, u"REFERENCIA"_s);
    Colunas(consulta,
        { { u"Cód. Int."_s, u"ID"_s, 70 }, { u"Descrição"_s, u"DESCRICAO"_s, 410 },
            { u"Referencia"_s, u"REFERENCIA"_s, 410 }, { u"Marca"_s, u"MARCA"_s, 410 } });
    FiltroInteiro(consulta, u"Cód. Int."_s, u"ID"_s, u"Pr.ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s);
    FiltroTexto(consulta, u"Marca"_s, u"DESCRICAO"_s, u"Pm.DESCRICAO"_s);
    return Texto(consulta);
}

int Setor()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Setor"_s,
        u"select ProSe.ID,ProSe.SIGLA,ProSe.DESCRICAO from PRODUTO_SETOR ProSe"_s, QString(),
        u"ProSe.DESCRICAO"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 53 }, { u"Sigla"_s, u"SIGLA"_s, 35 },
            { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"ProSe.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ProSe.ID"_s);
    return ExecutarInteiro(consulta);
}

QString ProdutoSetor()
{
    TConsultaGenerica consulta;
    DefinirSetor(consulta, u"ID"_s);
    return TextoOuZero(consulta);
}

QString ProdutoSetorSigla()
{
    TConsultaGenerica consulta;
    DefinirSetor(consulta, u"SIGLA"_s);
    return TextoOuZero(consulta);
}

// The caller's condition is applied: dropping it would list groups the caller excluded.
int MPGrupoBases(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Grupo de Bases"_s, u"select MPB.* from MP_BASE MPB"_s, SeNaoVazio(pWhere),
        u"MPB.GRUPO"_s);
    Colunas(consulta,
        { { u"Código"_s, u"ID"_s, 53 }, { u"Nome Grupo"_s, u"GRUPO"_s, 200 },
            { u"Alias Principal"_s, u"ALIAS"_s, 180 } });
    FiltroTexto(consulta, u"Nome Grupo"_s, u"GRUPO"_s, u"MPB.GRUPO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"MPB.ID"_s);
    FiltroTexto(consulta, u"Alias"_s, u"ALIAS"_s, u"MPB.ALIAS"_s);
    return ExecutarInteiro(consulta);
}

} // namespace TCatalogoProduto
