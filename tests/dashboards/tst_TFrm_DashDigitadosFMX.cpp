// The cards of the tasks and errors the user typed, on a real database: types counted per
// joined request row, the corrected errors against the version before, the analyses' outcome
// with their shares and bars; the versions not yet released, the lowest one and a version list
// of one row; donuts, comparisons and bars drawn from a document alone.

#include "tst_DashboardUsuario.h"

#include "dashboards/fmx/TDashboardBarras.h"
#include "dashboards/fmx/TDashboardVersao.h"
#include "dashboards/fmx/iFrm_DashErrosDigitadosCorrigidosFMX.h"
#include "dashboards/fmx/iFrm_DashErrosDigitadosFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasAnaliseFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasDigitadasFMX.h"
#include "widgets/TPNIcones.h"

#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>

using namespace TestDashboard;
using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

using CardsDigitados = CardsUsuario;

TEST_F(CardsDigitados, CardsHaveTheirTitlesTypesAndColours)
{
    TFrm_DashTarefasDigitadasFMX tarefas;
    TFrm_DashErrosDigitadosFMX erros;
    TFrm_DashErrosDigitadosCorrigidosFMX corrigidos;
    TFrm_DashTarefasAnaliseFMX analises;
    EsperarCartoes({
        { &tarefas, u"Tarefas Digitadas"_s, 71, 0xFF89ABD1 },
        { &erros, u"Erros Digitados"_s, 69, 0xFF89ABD1 },
        { &corrigidos, u"Erros Corrigidos"_s, 70, 0xFF008040 },
        { &analises, u"Análises de Tarefas"_s, 72, 0 },
    });
    EXPECT_EQ(
        corrigidos.Lbl_TotalPontos->palette().color(QPalette::WindowText), QColor::fromRgba(0xFF008040));
    for (TFrm_ItemDashboardFMX *card :
        std::initializer_list<TFrm_ItemDashboardFMX *> { &tarefas, &erros, &analises }) {
        auto *semInformacoes = card->findChild<QLabel *>(u"Lbl_SemInformacoes"_s);
        ASSERT_NE(semInformacoes, nullptr);
        EXPECT_TRUE(semInformacoes->isHidden());
    }
}

// Typed by user 1 in version 3's window unless told: two new functions, one of them with two
// requests; a problem analysis; an error with two requests, a critical error, a check list;
// an import and a configuration, which neither card counts.
class CardsTiposDigitados : public CardsDigitados {
protected:
    void SetUp() override
    {
        CardsDigitados::SetUp();
        Tarefa(1, { .Tipo = 1 });
        Tarefa(2, { .Tipo = 1, .Dias = 20 });
        Requisicao(1, 2, {});
        Requisicao(2, 2, {});
        Tarefa(3, { .Tipo = 5 });
        Tarefa(4, { .Tipo = 0 });
        Requisicao(3, 4, {});
        Requisicao(4, 4, {});
        Tarefa(5, { .Tipo = 3 });
        Tarefa(6, { .Tipo = 6 });
        Tarefa(7, { .Tipo = 2 });
        Tarefa(8, { .Tipo = 4 });
        // Left out: another user's, a customer that does not exist, a user that does not exist.
        Tarefa(9, { .Tipo = 1, .Usuario = 2 });
        Tarefa(10, { .Tipo = 0, .Cliente = 99 });
        Tarefa(11, { .Tipo = 0, .Usuario = 99 });
        // Version 2's: only an error.
        Tarefa(12, { .Tipo = 0, .Dias = 45 });
    }
};

