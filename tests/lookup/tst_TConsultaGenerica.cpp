#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"
#include "tst_ConsultaHelpers.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TTipoComum.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TFiltroPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"
#include "support/TRespostasModais.h"
#include "ui_vcl/dialogs/TModal.h"

#include <QImage>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

// What a lookup dialog showed.
struct TVisto {
    QStringList Cabecalhos;
    QStringList Linhas;
};

class Consultas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        for (const QString &sql :
            {
                u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (0, 'SEM PRAZO', 0, 0, 0)"_s,
                u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (1, 'A VISTA', 0, 0, 0)"_s,
                u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (2, 'DIA 10', 0, 0, 1)"_s,
                u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (3, 'INATIVO', 1, 0, 0)"_s,
                u"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (1, 'DINHEIRO', 0, 0)"_s,
                u"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (2, 'CHEQUE', 1, 1)"_s,
            })
            FObservador->Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TConsultaGenerica::INICIALIZAR();
    }

    void TearDown() override
    {
        TConsultaGenerica::INICIALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // Lists the rows, looks at the dialog, then confirms row pLinha with Enter (-1: leaves with
    // Escape).
    void Responder(int pLinha)
    {
        FRespostas.Adicionar([this, pLinha](QWidget &pJanela) {
            auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
            TestConsulta::PesquisarTudo(dialogo);
            Titulos << dialogo.Caption();
            Vistos << TVisto { TestConsulta::Celulas(dialogo, -1), TestConsulta::Linhas(dialogo) };
            TestConsulta::Confirmar(dialogo, pLinha);
        });
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    TestSupport::TRespostasModais FRespostas;
    QStringList Titulos;
    QList<TVisto> Vistos;
};

TEST_F(Consultas, ConfirmedRowGivesItsResultAndEscapeGivesNothing)
{
    TConsultaGenerica consulta;
    consulta.vDefinicao.FormCaption = u"Prazos"_s;
    consulta.vDefinicao.SQLSelect = u"select ID, DESCRICAO from FATURA_PRAZO"_s;
    consulta.vDefinicao.SQLFiltro = u"ID > 0"_s;
    consulta.vDefinicao.SQLOrdem = u"DESCRICAO desc"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 200);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    Responder(1);
    Responder(-1);
    const Variant escolhido = consulta.Execute();
    const Variant nenhum = consulta.Execute();
    EXPECT_EQ(escolhido.AsInteger(), 2);
    EXPECT_TRUE(nenhum.IsEmpty());
    ASSERT_EQ(Vistos.size(), 2);
    EXPECT_EQ(Titulos.first(), u" Prazos"_s);
    EXPECT_EQ(Vistos.first().Cabecalhos, (QStringList { u"Descrição"_s, u"Código"_s }));
    EXPECT_EQ(Vistos.first().Linhas, (QStringList { u"INATIVO|3"_s, u"DIA 10|2"_s, u"A VISTA|1"_s }));
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(Consultas, EnterOnAnEmptyResultWarnsAndKeepsTheDialogOpen)
{
    TestToolkit::TDialogosGravados avisos;
    TConsultaGenerica consulta;
    consulta.vDefinicao.SQLSelect = u"select ID from FATURA_PRAZO"_s;
    consulta.vDefinicao.SQLFiltro = u"ID < 0"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        dialogo.Grid()->setFocus();
        QTest::keyClick(dialogo.Grid(), Qt::Key_Return);
        EXPECT_TRUE(dialogo.isVisible());
        TestConsulta::Confirmar(dialogo, -1);
    });
    EXPECT_TRUE(consulta.Execute().IsEmpty());
    ASSERT_EQ(avisos.Dialogos.size(), 1);
    EXPECT_TRUE(avisos.Dialogos.first().contains(u"Não foi Selecionado nenhum registro!"_s))
        << avisos.Dialogos.first().toStdString();
}

