#include "tst_CatalogoHelpers.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "lookup/catalogue/TPN_Consulta.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using S = TPN_Consulta;

namespace {

using TChamada = std::function<void()>;
using TLeitura = std::function<QString(const TVista &)>;

QString Condicao(const TVista &pVista)
{
    return pVista.Definicao.SQLFiltro;
}
QString Grupo(const TVista &pVista)
{
    return pVista.Definicao.SQLAgrupamento;
}
QString Titulo(const TVista &pVista)
{
    return pVista.Definicao.FormCaption;
}
QString Resultado(const TVista &pVista)
{
    return pVista.Definicao.FieldResult;
}
QString Colunas(const TVista &pVista)
{
    return pVista.Colunas.join(u';');
}
QString QuantasColunas(const TVista &pVista)
{
    return QString::number(pVista.Colunas.size());
}
QString Filtros(const TVista &pVista)
{
    return pVista.Filtros.join(u';');
}
// Where the definition names pTexto: in its select, its condition or a filter.
TLeitura Menciona(const QString &pTexto)
{
    return [pTexto](const TVista &pVista) {
        QStringList onde;
        if (pVista.Definicao.SQLSelect.contains(pTexto, Qt::CaseInsensitive))
            onde << u"select"_s;
        if (pVista.Definicao.SQLFiltro.contains(pTexto, Qt::CaseInsensitive))
            onde << u"condition"_s;
        if (pVista.Filtros.join(u';').contains(pTexto, Qt::CaseInsensitive))
            onde << u"filters"_s;
        return onde.join(u',');
    };
}

struct TCaso {
    const char *Nome;
    TChamada Chamada;
    TLeitura Ler;
    QString Esperado;
};

class CatalogoProdutos : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TSysCfgGlobals::INICIALIZAR(); }

    void TearDown() override
    {
        GSysCfg().Geral.DepartamentoUtiliza = false;
        GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar = TConsultaSaldoEstoque::TCSE_TodosExibeSaldo;
    }

    static void Verificar(const QList<TCaso> &pCasos)
    {
        for (const TCaso &caso : pCasos) {
            TCaptura captura;
            caso.Chamada();
            ASSERT_EQ(captura.Vistas.size(), 1) << caso.Nome;
            EXPECT_EQ(caso.Ler(captura.Ultima()).toStdString(), caso.Esperado.toStdString()) << caso.Nome;
        }
    }

    static void Departamentos(bool pUtiliza) { GSysCfg().Geral.DepartamentoUtiliza = pUtiliza; }
};

const QString kPadrao = u"Código|ID|50;Código de Barra|CODIGO_BARRA|100;Referência|REFERENCIA|100;"
                        u"Descrição|DESCRICAO|450;Marca|MARCA|200"_s;