TEST_F(CardsTiposDigitados, TypesCountedPerVersionWindow)
{
    const std::tuple<const char *, std::string, std::string> casos[] = {
        // Not yet released: its window reaches now.
        { "3", R"({"DADOS":[{"TIPO":"Nova Função","TOTAL":3},{"TIPO":"Análise Problema","TOTAL":1}]})",
            R"({"DADOS":[{"TIPO":"Erro","TOTAL":1},{"TIPO":"Erro Crítico","TOTAL":1},{"TIPO":"Check List","TOTAL":1}]})" },
        // Only errors typed: no chart of typed tasks.
        { "2", R"({"DADOS":[]})", R"({"DADOS":[{"TIPO":"Erro","TOTAL":1}]})" },
        // The lowest version counts nothing from the past.
        { "1", R"({"DADOS":[]})", R"({"DADOS":[]})" },
    };
    for (const auto &[versao, tarefasEsperadas, errosEsperados] : casos) {
        SCOPED_TRACE(versao);
        TFrm_DashTarefasDigitadasFMX tarefas;
        TFrm_DashErrosDigitadosFMX erros;
        Mostrar(tarefas, QString::fromLatin1(versao));
        Mostrar(erros, QString::fromLatin1(versao));
        EXPECT_EQ(Documento(tarefas), tarefasEsperadas);
        EXPECT_EQ(Documento(erros), errosEsperados);
        EXPECT_EQ(tarefas.TChrt_GraficoVendas->isHidden(), tarefas.SeriePie->count() == 0);
        EXPECT_EQ(erros.TChrt_GraficoVendas->isHidden(), erros.SeriePie->count() == 0);
        EXPECT_EQ(erros.SeriePie->count(), int(erros.MetaData()["DADOS"].size()));
    }
    // After a version not yet released the window starts now.
    TFrm_DashErrosDigitadosFMX seguinte;
    Carregar(seguinte, u"4"_s);
    EXPECT_EQ(Documento(seguinte), R"({"DADOS":[]})");
    // The cache rows are the user's, one per version.
    EXPECT_EQ(Linhas(u"TIPO = 71 and FK_USUARIO = 1"_s), 3);
    EXPECT_EQ(Linhas(u"TIPO = 69 and FK_USUARIO = 1"_s), 4);
}

TEST_F(CardsDigitados, DonutDrawnFromTheDocumentGathersTheSmallTypes)
{
    TFrm_DashErrosDigitadosFMX card;
    card.resize(600, 400);
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    card.MostrarDocumento({ { "DADOS",
        { { { "TIPO", "Erro" }, { "TOTAL", 40 } }, { { "TIPO", "Erro Crítico" }, { "TOTAL", 1 } },
            { { "TIPO", "Check List" }, { "TOTAL", 19 } } } } });
    QPieSeries &serie = *card.SeriePie;
    ASSERT_EQ(serie.count(), 3);
    EXPECT_EQ(serie.slices()[0]->label(), u"67%"_s);
    EXPECT_EQ(serie.slices()[1]->value(), 19);
    // Each type keeps its colour of the card's palette; the 1.7 % one joins "Outros".
    EXPECT_NE(serie.slices()[0]->color(), serie.slices()[1]->color());
    EXPECT_EQ(serie.slices()[2]->objectName(), u"Outros"_s);
    EXPECT_EQ(serie.slices()[2]->value(), 1);
    const QList<QLegendMarker *> marcadores = card.TChrt_GraficoVendas->chart()->legend()->markers(&serie);
    EXPECT_EQ(marcadores[0]->label(), u"Erro  40"_s);
    EXPECT_FALSE(marcadores[2]->isVisible());
    EXPECT_EQ(card.TChrt_GraficoVendas->chart()->legend()->alignment(), Qt::AlignLeft);
    EXPECT_FALSE(card.TChrt_GraficoVendas->isHidden());

    // A document without "DADOS" hides the chart.
    card.MostrarDocumento(ordered_json::object());
    EXPECT_TRUE(card.TChrt_GraficoVendas->isHidden());
}

// User 1's errors and critical errors delivered (8) or available (9) whose request passed a
// test: in version 3's window an error, a critical error with two such requests; in version 2's
// one error. Never counted: a check list, an error still in test, an error with a failed run only,
// a new function.
class CardErrosCorrigidos : public CardsDigitados {
protected:
    void SetUp() override
    {
        CardsDigitados::SetUp();
        const auto corrigido = [&](int pId, int pTipo, int pStatus, int pTeste, int pTesteStatus = 1) {
            Tarefa(pId, { .Tipo = pTipo, .Status = pStatus, .Dias = 50 });
            Requisicao(pId, pId, {});
            Teste(pId, pTeste, pTesteStatus);
        };
        corrigido(1, 0, 9, 10);
        corrigido(2, 3, 8, 12);
        Requisicao(20, 2, {});
        Teste(20, 5);
        corrigido(3, 6, 9, 10);
        corrigido(4, 0, 7, 10);
        corrigido(5, 0, 9, 10, 2);
        corrigido(6, 1, 9, 10);
        corrigido(7, 0, 9, 45);
        corrigido(8, 0, 9, 10);
        // Another user's.
        Executar(u"update TAREFA set FK_USUARIO = 2 where ID = 8"_s);
    }
};