TEST_F(Consultas, QueryErrorsReachTheCaller)
{
    TConsultaGenerica consulta;
    consulta.vDefinicao.SQLSelect = u"select ID from TABELA_QUE_NAO_EXISTE"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    EXPECT_ANY_THROW(consulta.Execute());
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(Consultas, PaymentTermsLeaveOutTermZeroAndShowTheirKindInWords)
{
    Responder(1);
    EXPECT_EQ(TPN_Consulta::FaturaPrazo(u"STATUS = 0 AND TIPO_CONTA in (0)"_s), 2);
    ASSERT_EQ(Vistos.size(), 1);
    EXPECT_EQ(Titulos.first(), u" Consulta do Prazo da Fatura"_s);
    EXPECT_EQ(Vistos.first().Cabecalhos, (QStringList { u"Código"_s, u"Descrição"_s, u"Tipo"_s }));
    EXPECT_EQ(Vistos.first().Linhas, (QStringList { u"1|A VISTA|Corrido"_s, u"2|DIA 10|Fixo"_s }));
    Responder(-1);
    EXPECT_EQ(TPN_Consulta::FaturaPrazo(QString()), 0);
    EXPECT_EQ(Vistos.last().Linhas.size(), 3);
}

TEST_F(Consultas, PaymentTypesCanBeLimitedToActiveOnes)
{
    Responder(0);
    Responder(1);
    EXPECT_EQ(TPN_Consulta::TipoPagamento(QString(), true, true), 1);
    EXPECT_EQ(TPN_Consulta::TipoPagamento(u"TIPO in (0,1)"_s, false, false), 2);
    ASSERT_EQ(Vistos.size(), 2);
    EXPECT_EQ(Titulos.first(), u" Consulta do Tipo Pagamento"_s);
    EXPECT_EQ(Vistos[0].Linhas, (QStringList { u"1|DINHEIRO"_s }));
    EXPECT_EQ(Vistos[1].Linhas, (QStringList { u"1|DINHEIRO"_s, u"2|CHEQUE"_s }));
}

// A lookup of the payment terms whose title tells it apart.
void Prazos(TConsultaGenerica &pConsulta, const QString &pTitulo)
{
    pConsulta.vDefinicao.FormCaption = pTitulo;
    pConsulta.vDefinicao.SQLSelect = u"select ID, DESCRICAO from FATURA_PRAZO"_s;
    pConsulta.vDefinicao.SQLOrdem = u"ID"_s;
    pConsulta.vDefinicao.FieldResult = u"ID"_s;
    pConsulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    pConsulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 200);
}

// Marks the dialog it answers, so that a reused one is told from one built anew.
struct TMarcas {
    QList<bool> JaVisto;

    TestSupport::TRespostasModais::TResposta Sair()
    {
        return [this](QWidget &pJanela) {
            JaVisto << pJanela.property("marca").toBool();
            pJanela.setProperty("marca", true);
            // Escape leaves every flavour's dialog.
            QTest::keyClick(&pJanela, Qt::Key_Escape);
        };
    }
};

