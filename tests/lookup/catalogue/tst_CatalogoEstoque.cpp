// The product, stock, kit and list lookups as definitions: one row per member and argument case,
// with the balance columns off (no company is read) unless a row says otherwise.

#include "tst_CatalogoHelpers.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "lookup/catalogue/TEmpresasSaldo.h"
#include "lookup/catalogue/TPN_Consulta.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using S = TPN_Consulta;

namespace {

QString C(const QString &pCaption, const QString &pCampo, int pLargura)
{
    return pCaption + u'|' + pCampo + u'|' + QString::number(pLargura);
}
QString T(const QString &pCaption, const QString &pCampo, const QString &pSQL)
{
    return pCaption + u'|' + pCampo + u'|' + pSQL + u"|0|"_s;
}
QString I(const QString &pCaption, const QString &pCampo, const QString &pSQL)
{
    return pCaption + u'|' + pCampo + u'|' + pSQL + u"|1|"_s;
}

// What a row compares: every part of the definition but the select, which rows test by pieces.
struct TDefinicao {
    QString Titulo;
    QString Filtro;
    QString Grupo;
    QString Ordem;
    QString Resultado;
    QStringList Colunas;
    QStringList Filtros;
};

std::string Ficha(const TDefinicao &pDef)
{
    return QStringList { u"title: "_s + pDef.Titulo, u"condition: "_s + pDef.Filtro,
        u"group: "_s + pDef.Grupo, u"order: "_s + pDef.Ordem, u"key: "_s + pDef.Resultado,
        u"columns: "_s + pDef.Colunas.join(u"; "_s), u"filters: "_s + pDef.Filtros.join(u"; "_s) }
        .join(u'\n')
        .toStdString();
}

TDefinicao DaVista(const TVista &pVista)
{
    const TConsultaDef &def = pVista.Definicao;
    return { def.FormCaption, def.SQLFiltro, def.SQLAgrupamento, def.SQLOrdem, def.FieldResult,
        pVista.Colunas, pVista.Filtros };
}

struct TLinha {
    const char *Nome;
    std::function<void()> Chamada;
    TDefinicao Esperada;
    QStringList NoSelect = {}; // pieces the select must hold
    QStringList ForaDoSelect = {}; // pieces it must not hold
};

class CatalogoEstoque : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TSysCfgGlobals::INICIALIZAR(); }
    void SetUp() override { Regra(TConsultaSaldoEstoque::TCSE_TodosNaoExibeSaldo); }
    void TearDown() override
    {
        Regra(TConsultaSaldoEstoque::TCSE_TodosExibeSaldo);
        GSysCfg().Geral.ProdutoReferenciaUtiliza = false;
    }
    static void Regra(TConsultaSaldoEstoque pRegra)
    {
        GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar = pRegra;
    }

    static void Verificar(const QList<TLinha> &pLinhas)
    {
        for (const TLinha &linha : pLinhas) {
            TCaptura captura;
            linha.Chamada();
            ASSERT_EQ(captura.Vistas.size(), 1) << linha.Nome;
            const TVista &vista = captura.Ultima();
            EXPECT_EQ(Ficha(DaVista(vista)), Ficha(linha.Esperada)) << linha.Nome;
            for (const QString &trecho : linha.NoSelect)
                EXPECT_TRUE(vista.Definicao.SQLSelect.contains(trecho))
                    << linha.Nome << ": " << trecho.toStdString() << "\n"
                    << vista.Definicao.SQLSelect.toStdString();
            for (const QString &trecho : linha.ForaDoSelect)
                EXPECT_FALSE(vista.Definicao.SQLSelect.contains(trecho, Qt::CaseInsensitive))
                    << linha.Nome << ": " << trecho.toStdString();
        }
    }
};

const QStringList kColunasGrade { C(u"Referência"_s, u"REFERENCIA"_s, 100),
    C(u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100), C(u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100),
    C(u"Descrição"_s, u"DESCRICAO"_s, 410), C(u"Preço"_s, u"VALOR"_s, 80), C(u"Marca"_s, u"MARCA"_s, 200) };
