// The report-filter catalogue's products by scale, manufacturer code and supplier, its sectors
// and base groups, and its bar-code lookups without price: their statements on a database built
// from the schema, and where they depart from the shared catalogue.

#include "../../data/tst_TAbsHelpers.h"
#include "../tst_ConsultaHelpers.h"
#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "lookup/bPN_ConsultaComumRelatorioDinamico.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "support/TRespostasModais.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using D = bPN_ConsultaRelatorioDinamico::TPN_Consulta;
using S = TPN_Consulta;
using C = bPN_ConsultaComumRelatorioDinamico::TPN_ConsultaComum;

namespace {

using TChamada = std::function<void()>;
using TLeitura = std::function<QString(const TVista &)>;

// Every member of this group of the copy, with arguments that reach each of its conditions.
TestCatalogo::TMembros Membros()
{
    const QString w = u"OP.ID > 0"_s;
    return {
        { "ProdutoBalanca", [w] { D::ProdutoBalanca(w); } },
        { "ProdutoBalanca blank", [] { D::ProdutoBalanca(QString()); } },
        { "ProdutoNroFabricante", [w] { D::ProdutoNroFabricante(w); } },
        { "ProdutoNroFabricante blank", [] { D::ProdutoNroFabricante(QString()); } },
        { "ProdutoFornecedor", [] { D::ProdutoFornecedor(3); } },
        { "ProdutoFornecedorFiscal", [] { D::ProdutoFornecedorFiscal(3, 1); } },
        { "ProdutoFornecedorEstoqueMinimo", [] { D::ProdutoFornecedorEstoqueMinimo(3, 1); } },
        { "ProdutoReferenciaSemPrecoPorFornecedor",
            [] { D::ProdutoReferenciaSemPrecoPorFornecedor(u"3"_s); } },
        { "ProdutoReferenciaSemPrecoPorFornecedor blank",
            [] { D::ProdutoReferenciaSemPrecoPorFornecedor(QString()); } },
        { "Setor", [] { D::Setor(); } },
        { "ProdutoSetor", [] { D::ProdutoSetor(); } },
        { "ProdutoSetorSigla", [] { D::ProdutoSetorSigla(); } },
        { "MPGrupoBases", [] { D::MPGrupoBases(u"MPB.ID > 0"_s); } },
        { "ProdutoCodigoBarraSemPreco", [] { D::ProdutoCodigoBarraSemPreco(u"Pr.ID > 0"_s); } },
        { "ProdutoReferenciaSemPreco", [] { D::ProdutoReferenciaSemPreco(u"Pr.ID > 0"_s); } },
        { "ProdutoCodigoBarraSemPrecoPorFornecedor",
            [] { D::ProdutoCodigoBarraSemPrecoPorFornecedor(u"3"_s); } },
        { "ProdutoCodigoBarraSemPrecoMenorCodigoBarra",
            [] { D::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(u"Pr.ID > 0"_s); } },
    };
}

TEST(RelatorioDinamicoFornecedoresPreparo, EveryStatementOfTheGroupPreparesOnTheSchema)
{
    TSysCfgGlobals::INICIALIZAR();
    const QStringList recusadas
        = TestCatalogo::RecusadasDosMembros(TestSupport::TestDatabase::NewDatabase(), Membros());
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

QString Condicao(const TVista &pVista)
{
    return pVista.Definicao.SQLFiltro;
}
QString Grupo(const TVista &pVista)
{
    return pVista.Definicao.SQLAgrupamento;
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

TVista Vista(const TChamada &pChamada)
{
    TCaptura captura;
    pChamada();
    return captura.Vistas.value(0);
}

class RelatorioDinamicoFornecedores : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TSysCfgGlobals::INICIALIZAR(); }
};

// Each row where the copy departs: what the shared catalogue's member builds and what the
// copy's builds from the same arguments.
TEST_F(RelatorioDinamicoFornecedores, WhereTheCopyDepartsFromTheSharedCatalogue)
{
    struct TCaso {
        const char *Nome;
        TChamada Principal;
        TChamada Copia;
        TLeitura Ler;
        QString NaPrincipal;
        QString NaCopia;
    };
    const TLeitura observacao = Menciona(u"OBSERVACAO"_s);
    const TLeitura caixa = Menciona(u"COD_BAR_CAIXA"_s);
    const QList<TCaso> casos {
        { "ProdutoBalanca keeps box codes", [] { S::ProdutoBalanca(u"(OP.ID = 4)"_s); },
            [] { D::ProdutoBalanca(u"(OP.ID = 4)"_s); }, Condicao,
            u"((OP.ID = 4)) and ((CB.COD_BAR_CAIXA <> 'S')) and (UTILIZA_BALANCA_PESO='S') and (OP.STATUS = 0)"_s,
            u"((OP.ID = 4)) and (UTILIZA_BALANCA_PESO='S') and (OP.STATUS = 0)"_s },
        // The caller's text joins through the filter builder in the copy too: an "or" stays in
        // its parentheses.
        { "ProdutoBalanca with an or", [] { S::ProdutoBalanca(u"OP.ID = 4 or OP.ID = 5"_s); },
            [] { D::ProdutoBalanca(u"OP.ID = 4 or OP.ID = 5"_s); }, Condicao,
            u"(OP.ID = 4 or OP.ID = 5) and ((CB.COD_BAR_CAIXA <> 'S')) and (UTILIZA_BALANCA_PESO='S') and "
            u"(OP.STATUS = 0)"_s,
            u"(OP.ID = 4 or OP.ID = 5) and (UTILIZA_BALANCA_PESO='S') and (OP.STATUS = 0)"_s },
        { "ProdutoBalanca blank", [] { S::ProdutoBalanca(u"  "_s); }, [] { D::ProdutoBalanca(u"  "_s); },
            caixa, u"condition"_s, QString() },
        { "ProdutoNroFabricante with a condition", [] { S::ProdutoNroFabricante(u"OP.ID = 4"_s); },
            [] { D::ProdutoNroFabricante(u"OP.ID = 4"_s); }, Condicao,
            u"OP.ID = 4 and  (CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0"_s,
            u"OP.ID = 4 and  OP.STATUS = 0"_s },
        { "ProdutoNroFabricante blank", [] { S::ProdutoNroFabricante(u" "_s); },
            [] { D::ProdutoNroFabricante(u" "_s); }, Condicao,
            u"(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0"_s, u"OP.STATUS = 0"_s },
        { "ProdutoNroFabricante grouping", [] { S::ProdutoNroFabricante(QString()); },
            [] { D::ProdutoNroFabricante(QString()); }, Grupo, u"1,2,3,4,5"_s, u"1,2,3,4"_s },
        { "ProdutoNroFabricante observation", [] { S::ProdutoNroFabricante(QString()); },
            [] { D::ProdutoNroFabricante(QString()); }, observacao, u"select,filters"_s, QString() },
        { "ProdutoFornecedor", [] { S::ProdutoFornecedor(8); }, [] { D::ProdutoFornecedor(8); }, Condicao,
            u"(PF.FK_FORNECEDOR = 8) and (Pr.TIPO <> 1) and  (PrCb.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)"_s,
            u"(PF.FK_FORNECEDOR = 8) and (Pr.TIPO <> 1) and  (Pr.STATUS = 0)"_s },
        { "ProdutoFornecedor grouping", [] { S::ProdutoFornecedor(8); }, [] { D::ProdutoFornecedor(8); },
            Grupo, u"1,2,3,4"_s, u"1,2,3"_s },
        { "ProdutoFornecedor observation", [] { S::ProdutoFornecedor(8); }, [] { D::ProdutoFornecedor(8); },
            observacao, u"select,filters"_s, QString() },
        { "ProdutoFornecedorFiscal", [] { S::ProdutoFornecedorFiscal(8, 2); },
            [] { D::ProdutoFornecedorFiscal(8, 2); }, Condicao,
            u"(PF.FK_FORNECEDOR = 8) and (PR.TIPO <> 1) and (CF.FK_CADASTRO = 2) AND (CB.COD_BAR_CAIXA <> "
            u"'S') and(PR.STATUS = 0)"_s,
            u"(PF.FK_FORNECEDOR = 8) and (PR.TIPO <> 1) and (CF.FK_CADASTRO = 2) AND (PR.STATUS = 0)"_s },
        { "ProdutoFornecedorFiscal grouping", [] { S::ProdutoFornecedorFiscal(8, 2); },
            [] { D::ProdutoFornecedorFiscal(8, 2); }, Grupo, u"1, 2, 3, 4, 5"_s, u"1, 2, 3, 4"_s },
        { "ProdutoFornecedorFiscal observation", [] { S::ProdutoFornecedorFiscal(8, 2); },
            [] { D::ProdutoFornecedorFiscal(8, 2); }, observacao, u"select,filters"_s, QString() },
        { "ProdutoFornecedorEstoqueMinimo", [] { S::ProdutoFornecedorEstoqueMinimo(8, 2); },
            [] { D::ProdutoFornecedorEstoqueMinimo(8, 2); }, Condicao,
            u"(PRCB.COD_BAR_CAIXA <> 'S') and (PR.TIPO <> 1) and (PR.STATUS = 0)"_s,
            u"(PR.TIPO <> 1) and (PR.STATUS = 0)"_s },
        { "ProdutoFornecedorEstoqueMinimo grouping", [] { S::ProdutoFornecedorEstoqueMinimo(8, 2); },
            [] { D::ProdutoFornecedorEstoqueMinimo(8, 2); }, Grupo, u"1, 2, 3, 4"_s, u"1, 2, 3"_s },
        { "ProdutoFornecedorEstoqueMinimo observation", [] { S::ProdutoFornecedorEstoqueMinimo(8, 2); },
            [] { D::ProdutoFornecedorEstoqueMinimo(8, 2); }, observacao, u"select,filters"_s, QString() },
        { "ProdutoReferenciaSemPrecoPorFornecedor maximum stock",
            [] { S::ProdutoReferenciaSemPrecoPorFornecedor(12); },
            [] { D::ProdutoReferenciaSemPrecoPorFornecedor(u"12"_s); }, Menciona(u"ESTOQUE_MAXIMO"_s),
            u"select"_s, QString() },
        { "ProdutoReferenciaSemPrecoPorFornecedor supplier",
            [] { S::ProdutoReferenciaSemPrecoPorFornecedor(12); },
            [] { D::ProdutoReferenciaSemPrecoPorFornecedor(u" 12 "_s); }, Condicao,
            u"(PF.FK_FORNECEDOR = 12) and referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0"_s,
            u"(PF.FK_FORNECEDOR = 12) and referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0"_s },
        { "ProdutoReferenciaSemPrecoPorFornecedor every supplier",
            [] { S::ProdutoReferenciaSemPrecoPorFornecedor(0); },
            [] { D::ProdutoReferenciaSemPrecoPorFornecedor(u"  "_s); }, Condicao,
            u"referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0"_s,
            u"referencia IS NOT NULL AND referencia <> '' AND Pr.STATUS = 0"_s },
        // The shared catalogue asks for a reference only where the installation uses them; the
        // copy hands the caller's text to the common copy, which always asks for one.
        { "ProdutoReferenciaSemPreco without references in use",
            [] {
                GSysCfg().Geral.ProdutoReferenciaUtiliza = false;
                S::ProdutoReferenciaSemPreco(u"Pr.ID > 0"_s);
            },
            [] { D::ProdutoReferenciaSemPreco(u"Pr.ID > 0"_s); }, Condicao,
            u"Pr.ID > 0 AND (Pr.STATUS = 0) and (PR.TIPO <>1) "_s,
            u"Pr.ID > 0 and referencia IS NOT NULL AND referencia <> '' AND (Pr.STATUS = 0) and (PR.TIPO <>1) "_s },
        { "ProdutoReferenciaSemPreco observation", [] { S::ProdutoReferenciaSemPreco(QString()); },
            [] { D::ProdutoReferenciaSemPreco(QString()); }, observacao, u"select,filters"_s, QString() },
    };
    for (const TCaso &caso : casos) {
        const TVista principal = Vista(caso.Principal);
        const TVista copia = Vista(caso.Copia);
        EXPECT_EQ(caso.Ler(principal).toStdString(), caso.NaPrincipal.toStdString()) << caso.Nome;
        EXPECT_EQ(caso.Ler(copia).toStdString(), caso.NaCopia.toStdString()) << caso.Nome;
    }
}

// The same lookup, whole: statement, grid, filters, title and result.
void EsperarIguais(const char *pNome, const TVista &pEsperada, const TVista &pVista)
{
    EXPECT_EQ(pVista.SQL().toStdString(), pEsperada.SQL().toStdString()) << pNome;
    EXPECT_EQ(pVista.Colunas, pEsperada.Colunas) << pNome;
    EXPECT_EQ(pVista.Filtros, pEsperada.Filtros) << pNome;
    EXPECT_EQ(pVista.Definicao.FormCaption, pEsperada.Definicao.FormCaption) << pNome;
    EXPECT_EQ(pVista.Definicao.FieldResult, pEsperada.Definicao.FieldResult) << pNome;
}

TEST_F(RelatorioDinamicoFornecedores, SectorsAndBaseGroupsAreTheSharedCataloguesOwn)
{
    const QList<std::tuple<const char *, TChamada, TChamada>> casos {
        { "Setor", [] { S::Setor(); }, [] { D::Setor(); } },
        { "ProdutoSetor", [] { S::ProdutoSetor(); }, [] { D::ProdutoSetor(); } },
        { "ProdutoSetorSigla", [] { S::ProdutoSetorSigla(); }, [] { D::ProdutoSetorSigla(); } },
        { "MPGrupoBases", [] { S::MPGrupoBases(u"MPB.ID > 2"_s); },
            [] { D::MPGrupoBases(u"MPB.ID > 2"_s); } },
        { "MPGrupoBases blank", [] { S::MPGrupoBases(u" "_s); }, [] { D::MPGrupoBases(u" "_s); } },
    };
    for (const auto &[nome, principal, copia] : casos)
        EsperarIguais(nome, Vista(principal), Vista(copia));
    EXPECT_EQ(
        Vista([] { D::MPGrupoBases(u"MPB.ID > 2"_s); }).Definicao.SQLFiltro.toStdString(), "MPB.ID > 2");
}

TEST_F(RelatorioDinamicoFornecedores, BarCodesWithoutPriceAreTheCommonCopysLookups)
{
    const QString w = u"Pr.ID = 4"_s;
    const QList<std::tuple<const char *, TChamada, TChamada>> casos {
        { "ProdutoCodigoBarraSemPreco", [w] { C::ProdutoCodigoBarraSemPreco(w); },
            [w] { D::ProdutoCodigoBarraSemPreco(w); } },
        { "ProdutoReferenciaSemPreco", [w] { C::ProdutoReferenciaSemPreco(w); },
            [w] { D::ProdutoReferenciaSemPreco(w); } },
        { "ProdutoCodigoBarraSemPrecoPorFornecedor",
            [] { C::ProdutoCodigoBarraSemPrecoPorFornecedor(u"7"_s); },
            [] { D::ProdutoCodigoBarraSemPrecoPorFornecedor(u"7"_s); } },
        { "ProdutoCodigoBarraSemPrecoMenorCodigoBarra",
            [w] { C::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(w); },
            [w] { D::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(w); } },
    };
    for (const auto &[nome, comum, copia] : casos)
        EsperarIguais(nome, Vista(comum), Vista(copia));
}

TEST_F(RelatorioDinamicoFornecedores, ASupplierKeyThatIsNoWholeNumberIsRefusedBeforeAnyDialog)
{
    for (const QString &chave : { u"3) or (1=1"_s, u"3.5"_s, u"abc"_s }) {
        TCaptura captura;
        EXPECT_THROW(D::ProdutoReferenciaSemPrecoPorFornecedor(chave), TExceptionValidacao)
            << chave.toStdString();
        EXPECT_TRUE(captura.Vistas.isEmpty()) << chave.toStdString();
    }
}

TEST_F(RelatorioDinamicoFornecedores, WhatTheTextMembersHandBack)
{
    struct TCaso {
        const char *Nome;
        std::function<QString()> Chamada;
        Variant Resposta;
        QString Esperado;
    };
    const QList<TCaso> casos {
        { "ProdutoSetor cancelled", [] { return D::ProdutoSetor(); }, Variant(), u"0"_s },
        { "ProdutoSetor null", [] { return D::ProdutoSetor(); }, Variant::Null(), u"0"_s },
        { "ProdutoSetor chosen", [] { return D::ProdutoSetor(); }, Variant(4), u"4"_s },
        { "ProdutoSetorSigla chosen", [] { return D::ProdutoSetorSigla(); }, Variant(u"HORT"_s), u"HORT"_s },
        { "ProdutoFornecedorEstoqueMinimo cancelled", [] { return D::ProdutoFornecedorEstoqueMinimo(1, 2); },
            Variant(), QString() },
        { "ProdutoFornecedorEstoqueMinimo chosen", [] { return D::ProdutoFornecedorEstoqueMinimo(1, 2); },
            Variant(u"7891000"_s), u"7891000"_s },
        { "ProdutoReferenciaSemPrecoPorFornecedor chosen",
            [] { return D::ProdutoReferenciaSemPrecoPorFornecedor(u"3"_s); }, Variant(u"R10"_s), u"R10"_s },
        { "ProdutoReferenciaSemPrecoPorFornecedor cancelled",
            [] { return D::ProdutoReferenciaSemPrecoPorFornecedor(u"3"_s); }, Variant(), QString() },
    };
    for (const TCaso &caso : casos) {
        TCaptura captura;
        captura.Responder(caso.Resposta);
        EXPECT_EQ(caso.Chamada().toStdString(), caso.Esperado.toStdString()) << caso.Nome;
    }
}

// On an embedded database. BALANCA (10) is weighed, has only a box code and reference R10 and
// is of supplier 3; PAO (11) is weighed, inactive, with an ordinary bar code.
const QStringList kFixture {
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO, UTILIZA_BALANCA_PESO) values (10, 'BALANCA', 'R10', 0, 0, 'S')"_s,
    u"insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO, UTILIZA_BALANCA_PESO) values (11, 'PAO', 'R11', 1, 0, 'S')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 10, '17890000000018', 'S')"_s,
    u"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (2, 11, '7890000000011', 'N')"_s,
    u"insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, NRO_FABRICANTE) values (1, 10, 3, 'F10')"_s,
};

