// The report filters' copy of the shared catalogue, its product side tables, price tables,
// services and fiscal groups: the lookups it shares with the main catalogue, where it departs,
// what it hands back and its statements on the schema.

#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TPN_Consulta.h"

#include <gtest/gtest.h>

#include <functional>

using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using namespace Qt::StringLiterals;

namespace {

using R = bPN_ConsultaRelatorioDinamico::TPN_Consulta;
using M = TPN_Consulta;
using TChamada = std::function<void()>;

TVista Construir(const TChamada &pChamada)
{
    TCaptura captura;
    pChamada();
    return captura.Ultima();
}

QStringList Assinatura(const TVista &pVista)
{
    return QStringList { pVista.Definicao.FormCaption, pVista.SQL(), pVista.Definicao.FieldResult,
        pVista.ConsultaAutomatico ? u"auto"_s : QString() }
    + pVista.Colunas + pVista.Filtros;
}

struct TPar {
    const char *Nome;
    TChamada Copia;
    TChamada Principal;
};

// The copy's members that are the main catalogue's lookups as they stand.
QList<TPar> Iguais()
{
    const QString w = u"ID > 2"_s;
    return {
        { "TabelaPreco", [w] { R::TabelaPreco(w); }, [w] { M::TabelaPreco(w); } },
        { "TabelaPreco blank", [] { R::TabelaPreco(u" "_s); }, [] { M::TabelaPreco(u" "_s); } },
        { "TabelaPrecoSemFiltro", [w] { R::TabelaPrecoSemFiltro(w, QString()); },
            [w] { M::TabelaPrecoSemFiltro(w, QString()); } },
        { "ProdutoUnidade", [] { R::ProdutoUnidade(); }, [] { M::ProdutoUnidade(); } },
        { "ProdutoUnidadeSigla", [] { R::ProdutoUnidadeSigla(); }, [] { M::ProdutoUnidadeSigla(); } },
        { "ProdutoMarca", [] { R::ProdutoMarca(u"Marcas"_s); }, [] { M::ProdutoMarca(u"Marcas"_s); } },
        { "ProdutoCor", [w] { R::ProdutoCor(QString(), w); }, [w] { M::ProdutoCor(QString(), w); } },
        { "Especificacoes", [w] { R::Especificacoes(u"E"_s, w); }, [w] { M::Especificacoes(u"E"_s, w); } },
        { "ProdutoTamanho", [] { R::ProdutoTamanho(QString()); }, [] { M::ProdutoTamanho(QString()); } },
    };
}

class CatalogoRelatorioProdutosTabelas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TSysCfgGlobals::INICIALIZAR(); }
};

TEST_F(CatalogoRelatorioProdutosTabelas, SideAndPriceTablesAreTheMainCataloguesLookups)
{
    for (const TPar &par : Iguais())
        EXPECT_EQ(Assinatura(Construir(par.Copia)), Assinatura(Construir(par.Principal))) << par.Nome;
}

TEST_F(CatalogoRelatorioProdutosTabelas, BlankTitlesGiveTheLookupsOwnCaptions)
{
    EXPECT_EQ(Construir([] { R::ProdutoMarca(u"  "_s); }).Definicao.FormCaption, u"Consulta de Marcas"_s);
    EXPECT_EQ(
        Construir([] { R::ProdutoTamanho(QString()); }).Definicao.FormCaption, u"Consulta de Tamanhos"_s);
    EXPECT_EQ(
        Construir([] { R::ProdutoCor(QString(), QString()); }).Definicao.FormCaption, u"Consulta de Cores"_s);
    EXPECT_EQ(Construir([] { R::Especificacoes(QString(), QString()); }).Definicao.FormCaption,
        u"Consulta de Especificações"_s);
    EXPECT_EQ(Construir([] { R::TabelaPrecoSemFiltro(QString(), QString()); }).Definicao.FormCaption,
        u"Tabelas de Preço"_s);
}