TEST_F(Consultas, SeventeenthLookupPushesTheOldestOutAndAReopenedOneIsBuiltAnew)
{
    TMarcas marcas;
    QStringList fingerprints;
    for (int i = 1; i <= 17; ++i) {
        TConsultaGenerica consulta;
        Prazos(consulta, u"Prazos %1"_s.arg(i));
        fingerprints << TConsultaGenerica::ObjectToMD5(&consulta);
        FRespostas.Adicionar(marcas.Sair());
        EXPECT_TRUE(consulta.Execute().IsEmpty());
        if (i == 16)
            EXPECT_EQ(TConsultaGenerica::FingerprintsEmCache(TConsultaSabor::Classica), fingerprints);
    }
    EXPECT_EQ(TConsultaGenerica::FingerprintsEmCache(TConsultaSabor::Classica), fingerprints.mid(1));

    for (const int i : { 17, 1 }) {
        TConsultaGenerica consulta;
        Prazos(consulta, u"Prazos %1"_s.arg(i));
        FRespostas.Adicionar(marcas.Sair());
        consulta.Execute();
    }
    EXPECT_EQ(marcas.JaVisto.mid(17), (QList<bool> { true, false })) << "17 was reused, 1 was built again";
    EXPECT_EQ(TConsultaGenerica::FingerprintsEmCache(TConsultaSabor::Classica),
        fingerprints.mid(2) + QStringList { fingerprints.first() })
        << "reopening the first pushed the second out";
    EXPECT_TRUE(TConsultaGenerica::FingerprintsEmCache(TConsultaSabor::Touch).isEmpty());
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

// The attendance window asks for a tag in every attendance: the second attendance's dialog, the
// cached one, lists the tags as it opens, as the first did, without the user pressing Enter.
TEST_F(Consultas, ACachedLookupWithFiltersListsItsRowsAgainAsItOpens)
{
    FObservador->Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (1, 'LENTIDAO', 0)"_s);
    FObservador->Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (2, 'ERRO NA NFE', 0)"_s);
    for (int atendimento = 1; atendimento <= 2; ++atendimento) {
        FRespostas.Adicionar([this](QWidget &pJanela) {
            auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
            Vistos << TVisto { {}, TestConsulta::Linhas(dialogo) };
            TestConsulta::Confirmar(dialogo, Vistos.last().Linhas.isEmpty() ? -1 : 0);
        });
        EXPECT_EQ(TPN_ConsultaEspecifica::Tag(QString()), 2) << atendimento;
    }
    ASSERT_EQ(Vistos.size(), 2);
    for (const TVisto &visto : std::as_const(Vistos))
        EXPECT_EQ(visto.Linhas, (QStringList { u"2|ERRO NA NFE"_s, u"1|LENTIDAO"_s }));
    EXPECT_EQ(TConsultaGenerica::FingerprintsEmCache(TConsultaSabor::Classica).size(), 1)
        << "one dialog, reused";
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

// In the dashboard layout a lookup has no window frame: a line of its own marks its edge over the
// darkened window behind it.
TEST_F(Consultas, ABorderlessLookupDrawsALineAtItsEdge)
{
    const TSysTheme antes = CoresSistema().Tipo;
    CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
    const auto volta = qScopeGuard([antes] { CoresSistema().Tipo = antes; });
    TConsultaGenerica consulta;
    Prazos(consulta, u"Prazos"_s);
    QImage imagem;
    FRespostas.Adicionar([&imagem](QWidget &pJanela) {
        imagem = pJanela.grab().toImage();
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    consulta.Execute();
    ASSERT_FALSE(imagem.isNull());
    const QColor linha = QColor::fromRgba(TModal::kCorMoldura);
    for (const QPoint borda :
        { QPoint(0, imagem.height() / 2), QPoint(imagem.width() - 1, imagem.height() / 2),
            QPoint(imagem.width() / 2, 0), QPoint(imagem.width() / 2, imagem.height() - 1) })
        EXPECT_EQ(imagem.pixelColor(borda), linha) << borda.x() << "," << borda.y();
}

TEST_F(Consultas, HooksAndLazyLoadingOffNeverEnterTheCache)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TConsultaGenerica &)> Ajustar;
    };
    const QList<TCaso> casos {
        { "get-text hook",
            [](TConsultaGenerica &c) {
                c.AddGetText(u"DESCRICAO"_s, [](TField *, QString &pTexto, bool) { pTexto = u"x"_s; });
            } },
        { "set-text hook",
            [](TConsultaGenerica &c) { c.AddSetText(u"DESCRICAO"_s, [](TField *, const QString &) {}); } },
        { "LazyLoading off", [](TConsultaGenerica &c) { c.LazyLoading = false; } },
    };
    for (const TCaso &caso : casos) {
        TMarcas marcas;
        for (int vez = 0; vez < 2; ++vez) {
            TConsultaGenerica consulta;
            Prazos(consulta, u"Prazos"_s);
            caso.Ajustar(consulta);
            FRespostas.Adicionar(marcas.Sair());
            consulta.Execute();
            EXPECT_TRUE(consulta.FConsulta.isNull()) << caso.Nome << ": the dialog was freed";
        }
        EXPECT_EQ(marcas.JaVisto, (QList<bool> { false, false })) << caso.Nome;
        EXPECT_TRUE(TConsultaGenerica::FingerprintsEmCache(TConsultaSabor::Classica).isEmpty()) << caso.Nome;
    }
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(Consultas, GetTextHookShowsOnEveryBuild)
{
    TConsultaGenerica consulta;
    Prazos(consulta, u"Prazos"_s);
    consulta.AddGetText(
        u"DESCRICAO"_s, [](TField *pCampo, QString &pTexto, bool) { pTexto = pCampo->AsString().toLower(); });
    Responder(-1);
    consulta.Execute();
    ASSERT_EQ(Vistos.size(), 1);
    EXPECT_EQ(Vistos.first().Linhas.first(), u"0|sem prazo"_s);
}

TEST_F(Consultas, TouchFlavourHasACacheOfItsOwnThatKeepsEvenLazyLoadingOff)
{
    TDadosGerais::getInstance().SetSistemaTouch(true);
    TMarcas marcas;
    QString fingerprint;
    for (int vez = 0; vez < 2; ++vez) {
        TConsultaGenerica consulta;
        Prazos(consulta, u"Prazos"_s);
        consulta.LazyLoading = false;
        fingerprint = TConsultaGenerica::ObjectToMD5(&consulta);
        FRespostas.Adicionar(marcas.Sair());
        consulta.Execute();
    }
    TDadosGerais::getInstance().SetSistemaTouch(false);
    EXPECT_EQ(marcas.JaVisto, (QList<bool> { false, true }));
    EXPECT_EQ(TConsultaGenerica::FingerprintsEmCache(TConsultaSabor::Touch), QStringList { fingerprint });
    EXPECT_TRUE(TConsultaGenerica::FingerprintsEmCache(TConsultaSabor::Classica).isEmpty());
}

TEST_F(Consultas, ADifferentFixedConditionOrGroupingGetsItsOwnDialog)
{
    const auto ids = [](const TVisto &pVisto) {
        QStringList primeiras;
        for (const QString &linha : pVisto.Linhas)
            primeiras << linha.section(u'|', 0, 0);
        return primeiras;
    };
    struct TVariante {
        QString Filtro;
        QString Agrupamento;
        QStringList Esperadas;
    };
    const QList<TVariante> variantes {
        { u"ID > 1"_s, QString(), { u"2"_s, u"3"_s } },
        { u"ID < 2"_s, QString(), { u"0"_s, u"1"_s } },
        { u"ID < 2"_s, u"ID, DESCRICAO"_s, { u"0"_s, u"1"_s } },
    };
    for (const TVariante &variante : variantes) {
        TConsultaGenerica consulta;
        Prazos(consulta, u"Prazos"_s);
        consulta.vDefinicao.SQLFiltro = variante.Filtro;
        consulta.vDefinicao.SQLAgrupamento = variante.Agrupamento;
        Responder(-1);
        consulta.Execute();
        EXPECT_EQ(ids(Vistos.last()), variante.Esperadas) << variante.Filtro.toStdString();
    }
    EXPECT_EQ(TConsultaGenerica::FingerprintsEmCache(TConsultaSabor::Classica).size(), 3);
}

TEST_F(Consultas, CancelGivesNothingAndANullKeyGivesNull)
{
    TConsultaGenerica consulta;
    consulta.vDefinicao.SQLSelect = u"select DESCRICAO, cast(null as integer) as CHAVE from FATURA_PRAZO"_s;
    consulta.vDefinicao.SQLOrdem = u"DESCRICAO"_s;
    consulta.vDefinicao.FieldResult = u"CHAVE"_s;
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 200);
    Responder(2);
    const Variant nulo = consulta.Execute();
    EXPECT_TRUE(nulo.IsNull());
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        dialogo.Grid()->setFocus();
        dialogo.Grid()->selectRow(1);
        QTest::keyClick(dialogo.Grid(), Qt::Key_Escape);
    });
    EXPECT_TRUE(consulta.Execute().IsEmpty()) << "Escape with a row current";
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(Consultas, ADefaultFilterSearchesWithItsValueAsTheDialogOpens)
{
    TConsultaGenerica consulta;
    Prazos(consulta, u"Prazos"_s);
    consulta.AddFiltro(u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s, TFiltroTipo::TpFltr_Texto);
    consulta.AddFiltro(u"Código"_s, u"ID"_s, u"ID"_s, TFiltroTipo::TpFltr_Inteiro);
    TFiltroPadraoTexto padrao(nullptr, u"DESCRICAO"_s, TFiltroTipo::TpFltr_Texto, u"A VI"_s, 2);
    consulta.FiltroPadrao = &padrao;
    Responder(0);
    EXPECT_EQ(consulta.Execute().AsInteger(), 1);

    TFiltroPadraoNumero codigo(nullptr, u"ID"_s, TFiltroTipo::TpFltr_Inteiro, 3);
    consulta.FiltroPadrao = &codigo;
    Responder(0);
    EXPECT_EQ(consulta.Execute().AsInteger(), 3) << "the cached dialog takes this call's default filter";

    consulta.FiltroPadrao = nullptr;
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_EQ(dialogo.Grid()->model()->rowCount(), 4)
            << "filters and no default: the first rows, as at first";
        TestConsulta::Confirmar(dialogo, dialogo.Grid()->model()->rowCount() > 2 ? 2 : -1);
    });
    EXPECT_EQ(consulta.Execute().AsInteger(), 2);
    ASSERT_EQ(Vistos.size(), 2);
    EXPECT_EQ(Vistos[0].Linhas, QStringList { u"1|A VISTA"_s });
    EXPECT_EQ(Vistos[1].Linhas, QStringList { u"3|INATIVO"_s });
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(Consultas, ACallersTransactionNamesTheConnectionTheDialogQueriesOn)
{
    const QString outroCaminho = TestSupport::TestDatabase::NewDatabase();
    TObservador(outroCaminho)
        .Executar(
            u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (7, 'OUTRA BASE', 0, 0, 0)"_s);
    TAbsDataBase outra;
    ASSERT_TRUE(ConectarTeste(outra, outroCaminho));
    std::unique_ptr<TAbsTransaction> transacao(outra.GetNewAbsTransaction());
    TConsultaGenerica consulta;
    Prazos(consulta, u"Prazos"_s);
    Responder(0);
    Responder(0);
    EXPECT_EQ(consulta.Execute(transacao.get()).AsInteger(), 7);
    EXPECT_EQ(consulta.Execute().AsInteger(), 0) << "without one, the default connection again";
    EXPECT_FALSE(transacao->InTransaction()) << "the caller's transaction takes no part";
    ASSERT_EQ(Vistos.size(), 2);
    EXPECT_EQ(Vistos[0].Linhas, QStringList { u"7|OUTRA BASE"_s });
    EXPECT_EQ(Vistos[1].Linhas.size(), 4);
    transacao.reset();
    outra.Desconectar(true);
}

TEST_F(Consultas, AFailedNewDialogIsNotCached)
{
    TConsultaGenerica consulta;
    consulta.vDefinicao.SQLSelect = u"select ID from FATURA_PRAZO"_s;
    consulta.vDefinicao.FieldResult = u"NAO_EXISTE"_s;
    Responder(0);
    EXPECT_ANY_THROW(consulta.Execute()) << "a result column the rows lack";
    EXPECT_TRUE(TConsultaGenerica::FingerprintsEmCache(TConsultaSabor::Classica).isEmpty());
    EXPECT_TRUE(consulta.FConsulta.isNull());
}

// --- The definition without a dialog ---

TEST(ConsultaGenerica, FingerprintTextsAndDigests)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TConsultaGenerica &)> Preencher;
        QString Texto;
        QString Digest;
    };
    const QList<TCaso> casos {
        { "no columns and no filters", [](TConsultaGenerica &) {},
            u"||||||False|False|False|False|False|False|False|"_s, u"8AE41F0FB7F44DDD514F72DB7A6EFFF8"_s },
        { "columns, filters and switches",
            [](TConsultaGenerica &c) {
                c.vDefinicao.SQLSelect = u"select ID, NOME from CADASTRO"_s;
                c.vDefinicao.SQLFiltro = u"STATUS = 1"_s;
                c.vDefinicao.SQLOrdem = u"NOME"_s;
                c.vDefinicao.FormCaption = u"Clientes"_s;
                c.vDefinicao.FieldResult = u"ID"_s;
                c.vDefinicao.Tabela = u"CADASTRO"_s;
                c.AddColuna(u"Código"_s, u"ID"_s, 60);
                c.AddFiltro(u"Nome"_s, u"NOME"_s, u"Cad.NOME"_s, TFiltroTipo::TpFltr_Texto);
                c.FiltroPadraoIni = true;
                c.Paginada = true;
            },
            u"select ID, NOME from CADASTRO|STATUS = 1||NOME|Clientes|ID|Código|ID|60|Nome|NOME|Cad.NOME|0|||True|False|False|False|False|False|True|"_s,
            u"90D255D766781F7704BDEDA97EF9F9F6"_s },
        { "combo-box options",
            [](TConsultaGenerica &c) { c.PopulaCmbBox(u"Status|Todos"_s, u"1 = 1"_s, true, true); },
            u"||||||Status|||6|||False|False|False|False|False|False|False|Status|Todos|1 = 1|True|"_s,
            u"16A7E77768F1F4A9E2B4D6F5B37DED5B"_s },
        { "accented title", [](TConsultaGenerica &c) { c.vDefinicao.FormCaption = u"ação"_s; },
            u"||||ação||False|False|False|False|False|False|False|"_s,
            u"3F68AFA4B3A6EFF964F2EC9B8F5674D5"_s },
        { "the same title with question marks",
            [](TConsultaGenerica &c) { c.vDefinicao.FormCaption = u"a??o"_s; },
            u"||||a??o||False|False|False|False|False|False|False|"_s,
            u"3F68AFA4B3A6EFF964F2EC9B8F5674D5"_s },
    };
    for (const TCaso &caso : casos) {
        TConsultaGenerica consulta;
        caso.Preencher(consulta);
        EXPECT_EQ(TConsultaGenerica::TextoObjectToMD5(&consulta), caso.Texto) << caso.Nome;
        EXPECT_EQ(TConsultaGenerica::ObjectToMD5(&consulta), caso.Digest) << caso.Nome;
    }
    QObject outro;
    EXPECT_EQ(TConsultaGenerica::TextoObjectToMD5(&outro), QString());
    EXPECT_EQ(TConsultaGenerica::ObjectToMD5(&outro), u"D41D8CD98F00B204E9800998ECF8427E"_s);
}

