// The cards of the developer's own work, on a real database: the tasks awaiting development
// handed to the user or free, the points per task type against the version before, the spread
// of the user's requests over their statuses as one stacked bar with half-to-even shares; the
// versions not gone to test, without a log and alone in their list; the demonstration rows of
// every card of the user's own work, each saved as a picture.

#include "tst_DashboardUsuario.h"

#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "dashboards/fmx/iFrm_DashErrosDigitadosCorrigidosFMX.h"
#include "dashboards/fmx/iFrm_DashErrosDigitadosFMX.h"
#include "dashboards/fmx/iFrm_DashInfoTarefasFMX.h"
#include "dashboards/fmx/iFrm_DashRequisicoesFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasAnaliseFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasDigitadasFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasFMX.h"

#include <QBarSet>
#include <QChartView>
#include <QCoreApplication>
#include <QHorizontalStackedBarSeries>
#include <QPieSeries>
#include <QTest>

using namespace TestDashboard;
using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

using CardsProgramacao = CardsUsuario;

TEST_F(CardsProgramacao, CardsHaveTheirTitlesTypesAndColours)
{
    TFrm_DashTarefasFMX tarefas;
    TFrm_DashInfoTarefasFMX pontos;
    TFrm_DashRequisicoesFMX requisicoes;
    EsperarCartoes({
        { &tarefas, u"Tarefas"_s, 60, 0xFFEC13D7 },
        { &pontos, u"Minhas Tarefas - Pontuação"_s, 55, 0 },
        { &requisicoes, u"Requisições"_s, 61, 0 },
    });
    EXPECT_TRUE(pontos.Lbl_SemInformacoes->isHidden());
    // The bar's parts in the legend's order, with their colours 40 % transparent.
    QStringList nomes;
    for (const QBarSet *parte : requisicoes.Series)
        nomes << parte->objectName();
    EXPECT_EQ(nomes,
        QStringList({ u"S_EmDesenvolvimento"_s, u"S_EmTeste"_s, u"S_ErroTeste"_s, u"S_ErroContestado"_s,
            u"S_Reavaliado"_s, u"S_TesteIniciado"_s, u"S_TesteFinalizado"_s }));
    EXPECT_EQ(requisicoes.Serie(u"S_Reavaliado"_s)->label(), u"Reavaliado Após Teste"_s);
    EXPECT_EQ(requisicoes.Serie(u"S_EmTeste"_s)->color(), QColor(0x87, 0xCE, 0xEB, 153));
    EXPECT_TRUE(requisicoes.Serie(u"S_EmDesenvolvimento"_s)->labelFont().strikeOut());
    EXPECT_FALSE(requisicoes.Serie(u"S_EmTeste"_s)->labelFont().strikeOut());
    EXPECT_TRUE(requisicoes.Serie(u"S_EmTeste"_s)->labelFont().bold());
}

constexpr int kAguardando = 4;