TEST_F(CatalogoProdutos, ProductAndPriceTableLookupsBuildWhatTheirCallersRelyOn)
{
    Verificar({
        { "Produto blank: active products without box codes", [] { S::Produto(u"  "_s); }, Condicao,
            u"(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0"_s },
        { "Produto with a condition", [] { S::Produto(u"TpServ.ID = 2"_s); }, Condicao,
            u"TpServ.ID = 2 and (CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0"_s },
        { "Produto one row per product", [] { S::Produto(QString()); }, Grupo, u"1,2,3,4,5"_s },
        { "Produto columns", [] { S::Produto(QString()); }, Colunas, kPadrao },
        { "Produto highest bar code", [] { S::Produto(QString()); }, Menciona(u"Max(CB.CODIGO_BARRA)"_s),
            u"select"_s },
        { "ProdutoSemStatus lists inactive ones", [] { S::ProdutoSemStatus(u"OP.ID > 1"_s); }, Condicao,
            u"(CB.COD_BAR_CAIXA <> 'S') and OP.ID > 1"_s },
        { "ProdutoSemStatus has no manufacturer filter", [] { S::ProdutoSemStatus(QString()); },
            Menciona(u"NRO_FABRICANTE"_s), QString() },
        { "ProdutoTrocasPreco without a table: five columns", [] { S::ProdutoTrocasPreco(0); },
            QuantasColunas, u"5"_s },
        { "ProdutoTrocasPreco without a table groups by four", [] { S::ProdutoTrocasPreco(0); }, Grupo,
            u"1,2,3,4"_s },
        { "ProdutoTrocasPreco without a table reads no price", [] { S::ProdutoTrocasPreco(0); },
            Menciona(u"produto_preco"_s), QString() },
        { "ProdutoTrocasPreco with table 3: six columns", [] { S::ProdutoTrocasPreco(3); }, Colunas,
            kPadrao + u";Preço|VALOR_TABELA|50"_s },
        { "ProdutoTrocasPreco with table 3 groups by five", [] { S::ProdutoTrocasPreco(3); }, Grupo,
            u"1,2,3,4,5"_s },
        { "ProdutoTrocasPreco with table 3 joins its prices", [] { S::ProdutoTrocasPreco(3); },
            Menciona(u"pp.fk_tabela_preco = 3 )"_s), u"select"_s },
        { "ProdutoBalanca joins a builder's condition apart", [] { S::ProdutoBalanca(u"(OP.ID = 4)"_s); },
            Condicao,
            u"((OP.ID = 4)) and ((CB.COD_BAR_CAIXA <> 'S')) and (UTILIZA_BALANCA_PESO='S') and "
            u"(OP.STATUS = 0)"_s },
        { "ProdutoBalanca keeps an or inside its parentheses",
            [] { S::ProdutoBalanca(u"OP.ID = 4 or OP.ID = 5"_s); }, Condicao,
            u"(OP.ID = 4 or OP.ID = 5) and ((CB.COD_BAR_CAIXA <> 'S')) and (UTILIZA_BALANCA_PESO='S') and "
            u"(OP.STATUS = 0)"_s },
        { "ProdutoFornecedor: the supplier's products, not services", [] { S::ProdutoFornecedor(8); },
            Condicao,
            u"(PF.FK_FORNECEDOR = 8) and (Pr.TIPO <> 1) and  (PrCb.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)"_s },
        { "ProdutoFornecedorFiscal", [] { S::ProdutoFornecedorFiscal(8, 2); }, Condicao,
            u"(PF.FK_FORNECEDOR = 8) and (PR.TIPO <> 1) and (CF.FK_CADASTRO = 2) AND (CB.COD_BAR_CAIXA <> "
            u"'S') and(PR.STATUS = 0)"_s },
        { "ProdutoFornecedorEstoqueMinimo balance column", [] { S::ProdutoFornecedorEstoqueMinimo(8, 2); },
            Menciona(u"(SELECT SALDO FROM SP_GET_PRODUTO_SALDO(2, PR.ID)) SALDO,"_s), u"select"_s },
        { "ProdutoFornecedorEstoqueMinimo result", [] { S::ProdutoFornecedorEstoqueMinimo(8, 2); }, Resultado,
            u"CODIGO_BARRA"_s },
        { "ProdutoReferenciaSemPrecoPorFornecedor writes the supplier's number",
            [] { S::ProdutoReferenciaSemPrecoPorFornecedor(12); }, Condicao,
            u"(PF.FK_FORNECEDOR = 12) and referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0"_s },
        { "ProdutoReferenciaSemPrecoPorFornecedor without a supplier",
            [] { S::ProdutoReferenciaSemPrecoPorFornecedor(0); }, Condicao,
            u"referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0"_s },
        { "ProdutoAllNroLotes", [] { S::ProdutoAllNroLotes(2, 9); }, Menciona(u"SP_GET_NRO_LOTE(2, PR.ID)"_s),
            u"select"_s },
        { "ProdutoUnidadeConversaoSigla", [] { S::ProdutoUnidadeConversaoSigla(9); }, Condicao,
            u"U.FK_PRODUTO=9"_s },
        { "ProdutoMarca blank title", [] { S::ProdutoMarca(u" "_s); }, Titulo, u"Consulta de Marcas"_s },
        { "Marca own title", [] { S::Marca(u"Marcas do PDV"_s); }, Titulo, u"Marcas do PDV"_s },
        { "ProdutoSubgrupo without departments: four columns",
            [] {
                Departamentos(false);
                S::ProdutoSubgrupo(QString());
            },
            Colunas,
            u"Código Grupo|GrupoID|102;Grupo|GrupoDescricao|200;Código SubGrupo|SubGrupoID|102;"
            u"SubGrupo|DESCRICAO|200"_s },
        { "ProdutoSubgrupo with departments: six columns",
            [] {
                Departamentos(true);
                S::ProdutoSubgrupo(QString());
            },
            QuantasColunas, u"6"_s },
        { "ProdutoSubgrupo department filter without departments",
            [] {
                Departamentos(false);
                S::ProdutoSubgrupo(QString());
            },
            Filtros,
            u"Código Grupo|GrupoID|Gr.ID|1|;Código SubGrupo|SubGrupoID|SbGr.ID|1|;"
            u"Código Departamento|DepartamentoID|Dp.ID|1|;"
            u"Descrição|Descricao|Coalesce(SBGr.DESCRICAO, '') || Coalesce(Gr.DESCRICAO, '')|5|"_s },
        { "ProdutoSubgrupo description searches the department too",
            [] {
                Departamentos(true);
                S::ProdutoSubgrupo(QString());
            },
            Menciona(u"|| Coalesce(Dp.DESCRICAO, '')"_s), u"filters"_s },
        { "MPGrupoBases applies its condition", [] { S::MPGrupoBases(u"MPB.ID > 2"_s); }, Condicao,
            u"MPB.ID > 2"_s },
        { "Vasilhame: the kind first", [] { S::Vasilhame(u"PL.ID > 2"_s); }, Condicao,
            u"(PL.TIPO = 7) and (PL.ID > 2)"_s },
        { "EscolaLista", [] { S::EscolaLista(u"l.ANO = 2026"_s, false); }, Condicao,
            u"(l.ANO = 2026) and (l.TIPO = 6) and  (l.STATUS  =0)"_s },
        { "TabelaPrecoSemFiltro blank title", [] { S::TabelaPrecoSemFiltro(QString(), QString()); }, Titulo,
            u"Tabelas de Preço"_s },
        { "HistoricoLotePrecoTabelas result", [] { S::HistoricoLotePrecoTabelas(QString(), QString()); },
            Resultado, u"FK_TABELA_PRECO"_s },
    });
}