// What a built dialog keeps tells two definitions apart; what each call hands over anew does not.
TEST(ConsultaGenerica, FingerprintCoversWhatABuiltDialogKeeps)
{
    const auto digest = [](const std::function<void(TConsultaGenerica &)> &pAjustar) {
        TConsultaGenerica consulta;
        consulta.vDefinicao.SQLSelect = u"select * from T"_s;
        consulta.AddFiltro(
            u"Doc"_s, u"DOC"_s, u"T.DOC"_s, TFiltroTipo::TpFltr_ComMascara, u"999.999.999-99;1; "_s);
        pAjustar(consulta);
        return TConsultaGenerica::ObjectToMD5(&consulta);
    };
    const QString base = digest([](TConsultaGenerica &) {});
    const QList<std::pair<const char *, std::function<void(TConsultaGenerica &)>>> distintos {
        { "grouping", [](TConsultaGenerica &c) { c.vDefinicao.SQLAgrupamento = u"ID"_s; } },
        { "fixed condition", [](TConsultaGenerica &c) { c.vDefinicao.SQLFiltro = u"ID > 0"_s; } },
        { "a filter's mask",
            [](TConsultaGenerica &c) {
                c.AddFiltro(u"Doc"_s, u"DOC"_s, u"T.DOC"_s, TFiltroTipo::TpFltr_ComMascara,
                    u"99.999.999/9999-99;1; "_s);
            } },
        { "stock template",
            [](TConsultaGenerica &c) {
                c.AddFiltro(u"N"_s, u"N"_s, u"N"_s, TFiltroTipo::TpFltr_Texto, {}, u"E%s"_s);
            } },
        { "combo-box option",
            [](TConsultaGenerica &c) { c.PopulaCmbBox(u"S|A"_s, u"1 = 1"_s, false, false); } },
        { "paged query", [](TConsultaGenerica &c) { c.Paginada = true; } },
        { "highlight", [](TConsultaGenerica &c) { c.DestacarMediator = true; } },
    };
    for (const auto &[nome, ajustar] : distintos)
        EXPECT_NE(digest(ajustar), base) << nome;
    TFiltroPadrao padrao(nullptr, u"DOC"_s, TFiltroTipo::TpFltr_ComMascara);
    const QList<std::pair<const char *, std::function<void(TConsultaGenerica &)>>> iguais {
        { "main table", [](TConsultaGenerica &c) { c.vDefinicao.Tabela = u"T"_s; } },
        { "LazyLoading", [](TConsultaGenerica &c) { c.LazyLoading = false; } },
        { "default filter", [&padrao](TConsultaGenerica &c) { c.FiltroPadrao = &padrao; } },
    };
    for (const auto &[nome, ajustar] : iguais)
        EXPECT_EQ(digest(ajustar), base) << nome;
}