TEST_F(CardErrosCorrigidos, CorrectedErrorsAgainstThePreviousVersion)
{
    const std::tuple<const char *, std::string, QString, QString, QString, QRgb, bool> casos[] = {
        { "3", R"({"DADOS":{"TOTAL":3.0,"TOTAL_ANTERIOR":1.0,"PERCENTUAL":200.0}})", u"3"_s, u"1"_s,
            u"200,0%"_s, TDashboardVersao::kSubida, true },
        { "2", R"({"DADOS":{"TOTAL":1.0,"TOTAL_ANTERIOR":0.0,"PERCENTUAL":100}})", u"1"_s, u"0"_s,
            u"100,0%"_s, TDashboardVersao::kSubida, true },
        // The version list holds one row: the version is compared with itself.
        { "1", R"({"DADOS":{"TOTAL":0.0,"TOTAL_ANTERIOR":0.0,"PERCENTUAL":0}})", u"0"_s, u"0"_s, u"0,0%"_s,
            TDashboardVersao::kNeutro, false },
    };
    for (const auto &[versao, documento, total, anterior, percentual, cor, seta] : casos) {
        SCOPED_TRACE(versao);
        TFrm_DashErrosDigitadosCorrigidosFMX card;
        Mostrar(card, QString::fromLatin1(versao));
        EXPECT_EQ(Documento(card), documento);
        EXPECT_EQ(card.Lbl_TotalPontos->text(), total);
        EXPECT_EQ(card.Lbl_TotalPontosAnt->text(), anterior);
        EXPECT_EQ(card.Lbl_Percentual->text(), percentual);
        EXPECT_EQ(card.Lbl_Percentual->palette().color(QPalette::WindowText), QColor::fromRgba(cor));
        EXPECT_EQ(card.Lbl_Seta->text().isEmpty(), !seta);
    }
}

TEST_F(CardsDigitados, ComparisonDrawnFromTheDocument)
{
    const QChar cima = TPNIcones::Glifo(TPNIcone::FlechaCima).Codigo;
    const QChar baixo = TPNIcones::Glifo(TPNIcone::FlechaBaixo).Codigo;
    const std::tuple<ordered_json, QString, QString, QString, QRgb, QString> casos[] = {
        { { { "TOTAL", 2.0 }, { "TOTAL_ANTERIOR", 0.0 }, { "PERCENTUAL", 100 } }, u"2"_s, u"0"_s, u"100,0%"_s,
            TDashboardVersao::kSubida, QString(cima) },
        { { { "TOTAL", 1.0 }, { "TOTAL_ANTERIOR", 4.0 }, { "PERCENTUAL", -75.0 } }, u"1"_s, u"4"_s,
            u"75,0%"_s, TDashboardVersao::kDescida, QString(baixo) },
        // A cached document without its keys reads 0.
        { ordered_json::object(), u"0"_s, u"0"_s, u"0,0%"_s, TDashboardVersao::kNeutro, QString() },
    };
    TFrm_DashErrosDigitadosCorrigidosFMX card;
    for (const auto &[dados, total, anterior, percentual, cor, seta] : casos) {
        SCOPED_TRACE(dados.dump());
        card.MostrarDocumento({ { "DADOS", dados } });
        EXPECT_EQ(card.Lbl_TotalPontos->text(), total);
        EXPECT_EQ(card.Lbl_TotalPontosAnt->text(), anterior);
        EXPECT_EQ(card.Lbl_Percentual->text(), percentual);
        EXPECT_EQ(card.Lbl_Percentual->palette().color(QPalette::WindowText), QColor::fromRgba(cor));
        EXPECT_EQ(card.Lbl_Seta->text(), seta);
    }
}

class CardAnalisesTarefas : public CardsDigitados {
protected:
    void MostrarNoTamanho(TFrm_DashTarefasAnaliseFMX &pCard, const QString &pVersao)
    {
        pCard.resize(700, 400);
        pCard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pCard));
        Mostrar(pCard, pVersao);
    }
};

