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

int TPN_Consulta::ProdutoBalanca(const QString &pWhere)
{
    return TCatalogoProduto::ProdutoBalanca(TEdicao::Principal, pWhere);
}

int TPN_Consulta::ProdutoNroFabricante(const QString &pWhere)
{
    return TCatalogoProduto::ProdutoNroFabricante(TEdicao::Principal, pWhere);
}

// ---------------------------------------------------------------------------------------------
// Products by supplier

int TPN_Consulta::ProdutoFornecedor(int pIDFornecedor)
{
    return TCatalogoProduto::ProdutoFornecedor(TEdicao::Principal, pIDFornecedor);
}

int TPN_Consulta::ProdutoFornecedorFiscal(int pIDFornecedor, int pIDEmpresa)
{
    return TCatalogoProduto::ProdutoFornecedorFiscal(TEdicao::Principal, pIDFornecedor, pIDEmpresa);
}

QString TPN_Consulta::ProdutoFornecedorEstoqueMinimo(int pIDFornecedor, int pIDEmpresa)
{
    return TCatalogoProduto::ProdutoFornecedorEstoqueMinimo(TEdicao::Principal, pIDFornecedor, pIDEmpresa);
}

QString TPN_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(int pIDFornecedor)
{
    return TCatalogoProduto::ProdutoReferenciaSemPrecoPorFornecedor(TEdicao::Principal, pIDFornecedor);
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

int TPN_Consulta::MPGrupoBases(const QString &pWhere)
{
    return TCatalogoProduto::MPGrupoBases(pWhere);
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