TEST(ConsultaGenerica, CaptionGetsTheEscapeHintOnce)
{
    const QList<std::pair<QString, QString>> casos {
        { u"Consulta de Clientes"_s, u"Consulta de Clientes - [ESC] para sair"_s },
        { QString(), u" - [ESC] para sair"_s },
        { u"Tecle [ESC] para sair"_s, u"Tecle [ESC] para sair"_s },
        { u"Tecle [esc] para sair"_s, u"Tecle [esc] para sair - [ESC] para sair"_s },
    };
    for (const auto &[original, esperado] : casos) {
        const QString uma = TConsultaGenerica::PadronizaCaptionComESCPraSair(original);
        EXPECT_EQ(uma, esperado) << original.toStdString();
        EXPECT_EQ(TConsultaGenerica::PadronizaCaptionComESCPraSair(uma), uma) << original.toStdString();
    }
}

TEST(ConsultaGenerica, ComboBoxOptionsSplitTheirKeyAndAddTheFilterOnce)
{
    TConsultaGenerica consulta;
    consulta.PopulaCmbBox(u"Status|Faturado"_s, u"P.STATUS = 1"_s, false, true);
    consulta.PopulaCmbBox(u"Status|Todos"_s, u"1 = 1"_s, true, false);
    ASSERT_EQ(consulta.Filtros().size(), 1);
    EXPECT_EQ(consulta.Filtros().first().Descricao, u"Status"_s);
    EXPECT_EQ(consulta.Filtros().first().TipoFiltro, TFiltroTipo::TpFltr_Dictionary);
    ASSERT_EQ(consulta.OpcoesCmbBox().size(), 2);
    EXPECT_EQ(consulta.OpcoesCmbBox()[1].DescricaoCmbBoxPrincipal, u"Status"_s);
    EXPECT_EQ(consulta.OpcoesCmbBox()[1].DescricaoCmbBox, u"Todos"_s);
    EXPECT_TRUE(consulta.OpcoesCmbBox()[1].CampoDefaultCmbBox);
    EXPECT_EQ(consulta.FiltroCmbBox().value(u"Status|Faturado"_s), u"P.STATUS = 1"_s);
    EXPECT_THROW(consulta.PopulaCmbBox(u"Status|Todos"_s, u"2 = 2"_s, false, false), TExceptionErroInterno);
    EXPECT_EQ(consulta.FiltroCmbBox().value(u"Status|Todos"_s), u"1 = 1"_s);
}

} // namespace