TEST_F(CatalogoProdutos, SchoolListsAreTheSameWhateverTheTotalFlagSays)
{
    TCaptura captura;
    S::EscolaLista(QString(), true);
    S::EscolaLista(QString(), false);
    ASSERT_EQ(captura.Vistas.size(), 2);
    EXPECT_EQ(captura.Vistas[0].SQL(), captura.Vistas[1].SQL());
    EXPECT_EQ(captura.Vistas[0].Colunas, captura.Vistas[1].Colunas);
}

TEST_F(CatalogoProdutos, DepartmentGradeAndPricedProductLookupsBuildWhatTheirCallersRelyOn)
{
    Verificar({
        { "Departamento", [] { S::Departamento(u"ID > 1"_s); }, Condicao, u"ID > 1"_s },
        { "Departamento title", [] { S::Departamento(); }, Titulo, u"Consulta de Departamento"_s },
        { "Departamento layout", [] { S::Departamento(); }, Colunas,
            u"Código|ID|53;Descrição|DESCRICAO|260"_s },
        { "Servico hands Produto exactly the services condition", [] { S::Servico(QString()); }, Condicao,
            u"TIPO = 1 and (CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0"_s },
        { "Servico with a condition", [] { S::Servico(u"TpServ.ID = 3"_s); }, Condicao,
            u"TIPO = 1 and TpServ.ID = 3 and (CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0"_s },
        { "ProdutoGradeItem", [] { S::ProdutoGradeItem(QString(), 4, TProdutoStatus::PrSt_Inativo); },
            Condicao, u"((PCB.COD_BAR_CAIXA <> 'S')) and (Pr.STATUS = 1) and (PGI.FK_PRODUTO_GRADE = 4)"_s },
        { "ProdutoGradeItem is not grouped",
            [] { S::ProdutoGradeItem(QString(), 4, TProdutoStatus::PrSt_Ativo); }, Grupo, QString() },
        { "ProdutoIngrediente keeps the active ingredients",
            [] { S::ProdutoIngrediente(u"OP.ID = 1 or OP.ID = 2"_s); }, Condicao,
            u"(OP.ID = 1 or OP.ID = 2) and (OP.STATUS = 0 and OP.TIPO = 15)"_s },
        { "ProdutoGradeTemplate lists at once", [] { S::ProdutoGradeTemplate(); },
            [](const TVista &pVista) { return pVista.ConsultaAutomatico ? u"yes"_s : u"no"_s; }, u"yes"_s },
        { "ProdutoCodigoBarraporFornecedor",
            [] { S::ProdutoCodigoBarraporFornecedor(5, u"and Pr.ID > 1"_s); }, Condicao,
            u"(PF.FK_FORNECEDOR = 5) and (Pr.TIPO <> 1) and Pr.ID > 1 and (PRCB.COD_BAR_CAIXA <> 'S') and "
            u"(Pr.STATUS = 0)"_s },
        { "ProdutoCodigoBarra result", [] { S::ProdutoCodigoBarra(1, QString(), 2); }, Resultado,
            u"CODIGO_BARRA"_s },
        { "ProdutoCodigoBarra price table", [] { S::ProdutoCodigoBarra(7, QString(), 2); },
            Menciona(u"PP.FK_TABELA_PRECO = 7"_s), u"select"_s },
        { "ProdutoReferencia: only products with a reference", [] { S::ProdutoReferencia(1, QString(), 2); },
            Condicao,
            u"((CB.COD_BAR_CAIXA <> 'S')) and (referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0)"_s },
        { "ParametrosFreteTransp reads no carrier login", [] { S::ParametrosFreteTransp(QString()); },
            Menciona(u"PFT.*"_s), QString() },
        { "ParametrosFreteServico", [] { S::ParametrosFreteServico(u" "_s); }, Condicao, QString() },
    });
}