class RelatorioDinamicoFornecedoresDados : public TestCatalogo::TBancoComDados {
protected:
    QStringList Linhas() const override { return kFixture; }

    // The values of pCampo in the rows the member's lookup lists before the user filters.
    QStringList Listados(const TChamada &pChamada, const QString &pCampo) const
    {
        return TestCatalogo::Valores(FCaminho, Vista(pChamada).SQL(), pCampo);
    }
};

TEST_F(RelatorioDinamicoFornecedoresDados, TheCopyListsAProductWhoseOnlyBarCodeIsABoxCode)
{
    EXPECT_EQ(Listados([] { D::ProdutoBalanca(QString()); }, u"CODIGO_BARRA"_s),
        QStringList { u"17890000000018"_s });
    EXPECT_TRUE(Listados([] { S::ProdutoBalanca(QString()); }, u"ID"_s).isEmpty());
    EXPECT_EQ(
        Listados([] { D::ProdutoNroFabricante(QString()); }, u"NRO_FABRICANTE"_s), QStringList { u"F10"_s });
    EXPECT_EQ(Listados([] { D::ProdutoFornecedor(3); }, u"ID"_s), QStringList { u"10"_s });
    EXPECT_TRUE(Listados([] { S::ProdutoFornecedor(3); }, u"ID"_s).isEmpty());
}