TEST_F(CardsProgramacao, TasksAwaitingDevelopmentHandedToTheUserOrFree)
{
    const auto tarefa = [&](int pId, std::optional<int> pEquipe, std::optional<double> pDificuldade,
                            bool pItem = true, int pStatus = kAguardando) {
        Tarefa(pId, { .Status = pStatus, .Usuario = 2, .Dificuldade = pDificuldade, .Equipe = pEquipe });
        if (pItem)
            Item(pId);
    };
    // Handed to the user: in the user's team, without a team and handed twice.
    tarefa(1, 1, 5);
    Entrega(101, 1, std::nullopt, 1);
    tarefa(2, std::nullopt, 5);
    Entrega(102, 2, std::nullopt, 1);
    Entrega(103, 2, std::nullopt, 1);
    // Free: no hand-off row, or one without a developer, below difficulty 4.
    tarefa(3, 1, 3);
    tarefa(4, std::nullopt, 1);
    Entrega(104, 4, std::nullopt, std::nullopt);
    // Neither: difficulty 4, no items, another team, another status, handed to someone else.
    tarefa(5, 1, 4);
    tarefa(6, 1, 1, false);
    Entrega(106, 6, std::nullopt, 1);
    tarefa(7, 2, 1);
    Entrega(107, 7, std::nullopt, 1);
    tarefa(8, 1, 1, true, 5);
    Entrega(108, 8, std::nullopt, 1);
    tarefa(9, 1, 1);
    Entrega(109, 9, std::nullopt, 2);

    // The same figures whatever the version.
    for (const char *versao : { "3", "1" }) {
        SCOPED_TRACE(versao);
        TFrm_DashTarefasFMX card;
        Mostrar(card, QString::fromLatin1(versao));
        EXPECT_EQ(Documento(card), R"({"DADOS":{"MINHAS_TAREFAS":3.0,"TAREFAS_LIVRE":2.0}})");
        EXPECT_EQ(card.Lbl_ParaMim->text(), u"3"_s);
        EXPECT_EQ(card.Lbl_Livres->text(), u"2"_s);
    }
    TFrm_DashTarefasFMX vazio;
    vazio.MostrarDocumento(ordered_json::object());
    EXPECT_EQ(vazio.Lbl_ParaMim->text(), u"0"_s);
}

TEST_F(CardsProgramacao, PointsPerTaskTypeAgainstThePreviousVersion)
{
    // Requests of user 1 that ended in version 3's development: the types 0 to 5, the critical
    // error with two requests; one that ended in version 2's, one in version 1's.
    // Type, estimated difficulty, ended that many days ago.
    const std::tuple<int, double, int> entregas[] = { { 0, 2, 5 }, { 0, 3, 10 }, { 1, 5, 3 }, { 2, 1, 1 },
        { 3, 2, 20 }, { 4, 3, 2 }, { 5, 8, 4 }, { 0, 7, 45 }, { 1, 4, 80 } };
    int id = 1;
    for (const auto &[tipo, dificuldade, fim] : entregas) {
        Tarefa(id, { .Tipo = tipo, .Dificuldade = dificuldade });
        Requisicao(id, id, { .Fim = fim });
        ++id;
    }
    Requisicao(50, 5, { .Fim = 6 });
    // Another programmer's, and one not ended, count nowhere.
    Tarefa(60, { .Tipo = 0, .Dificuldade = 9 });
    Requisicao(60, 60, { .Programador = 2, .Fim = 5 });
    Requisicao(61, 60, { .Inicio = 5 });

    const std::pair<const char *, std::string> casos[] = {
        // Not gone to test: up to now.
        { "3",
            R"({"DADOS":{"ERRO":5,"NOVA_FUNCAO":5,"IMPORTACAO":1,"ERRO_CRITICO":4,"CONFIGURACAO":3,"ANALISE_PROBLEMA":8,)"
            R"("ERRO_ANT":7,"NOVA_FUNCAO_ANT":0,"IMPORTACAO_ANT":0,"ERRO_CRITICO_ANT":0,"CONFIGURACAO_ANT":0,"ANALISE_PROBLEMA_ANT":0}})" },
        // Alone in its list: compared with itself.
        { "1",
            R"({"DADOS":{"ERRO":0,"NOVA_FUNCAO":4,"IMPORTACAO":0,"ERRO_CRITICO":0,"CONFIGURACAO":0,"ANALISE_PROBLEMA":0,)"
            R"("ERRO_ANT":0,"NOVA_FUNCAO_ANT":4,"IMPORTACAO_ANT":0,"ERRO_CRITICO_ANT":0,"CONFIGURACAO_ANT":0,"ANALISE_PROBLEMA_ANT":0}})" },
        // Without a log: nothing; the version before is 3.
        { "4",
            R"({"DADOS":{"ERRO":0,"NOVA_FUNCAO":0,"IMPORTACAO":0,"ERRO_CRITICO":0,"CONFIGURACAO":0,"ANALISE_PROBLEMA":0,)"
            R"("ERRO_ANT":5,"NOVA_FUNCAO_ANT":5,"IMPORTACAO_ANT":1,"ERRO_CRITICO_ANT":4,"CONFIGURACAO_ANT":3,"ANALISE_PROBLEMA_ANT":8}})" },
    };
    for (const auto &[versao, documento] : casos) {
        SCOPED_TRACE(versao);
        TFrm_DashInfoTarefasFMX card;
        Mostrar(card, QString::fromLatin1(versao));
        EXPECT_EQ(Documento(card), documento);
    }
    TFrm_DashInfoTarefasFMX card;
    Mostrar(card, u"3"_s);
    // Rows top to bottom: errors, critical errors, imports, new functions, configurations, analyses.
    const QStringList atuais { u"5"_s, u"4"_s, u"1"_s, u"5"_s, u"3"_s, u"8"_s };
    const QStringList anteriores { u"7"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s };
    for (int n = 0; n < TFrm_DashInfoTarefasFMX::kLinhas; ++n) {
        EXPECT_EQ(card.Lbl_Atual[n]->text(), atuais[n]) << card.Lbl_Atual[n]->objectName().toStdString();
        EXPECT_EQ(card.Lbl_Anterior[n]->text(), anteriores[n])
            << card.Lbl_Anterior[n]->objectName().toStdString();
    }
    EXPECT_EQ(card.Lbl_Atual[1]->objectName(), u"Lbl_ErroCriticoAtu"_s);
}