TEST_F(CardAnalisesTarefas, OutcomeOfTheUsersTasksWithSharesAndBars)
{
    // Approved from the approval on: 1, 4, 9, 8 and a 5 with two requests; rejected 2; awaiting a
    // new analysis 3. Task 8 was typed long ago and finished in the window; task 9 typed in the
    // window and finished in version 2's.
    int id = 1;
    for (int status : { 1, 4, 9, 2, 3 })
        Tarefa(id++, { .Status = status });
    Tarefa(6, { .Status = 5 });
    Requisicao(1, 6, {});
    Requisicao(2, 6, {});
    Tarefa(7, { .Status = 8, .Dias = 40, .Finalizada = 3 });
    Tarefa(9, { .Status = 9, .Dias = 30, .Finalizada = 45 });
    // Left out: another user's, a customer that does not exist.
    Tarefa(10, { .Status = 0, .Usuario = 2 });
    Tarefa(11, { .Status = 0, .Cliente = 99 });

    TFrm_DashTarefasAnaliseFMX card;
    MostrarNoTamanho(card, u"3"_s);
    EXPECT_EQ(Documento(card),
        R"({"DADOS":{"TOTAL":8,"TOTAL_APROVADO":6,"TOTAL_REPROVADO":1,"TOTAL_AGUARD_ANALISE":0,"TOTAL_AGUARD_REANALISE":1}})");
    EXPECT_EQ(card.Lbl_Total->text(), u"8"_s);
    EXPECT_EQ(card.Lbl_TotalPerc->text(), u"100%"_s);
    const std::tuple<const TLinhaBarra *, QString, QString, int> linhas[] = {
        { &card.Aprovadas, u"6"_s, u"75,0%"_s, 6 },
        { &card.Reprovadas, u"1"_s, u"12,5%"_s, 1 },
        { &card.Reanalise, u"1"_s, u"12,5%"_s, 1 },
        { &card.Aguardando, u"0"_s, u"0,0%"_s, 0 },
    };
    for (const auto &[linha, qtde, perc, parte] : linhas) {
        SCOPED_TRACE(linha->Painel->objectName().toStdString());
        EXPECT_EQ(linha->Qtde->text(), qtde);
        EXPECT_EQ(linha->Perc->text(), perc);
        EXPECT_EQ(linha->Barra->width(),
            std::max(TDashboardBarras::kLarguraMinima, linha->BarraPainel->width() * parte / 8));
    }
    // The bars follow their panel's width.
    card.resize(900, 400);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return card.Aprovadas.Barra->width() == card.Aprovadas.BarraPainel->width() * 6 / 8; }));
}

TEST_F(CardAnalisesTarefas, NoTaskGivesZerosAndMinimumBars)
{
    Tarefa(1, { .Status = 1, .Dias = 40 });
    TFrm_DashTarefasAnaliseFMX card;
    // The lowest version: nothing from the past.
    MostrarNoTamanho(card, u"1"_s);
    EXPECT_EQ(Documento(card),
        R"({"DADOS":{"TOTAL":0,"TOTAL_APROVADO":0,"TOTAL_REPROVADO":0,"TOTAL_AGUARD_ANALISE":0,"TOTAL_AGUARD_REANALISE":0}})");
    EXPECT_EQ(card.Lbl_Total->text(), u"0"_s);
    EXPECT_EQ(card.Lbl_TotalPerc->text(), u"0,0%"_s);
    for (const TLinhaBarra *linha :
        { &card.Aguardando, &card.Aprovadas, &card.Reanalise, &card.Reprovadas }) {
        SCOPED_TRACE(linha->Painel->objectName().toStdString());
        EXPECT_EQ(linha->Qtde->text(), u"0"_s);
        EXPECT_EQ(linha->Perc->text(), u"0,0%"_s);
        EXPECT_EQ(linha->Barra->width(), TDashboardBarras::kLarguraMinima);
    }
    EXPECT_EQ(TDashboardBarras::LarguraBarra(50, 1, 100), TDashboardBarras::kLarguraMinima);
    EXPECT_EQ(TDashboardBarras::LarguraBarra(99, 1, 3), 33);
}

TEST_F(CardsDigitados, APeriodThatIsNoNumberFailsAndWritesNoCacheRow)
{
    TFrm_DashTarefasDigitadasFMX tarefas;
    TFrm_DashErrosDigitadosFMX erros;
    TFrm_DashErrosDigitadosCorrigidosFMX corrigidos;
    TFrm_DashTarefasAnaliseFMX analises;
    for (TFrm_ItemDashboardFMX *card :
        std::initializer_list<TFrm_ItemDashboardFMX *> { &tarefas, &erros, &corrigidos, &analises }) {
        SCOPED_TRACE(card->metaObject()->className());
        EXPECT_ANY_THROW(Carregar(*card, u"3a"_s));
    }
    EXPECT_EQ(Linhas(), 0);
}

} // namespace