TEST_F(CatalogoRelatorioProdutosTabelas, ServicesAreTheCopysProductsOfTheServiceType)
{
    const TVista semCondicao = Construir([] { R::Servico(QString()); });
    EXPECT_EQ(semCondicao.Definicao.SQLSelect, Construir([] { R::Produto(QString()); }).Definicao.SQLSelect);
    EXPECT_TRUE(semCondicao.Definicao.SQLFiltro.contains(u"TIPO = 1"_s))
        << semCondicao.Definicao.SQLFiltro.toStdString();
    EXPECT_EQ(
        semCondicao.Definicao.SQLFiltro, Construir([] { R::Produto(u"TIPO = 1"_s); }).Definicao.SQLFiltro);
    EXPECT_EQ(Construir([] { R::Servico(u"OP.ID > 5"_s); }).Definicao.SQLFiltro,
        Construir([] { R::Produto(u"TIPO = 1 and OP.ID > 5"_s); }).Definicao.SQLFiltro);
    // The copy's product lookup, not the main one: no box-code exclusion.
    EXPECT_FALSE(semCondicao.Definicao.SQLFiltro.contains(u"COD_BAR_CAIXA"_s));
}

TEST_F(CatalogoRelatorioProdutosTabelas, FiscalGroupsOfEveryStatusAreListed)
{
    const TVista copia = Construir([] { R::ProdutoFiscalGrupo(); });
    EXPECT_EQ(copia.Definicao.SQLSelect, u"select * from PRODUTO_FISCAL_GRUPO"_s);
    EXPECT_EQ(copia.Definicao.FormCaption, u"Consulta de Grupo Fiscal"_s);
    EXPECT_TRUE(Construir([] { M::ProdutoFiscalGrupo(); }).Definicao.SQLSelect.contains(u"STATUS = 0"_s));
}

TEST_F(CatalogoRelatorioProdutosTabelas, TheWithdrawnActiveIngredientLookupShowsNothing)
{
    TCaptura captura;
    try {
        R::PrincipioAtivo();
        ADD_FAILURE() << "a lookup opened";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), u"Consulta descontinuada!"_s);
    }
    EXPECT_TRUE(captura.Vistas.isEmpty());
}

TEST_F(CatalogoRelatorioProdutosTabelas, WhatEachHandsBack)
{
    TCaptura captura;
    captura.Responder(Variant());
    captura.Responder(Variant(u"UN"_s));
    captura.Responder(Variant());
    captura.Responder(Variant(4));
    EXPECT_EQ(R::ProdutoUnidadeSigla(), QString());
    EXPECT_EQ(R::ProdutoUnidadeSigla(), u"UN"_s);
    EXPECT_EQ(R::TabelaPreco(QString()), 0);
    EXPECT_EQ(R::TabelaPreco(QString()), 4);
    EXPECT_EQ(captura.Vistas[1].Definicao.FieldResult, u"SIGLA"_s);
}

TEST(CatalogoRelatorioProdutosTabelasPreparo, EveryStatementAndFilterPreparesOnTheSchema)
{
    TSysCfgGlobals::INICIALIZAR();
    QList<std::pair<const char *, TChamada>> membros;
    for (const TPar &par : Iguais())
        membros.append({ par.Nome, par.Copia });
    membros.append({ "Servico", [] { R::Servico(u"OP.ID > 0"_s); } });
    membros.append({ "Servico blank", [] { R::Servico(QString()); } });
    membros.append({ "ProdutoFiscalGrupo", [] { R::ProdutoFiscalGrupo(); } });
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    QStringList recusadas;
    for (const auto &[nome, chamada] : membros) {
        TCaptura captura;
        chamada();
        EXPECT_FALSE(captura.Vistas.isEmpty()) << nome;
        recusadas << TestCatalogo::Recusadas(caminho, QString::fromUtf8(nome), captura.Vistas);
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

} // namespace