// The bar's parts: each part's value and whether its mark shows.
std::map<QString, std::pair<double, bool>> Partes(const TFrm_DashRequisicoesFMX &pCard)
{
    std::map<QString, std::pair<double, bool>> partes;
    for (QBarSet *parte : pCard.Series)
        partes[parte->objectName()] = { parte->at(0), parte->labelColor().alpha() > 0 };
    return partes;
}

TEST_F(CardsProgramacao, RequestsSpreadOverTheirStatuses)
{
    // In version 3's development: three in development (one only started, one of version 2),
    // one test finished. In version 2's: a manual written and a test finished.
    Tarefa(1, {});
    Requisicao(1, 1, { .Status = 0, .Inicio = 5 });
    Requisicao(2, 1, { .Status = 0, .Fim = 3, .Versao = 2 });
    Requisicao(3, 1, { .Status = 0, .Fim = 2 });
    Requisicao(4, 1, { .Status = 4, .Fim = 1 });
    Requisicao(5, 1, { .Status = 5, .Fim = 40 });
    Requisicao(6, 1, { .Status = 4, .Fim = 45 });
    // Left out: another programmer's, one without a system.
    Requisicao(7, 1, { .Status = 1, .Programador = 2, .Fim = 2 });
    Requisicao(8, 1, { .Status = 1, .Fim = 2, .Sistema = std::nullopt });

    const std::tuple<const char *, std::string, std::map<QString, std::pair<double, bool>>> casos[] = {
        { "3", R"({"DADOS":{"DESENVOLVIMENTO":75.0,"TESTE_FINALIZADO":25.0}})",
            { { u"S_EmDesenvolvimento"_s, { 75, true } }, { u"S_TesteFinalizado"_s, { 25, true } } } },
        // The manual counts in the total without a part of its own: the bar reaches 50.
        { "2", R"({"DADOS":{"TESTE_FINALIZADO":50.0}})", { { u"S_TesteFinalizado"_s, { 50, true } } } },
        // Without a log row the window starts now.
        { "4", R"({"DADOS":{}})", {} },
    };
    for (const auto &[versao, documento, visiveis] : casos) {
        SCOPED_TRACE(versao);
        TFrm_DashRequisicoesFMX card;
        Mostrar(card, QString::fromLatin1(versao));
        EXPECT_EQ(Documento(card), documento);
        for (const auto &[nome, parte] : Partes(card)) {
            const auto esperado = visiveis.find(nome);
            EXPECT_EQ(parte, (esperado == visiveis.end() ? std::pair { 0.0, false } : esperado->second))
                << nome.toStdString();
        }
    }
}

