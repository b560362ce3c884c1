// The product lookups of the shared catalogue: products by bar code, reference, manufacturer
// code, supplier and scale, batches and units, and the product side tables and price tables.

#include "lookup/catalogue/TPN_Consulta.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoProduto.h"
#include "lookup/catalogue/TCatalogoProdutoTabelas.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;
using namespace TCatalogoProduto;
using namespace TCatalogoProdutoTabelas;
using F = TCatalogoProduto::TFiltroProduto;

namespace {

const QString kTituloProdutos = u"Consulta de Produtos"_s;
const QString kSemCaixa = u"(CB.COD_BAR_CAIXA <> 'S')"_s;
const QString kAtivo = Status(u"OP.STATUS"_s, TProdutoStatus::PrSt_Ativo);

QString SelectProduto(bool pComTipoServico)
{
    QStringList linhas { u"select distinct OP.ID, OP.DESCRICAO, OP.OBSERVACAO,"_s, u"PM.DESCRICAO MARCA,"_s,
        u"OP.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA  from PRODUTO OP"_s,
        u"inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)"_s,
        u"left  join PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = OP.ID)"_s,
        u"left join PRODUTO_MARCA        PM on  (OP.FK_PRODUTO_MARCA = Pm. ID)"_s };
    if (pComTipoServico)
        linhas << u"left join TIPO_SERVICO         TpServ on (TpServ.ID = OP.FK_TIPO_SERVICO)"_s;
    return linhas.join(u'\r');
}

// The grid and order of the bar-code product lookups: one row per product, by description.
void DefinirPorCodigoBarra(
    TConsultaGenerica &pConsulta, const QString &pSelect, const QString &pFiltro, const QString &pGrupo)
{
    Definir(pConsulta, kTituloProdutos, pSelect, pFiltro, u"2"_s);
    Agrupar(pConsulta, pGrupo);
    ColunasPadrao(pConsulta);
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

void DefinirSetor(TConsultaGenerica &pConsulta, const QString &pResultado)
{
    DefinirComSigla(
        pConsulta, u"Consulta de Setor"_s, u"PRODUTO_SETOR"_s, u"PrSt"_s, u"PrSt.SIGLA"_s, pResultado);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Products by bar code

int TPN_Consulta::Produto(const QString &pWhere)
{
    const QString fixas = kSemCaixa + u" and "_s + kAtivo;
    TConsultaGenerica consulta;
    DefinirPorCodigoBarra(consulta, SelectProduto(true),
        pWhere.trimmed().isEmpty() ? fixas : pWhere + u" and "_s + fixas, u"1,2,3,4,5"_s);
    Filtros(consulta,
        { F::Referencia, F::Descricao, F::Codigo, F::CodigoBarra, F::CodigoFabricante, F::Observacao,
            F::Marca });
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoSemStatus(const QString &pWhere)
{
    TConsultaGenerica consulta;
    DefinirPorCodigoBarra(consulta, SelectProduto(false),
        pWhere.trimmed().isEmpty() ? kSemCaixa : kSemCaixa + u" and "_s + pWhere, u"1,2,3,4,5"_s);
    Filtros(consulta, { F::Referencia, F::Descricao, F::Codigo, F::CodigoBarra, F::Observacao, F::Marca });
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoTrocasPreco(int pTabelaPrecoPadrao)
{
    const bool comPreco = pTabelaPrecoPadrao != 0;
    const QString preco = comPreco ? u"coalesce(pp.valor,0) VALOR_TABELA,"_s : QString();
    const QString juncaoPreco = comPreco
        ? u"left join produto_preco pp on (pp.fk_produto = op.id and pp.fk_tabela_preco = %1 )"_s.arg(
            pTabelaPrecoPadrao)
        : QString();
    TConsultaGenerica consulta;
    DefinirPorCodigoBarra(consulta,
        Linhas({ u"select distinct OP.ID, OP.DESCRICAO,"_s, u"PM.DESCRICAO MARCA,"_s, preco,
            u"OP.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA  from PRODUTO OP"_s,
            u"inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)"_s,
            u"left  join PRODUTO_FORNECEDOR   PF on (PF.FK_PRODUTO = OP.ID)"_s, juncaoPreco,
            u"left join PRODUTO_MARCA        PM on  (OP.FK_PRODUTO_MARCA = Pm. ID)"_s }),
        kSemCaixa + u" and "_s + kAtivo, comPreco ? u"1,2,3,4,5"_s : u"1,2,3,4"_s);
    if (comPreco)
        consulta.AddColuna(u"Preço"_s, u"VALOR_TABELA"_s, 50);
    Filtros(
        consulta, { F::Referencia, F::Descricao, F::Codigo, F::CodigoBarra, F::CodigoFabricante, F::Marca });
    return ExecutarInteiro(consulta);
}

// The caller's condition joins through the filter builder: the fixed conditions stay apart
// from an "or" in it, and a condition ending in a parenthesis needs no blank.
int TPN_Consulta::ProdutoBalanca(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, kTituloProdutos,
        Linhas(
            { u"select OP.ID, OP.DESCRICAO,PM.DESCRICAO MARCA, Max(CB.CODIGO_BARRA) CODIGO_BARRA  from PRODUTO OP"_s,
                u"left join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)"_s,
                u"left join PRODUTO_MARCA        PM on  (OP.FK_PRODUTO_MARCA = Pm. ID)"_s }),
        JuntarFixas(pWhere, { kSemCaixa, u"UTILIZA_BALANCA_PESO='S'"_s, kAtivo }), u"2"_s);
    Agrupar(consulta, u"1,2,3"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    consulta.AddColuna(u"Ref."_s, u"REFERENCIA"_s, 80);
    consulta.AddColuna(u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 450);
    consulta.AddColuna(u"Marca"_s, u"MARCA"_s, 200);
    Filtros(consulta, { F::Descricao, F::Codigo, F::CodigoBarra, F::Marca });
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"Op.REFERENCIA"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoNroFabricante(const QString &pWhere)
{
    const QString fixas = kSemCaixa + u" and "_s + kAtivo;
    TConsultaGenerica consulta;
    Definir(consulta, kTituloProdutos,
        Linhas(
            { u"select OP.ID, OP.DESCRICAO, OP.OBSERVACAO, OP.REFERENCIA,PM.DESCRICAO MARCA, Max(CB.CODIGO_BARRA)CODIGO_BARRA,"_s,
                u"       Max(PrF.Nro_FABRICANTE)NRO_FABRICANTE  from PRODUTO OP"_s,
                u"inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)"_s,
                u"left  join PRODUTO_FORNECEDOR PrF on (OP.ID = PrF.FK_PRODUTO)"_s,
                u"left join PRODUTO_MARCA        PM on    (OP.FK_PRODUTO_MARCA = Pm.ID)"_s }),
        pWhere.trimmed().isEmpty() ? fixas : pWhere + u" and  "_s + fixas, u"2"_s);
    Agrupar(consulta, u"1,2,3,4,5"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    consulta.AddColuna(u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100);
    consulta.AddColuna(u"Ref."_s, u"REFERENCIA"_s, 80);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 450);
    consulta.AddColuna(u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100);
    consulta.AddColuna(u"Marca"_s, u"MARCA"_s, 200);
    Filtros(consulta, { F::Descricao, F::Codigo, F::CodigoBarra });
    FiltroTexto(consulta, u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, u"PrF.NRO_FABRICANTE"_s);
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"Op.REFERENCIA"_s);
    Filtros(consulta, { F::Marca });
    FiltroTexto(consulta, u"Observação"_s, u"OBSERVACAO"_s, u"Op.OBSERVACAO"_s);
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Products by supplier

int TPN_Consulta::ProdutoFornecedor(int pIDFornecedor)
{
    TConsultaGenerica consulta;
    Definir(consulta, kTituloProdutos,
        Linhas(
            { u"select Pr.ID, PR.DESCRICAO, PR.OBSERVACAO, PM.DESCRICAO MARCA, Max(PrCb.CODIGO_BARRA)CODIGO_BARRA from PRODUTO Pr"_s,
                u" left join PRODUTO_CODIGO_BARRA PrCb on (PrCb.FK_PRODUTO = Pr.ID)"_s,
                u"left join PRODUTO_FORNECEDOR PF on (Pr.ID = PF.FK_PRODUTO)"_s,
                u"left join PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)"_s }),
        DoFornecedor(u"Pr"_s, pIDFornecedor) + u" and  (PrCb.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)"_s,
        u"Pr.DESCRICAO"_s);
    Agrupar(consulta, u"1,2,3,4"_s);
    ColunasFornecedor(consulta);
    FiltrosFornecedor(consulta, u"Pr"_s, u"PrCb"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoFornecedorFiscal(int pIDFornecedor, int pIDEmpresa)
{
    QString condicao = DoFornecedor(u"PR"_s, pIDFornecedor);
    TPN_DataBase::FiltraNro(condicao, u"CF.FK_CADASTRO"_s, pIDEmpresa, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, kTituloProdutos,
        Linhas(
            { u"SELECT"_s, u"  PR.ID,"_s, u"  PR.REFERENCIA,"_s, u"  PR.OBSERVACAO,"_s, u"  PR.DESCRICAO,"_s,
                u"  PM.DESCRICAO MARCA,"_s, u"  MAX(CB.CODIGO_BARRA)CODIGO_BARRA"_s, u"  FROM PRODUTO PR"_s,
                u"LEFT JOIN PRODUTO_CODIGO_BARRA CB ON CB.FK_PRODUTO              = PR.ID"_s,
                u"LEFT JOIN PRODUTO_FORNECEDOR   PF ON PF.FK_PRODUTO              = PR.ID"_s,
                u"LEFT JOIN PRODUTO_MARCA        PM ON PR.FK_PRODUTO_MARCA        = PM.ID"_s,
                u"LEFT JOIN PRODUTO_FISCAL       FI ON FI.FK_PRODUTO              = PR.ID"_s,
                u"LEFT JOIN PRODUTO_FISCAL_GRUPO PG ON FI.FK_PRODUTO_FISCAL_GRUPO = PG.ID"_s,
                u"LEFT JOIN CADASTRO_FISCAL      CF ON CF.FK_PRODUTO_FISCAL_GRUPO = PG.ID"_s }),
        condicao + u" AND (CB.COD_BAR_CAIXA <> 'S') and(PR.STATUS = 0)"_s, u"PR.DESCRICAO"_s);
    Agrupar(consulta, u"1, 2, 3, 4, 5"_s);
    ColunasFornecedor(consulta);
    FiltrosFornecedor(consulta, u"PR"_s, u"CB"_s);
    return ExecutarInteiro(consulta);
}

QString TPN_Consulta::ProdutoFornecedorEstoqueMinimo(int pIDFornecedor, int pIDEmpresa)
{
    const QString saldo = u"(SELECT SALDO FROM SP_GET_PRODUTO_SALDO(%1, PR.ID))"_s.arg(pIDEmpresa);
    QString condicao;
    TPN_DataBase::FiltraNro(
        condicao, u"PR.TIPO"_s, TProdutoTipo::PrTp_Servico, TNumericoFiltro::Diferente, true);
    TPN_DataBase::FiltraNro(condicao, u"PR.STATUS"_s, 0, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, kTituloProdutos,
        Linhas({ u"SELECT"_s, u"  PR.ID,"_s, u"  PR.DESCRICAO,"_s, u"  PR.OBSERVACAO,"_s,
            u"  PE.ESTOQUE_MINIMO,"_s, u"  "_s + saldo + u" SALDO,"_s,
            u"  MAX(PRCB.CODIGO_BARRA)CODIGO_BARRA"_s, u"FROM PRODUTO PR"_s,
            u"INNER JOIN PRODUTO_CODIGO_BARRA PRCB ON (PR.ID = PRCB.FK_PRODUTO)"_s,
            u"INNER JOIN PRODUTO_FORNECEDOR  PF    ON (PR.ID = PF.FK_PRODUTO) AND (PF.FK_FORNECEDOR = %1)"_s
                .arg(pIDFornecedor),
            u"INNER JOIN PRODUTO_ESTOQUE     PE    ON (PR.ID = PE.FK_PRODUTO) AND (PE.FK_EMPRESA    = %1) AND (%2 <= PE.ESTOQUE_MINIMO)"_s
                .arg(pIDEmpresa)
                .arg(saldo) }),
        u"(PRCB.COD_BAR_CAIXA <> 'S') and "_s + condicao, u"PR.ID"_s, u"CODIGO_BARRA"_s);
    Agrupar(consulta, u"1, 2, 3, 4"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 80);
    consulta.AddColuna(u"Cód. Barras"_s, u"CODIGO_BARRA"_s, 90);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 600);
    consulta.AddColuna(u"Estoque"_s, u"SALDO"_s, 80);
    consulta.AddColuna(u"Estoque Mínimo"_s, u"ESTOQUE_MINIMO"_s, 80);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"PR.DESCRICAO"_s);
    FiltroTexto(consulta, u"Cód. Barras"_s, u"CODIGO_BARRA"_s, u"PRCB.CODIGO_BARRA"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"PR.ID"_s);
    FiltroTexto(consulta, u"Observação"_s, u"OBSERVACAO"_s, u"PR.OBSERVACAO"_s);
    return Texto(consulta);
}

// The supplier's key arrives as a number and is written here, never as text of the caller.
QString TPN_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(int pIDFornecedor)
{
    const QString comReferencia = u"referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0"_s;
    QString condicao;
    if (pIDFornecedor != 0)
        TPN_DataBase::FiltraNro(condicao, u"PF.FK_FORNECEDOR"_s, pIDFornecedor, TNumericoFiltro::Igual, true);
    TConsultaGenerica consulta;
    Definir(consulta, kTituloProdutos,
        Linhas({ u"select"_s, u" Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.ESTOQUE_MAXIMO, Pm.DESCRICAO MARCA"_s,
            u"from PRODUTO Pr"_s, u"left join PRODUTO_MARCA        PM on    (PM.ID = PR.FK_PRODUTO_MARCA)"_s,
            u"left join PRODUTO_FORNECEDOR   PF on    (PF.FK_PRODUTO = PR.ID)"_s }),
        condicao.isEmpty() ? comReferencia : condicao + u" and "_s + comReferencia, u"3"_s, u"REFERENCIA"_s);
    consulta.AddColuna(u"Cód. Int."_s, u"ID"_s, 70);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 410);
    consulta.AddColuna(u"Referencia"_s, u"REFERENCIA"_s, 410);
    consulta.AddColuna(u"Marca"_s, u"MARCA"_s, 410);
    FiltroInteiro(consulta, u"Cód. Int."_s, u"ID"_s, u"Pr.ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s);
    FiltroTexto(consulta, u"Referencia"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s);
    FiltroTexto(consulta, u"Marca"_s, u"DESCRICAO"_s, u"Pm.DESCRICAO"_s);
    return Texto(consulta);
}

// ---------------------------------------------------------------------------------------------
// Batches and units

QString TPN_Consulta::ProdutoAllNroLotes(int pEmpresaID, int pProdutoID)
{
    TConsultaGenerica consulta;
    Lotes(consulta, pEmpresaID, pProdutoID, u"(1 = 1)"_s);
    return Texto(consulta);
}

int TPN_Consulta::ProdutoNroLote(int pEmpresaID, const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Nro de Lotes"_s,
        Linhas({ u"select PrLt.*, LOTE.QUANTIDADE  from PRODUTO_LOTE PrLt"_s,
            u"LEFT JOIN SP_GET_NRO_LOTE(%1, PrLt.FK_PRODUTO) LOTE on (LOTE.LOTE_ID=PrLt.ID)"_s.arg(
                pEmpresaID) }),
        pWhere, u"PrLt.DATA_VALIDADE"_s);
    consulta.AddColuna(u"Nro Lote"_s, u"NRO_LOTE"_s, 260);
    consulta.AddColuna(u"Data de Validade"_s, u"DATA_VALIDADE"_s, 100);
    consulta.AddColuna(u"Quantidade"_s, u"QUANTIDADE"_s, 100);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"PrLt.ID"_s);
    FiltroTexto(consulta, u"Nro Lote"_s, u"NRO_LOTE"_s, u"PrLt.NRO_LOTE"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::ProdutoUnidade()
{
    return TCatalogoProdutoTabelas::ProdutoUnidade();
}

QString TPN_Consulta::ProdutoUnidadeSigla()
{
    return TCatalogoProdutoTabelas::ProdutoUnidadeSigla();
}

int TPN_Consulta::ProdutoUnidadeConversaoSigla(int pProdutoId)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Unidades"_s,
        Linhas({ u"with UNIDADE as ("_s,
            u"select ID FK_PRODUTO, FK_PRODUTO_UNIDADE_2 FK_PRODUTO_UNIDADE, ITENS_CAIXA LKP_FATOR_CONVERSAO, FATOR_CONVERSAO_TIPO LKP_OPERACAO from PRODUTO "_s,
            u"where FK_PRODUTO_UNIDADE_2 is not null"_s, u"union"_s,
            u"select FK_PRODUTO ID, FK_PRODUTO_UNIDADE FK_PRODUTO_UNIDADE, FATOR_CONVERSAO LKP_FATOR_CONVERSAO, OPERACAO LKP_OPERACAO   from PRODUTO_CONVERSAO)"_s,
            u"select PU.ID,('1 '||PU.SIGLA) LKP_UNIDADE, U.LKP_FATOR_CONVERSAO, PU1.SIGLA LKP_UNIDADE1, U.LKP_OPERACAO,'=' IGUAL from UNIDADE U"_s,
            u"left join PRODUTO_UNIDADE PU on PU.ID=U.FK_PRODUTO_UNIDADE"_s,
            u"left join PRODUTO P on P.ID = U.FK_PRODUTO"_s,
            u"left join PRODUTO_UNIDADE PU1 on PU1.ID=P.FK_PRODUTO_UNIDADE"_s }),
        u"U.FK_PRODUTO="_s + QString::number(pProdutoId), u"PU.DESCRICAO"_s);
    consulta.AddColuna(u"Un. Conversao"_s, u"LKP_UNIDADE"_s, 80);
    consulta.AddColuna(QString(), u"IGUAL"_s, 10);
    consulta.AddColuna(u"Fator Conversão"_s, u"LKP_FATOR_CONVERSAO"_s, 90);
    consulta.AddColuna(u"Un. Principal"_s, u"LKP_UNIDADE1"_s, 80);
    consulta.AddGetText(u"LKP_OPERACAO"_s, GanchoTexto(TTextoColunaTipo::OperacaoConversao));
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Brands, colours, sizes, specifications, sectors and subgroups

int TPN_Consulta::ProdutoMarca(const QString &pTitulo)
{
    return TCatalogoProdutoTabelas::ProdutoMarca(pTitulo);
}

int TPN_Consulta::Marca(const QString &pTitulo)
{
    return ProdutoMarca(pTitulo);
}

int TPN_Consulta::ProdutoCor(const QString &pTitulo, const QString &pWhere)
{
    return TCatalogoProdutoTabelas::ProdutoCor(pTitulo, pWhere);
}

int TPN_Consulta::ProdutoTamanho(const QString &pTitulo)
{
    return TCatalogoProdutoTabelas::ProdutoTamanho(pTitulo);
}

int TPN_Consulta::Especificacoes(const QString &pTitulo, const QString &pWhere)
{
    return TCatalogoProdutoTabelas::Especificacoes(pTitulo, pWhere);
}

int TPN_Consulta::Setor()
{
    return Tabela(u"Consulta de Setor"_s,
        u"select ProSe.ID,ProSe.SIGLA,ProSe.DESCRICAO from PRODUTO_SETOR ProSe"_s, QString(),
        { { u"Código"_s, u"ID"_s, 53 }, { u"Sigla"_s, u"SIGLA"_s, 35 },
            { u"Descrição"_s, u"DESCRICAO"_s, 260 } },
        { { u"Descrição"_s, u"DESCRICAO"_s, u"ProSe.DESCRICAO"_s, kTexto },
            { u"Código"_s, u"ID"_s, u"ProSe.ID"_s, kInteiro } },
        u"ProSe.DESCRICAO"_s);
}

QString TPN_Consulta::ProdutoSetor()
{
    TConsultaGenerica consulta;
    DefinirSetor(consulta, u"ID"_s);
    return TextoOuZero(consulta);
}

QString TPN_Consulta::ProdutoSetorSigla()
{
    TConsultaGenerica consulta;
    DefinirSetor(consulta, u"SIGLA"_s);
    return TextoOuZero(consulta);
}

int TPN_Consulta::ProdutoSubgrupo(const QString &pWhere)
{
    const bool departamentos = GSysCfg().Geral.DepartamentoUtiliza;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de SubGrupo"_s,
        Linhas({ u"select "_s, u"  (Gr.ID)GrupoID,"_s, u"  (Gr.DESCRICAO)GrupoDescricao,"_s,
            u"  (SbGr.ID)SubGrupoID,"_s, u"  SbGr.DESCRICAO,"_s, u"  (Dp.ID)DepartamentoID,"_s,
            u"  (Dp.DESCRICAO)DepartamentoDescricao"_s, u"   from PRODUTO_SUBGRUPO SbGr"_s,
            u" inner join PRODUTO_GRUPO Gr on (Gr.ID = SbGr.FK_PRODUTO_GRUPO)"_s,
            u" left join PRODUTO_DEPARTAMENTO Dp on (Dp.ID = Gr.FK_PRODUTO_DEPARTAMENTO)"_s }),
        pWhere, u"Dp.Descricao, Gr.DESCRICAO, SBGr.DESCRICAO"_s, u"SubGrupoID"_s);
    if (departamentos) {
        consulta.AddColuna(u"Cód. Departamento"_s, u"DepartamentoID"_s, 102);
        consulta.AddColuna(u"Departamento"_s, u"DepartamentoDescricao"_s, 200);
    }
    consulta.AddColuna(u"Código Grupo"_s, u"GrupoID"_s, 102);
    consulta.AddColuna(u"Grupo"_s, u"GrupoDescricao"_s, 200);
    consulta.AddColuna(u"Código SubGrupo"_s, u"SubGrupoID"_s, 102);
    consulta.AddColuna(u"SubGrupo"_s, u"DESCRICAO"_s, 200);
    FiltroInteiro(consulta, u"Código Grupo"_s, u"GrupoID"_s, u"Gr.ID"_s);
    FiltroInteiro(consulta, u"Código SubGrupo"_s, u"SubGrupoID"_s, u"SbGr.ID"_s);
    FiltroInteiro(consulta, u"Código Departamento"_s, u"DepartamentoID"_s, u"Dp.ID"_s);
    consulta.AddFiltro(u"Descrição"_s, u"Descricao"_s,
        u"Coalesce(SBGr.DESCRICAO, '') || Coalesce(Gr.DESCRICAO, '')"_s
            + (departamentos ? u"|| Coalesce(Dp.DESCRICAO, '')"_s : QString()),
        TFiltroTipo::TpFltr_TextoComposto);
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Other product tables

int TPN_Consulta::PrincipioAtivo()
{
    return TCatalogoProdutoTabelas::PrincipioAtivo();
}

int TPN_Consulta::MetaDescricao()
{
    const auto conc = [](const QString &pLargura) {
        return u"p.DESCRICAO  ||' ; ' ||cast(coalesce(pi.META_DESCRICAO,'') as varchar(%1)) ||' ; ' || cast(coalesce(pi.META_PALAVRA_CHAVE,'') as varchar(%1))"_s
            .arg(pLargura);
    };
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Meta Descrição e Meta Palavra Chave"_s,
        Linhas({ u"select p.id,"_s, conc(u"2000"_s) + u" META_DESCRICAO_CONC,"_s,
            u"cast(coalesce(pi.META_DESCRICAO,'') as varchar(2000)) META_D,"_s,
            u"cast(coalesce(pi.META_PALAVRA_CHAVE,'') as varchar(2000)) META_P,"_s, u"p.DESCRICAO"_s,
            u"from PRODUTO p"_s, u"left join PRODUTO_INFO_ADICIONAIS pi on (pi.FK_PRODUTO = p.ID)"_s }),
        QString(), u"DESCRICAO"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 200);
    consulta.AddColuna(u"Meta Descrição"_s, u"META_D"_s, 300);
    consulta.AddColuna(u"Meta Palavra Chave"_s, u"META_P"_s, 300);
    FiltroTexto(consulta, u"Descrição/Meta"_s, u"META_DESCRICAO_CONC"_s, conc(u"1200"_s));
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::MateriaPrima(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Matéria Prima"_s,
        Linhas(
            { u"select pk.ID, pi.FK_PRODUTO, pro.DESCRICAO, (pi.QUANTIDADE*opi.QUANTIDADE) quantidade from ORDEM_PRODUCAO op"_s,
                u"left join ORDEM_PRODUCAO_ITEM opi on (opi.FK_ORDEM_PRODUCAO = op.ID)"_s,
                u"left join PRODUTO_KIT pk on (pk.FK_PRODUTO = opi.FK_PRODUTO)"_s,
                u"left join PRODUTO_KIT_ITEM pi on (pi.FK_PRODUTO_KIT = pk.ID)"_s,
                u"left join PRODUTO pro on (pro.id = pi.FK_PRODUTO)"_s }),
        pWhere, u"pk.ID"_s);
    consulta.AddColuna(u"Código"_s, u"FK_PRODUTO"_s, 53);
    consulta.AddColuna(u"Produto"_s, u"DESCRICAO"_s, 150);
    consulta.AddColuna(u"Quantidade"_s, u"quantidade"_s, 150);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

// The caller's condition is applied: dropping it would list groups the caller excluded.
int TPN_Consulta::MPGrupoBases(const QString &pWhere)
{
    return Tabela(u"Consulta de Grupo de Bases"_s, u"select MPB.* from MP_BASE MPB"_s, SeNaoVazio(pWhere),
        { { u"Código"_s, u"ID"_s, 53 }, { u"Nome Grupo"_s, u"GRUPO"_s, 200 },
            { u"Alias Principal"_s, u"ALIAS"_s, 180 } },
        { { u"Nome Grupo"_s, u"GRUPO"_s, u"MPB.GRUPO"_s, kTexto },
            { u"Código"_s, u"ID"_s, u"MPB.ID"_s, kInteiro },
            { u"Alias"_s, u"ALIAS"_s, u"MPB.ALIAS"_s, kTexto } },
        u"MPB.GRUPO"_s);
}

int TPN_Consulta::Vasilhame(const QString &pWhere)
{
    QString condicao = u"(PL.TIPO = 7)"_s;
    if (!pWhere.isEmpty())
        TPN_DataBase::Filtro(condicao, pWhere, true);
    TConsultaGenerica consulta;
    Definir(
        consulta, u"Consulta de Vasilhames"_s, u"select * from PRODUTO_LISTA PL"_s, condicao, u"DESCRICAO"_s);
    ColunasEFiltrosPadrao(consulta);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::Escola(const QString &pWhere)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Escolas"_s, u"select * from CADASTRO_ESCOLA"_s, pWhere, u"ID"_s);
    ColunasEFiltrosPadrao(consulta);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::EscolaLista(const QString &pWhere, bool)
{
    const QString lista = u"(l.TIPO = 6) and  (l.STATUS  =0)"_s;
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Lista Escolar"_s,
        Linhas({ u"select distinct l.ID, l.DESCRICAO, l.ANO, (i1.TOTAL_PRODUTO)VALOR, (i1.TOTAL_PRODUTO_LIQUIDO)TOTAL_LIQUIDO"_s,
            u"from PRODUTO_LISTA l"_s, u"left join (select i.FK_PRODUTO_LISTA, pp.fk_tabela_preco,"_s,
            u"  sum(i.Quantidade) TOTAL_QUANTIDADE, sum(i.Quantidade * pp.valor) TOTAL_PRODUTO,"_s,
            u"  cast(sum(i.Quantidade * pp.valor * (1 - coalesce(i.PERCENTUAL_DESCONTO, 0) / 100)) as double precision) TOTAL_PRODUTO_LIQUIDO"_s,
            u"  from PRODUTO_LISTA_ITEM i"_s,
            u"  inner join produto_preco pp on (pp.fk_produto = i.fk_produto)"_s,
            u"  group by 1,2) i1 on (i1.fk_tabela_preco = l.FK_TABELA_PRECO and i1.FK_PRODUTO_LISTA = l.ID)"_s }),
        pWhere.isEmpty() ? lista : u'(' + pWhere + u") and "_s + lista, u"ANO DESC"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 400);
    consulta.AddColuna(u"Ano"_s, u"ANO"_s, 100);
    consulta.AddColuna(u"Valor"_s, u"TOTAL_LIQUIDO"_s, 100);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"ID"_s);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s);
    FiltroInteiro(consulta, u"Ano"_s, u"ANO"_s, u"ANO"_s);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

// ---------------------------------------------------------------------------------------------
// Price tables and batch price updates

int TPN_Consulta::TabelaPreco(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return TCatalogoProdutoTabelas::TabelaPreco(pWhere, pTransaction);
}

int TPN_Consulta::TabelaPrecoSemFiltro(const QString &pWhere, const QString &pTitulo)
{
    return TCatalogoProdutoTabelas::TabelaPrecoSemFiltro(pWhere, pTitulo);
}

int TPN_Consulta::HistoricoLotePreco(const QString &pWhere, const QString &pTitulo)
{
    TConsultaGenerica consulta;
    Definir(consulta, Titulo(pTitulo, u"Histórico de Atualização em Lote"_s),
        Linhas({ u"SELECT A.*, (SELECT NOME FROM SYS_USUARIO WHERE ID=A.FK_USUARIO) NOME"_s,
            u"FROM PRODUTO_PRECO_LOTE_ATU A"_s }),
        pWhere, QString());
    consulta.AddColuna(u"ID"_s, u"ID"_s, 80);
    consulta.AddColuna(u"DATA/HORA"_s, u"DATA_HORA"_s, 200);
    consulta.AddColuna(u"USUARIO"_s, u"NOME"_s, 100);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::HistoricoLotePrecoTabelas(const QString &pWhere, const QString &pTitulo)
{
    return TPN_ConsultaComum::HistoricoLotePrecoTabelas(pWhere, pTitulo);
}