// The copy selects the reference twice under one name; the rows still give it.
TEST_F(RelatorioDinamicoFornecedoresDados, TheSuppliersReferencesAreListed)
{
    EXPECT_EQ(Listados([] { D::ProdutoReferenciaSemPrecoPorFornecedor(u"3"_s); }, u"REFERENCIA"_s),
        QStringList { u"R10"_s });
    EXPECT_EQ(Listados([] { D::ProdutoReferenciaSemPrecoPorFornecedor(QString()); }, u"REFERENCIA"_s),
        QStringList { u"R10"_s });
    EXPECT_TRUE(Listados([] { D::ProdutoReferenciaSemPrecoPorFornecedor(u"4"_s); }, u"ID"_s).isEmpty());
}

// In the dialog itself: the user searches by the internal code, its first filter, and confirms
// the row found, then leaves without a choice.
TEST_F(RelatorioDinamicoFornecedoresDados, TheDialogShowsTheSuppliersReferenceAndHandsItBack)
{
    TestSupport::TRespostasModais respostas;
    QStringList linhas;
    respostas.Adicionar([&linhas](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        auto *codigo = dialogo.findChild<QLineEdit *>(u"NumEd_IntValorCampo"_s);
        if (codigo) {
            QTest::mouseClick(codigo, Qt::LeftButton);
            QTest::keyClicks(codigo, u"10"_s);
            QTest::keyClick(codigo, Qt::Key_Return);
        }
        linhas = TestConsulta::Linhas(dialogo);
        // Leaving keeps the test from waiting on a dialog that found nothing.
        TestConsulta::Confirmar(dialogo, linhas.isEmpty() ? -1 : 0);
    });
    respostas.Adicionar(
        [](QWidget &pJanela) { TestConsulta::Confirmar(dynamic_cast<TfCns_Generica &>(pJanela), -1); });
    EXPECT_EQ(D::ProdutoReferenciaSemPrecoPorFornecedor(u"3"_s).toStdString(), "R10");
    EXPECT_EQ(D::ProdutoReferenciaSemPrecoPorFornecedor(u"3"_s).toStdString(), "");
    EXPECT_EQ(linhas, QStringList { u"10|BALANCA|R10|"_s });
    EXPECT_EQ(respostas.Inesperados, 0);
}

} // namespace