TEST_F(CardsProgramacao, SharesAreDrawnRoundedHalfToEven)
{
    TFrm_DashRequisicoesFMX card;
    card.MostrarDocumento({ { "DADOS",
        { { "DESENVOLVIMENTO", 12.5 }, { "TESTE", 13.5 }, { "ERRO_TESTE", 0.4 },
            { "TESTE_FINALIZADO", 73.6 } } } });
    const auto partes = Partes(card);
    EXPECT_EQ(partes.at(u"S_EmDesenvolvimento"_s), std::pair(12.0, true));
    EXPECT_EQ(partes.at(u"S_EmTeste"_s), std::pair(14.0, true));
    EXPECT_EQ(partes.at(u"S_ErroTeste"_s), std::pair(0.0, false));
    EXPECT_EQ(partes.at(u"S_TesteFinalizado"_s), std::pair(74.0, true));
    EXPECT_EQ(card.Serie(u"S_TesteFinalizado"_s)->labelColor(), QColor::fromRgba(0xFF040404));
    // One bar of about 100 on an axis of 100.
    EXPECT_EQ(card.Barras->count(), 7);
    for (const auto &[valor, esperado] : { std::pair { 0.5, 0 }, { 1.5, 2 }, { 2.5, 2 }, { 99.5, 100 } })
        EXPECT_EQ(TFrm_DashRequisicoesFMX::Arredondado(valor), esperado) << valor;
}

TEST_F(CardsProgramacao, APeriodThatIsNoNumberFailsAndWritesNoCacheRow)
{
    TFrm_DashTarefasFMX tarefas;
    TFrm_DashInfoTarefasFMX pontos;
    TFrm_DashRequisicoesFMX requisicoes;
    for (TFrm_ItemDashboardFMX *card :
        std::initializer_list<TFrm_ItemDashboardFMX *> { &tarefas, &pontos, &requisicoes }) {
        SCOPED_TRACE(card->metaObject()->className());
        EXPECT_ANY_THROW(Carregar(*card, u"x"_s));
    }
    EXPECT_EQ(Linhas(), 0);
}

using EsquemaDashboardTarefas = TDashboardTeste;

TEST_F(EsquemaDashboardTarefas, ScriptCompletesTablesThatExistAndRunsAgainUnchanged)
{
    AplicarDuasVezes(u"048_dashboard_tarefas.sql"_s,
        { u"drop index IX_TAREFA_REQUISICAO_DESENV"_s,
            u"alter table TAREFA_REQUISICAO drop FK_DESENVOLVEDOR"_s, u"drop index IDX_TAREFA_STATUS"_s });
    EXPECT_EQ(Valor(u"select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'TAREFA_REQUISICAO' "
                    "and RDB$FIELD_NAME = 'FK_DESENVOLVEDOR'"_s)
                  .AsInteger(),
        1);
    EXPECT_EQ(
        Valor(u"select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'IDX_TAREFA_STATUS'"_s).AsInteger(),
        1);
}