TEST_F(CatalogoProdutos, TheStockSettingDecidesWhichPricedProductsAreListedAtEveryCall)
{
    using E = TConsultaSaldoEstoque;
    const QList<std::pair<E, bool>> regras { { E::TCSE_TodosExibeSaldo, false },
        { E::TCSE_TodosNaoExibeSaldo, false }, { E::TCSE_ApenasComEstoqueExibeSaldo, true },
        { E::TCSE_ApenasComEstoqueNaoExibeSaldo, true }, { E::TCSE_TodosExibeSaldoTodas, false } };
    const QString saldoPreco = u"((select SALDO from SP_GET_PRODUTO_SALDO(6, Pr.ID)) > 0)"_s;
    for (const auto &[regra, apenasComEstoque] : regras) {
        GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar = regra;
        TCaptura captura;
        S::ProdutoCodigoBarra(1, u"Pr.ID > 0"_s, 6, !apenasComEstoque);
        S::ProdutoReferencia(1, QString(), 6);
        S::ProdutoPreco(1, QString(), 6);
        ASSERT_EQ(captura.Vistas.size(), 3);
        const QString base = u"((CB.COD_BAR_CAIXA <> 'S')) and ((PR.STATUS = 0))"_s;
        const QString comEstoque = apenasComEstoque ? u" and ((Saldo.ESTOQUE > 0))"_s : QString();
        EXPECT_EQ(Condicao(captura.Vistas[0]), u"(Pr.ID > 0) and "_s + base + comEstoque) << int(regra);
        EXPECT_EQ(Condicao(captura.Vistas[1]).endsWith(u"((Saldo.ESTOQUE > 0))"_s), apenasComEstoque)
            << int(regra);
        EXPECT_EQ(Condicao(captura.Vistas[2]),
            base + (apenasComEstoque ? u" and ("_s + saldoPreco + u')' : QString()))
            << int(regra);
        // The grids show no balance column under any setting: their balance only filters.
        EXPECT_EQ(Colunas(captura.Vistas[0]),
            u"ID|ID|70;Referência|REFERENCIA|100;Código de Barra|CODIGO_BARRA|100;Nro. "
            u"Fabricante|NRO_FABRICANTE|100;"
            u"Descrição|DESCRICAO|410;Preço|VALOR|80;Unid.|UNIDADE|80;Marca|MARCA|200"_s)
            << int(regra);
    }
}