const QStringList kFiltrosGrade { T(u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s),
    T(u"Referencia"_s, u"REFERENCIA"_s, u"REFERENCIA"_s),
    T(u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CODIGO_BARRA"_s),
    T(u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, u"NRO_FABRICANTE"_s), T(u"Marca"_s, u"MARCA"_s, u"MARCA"_s),
    T(u"Observação"_s, u"OBSERVACAO"_s, u"OBSERVACAO"_s) };
const TDefinicao kGrade { u"Consulta de produtos e Grade de produtos"_s, QString(), QString(), u"3,4"_s,
    u"REFERENCIA"_s, kColunasGrade, kFiltrosGrade };

TEST_F(CatalogoEstoque, GradeLookupsKeepTheCallersConditionInTheProductHalf)
{
    Verificar({
        { "ProdutoReferenciaComGrade empty", [] { S::ProdutoReferenciaComGrade(2, QString(), 1); }, kGrade,
            { u"where (CB.COD_BAR_CAIXA <> 'S') and referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0\rGroup by 1,2,3,4,5,6\runion"_s,
                u"\r                                   and (PP.FK_TABELA_PRECO = 2)\r"_s,
                u"where (Pg.STATUS =0) and referencia IS NOT NULL AND referencia <> '' and (PP.FK_TABELA_PRECO = 2)\rGroup by 1,2,3,4,5,6)"_s },
            { u"SP_GET_PRODUTO_SALDO"_s } },
        { "ProdutoReferenciaComGrade blank", [] { S::ProdutoReferenciaComGrade(2, u"  "_s, 1); }, kGrade,
            { u"where (CB.COD_BAR_CAIXA <> 'S') and referencia IS NOT NULL"_s } },
        { "ProdutoReferenciaComGrade filled", [] { S::ProdutoReferenciaComGrade(2, u"(Pr.ID > 3)"_s, 1); },
            kGrade, { u"where (CB.COD_BAR_CAIXA <> 'S') and (Pr.ID > 3)and referencia IS NOT NULL"_s } },
        { "ProdutoComGrade", [] { S::ProdutoComGrade(4, u"(Pr.ID > 3)"_s, 1); }, kGrade,
            { u"where (CB.COD_BAR_CAIXA <> 'S') and (Pr.ID > 3)and Pr.STATUS = 0\rGroup by"_s,
                u"where (Pg.STATUS =0) and (PP.FK_TABELA_PRECO = 4)\rGroup by 1,2,3,4,5,6)"_s } },
    });
    Regra(TConsultaSaldoEstoque::TCSE_ApenasComEstoqueNaoExibeSaldo);
    Verificar({
        { "ProdutoComGrade only in stock", [] { S::ProdutoComGrade(4, QString(), 7); }, kGrade,
            { u"and Pr.STATUS = 0\rand ((select SALDO from SP_GET_PRODUTO_SALDO(7, Pr.ID)) > 0)\rGroup by"_s } },
    });
}

TEST_F(CatalogoEstoque, PricedProductLookupsBuildTheirFixedConditionAfterTheCallers)
{
    const QStringList colunasTodos { C(u"ID"_s, u"ID"_s, 70), C(u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100),
        C(u"Referência"_s, u"REFERENCIA"_s, 100), C(u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100),
        C(u"Descrição"_s, u"DESCRICAO"_s, 410), C(u"Preço"_s, u"VALOR"_s, 80),
        C(u"Marca"_s, u"MARCA"_s, 200) };
    const QStringList filtrosTodos { T(u"Referência"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s),
        T(u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s), I(u"Cód. Interno"_s, u"ID"_s, u"PR.ID"_s),
        T(u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CB.CODIGO_BARRA"_s),
        T(u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, u"PF.NRO_FABRICANTE"_s),
        T(u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s),
        T(u"Observação"_s, u"OBSERVACAO"_s, u"Pr.OBSERVACAO"_s) };
    const QString semCaixa = u"(CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0"_s;
    const QString titulo = u"Consulta de produtos (retorna todos os codigos de barra)"_s;
    const QString ordem = u"Pr.DESCRICAO,PP.VALOR"_s;
    const QStringList colunasBalanca { C(u"ID"_s, u"ID"_s, 30), C(u"Unidade"_s, u"UNIDADE"_s, 70),
        C(u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100), C(u"Referência"_s, u"REFERENCIA"_s, 100),
        C(u"Descrição"_s, u"DESCRICAO"_s, 410), C(u"Preço"_s, u"VALOR"_s, 80),
        C(u"Marca"_s, u"MARCA"_s, 200) };
    const QStringList filtrosBalanca { T(u"Referência"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s),
        T(u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s), I(u"Cód. Interno"_s, u"ID"_s, u"PR.ID"_s),
        T(u"Unidade"_s, u"UNIDADE"_s, u"PU.DESCRICAO"_s),
        T(u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, u"PF.NRO_FABRICANTE"_s),
        T(u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s) };
    const QString balanca = u"Pr.STATUS = 0 and Pr.UTILIZA_BALANCA_PESO = 'S' "_s;
    const QString titBalanca = u"Consulta de Produtos (Apenas produtos que utilizam a Balança)"_s;
    Verificar({
        { "ProdutoCodigoBarraTodos empty", [] { S::ProdutoCodigoBarraTodos(3, QString()); },
            { titulo, semCaixa, u"1,2,4,3,5,6,7"_s, ordem, u"CODIGO_BARRA"_s, colunasTodos, filtrosTodos },
            { u"(PP.FK_TABELA_PRECO = 3)"_s,
                u"left  join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)"_s } },
        { "ProdutoCodigoBarraTodos blank", [] { S::ProdutoCodigoBarraTodos(3, u" "_s); },
            { titulo, semCaixa, u"1,2,4,3,5,6,7"_s, ordem, u"CODIGO_BARRA"_s, colunasTodos, filtrosTodos } },
        { "ProdutoCodigoBarraTodos filled", [] { S::ProdutoCodigoBarraTodos(3, u"Pr.ID = 4"_s); },
            { titulo, u"Pr.ID = 4 and "_s + semCaixa, u"1,2,4,3,5,6,7"_s, ordem, u"CODIGO_BARRA"_s,
                colunasTodos, filtrosTodos } },
        { "ProdutoDescricao filled", [] { S::ProdutoDescricao(3, u"Pr.ID = 4"_s); },
            { u"Consulta de produtos"_s, u"Pr.ID = 4 and "_s + semCaixa, u"1,2,3,5,6,7"_s, ordem,
                u"DESCRICAO"_s,
                { C(u"ID"_s, u"ID"_s, 70), C(u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100),
                    C(u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100),
                    C(u"Referência"_s, u"REFERENCIA"_s, 100), C(u"Descrição"_s, u"DESCRICAO"_s, 410),
                    C(u"Preço"_s, u"VALOR"_s, 80), C(u"Marca"_s, u"MARCA"_s, 200) },
                filtrosTodos },
            { u"(PP.FK_TABELA_PRECO = 3)"_s } },
        { "ProdutoBalancaTodos empty", [] { S::ProdutoBalancaTodos(5, QString()); },
            { titBalanca, balanca, u"1,2,3,4,5,6"_s, ordem, u"ID"_s, colunasBalanca, filtrosBalanca },
            { u"(PP.FK_TABELA_PRECO = 5)"_s,
                u"left  join PRODUTO_UNIDADE      PU on  (Pr.FK_PRODUTO_UNIDADE = PU.ID)"_s },
            { u"PRODUTO_CODIGO_BARRA"_s } },
        { "ProdutoBalancaTodos filled", [] { S::ProdutoBalancaTodos(5, u"Pr.ID = 4"_s); },
            { titBalanca, u"Pr.ID = 4 and  "_s + balanca, u"1,2,3,4,5,6"_s, ordem, u"ID"_s, colunasBalanca,
                filtrosBalanca } },
        { "ProdutoRefeicao empty", [] { S::ProdutoRefeicao(QString()); },
            { u"Consulta de Produtos"_s, u"(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0 and OP.TIPO = 13"_s,
                u"1,2,3,4"_s, u"2"_s, u"ID"_s,
                { C(u"Código"_s, u"ID"_s, 50), C(u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100),
                    C(u"Referência"_s, u"REFERENCIA"_s, 100), C(u"Descrição"_s, u"DESCRICAO"_s, 450),
                    C(u"Marca"_s, u"MARCA"_s, 200) },
                { T(u"Referência"_s, u"REFERENCIA"_s, u"OP.REFERENCIA"_s),
                    T(u"Descrição"_s, u"DESCRICAO"_s, u"OP.DESCRICAO"_s), I(u"Código"_s, u"ID"_s, u"OP.ID"_s),
                    T(u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CB.CODIGO_BARRA"_s),
                    T(u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s) } } },
    });
}

TEST_F(CatalogoEstoque, RefeicaoJoinsTheCallersTextWithoutABlank)
{
    TCaptura captura;
    S::ProdutoRefeicao(u"(OP.ID = 2)"_s);
    EXPECT_EQ(captura.Ultima().Definicao.SQLFiltro.toStdString(),
        "(OP.ID = 2)and (CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0 and OP.TIPO = 13");
}

TEST_F(CatalogoEstoque, SmallRegistriesAndListsFollowTheirConditionForms)
{
    const QStringList padrao { C(u"Código"_s, u"ID"_s, 53), C(u"Descrição"_s, u"DESCRICAO"_s, 260) };
    const QStringList filtrosPadrao { T(u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s),
        I(u"Código"_s, u"ID"_s, u"ID"_s) };
    const QStringList colunasCasamento { C(u"ID"_s, u"ID"_s, 100), C(u"Descrição"_s, u"DESCRICAO"_s, 300),
        C(u"Data Evento"_s, u"DATA_EVENTO"_s, 150) };
    const QStringList filtrosCasamento { T(u"Descrição"_s, u"DESCRICAO"_s, u"PL.DESCRICAO"_s),
        I(u"ID"_s, u"ID"_s, u"PL.ID"_s) };
    const QString casamento = u"PL.TIPO   = 8\rand PL.STATUS = 0"_s;
    const QStringList colunasImpressao { C(u"Código"_s, u"ID"_s, 50),
        C(u"Descrição"_s, u"DESCRICAO"_s, 400) };
    const QStringList filtrosImpressao { I(u"Código"_s, u"ID"_s, u"ID"_s),
        T(u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s) };
    const QStringList colunasLab { C(u"Código"_s, u"ID"_s, 53), C(u"Código ABC Farma"_s, u"CODIGO"_s, 100),
        C(u"Descrição"_s, u"DESCRICAO"_s, 260) };
    const QStringList filtrosLab { T(u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s),
        I(u"Código ABC Farma"_s, u"CODIGO"_s, u"CODIGO"_s), I(u"Código"_s, u"ID"_s, u"ID"_s) };
    const QStringList colunasEnorvia { C(u"Código"_s, u"ID"_s, 50),
        C(u"Descrição"_s, u"DESCRICAO_ENORVIA"_s, 400) };
    const QString coalesce = u"coalesce(INF.DESCRICAO_ENORVIA, PRO.DESCRICAO)"_s;
    const QStringList filtrosEnorvia { I(u"Código"_s, u"ID"_s, u"PRO.ID"_s),
        T(u"Descrição"_s, u"DESCRICAO_ENORVIA"_s, coalesce) };
    const QStringList colunasSimples { C(u"Código de Barra"_s, u"CODIGO_BARRA"_s, 400) };
    const QStringList filtrosSimples { T(u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CB.CODIGO_BARRA"_s) };
    const QString titSimples = u"Consulta de Códigos de Barras"_s;
    const QStringList colunasRed { C(u"Código"_s, u"ID"_s, 70), C(u"Nome"_s, u"NOME"_s, 300) };
    Verificar({
        { "ProdutoColecao", [] { S::ProdutoColecao(); },
            { u"Consulta de Coleções"_s, QString(), QString(), u"ID"_s, u"ID"_s, padrao, filtrosPadrao },
            { u"select * from PRODUTO_COLECAO"_s } },
        { "ProdutoDepartamento", [] { S::ProdutoDepartamento(); },
            { u"Consulta de Departamento"_s, QString(), QString(), u"ID"_s, u"ID"_s, padrao, filtrosPadrao },
            { u"select * from PRODUTO_DEPARTAMENTO"_s } },
        { "EstoqueDepartamento", [] { S::EstoqueDepartamento(); },
            { u"Consulta de Localização"_s, QString(), QString(), u"StqDpto.DESCRICAO"_s, u"ID"_s,
                { C(u"Código"_s, u"ID"_s, 100), C(u"SubGrupo"_s, u"DESCRICAO"_s, 200) },
                { T(u"Descrição"_s, u"DESCRICAO"_s, u"StqDpto.DESCRICAO"_s),
                    I(u"Código"_s, u"ID"_s, u"StqDpto.ID"_s) } } },
        { "ProdutoFiscalReducaoST empty (assigned)", [] { S::ProdutoFiscalReducaoST(QString()); },
            { u"Consulta de Redução ST"_s, QString(), QString(), u"RedSt.ID"_s, u"ID"_s, colunasRed, {} },
            { u"ICMS_RED_ST RedSt"_s } },
        { "ProdutoFiscalReducaoST blank (assigned)", [] { S::ProdutoFiscalReducaoST(u"  "_s); },
            { u"Consulta de Redução ST"_s, u"  "_s, QString(), u"RedSt.ID"_s, u"ID"_s, colunasRed, {} } },
        { "ProdutoFiscalReducaoST filled (assigned)", [] { S::ProdutoFiscalReducaoST(u"RedSt.ID > 1"_s); },
            { u"Consulta de Redução ST"_s, u"RedSt.ID > 1"_s, QString(), u"RedSt.ID"_s, u"ID"_s, colunasRed,
                {} } },
        { "ProdutoENorvia filled (assigned)", [] { S::ProdutoENorvia(u"PRO.STATUS = 0"_s); },
            { u"Consulta de Produtos e-Norvia"_s, u"PRO.STATUS = 0"_s, QString(), coalesce, u"ID"_s,
                colunasEnorvia, filtrosEnorvia },
            { u"left join PRODUTO_INFO_ADICIONAIS INF on (INF.FK_PRODUTO = PRO.ID)"_s } },
        { "ProdutoCodigoBarraTodosSimples empty (when not blank)",
            [] { S::ProdutoCodigoBarraTodosSimples(QString()); },
            { titSimples, QString(), QString(), QString(), u"CODIGO_BARRA"_s, colunasSimples,
                filtrosSimples } },
        { "ProdutoCodigoBarraTodosSimples blank", [] { S::ProdutoCodigoBarraTodosSimples(u"   "_s); },
            { titSimples, QString(), QString(), QString(), u"CODIGO_BARRA"_s, colunasSimples,
                filtrosSimples } },
        { "ProdutoCodigoBarraTodosSimples filled",
            [] { S::ProdutoCodigoBarraTodosSimples(u"CB.FK_PRODUTO = 3"_s); },
            { titSimples, u"CB.FK_PRODUTO = 3"_s, QString(), QString(), u"CODIGO_BARRA"_s, colunasSimples,
                filtrosSimples } },
        { "ListaCasamento empty (fixed, then caller)", [] { S::ListaCasamento(QString()); },
            { u"Consulta de Listas de Casamento"_s, casamento, QString(), u"PL.DESCRICAO"_s, u"ID"_s,
                colunasCasamento, filtrosCasamento } },
        { "ListaCasamento blank", [] { S::ListaCasamento(u"  "_s); },
            { u"Consulta de Listas de Casamento"_s, casamento, QString(), u"PL.DESCRICAO"_s, u"ID"_s,
                colunasCasamento, filtrosCasamento } },
        { "ListaCasamento filled", [] { S::ListaCasamento(u"PL.ID > 2"_s); },
            { u"Consulta de Listas de Casamento"_s, casamento + u" and PL.ID > 2"_s, QString(),
                u"PL.DESCRICAO"_s, u"ID"_s, colunasCasamento, filtrosCasamento } },
        { "ProdutoListaImpressao empty", [] { S::ProdutoListaImpressao(QString()); },
            { u"Consulta de Lista de Impressão"_s, u"(TIPO = 0)"_s, QString(), u"DESCRICAO"_s, u"ID"_s,
                colunasImpressao, filtrosImpressao } },
        { "ProdutoListaImpressao filled", [] { S::ProdutoListaImpressao(u"ID > 5"_s); },
            { u"Consulta de Lista de Impressão"_s, u"(ID > 5) and (TIPO = 0)"_s, QString(), u"DESCRICAO"_s,
                u"ID"_s, colunasImpressao, filtrosImpressao } },
        { "ProdutoLaboratorio blank title", [] { S::ProdutoLaboratorio(u"  "_s); },
            { u"Consulta de Laboratório"_s, QString(), QString(), u"DESCRICAO"_s, u"CODIGO"_s, colunasLab,
                filtrosLab } },
        { "ProdutoLaboratorio own title", [] { S::ProdutoLaboratorio(u"Laboratórios"_s); },
            { u"Laboratórios"_s, QString(), QString(), u"DESCRICAO"_s, u"CODIGO"_s, colunasLab,
                filtrosLab } },
    });
}

TEST_F(CatalogoEstoque, KitsAndSalesListsGiveTheirKindWithTheKey)
{
    const QStringList colunasKit { C(u"Código Kit"_s, u"ID"_s, 53),
        C(u"Descrição Kit"_s, u"DESCRICAO"_s, 260), C(u"Cód. Produto Kit"_s, u"FK_PRODUTO"_s, 83),
        C(u"Descrição Produto Kit"_s, u"LKP_PRODUTO"_s, 260) };
    const QStringList filtrosKit { I(u"Código Kit"_s, u"ID"_s, u"ProdKit.ID"_s),
        T(u"Descrição Kit"_s, u"DESCRICAO"_s, u"ProdKit.DESCRICAO"_s),
        I(u"Código Prod. Kit"_s, u"FK_PRODUTO"_s, u"ProdKit.FK_PRODUTO"_s),
        T(u"Descrição Produto Kit"_s, u"LKP_PRODUTO"_s, u"Prod.DESCRICAO"_s),
        T(u"Código de Barras"_s, u"CODIGO_BARRA"_s, u"PCB.CODIGO_BARRA"_s) };
    const QString kit = u"(PCB.COD_BAR_CAIXA <> 'S') and (PROD.TIPO <> 6) and (PROD.TIPO <> 16)"_s;
    const QStringList codigoDescricao { C(u"Código"_s, u"ID"_s, 53), C(u"Descrição"_s, u"DESCRICAO"_s, 260) };
    const QStringList filtrosCodigo { I(u"Código"_s, u"ID"_s, u"ID"_s),
        T(u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s) };
    const QString titKitLista = u"Consulta - Produto Kit/ Lista de Vendas"_s;
    Verificar({
        { "ProdutoKit blank title", [] { S::ProdutoKit(u"   "_s); },
            { u"Consulta - Produto Kit"_s, kit, QString(), u"ID"_s, u"ID"_s, colunasKit, filtrosKit } },
        { "ProdutoKit own title", [] { S::ProdutoKit(u"Kits"_s); },
            { u"Kits"_s, kit, QString(), u"ID"_s, u"ID"_s, colunasKit, filtrosKit } },
        { "ProdutoListaVenda", [] { S::ProdutoListaVenda(QString()); },
            { u"Consulta - Lista de Vendas"_s, u"ProdLista.TIPO = 3 and ProdLista.STATUS  =0"_s, QString(),
                u"ID"_s, u"ID"_s, codigoDescricao + QStringList { C(u"Valor"_s, u"VALOR"_s, 100) },
                filtrosCodigo },
            { u"sum(li.Quantidade * pp.valor)TOTAL_PRODUTO"_s } },
        { "ProdutoKitListaVenda", [] { S::ProdutoKitListaVenda(u" "_s); },
            { titKitLista, QString(), u"1,2,3,4"_s, u"ID"_s, u"RESULT"_s, codigoDescricao, filtrosCodigo },
            { u"select ID, DESCRICAO, TIPO, (ID||','||TIPO)RESULT"_s, u"(0)Tipo"_s, u"(1)Tipo"_s,
                u"WHERE  ProdLista.TIPO = 3 and ProdLista.STATUS  =0\r)"_s, u"Not(PROD.TIPO in (6,16))"_s } },
    });
}

TEST_F(CatalogoEstoque, TextResultsAreTheChosenKeyAndEmptyWhenCancelled)
{
    TCaptura captura;
    captura.Responder(Variant(u"12,0"_s));
    captura.Responder(Variant(u"5,1"_s));
    EXPECT_EQ(S::ProdutoKitListaVenda(QString()), u"12,0"_s);
    EXPECT_EQ(S::ProdutoKitListaVenda(QString()), u"5,1"_s);
    EXPECT_EQ(S::ProdutoKitListaVenda(QString()), QString());
    EXPECT_EQ(S::ProdutoNroLotes(1, 2), QString());
    EXPECT_EQ(S::ProdutoKit(QString()), 0);
    EXPECT_EQ(S::ProdutoEmpresaEstoque(QString(), 0, 0), QString());
    captura.Responder(Variant(37));
    EXPECT_EQ(S::ProdutoLaboratorio(QString()), 37);
}

TEST_F(CatalogoEstoque, BatchesWithStockOnly)
{
    Verificar({
        { "ProdutoNroLotes", [] { S::ProdutoNroLotes(3, 9); },
            { u"Consulta de Lote"_s, u"(PR.ID = 9)"_s, QString(), u" DATA_VALIDADE  "_s, u"NRO_LOTE"_s,
                { C(u"ID"_s, u"LOTE_ID"_s, 50), C(u"Nro Lote"_s, u"NRO_LOTE"_s, 100),
                    C(u"Data Fabricação"_s, u"DATA_FABRICACAO"_s, 200),
                    C(u"Data Validade"_s, u"DATA_VALIDADE"_s, 200),
                    C(u"Quantidade"_s, u"QUANTIDADE"_s, 100) },
                { I(u"Código"_s, u"LOTE_ID"_s, u"ID"_s), T(u"Nro Lote"_s, u"NRO_LOTE"_s, u"NRO_LOTE"_s) } },
            { u"INNER JOIN SP_GET_NRO_LOTE(3, PR.ID) LOTE ON (LOTE.QUANTIDADE <> 0)"_s } },
    });
}

TEST_F(CatalogoEstoque, ReferenceWithoutPriceAsksForAReferenceOnlyWhenReferencesAreUsed)
{
    const auto condicao = [](const QString &pWhere) {
        TCaptura captura;
        S::ProdutoReferenciaSemPreco(pWhere);
        return captura.Ultima().Definicao.SQLFiltro.toStdString();
    };
    EXPECT_EQ(condicao(QString()), " (Pr.STATUS = 0) and (PR.TIPO <>1) ");
    EXPECT_EQ(condicao(u"Pr.ID > 1"_s), "Pr.ID > 1 AND (Pr.STATUS = 0) and (PR.TIPO <>1) ");
    GSysCfg().Geral.ProdutoReferenciaUtiliza = true;
    EXPECT_EQ(condicao(QString()),
        " referencia IS NOT NULL AND referencia <> '' AND (Pr.STATUS = 0) and (PR.TIPO <>1) ");
    EXPECT_EQ(condicao(u"  "_s),
        " referencia IS NOT NULL AND referencia <> '' AND (Pr.STATUS = 0) and (PR.TIPO <>1) ");
    EXPECT_EQ(condicao(u"Pr.ID > 1"_s),
        "Pr.ID > 1 and  referencia IS NOT NULL AND referencia <> '' AND (Pr.STATUS = 0) and (PR.TIPO <>1) ");
}

TEST_F(CatalogoEstoque, StockLookupsWithoutBalancesFollowTheStockRule)
{
    const QString semEstoque = u"(PR.STATUS = 0)"_s;
    const QString comEstoque
        = u"(PR.STATUS = 0)\rand ((select SALDO from SP_GET_PRODUTO_SALDO(5, Pr.ID)) > 0)"_s;
    const auto condicao = [](const std::function<void()> &pChamada) {
        TCaptura captura;
        pChamada();
        return captura.Ultima().Definicao.SQLFiltro.toStdString();
    };
    const auto estoque = [] { S::ProdutoEmpresaEstoque(u"(PR.ID > 1)"_s, 5, 0); };
    EXPECT_EQ(condicao(estoque), QString(u"(PR.ID > 1)and "_s + semEstoque).toStdString());
    Regra(TConsultaSaldoEstoque::TCSE_ApenasComEstoqueNaoExibeSaldo);
    EXPECT_EQ(condicao(estoque), QString(u"(PR.ID > 1)and "_s + comEstoque).toStdString());
    EXPECT_EQ(condicao([] { S::ProdutoEmpresaEstoqueProdutoPreco(QString(), 5, 0); }),
        "(CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0\rand ((select SALDO from SP_GET_PRODUTO_SALDO(5, "
        "Pr.ID)) > 0)");
    EXPECT_EQ(condicao([] { S::ProdutoEmpresaEstoquePorReferencia(u" "_s, 5); }),
        "referencia IS NOT NULL AND referencia <> '' AND PR.STATUS =0\rand ((select SALDO from "
        "SP_GET_PRODUTO_SALDO(5, Pr.ID)) > 0)");
}

TEST_F(CatalogoEstoque, StockLookupDefinitions)
{
    const QStringList colunas { C(u"ID"_s, u"ID"_s, 30), C(u"Referência"_s, u"REFERENCIA"_s, 100),
        C(u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100), C(u"Descrição"_s, u"DESCRICAO"_s, 410) };
    const QStringList filtros3 { T(u"Referência"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s),
        T(u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s),
        T(u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"ProdCb.CODIGO_BARRA"_s) };
    const QString referencia = u"referencia IS NOT NULL AND referencia <> '' AND PR.STATUS =0"_s;
    const QStringList colunasGrade = colunas + QStringList { C(u"Valor Venda"_s, u"VALOR_VENDA"_s, 100) };
    Verificar({
        { "ProdutoEmpresaEstoque default price table", [] { S::ProdutoEmpresaEstoque(QString(), 0, 0); },
            { u"Consulta de Produtos"_s, u"(PR.STATUS = 0)"_s, QString(), u"Pr.DESCRICAO"_s,
                u"CODIGO_BARRA"_s,
                colunas
                    + QStringList { C(u"Unid."_s, u"UNIDADE"_s, 80),
                        C(u"Valor Venda"_s, u"VALOR_VENDA"_s, 100) },
                QStringList { I(u"ID"_s, u"ID"_s, u"Pr.ID"_s) } + filtros3
                    + QStringList { T(u"Unidade"_s, u"UNIDADE"_s, u"PU.Descricao"_s),
                        T(u"Observação"_s, u"OBSERVACAO"_s, u"pr.OBSERVACAO"_s) } },
            { u"PP.FK_TABELA_PRECO = (select p.FK_TABELA_PRECO from PARAMETROS p))"_s,
                u"where COD_BAR_CAIXA <> 'S' group by 2) ProdCB on (ProdCB.fk_produto = pr.ID)\r\r  left join PRODUTO_MARCA"_s },
            { u"PRODUTO_FORNECEDOR"_s } },
        { "ProdutoEmpresaEstoque supplier",
            [] { S::ProdutoEmpresaEstoque(u"(PF.FK_FORNECEDOR = 30)"_s, 0, 2); },
            { u"Consulta de Produtos"_s, u"(PF.FK_FORNECEDOR = 30)and (PR.STATUS = 0)"_s, QString(),
                u"Pr.DESCRICAO"_s, u"CODIGO_BARRA"_s,
                colunas
                    + QStringList { C(u"Unid."_s, u"UNIDADE"_s, 80),
                        C(u"Valor Venda"_s, u"VALOR_VENDA"_s, 100) },
                QStringList { I(u"ID"_s, u"ID"_s, u"Pr.ID"_s) } + filtros3
                    + QStringList { T(u"Unidade"_s, u"UNIDADE"_s, u"PU.Descricao"_s),
                        T(u"Observação"_s, u"OBSERVACAO"_s, u"pr.OBSERVACAO"_s) } },
            { u"  left join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)"_s,
                u"(PP.FK_PRODUTO = Pr.ID and PP.FK_TABELA_PRECO = 2)"_s } },
        { "ProdutoEmpresaEstoquePorReferencia",
            [] { S::ProdutoEmpresaEstoquePorReferencia(u"(PP.FK_TABELA_PRECO = 1)"_s, 0); },
            { u"Consulta de Produtos com Saldo de Estoque"_s, u"(PP.FK_TABELA_PRECO = 1)and "_s + referencia,
                QString(), u"Pr.DESCRICAO"_s, u"REFERENCIA"_s, colunasGrade,
                QStringList { T(u"ID"_s, u"ID"_s, u"Pr.ID"_s) } + filtros3 },
            { u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID)"_s }, { u"PRODUTO_FORNECEDOR"_s } },
        { "ProdutoEmpresaEstoquePorReferencia supplier needs the alias",
            [] { S::ProdutoEmpresaEstoquePorReferencia(u"(FK_FORNECEDOR = 1)"_s, 0); },
            { u"Consulta de Produtos com Saldo de Estoque"_s, u"(FK_FORNECEDOR = 1)and "_s + referencia,
                QString(), u"Pr.DESCRICAO"_s, u"REFERENCIA"_s, colunasGrade,
                QStringList { T(u"ID"_s, u"ID"_s, u"Pr.ID"_s) } + filtros3 },
            {}, { u"PRODUTO_FORNECEDOR"_s } },
        { "ProdutoEmpresaEstoqueProdutoPreco every price",
            [] { S::ProdutoEmpresaEstoqueProdutoPreco(u"Pr.ID > 1"_s, 0, 0); },
            { u"Consulta de produtos com Saldo de Estoque"_s,
                u"Pr.ID > 1 and (CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0"_s, u"1,2,4,5,7"_s,
                u"Pr.DESCRICAO,PP.VALOR"_s, u"ID"_s,
                { C(u"ID"_s, u"ID"_s, 70), C(u"Referência"_s, u"REFERENCIA"_s, 100),
                    C(u"Código de Barra"_s, u"CODIGO_BARRA"_s, 100),
                    C(u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, 100), C(u"Descrição"_s, u"DESCRICAO"_s, 410),
                    C(u"Marca"_s, u"MARCA"_s, 200), C(u"Preço"_s, u"VALOR"_s, 80) },
                { T(u"Descrição"_s, u"DESCRICAO"_s, u"Pr.DESCRICAO"_s),
                    I(u"Cód. Interno"_s, u"ID"_s, u"PR.ID"_s),
                    T(u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CB.CODIGO_BARRA"_s),
                    T(u"Nro. Fabricante"_s, u"NRO_FABRICANTE"_s, u"PF.NRO_FABRICANTE"_s),
                    T(u"Marca"_s, u"MARCA"_s, u"PM.DESCRICAO"_s),
                    T(u"Referência"_s, u"REFERENCIA"_s, u"Pr.REFERENCIA"_s) } },
            { u"  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID )"_s } },
        { "ProdutoEmpresaEstoquePorReferenciaComGrade",
            [] { S::ProdutoEmpresaEstoquePorReferenciaComGrade(QString(), 0); },
            { u"Consulta de Produtos"_s, QString(), QString(), u"DESCRICAO"_s, u"REFERENCIA"_s, colunasGrade,
                { T(u"ID"_s, u"ID"_s, u"ID"_s), T(u"Referência"_s, u"REFERENCIA"_s, u"REFERENCIA"_s),
                    T(u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s),
                    T(u"Código de Barra"_s, u"CODIGO_BARRA"_s, u"CODIGO_BARRA"_s),
                    T(u"Observação"_s, u"OBSERVACAO"_s, u"OBSERVACAO"_s) } },
            { u"where referencia IS NOT NULL AND referencia <> '' AND PR.STATUS =0\runion"_s } },
    });
}

// The grade half takes the caller's price table, cut after its first ")" within 35
// characters; without one (or without the ")") it ends at its status condition.
TEST_F(CatalogoEstoque, GradeHalfOfTheStockLookupTakesOnlyTheCallersPriceTable)
{
    const auto fim = [](const QString &pWhere) {
        TCaptura captura;
        S::ProdutoEmpresaEstoquePorReferenciaComGrade(pWhere, 0);
        const QString sql = captura.Ultima().Definicao.SQLSelect;
        return sql.mid(sql.lastIndexOf(u"AND Pg.STATUS =0"_s)).toStdString();
    };
    EXPECT_EQ(fim(QString()), "AND Pg.STATUS =0\r)");
    EXPECT_EQ(fim(u"  "_s), "AND Pg.STATUS =0\r)");
    EXPECT_EQ(fim(u"(PR.ID > 2)"_s), "AND Pg.STATUS =0\r)");
    EXPECT_EQ(fim(u"(PP.FK_TABELA_PRECO = 2)"_s), "AND Pg.STATUS =0\r and (PP.FK_TABELA_PRECO = 2)\r)");
    EXPECT_EQ(fim(u"(Pr.ID > 1) and (PP.FK_TABELA_PRECO = 12) and (Pr.ID < 9)"_s),
        "AND Pg.STATUS =0\r and (PP.FK_TABELA_PRECO = 12)\r)");
    EXPECT_EQ(fim(u"(PP.FK_TABELA_PRECO =                        7)"_s), "AND Pg.STATUS =0\r)");
    TCaptura captura;
    S::ProdutoEmpresaEstoquePorReferenciaComGrade(u"(PP.FK_TABELA_PRECO = 2)"_s, 0);
    const QString sql = captura.Ultima().Definicao.SQLSelect;
    EXPECT_TRUE(sql.contains(u"where (PP.FK_TABELA_PRECO = 2)and referencia IS NOT NULL"_s))
        << sql.toStdString();
    EXPECT_FALSE(sql.contains(u" and \r"_s)) << sql.toStdString();
}

} // namespace

namespace {

TEST(EmpresasSaldo, TheScanReadsTheActiveOwnCompaniesOrTheOneGiven)
{
    const QString ativas
        = u"select ID, Fantasia from cadastro\r where (chk_empresa = 'S') \r   and (status =1)"_s;
    EXPECT_EQ(TEmpresasSaldo::SQLEmpresas(0, false), ativas);
    EXPECT_EQ(TEmpresasSaldo::SQLEmpresas(0, true), ativas);
    EXPECT_EQ(TEmpresasSaldo::SQLEmpresas(5, true), ativas);
    EXPECT_EQ(TEmpresasSaldo::SQLEmpresas(5, false), ativas + u"\r  and (id = 5)"_s);
}

TEST(EmpresasSaldo, NoCompanyReadWithoutBalancesGivesNoColumnAndNoItem)
{
    TSysCfgGlobals::INICIALIZAR();
    for (const TConsultaSaldoEstoque regra : { TConsultaSaldoEstoque::TCSE_TodosNaoExibeSaldo,
             TConsultaSaldoEstoque::TCSE_ApenasComEstoqueNaoExibeSaldo }) {
        GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar = regra;
        EXPECT_FALSE(TEmpresasSaldo::ExibeSaldo());
        const TEmpresasSaldo saldo = TEmpresasSaldo::Ler(5); // no connection: nothing may be read
        TConsultaGenerica consulta;
        saldo.AdicionarColunas(consulta);
        EXPECT_TRUE(consulta.Colunas().isEmpty());
        EXPECT_EQ(saldo.ColunasSaldo() + saldo.ColunasZero() + saldo.Nomes(), QString());
    }
    GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar
        = TConsultaSaldoEstoque::TCSE_ApenasComEstoqueNaoExibeSaldo;
    EXPECT_EQ(TEmpresasSaldo::CondicaoComEstoque(0).toStdString(),
        "\rand ((select SALDO from SP_GET_PRODUTO_SALDO(0, Pr.ID)) > 0)");
    GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar = TConsultaSaldoEstoque::TCSE_TodosExibeSaldoTodas;
    EXPECT_TRUE(TEmpresasSaldo::ExibeSaldo());
    EXPECT_EQ(TEmpresasSaldo::CondicaoComEstoque(0), QString());
    GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar = TConsultaSaldoEstoque::TCSE_TodosExibeSaldo;
}

} // namespace