// The seven cards over the demonstration rows, the tester's on the test page, the programmer's
// on the programming page; each saved as a picture.
TEST_F(CardsUsuarioDemo, EveryCardShowsTheNewestVersion)
{
    const QString versao = Valor(u"select max(ID) from VERSAO"_s).AsString();
    const auto mostrar = [&](TFrm_ItemDashboardFMX &pCard) {
        pCard.resize(700, 420);
        pCard.show();
        Mostrar(pCard, versao);
        pCard.grab().save(QDir(QCoreApplication::applicationDirPath())
                              .filePath(pCard.metaObject()->className() + u".png"_s));
    };
    Logar(u"TESTADOR"_s);
    TFrm_DashTarefasDigitadasFMX digitadas;
    TFrm_DashErrosDigitadosFMX erros;
    TFrm_DashErrosDigitadosCorrigidosFMX corrigidos;
    TFrm_DashTarefasAnaliseFMX analises;
    for (TFrm_ItemDashboardFMX *card :
        std::initializer_list<TFrm_ItemDashboardFMX *> { &digitadas, &erros, &corrigidos, &analises })
        mostrar(*card);
    EXPECT_FALSE(digitadas.TChrt_GraficoVendas->isHidden());
    EXPECT_EQ(digitadas.SeriePie->count(), 2);
    EXPECT_FALSE(erros.TChrt_GraficoVendas->isHidden());
    EXPECT_EQ(erros.SeriePie->count(), 3);
    EXPECT_EQ(corrigidos.Lbl_TotalPontos->text(), u"3"_s);
    EXPECT_EQ(corrigidos.Lbl_TotalPontosAnt->text(), u"1"_s);
    EXPECT_EQ(analises.Lbl_Total->text(), u"10"_s);
    EXPECT_EQ(analises.Aprovadas.Qtde->text(), u"6"_s);

    Logar(u"PROGRAMADOR"_s);
    TFrm_DashTarefasFMX tarefas;
    TFrm_DashInfoTarefasFMX pontos;
    TFrm_DashRequisicoesFMX requisicoes;
    for (TFrm_ItemDashboardFMX *card :
        std::initializer_list<TFrm_ItemDashboardFMX *> { &tarefas, &pontos, &requisicoes })
        mostrar(*card);
    // The two tasks handed to him are in development: he started their requests.
    EXPECT_EQ(tarefas.Lbl_ParaMim->text(), u"0"_s);
    EXPECT_EQ(tarefas.Lbl_Livres->text(), u"3"_s);
    EXPECT_EQ(pontos.Lbl_Atual[0]->text(), u"8"_s);
    EXPECT_EQ(pontos.Lbl_Anterior[0]->text(), u"5"_s);
    EXPECT_EQ(requisicoes.MetaData()["DADOS"].size(), 6u);
    EXPECT_EQ(requisicoes.Serie(u"S_TesteFinalizado"_s)->at(0), 44.0);
}

// The seven cards on the loader's three threads give the documents a direct load gives.
TEST_F(CardsUsuarioDemo, TheLoaderComputesEveryCardOnItsThreads)
{
    const QString versao = Valor(u"select max(ID) from VERSAO"_s).AsString();
    Logar(u"TESTADOR"_s);
    std::vector<std::unique_ptr<TFrm_ItemDashboardFMX>> cards;
    cards.push_back(std::make_unique<TFrm_DashTarefasDigitadasFMX>());
    cards.push_back(std::make_unique<TFrm_DashErrosDigitadosFMX>());
    cards.push_back(std::make_unique<TFrm_DashErrosDigitadosCorrigidosFMX>());
    cards.push_back(std::make_unique<TFrm_DashTarefasAnaliseFMX>());
    cards.push_back(std::make_unique<TFrm_DashTarefasFMX>());
    cards.push_back(std::make_unique<TFrm_DashInfoTarefasFMX>());
    cards.push_back(std::make_unique<TFrm_DashRequisicoesFMX>());
    std::vector<std::string> diretos;
    for (const auto &card : cards) {
        Carregar(*card, versao, true);
        diretos.push_back(card->MetaData().dump());
    }
    TOtr_DashboardItemControllerFMX controlador;
    const TThreadGroup grupos[]
        = { TThreadGroup::ThrdGrp_1, TThreadGroup::ThrdGrp_2, TThreadGroup::ThrdGrp_Pesada };
    for (std::size_t n = 0; n < cards.size(); ++n) {
        cards[n]->SetThreadGroup(grupos[n % 3]);
        cards[n]->show();
        controlador.Add(cards[n].get());
    }
    controlador.Reload(true, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal, versao, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controlador.ThreadsAtivas() == 0; }, 20000));
    EXPECT_TRUE(controlador.FullLoaded());
    for (std::size_t n = 0; n < cards.size(); ++n) {
        SCOPED_TRACE(cards[n]->metaObject()->className());
        EXPECT_TRUE(cards[n]->Erro().isEmpty()) << cards[n]->Erro().toStdString();
        EXPECT_EQ(cards[n]->MetaData().dump(), diretos[n]);
    }
}

} // namespace