TEST_F(CatalogoProdutos, CancelAndNullResultsOfTheTextMembers)
{
    struct TCasoResultado {
        const char *Nome;
        std::function<QString()> Chamada;
        Variant Resposta;
        QString Esperado;
    };
    const QList<TCasoResultado> casos {
        { "ProdutoSetor cancelled", [] { return S::ProdutoSetor(); }, Variant(), u"0"_s },
        { "ProdutoSetor null", [] { return S::ProdutoSetor(); }, Variant::Null(), u"0"_s },
        { "ProdutoSetor chosen", [] { return S::ProdutoSetor(); }, Variant(4), u"4"_s },
        { "ProdutoSetorSigla cancelled", [] { return S::ProdutoSetorSigla(); }, Variant(), u"0"_s },
        { "ProdutoUnidadeSigla cancelled", [] { return S::ProdutoUnidadeSigla(); }, Variant(), QString() },
        { "ProdutoUnidadeSigla chosen", [] { return S::ProdutoUnidadeSigla(); }, Variant(u"KG"_s), u"KG"_s },
        { "ProdutoFornecedorEstoqueMinimo cancelled", [] { return S::ProdutoFornecedorEstoqueMinimo(1, 2); },
            Variant(), QString() },
        { "ProdutoCodigoBarra chosen", [] { return S::ProdutoCodigoBarra(1, QString(), 2); },
            Variant(u"7891000"_s), u"7891000"_s },
        { "ProdutoPreco returns the key as text", [] { return S::ProdutoPreco(1, QString(), 2); },
            Variant(15), u"15"_s },
        { "ProdutoAllNroLotes cancelled", [] { return S::ProdutoAllNroLotes(1, 2); }, Variant(), QString() },
    };
    for (const TCasoResultado &caso : casos) {
        TCaptura captura;
        captura.Responder(caso.Resposta);
        EXPECT_EQ(caso.Chamada().toStdString(), caso.Esperado.toStdString()) << caso.Nome;
    }
}

TEST_F(CatalogoProdutos, WithdrawnLookupsRaiseAndShowNothing)
{
    TCaptura captura;
    for (const std::function<void()> &chamada :
        { std::function<void()>([] { S::DCB(); }), std::function<void()>([] { S::PrincipioAtivo(); }) }) {
        try {
            chamada();
            ADD_FAILURE() << "no exception";
        } catch (const TExceptionRecursoNaoDisponivel &E) {
            EXPECT_EQ(E.Message(), u"Consulta descontinuada!"_s);
        }
    }
    EXPECT_TRUE(captura.Vistas.isEmpty());
}

} // namespace
