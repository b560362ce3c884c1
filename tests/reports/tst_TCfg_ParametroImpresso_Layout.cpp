#include "../lookup/tst_ConsultaHelpers.h"
#include "../lookup/tst_ParametrosImpressoTeste.h"

#include "config/TCfg_ParametroImpresso.h"
#include "config/TCfg_RelDinCustomizado.h"
#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "reportengine/TRptLayout.h"
#include "widgets/TPNControles.h"
#include "reports/TRel_VisualizadorDinamico.h"
#include "reports/designer/TRelDesigner.h"
#include "support/TRespostasModais.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Report 12 is the company's sales-order original, the layout named "ORIGINAL", in folder 3; the
// printing parameters of company 2 print orders with it.
class LayoutCustomizado : public TParametrosImpressoTeste {
protected:
    void SetUp() override
    {
        TParametrosImpressoTeste::SetUp();
        Executar({
            u"update PARAMETROS_IMPRESSO set FK_PEDIDOVENDA_DINAMICO = 12 where FK_EMPRESA = 2"_s,
            u"insert into SYS_RELATORIO_PASTA (ID, DESCRICAO) values (3, 'PEDIDOS')"_s,
            u"insert into SYS_RELATORIO_ITEM (ID, FK_SYS_RELATORIO_PASTA, DESCRICAO, MODELO, LAYOUT) "
            "values (12, 3, 'PEDIDO PADRAO', 2, '"_s
                + Layout(u"ORIGINAL"_s) + u"')"_s,
            u"set generator GEN_SYS_RELATORIO_ITEM to 20"_s,
        });
        // The connection object outlives each test's database, and so do its cached lookups.
        TBaseDadosPadrao::BD()->CacheInvalidate(u"SYS_RELATORIO_ITEM"_s);
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Perguntas << TestToolkit::TextosDashboard(pDialogo);
            if (auto *botao = pDialogo.findChild<TPNButton *>(Resposta))
                botao->click();
        });
        CriarRegistro();
        FRegistro->LoadFromDB({ Variant(2) });
        FRegistro->Editar();
    }

    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TParametrosImpressoTeste::TearDown();
    }

    // The designer: notes which report it opened, then types pTexto and saves, or cancels
    // when pTexto is empty.
    // A stored layout that holds only its name.
    static QString Layout(const QString &pNome)
    {
        return u"CALDRIX-LAYOUT/1\n{\"report\": {\"name\": \"%1\"}}"_s.arg(pNome);
    }

    // The designer: notes which layout it opened and the name of its report, then adds a text
    // and saves when pGravar, and closes with Escape.
    void NoDesigner(bool pGravar = false)
    {
        FRespostas.Adicionar([this, pGravar](QWidget &pJanela) {
            auto &designer = dynamic_cast<TRelDesigner &>(pJanela);
            Abertos << designer.Item().OldID;
            Modelos << designer.Layout().Report().objectName();
            if (pGravar) {
                QTest::mouseClick(designer.findChild<TPNButton *>(u"Btn_AddTexto"_s), Qt::LeftButton);
                QTest::mouseClick(designer.findChild<TPNButton *>(u"Btn_Gravar"_s), Qt::LeftButton);
            }
            QTest::keyClick(&designer, Qt::Key_Escape);
        });
    }

    void Editar() { FRegistro->EditarLayoutDinamico(u"FK_PEDIDOVENDA_DINAMICO"_s); }
    int Coluna() { return FRegistro->Campo(u"FK_PEDIDOVENDA_DINAMICO"_s)->AsInteger(); }
    int Contar(const QString &pSql) { return FObservador->Valor(pSql).AsInteger(); }
    int Copias()
    {
        return Contar(u"select count(*) from SYS_RELATORIO_ITEM where RELATORIO_ORIGINAL = 12"_s);
    }
    QString Modelo(int pId)
    {
        return FObservador->Valor(u"select LAYOUT from SYS_RELATORIO_ITEM where ID = %1"_s.arg(pId))
            .AsString();
    }
    QString MensagemAoEditar()
    {
        try {
            Editar();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    TestSupport::TRespostasModais FRespostas;
    QString Resposta = u"Btn_Fechar"_s; // the dashboard confirmation's yes
    QStringList Perguntas;
    QList<int> Abertos;
    QStringList Modelos;
};

TEST_F(LayoutCustomizado, FirstEditOpensANewCopyAndCancelLeavesEverythingAsItWas)
{
    NoDesigner();
    Editar();
    ASSERT_EQ(Abertos.size(), 1);
    const int copia = Abertos.first();
    EXPECT_EQ(copia, -21);
    EXPECT_EQ(Coluna(), copia);
    EXPECT_EQ(Modelos.first(), u"ORIGINAL"_s);
    EXPECT_EQ(Modelo(copia), Layout(u"ORIGINAL"_s));
    EXPECT_EQ(Modelo(12), Layout(u"ORIGINAL"_s));
    EXPECT_TRUE(Perguntas.isEmpty());
    // The column waits for the record's save; cancelling keeps the stored original.
    FRegistro->Cancelar();
    EXPECT_EQ(Contar(u"select FK_PEDIDOVENDA_DINAMICO from PARAMETROS_IMPRESSO where FK_EMPRESA = 2"_s), 12);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(LayoutCustomizado, SavedDesignGoesToTheCopyOnlyAndTheCopyIsEditedAgain)
{
    NoDesigner(true);
    Editar();
    const int copia = Coluna();
    EXPECT_TRUE(Modelo(copia).contains(u"ppLabel1"_s)) << Modelo(copia).toStdString();
    EXPECT_EQ(Modelo(12), Layout(u"ORIGINAL"_s));
    NoDesigner();
    Editar();
    EXPECT_EQ(Abertos.last(), copia);
    EXPECT_EQ(Modelos.last(), u"ORIGINAL"_s);
    EXPECT_EQ(Copias(), 1);
    EXPECT_TRUE(Perguntas.isEmpty());
}

TEST_F(LayoutCustomizado, AnExistingCopyIsOfferedBeforeANewOneIsMade)
{
    TCfg_RelDinCustomizado(nullptr, *TBaseDadosPadrao::BD(), 12).Novo();
    const int existente = -21;
    NoDesigner();
    Editar();
    EXPECT_EQ(Coluna(), existente);
    ASSERT_EQ(Perguntas.size(), 1);
    EXPECT_TRUE(Perguntas.first().contains(u"Já existe uma customização para este Layout Dinâmico"_s))
        << Perguntas.first().toStdString();

    FRegistro->Campo(u"FK_PEDIDOVENDA_DINAMICO"_s)->SetAsInteger(12);
    Resposta = u"Btn_Cancelar"_s;
    NoDesigner();
    Editar();
    EXPECT_EQ(Coluna(), -22);
    EXPECT_EQ(Copias(), 2);
}

TEST_F(LayoutCustomizado, WithSeveralCopiesTheUserPicksOneOrNothingHappens)
{
    TCfg_RelDinCustomizado original(nullptr, *TBaseDadosPadrao::BD(), 12);
    original.Novo();
    original.Novo();
    FObservador->Executar(u"insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO, RELATORIO_ORIGINAL) "
                          "values (-5, 'DE OUTRO', 2, 13)"_s);
    QStringList listadas;
    const auto escolher = [&](int pLinha) {
        FRespostas.Adicionar([&listadas, pLinha](QWidget &pJanela) {
            auto &consulta = dynamic_cast<TfCns_Generica &>(pJanela);
            listadas.clear();
            for (const QString &linha : TestConsulta::Linhas(consulta))
                listadas << linha.section(u'|', 0, 0);
            TestConsulta::Confirmar(consulta, pLinha);
        });
    };
    escolher(-1);
    EXPECT_THROW(Editar(), EAbort);
    EXPECT_EQ(listadas, (QStringList { u"-22"_s, u"-21"_s }));
    EXPECT_EQ(Coluna(), 12);
    EXPECT_EQ(Copias(), 2);
    EXPECT_TRUE(Abertos.isEmpty());

    escolher(1);
    NoDesigner();
    Editar();
    EXPECT_EQ(Abertos, (QList<int> { -21 }));
    EXPECT_EQ(Coluna(), -21);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(LayoutCustomizado, WhatCannotBeEditedIsRefusedBeforeAnyCopyIsMade)
{
    FRegistro->Campo(u"FK_PEDIDOVENDA_DINAMICO"_s)->Clear();
    EXPECT_EQ(MensagemAoEditar(), u"Informe um Layout Dinâmico!"_s);
    FRegistro->Cancelar();
    EXPECT_EQ(MensagemAoEditar(), u"Coloque os parâmetros em edição para editar o Layout Dinâmico!"_s);
    EXPECT_EQ(Copias(), 0);
    EXPECT_TRUE(Abertos.isEmpty());
}

TEST_F(LayoutCustomizado, DesignerNeedsKindDescriptionAndFolderOfTheReport)
{
    FObservador->Executar(
        u"insert into SYS_RELATORIO_ITEM (ID, DESCRICAO, MODELO) values (-30, 'SEM PASTA', 2)"_s);
    TCfg_RelDinCustomizado relatorios(nullptr, *TBaseDadosPadrao::BD(), 12);
    const struct {
        int Id;
        const char *Mensagem;
    } casos[] = {
        { 777, "Modelo não encontrado!" },
        { -30, "Pasta não encontrada!" },
    };
    for (const auto &caso : casos) {
        try {
            relatorios.Editar(caso.Id);
            ADD_FAILURE() << caso.Id;
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(caso.Mensagem));
        }
    }
    try {
        TRel_VisualizadorDinamico::GeradorLayout(u"PEDIDO PADRAO"_s, 4,
            TRelatorioDinamicoModelo::TRDinTp_Todos, QString(), QString(), QString(), QString(), 0);
        ADD_FAILURE() << "opened in another folder";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), u"Layout \"PEDIDO PADRAO\" não encontrado na pasta 4!"_s);
    }
    EXPECT_TRUE(Abertos.isEmpty());
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(LayoutCustomizado, ASavedLayoutTakesTheKindItWasOpenedFor)
{
    const struct {
        TRelatorioDinamicoModelo Modelo;
        int Gravado;
    } casos[] = {
        { TRelatorioDinamicoModelo::TRDinTp_Pedido_Duplicata, 3 },
        { TRelatorioDinamicoModelo::TRDinTp_Todos, 3 }, // no kind: the stored one stays
    };
    for (const auto &caso : casos) {
        NoDesigner(true);
        TRel_VisualizadorDinamico::GeradorLayout(
            u"PEDIDO PADRAO"_s, 3, caso.Modelo, QString(), QString(), QString(), QString(), 0);
        EXPECT_EQ(Contar(u"select MODELO from SYS_RELATORIO_ITEM where ID = 12"_s), caso.Gravado);
    }
    EXPECT_TRUE(Modelo(12).contains(u"ppLabel1"_s)) << Modelo(12).toStdString();
    // The change stamp is the day number of the server's time.
    EXPECT_NEAR(FObservador->Valor(u"select MODIFICADO from SYS_RELATORIO_ITEM where ID = 12"_s).AsFloat(),
        FObservador->Valor(u"select current_timestamp - timestamp '1899-12-30 00:00:00' from RDB$DATABASE"_s)
            .AsFloat(),
        1.0 / 24);
}

// Templates of the former platform and bytes that are no layout at all (not even text).
TEST_F(LayoutCustomizado, ABlobThatIsNoLayoutOfOursIsRefusedWithItsReasonAndKept)
{
    const struct {
        QByteArray Blob;
        QString Motivo; // start of what the editor shows
    } casos[] = {
        { QByteArray("TPF0\x0bTppReport\x08ppReport"),
            u"Este layout foi gravado pelo gerador de relatórios anterior"_s },
        { QByteArray("object ppReport: TppReport\r\n  AutoStop = False\r\nend\r\n"),
            u"Este layout foi gravado pelo gerador de relatórios anterior"_s },
        { QByteArray::fromHex("FF00FE"), u"O layout está corrompido: "_s },
    };
    for (const auto &caso : casos) {
        FObservador->Executar(u"update SYS_RELATORIO_ITEM set LAYOUT = x'%1' where ID = 12"_s.arg(
            QString::fromLatin1(caso.Blob.toHex())));
        QString mostrado;
        try {
            TCfg_RelDinCustomizado(nullptr, *TBaseDadosPadrao::BD(), 12).Editar(12);
        } catch (const TExceptionValidacao &E) {
            mostrado = E.Message();
        }
        EXPECT_TRUE(mostrado.startsWith(caso.Motivo)) << mostrado.toStdString();
        EXPECT_EQ(FRespostas.Inesperados, 0) << "no designer opens";
        EXPECT_EQ(FObservador->Valor(u"select LAYOUT from SYS_RELATORIO_ITEM where ID = 12"_s)
                      .Value()
                      .toByteArray(),
            caso.Blob);
    }
}

TEST_F(LayoutCustomizado, ALayoutClosedWithoutSavingIsNotWritten)
{
    FRespostas.Adicionar([&](QWidget &pJanela) {
        QTest::mouseClick(pJanela.findChild<TPNButton *>(u"Btn_AddTexto"_s), Qt::LeftButton);
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    TCfg_RelDinCustomizado(nullptr, *TBaseDadosPadrao::BD(), 12).Editar(12);
    EXPECT_EQ(Modelo(12), Layout(u"ORIGINAL"_s));
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

} // namespace
