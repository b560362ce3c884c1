// The test management cards on a real database: requests per team and their last analysis,
// testers' pending, finished and typed work by task type with their shares, the analyses of the
// requests under test; the versions not yet released and the lowest one; donuts and bars drawn
// from a document alone; and every card drawn from the demonstration rows.

#include "tst_DashboardTeste.h"

#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardRosca.h"
#include "dashboards/fmx/iFrm_DashAtividadeEncerradaFMX.h"
#include "dashboards/fmx/iFrm_DashAtividadePendenteFMX.h"
#include "dashboards/fmx/iFrm_DashAtividadesEquipeFMX.h"
#include "dashboards/fmx/iFrm_DashTarefaDigitadaTipoFMX.h"
#include "dashboards/fmx/iFrm_DashTesteAnaliseFMX.h"
#include "data/TDbSchema.h"

#include <QChartView>
#include <QDir>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>

using namespace TestDashboard;
using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

// Version 1 released 60 days ago, 2 released 30 days ago, 3 not yet released. Job role 1 is the
// tester role, 2 another one.
class CardsTeste : public TCargaDireta {
protected:
    void SetUp() override
    {
        TCargaDireta::SetUp();
        TresVersoes(u"3.06."_s);
        Executar(u"insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (1, 'TESTES', 5)"_s);
        Executar(u"insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (2, 'SUPORTE', 0)"_s);
        Executar(u"insert into PROG_EQUIPE (ID, DESCRICAO) values (1, 'ALFA')"_s);
        Executar(u"insert into PROG_EQUIPE (ID, DESCRICAO) values (2, 'BETA')"_s);
    }

    // A user on an employee of that role and party status.
    void Usuario(int pId, const QString &pNome, int pFuncao = 1, int pStatus = 1)
    {
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (%1, '%2', %3)"_s.arg(pId)
                     .arg(pNome)
                     .arg(pStatus));
        Executar(
            u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (%1, %1, %2)"_s.arg(pId)
                .arg(pFuncao));
        Executar(
            u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (%1, '%2', 0, 0, %1)"_s
                .arg(pId)
                .arg(pNome));
    }

    // A request of that status with a task of that type and team (task and request share the id).
    void Requisicao(int pId, int pStatus, int pTipo, int pEquipe = 1)
    {
        Executar(u"insert into REQUISICAO (ID, STATUS) values (%1, %2)"_s.arg(pId).arg(pStatus));
        Tarefa(pId, pId, pTipo, pEquipe);
    }

    void Tarefa(int pTarefa, int pRequisicao, int pTipo, int pEquipe = 1)
    {
        Executar(u"insert into TAREFA (ID, ASSUNTO, TIPO, FK_EQUIPE) values (%1, 'T', %2, %3)"_s.arg(pTarefa)
                     .arg(pTipo)
                     .arg(pEquipe));
        Executar(
            u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_REQUISICAO) values (%1, %1, %2)"_s.arg(pTarefa)
                .arg(pRequisicao));
    }

    void Analise(int pId, int pRequisicao, int pTester, int pStatus, int pStatusTeste)
    {
        Executar(u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, STATUS, "
                 u"STATUS_TESTE) "
                 "values (%1, %2, %3, %4, %5)"_s.arg(pId)
                     .arg(pRequisicao)
                     .arg(pTester)
                     .arg(pStatus)
                     .arg(pStatusTeste));
    }

    // A test run of the request ended pDias ago with that status.
    void Teste(int pRequisicao, int pDias, int pStatus = 1)
    {
        Executar(u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, STATUS, DATA_FIM) values "
                 "(gen_id(GEN_REQUISICAO_TESTE, 1), %1, %2, DATEADD(-%3 DAY TO CURRENT_TIMESTAMP))"_s
                     .arg(pRequisicao)
                     .arg(pStatus)
                     .arg(pDias));
    }

    // A task typed by pUsuario pDias ago.
    void Digitada(int pId, int pUsuario, int pTipo, int pDias)
    {
        Executar(u"insert into TAREFA (ID, ASSUNTO, TIPO, FK_USUARIO, DATA_SOLICITACAO) values "
                 "(%1, 'T', %2, %3, DATEADD(-%4 DAY TO CURRENT_TIMESTAMP))"_s.arg(pId)
                     .arg(pTipo)
                     .arg(pUsuario)
                     .arg(pDias));
    }

    static std::string Documento(const TFrm_ItemDashboardFMX &pCard) { return pCard.MetaData().dump(); }
};

TEST_F(CardsTeste, CardsHaveTheirTitlesTypesAndColours)
{
    TFrm_DashAtividadesEquipeFMX equipe;
    TFrm_DashAtividadePendenteFMX pendente;
    TFrm_DashAtividadeEncerradaFMX encerrada;
    TFrm_DashTarefaDigitadaTipoFMX digitada;
    TFrm_DashTesteAnaliseFMX analise;
    const std::tuple<TFrm_ItemDashboardFMX *, QString, int, TAlphaColor> casos[] = {
        { &equipe, u"Tarefas por Equipe"_s, 73, 0xFF89ABD1 },
        { &pendente, u"Atividades Pendentes"_s, 74, 0xFFFFA448 },
        { &encerrada, u"Atividades Encerradas"_s, 75, 0xFF008040 },
        { &digitada, u"Tarefas Digitadas por Tipo"_s, 76, 0xFF8080FF },
        { &analise, u"Análises de Testes"_s, 72, 0xFF888A8A },
    };
    for (const auto &[card, titulo, tipo, cor] : casos) {
        SCOPED_TRACE(titulo.toStdString());
        EXPECT_EQ(card->Lbl_Titulo->text(), titulo);
        EXPECT_EQ(int(card->Tipo()), tipo);
        EXPECT_EQ(card->CorDestaque(), cor);
        EXPECT_FALSE(card->Btn_Info->isVisibleTo(card));
        auto *semInformacoes = card->findChild<QLabel *>(u"Lbl_SemInformacoes"_s);
        ASSERT_NE(semInformacoes, nullptr);
        EXPECT_TRUE(semInformacoes->isHidden());
    }
}

TEST_F(CardsTeste, TeamsCountTheirRequestsByTheLastAnalysis)
{
    // Waiting: ALFA's request 1 has two ALFA tasks (counted twice), BETA one; request 3 has no analysis.
    Requisicao(1, 1, 1, 1);
    Tarefa(50, 1, 0, 1);
    Requisicao(2, 1, 1, 2);
    Requisicao(3, 1, 1, 2);
    // In test: statuses 7, 2, 3 and 6.
    Requisicao(4, 7, 0, 2);
    Requisicao(5, 2, 0, 1);
    Requisicao(6, 3, 0, 1);
    Requisicao(7, 6, 0, 1);
    // Finished: passed 10 days ago (version 3), 45 days ago (version 2), a failed run only.
    Requisicao(8, 4, 1, 1);
    Teste(8, 10);
    Requisicao(9, 5, 1, 2);
    Teste(9, 45);
    Requisicao(10, 4, 1, 2);
    Teste(10, 10, 2);
    for (int r = 1; r <= 10; ++r)
        if (r != 3)
            Analise(r, r, 2, 0, 0);

    const std::pair<const char *, std::string> casos[] = {
        // Not yet released: work up to now counts.
        { "3",
            R"({"DADOS":{},"DADOS1":[{"EQUIPE":"ALFA","TOTAL":2},{"EQUIPE":"BETA","TOTAL":1}],)"
            R"("DADOS2":[{"EQUIPE":"ALFA","TOTAL":3},{"EQUIPE":"BETA","TOTAL":1}],"DADOS3":[{"EQUIPE":"ALFA","TOTAL":1}]})" },
        { "2",
            R"({"DADOS":{},"DADOS1":[{"EQUIPE":"ALFA","TOTAL":2},{"EQUIPE":"BETA","TOTAL":1}],)"
            R"("DADOS2":[{"EQUIPE":"ALFA","TOTAL":3},{"EQUIPE":"BETA","TOTAL":1}],"DADOS3":[{"EQUIPE":"BETA","TOTAL":1}]})" },
        // The lowest version: nothing from the past is finished.
        { "1",
            R"({"DADOS":{},"DADOS1":[{"EQUIPE":"ALFA","TOTAL":2},{"EQUIPE":"BETA","TOTAL":1}],)"
            R"("DADOS2":[{"EQUIPE":"ALFA","TOTAL":3},{"EQUIPE":"BETA","TOTAL":1}],"DADOS3":[]})" },
    };
    for (const auto &[versao, documento] : casos) {
        SCOPED_TRACE(versao);
        TFrm_DashAtividadesEquipeFMX card;
        Mostrar(card, QString::fromLatin1(versao));
        EXPECT_EQ(Documento(card), documento);
        EXPECT_FALSE(card.TChrt_Grafico1->isHidden());
        EXPECT_EQ(card.TChrt_Grafico3->isHidden(), std::string_view(versao) == "1");
    }
    // Each version keeps its own copy, with no user.
    EXPECT_EQ(Linhas(u"TIPO = 73 and FK_USUARIO is null"_s), 3);
}

TEST_F(CardsTeste, DonutOfFiveTeamsTakesAutomaticColoursAndGathersTheSmallOnes)
{
    TFrm_DashAtividadesEquipeFMX card;
    card.resize(900, 400);
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    ordered_json equipes = ordered_json::array();
    for (const auto &[nome, total] : std::initializer_list<std::pair<const char *, int>> {
             { "A", 40 }, { "B", 30 }, { "C", 20 }, { "D", 8 }, { "E", 2 } })
        equipes.push_back({ { "EQUIPE", nome }, { "TOTAL", total } });
    card.MostrarDocumento({ { "DADOS", ordered_json::object() }, { "DADOS1", equipes } });

    QPieSeries &serie = *card.SeriePie;
    ASSERT_EQ(serie.count(), 5);
    const QList<QRgb> cores { 0xFF925BA6, 0xFFFFCF6B, 0xFF008B8B, TDashboardRosca::PaletaAutomatica()[0] };
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(serie.slices()[n]->color(), QColor::fromRgba(cores[n])) << n;
    EXPECT_EQ(serie.slices()[0]->label(), u"40%"_s);
    // E's 2 % joins "Outros", which the legend leaves out.
    QPieSlice *outros = serie.slices()[4];
    EXPECT_EQ(outros->objectName(), u"Outros"_s);
    EXPECT_EQ(outros->value(), 2);
    const QList<QLegendMarker *> marcadores = card.TChrt_Grafico1->chart()->legend()->markers(&serie);
    EXPECT_EQ(marcadores[0]->label(), u"A  40"_s);
    EXPECT_TRUE(marcadores[3]->isVisible());
    EXPECT_FALSE(marcadores[4]->isVisible());
    EXPECT_FALSE(card.TChrt_Grafico1->isHidden());
    // Charts without teams stay hidden.
    EXPECT_TRUE(card.TChrt_Grafico2->isHidden());
    EXPECT_EQ(card.SeriePie2->count(), 0);
}

TEST_F(CardsTeste, PendingListsTheFirstTenActiveTestersByName)
{
    for (int t = 1; t <= 11; ++t)
        Usuario(10 + t, u"TESTER %1"_s.arg(t, 2, 10, QChar(u'0')));
    Usuario(30, u"AAA INATIVO"_s, 1, 0);
    Usuario(31, u"AAA SUPORTE"_s, 2);
    int analise = 1;
    for (int t = 1; t <= 11; ++t)
        // The eleventh has the most and is still left out.
        for (int i = 0; i < (t == 11 ? 5 : t % 3 + 1); ++i) {
            Requisicao(analise, 1, 1);
            Analise(analise, analise, 10 + t, 0, 0);
            ++analise;
        }
    for (int usuario : { 30, 31, 11 }) {
        Requisicao(analise, 1, 1);
        // The third analysis is finished already.
        Analise(analise, analise, usuario, 0, usuario == 11 ? 4 : 0);
        ++analise;
    }
    TFrm_DashAtividadePendenteFMX card;
    Mostrar(card, u"3"_s);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(card.Lbl_Tester[n - 1]->text(), u"TESTER %1"_s.arg(n, 2, 10, QChar(u'0')));
        EXPECT_EQ(card.Lbl_Qtde[n - 1]->text(), QString::number(n % 3 + 1));
    }
    EXPECT_EQ(Documento(card).find("TESTER 11"), std::string::npos);
    EXPECT_EQ(card.MetaData()["DADOS"]["TOTAL_1"], 2);

    // Fewer testers later: the rows beyond them empty out.
    card.MostrarDocumento({ { "DADOS", { { "LKP_TESTER_1", "ANA" }, { "TOTAL_1", 4 } } } });
    EXPECT_EQ(card.Lbl_Qtde[0]->text(), u"4"_s);
    EXPECT_TRUE(card.Lbl_Tester[1]->text().isEmpty());
    EXPECT_TRUE(card.Lbl_Qtde[1]->text().isEmpty());
}

TEST_F(CardsTeste, SharesRoundHalvesUpAndShowTheirDecimalOnlyWhenThereIsOne)
{
    const std::tuple<int, int, QString> casos[] = {
        { 3, 8, u"37,5%"_s },
        { 1, 3, u"33,3%"_s },
        { 2, 3, u"66,7%"_s },
        { 2, 5, u"40%"_s },
        { 0, 8, u"0%"_s },
        { 3, 0, u"0%"_s },
        { 1, 1, u"100%"_s },
    };
    for (const auto &[parte, total, texto] : casos)
        EXPECT_EQ(TDashboardCartao::Participacao(parte, total), texto) << parte << " de " << total;
}

// Ana finished 3 tests of version 3, Bruno 6 (a dynamic task among them, outside the total);
// in version 2 Ana 1 and Bruno 2.
class CardsTesteEncerrados : public CardsTeste {
protected:
    void SetUp() override
    {
        CardsTeste::SetUp();
        Usuario(10, u"ANA"_s);
        Usuario(11, u"BRUNO"_s);
        Usuario(12, u"CARLOS"_s, 1, 0);
        int id = 1;
        const auto encerrar = [&](int pTester, int pTipo, int pDias, int pStatus = 4) {
            Requisicao(id, pStatus, pTipo);
            Analise(id, id, pTester, 1, pStatus == 2 ? 2 : 4);
            Teste(id, pDias);
            ++id;
        };
        for (int tipo : { 1, 3, 0 })
            encerrar(10, tipo, 10);
        for (int tipo : { 6, 8, 0, 0, 1, 1 })
            encerrar(11, tipo, 10, 5);
        encerrar(10, 0, 45);
        encerrar(11, 0, 45);
        encerrar(11, 0, 45);
        // An inactive tester's, and a request back in error, count nowhere.
        encerrar(12, 0, 10);
        encerrar(10, 0, 10, 2);
    }
};

struct TLinhaTester {
    QString Tester;
    QStringList Colunas;
    QString Total;
};

TEST_F(CardsTesteEncerrados, FinishedTestsPerTesterAndTypeWithTheirShare)
{
    const std::pair<const char *, QList<TLinhaTester>> casos[] = {
        // Columns: dynamic, critical error, error, checklist, new function.
        { "3",
            { { u"ANA"_s, { u"0"_s, u"1"_s, u"1"_s, u"0"_s, u"1"_s }, u"37,5%"_s },
                { u"BRUNO"_s, { u"1"_s, u"0"_s, u"2"_s, u"1"_s, u"2"_s }, u"75%"_s } } },
        { "2",
            { { u"ANA"_s, { u"0"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s }, u"33,3%"_s },
                { u"BRUNO"_s, { u"0"_s, u"0"_s, u"2"_s, u"0"_s, u"0"_s }, u"66,7%"_s } } },
        { "1", {} },
    };
    const QStringList colunas { u"Lbl_Dinamico"_s, u"Lbl_ErroCritico"_s, u"Lbl_Erro"_s, u"Lbl_CheckList"_s,
        u"Lbl_NovaFuncao"_s };
    for (const auto &[versao, linhas] : casos) {
        SCOPED_TRACE(versao);
        TFrm_DashAtividadeEncerradaFMX card;
        Mostrar(card, QString::fromLatin1(versao));
        for (int n = 1; n <= 10; ++n) {
            SCOPED_TRACE(n);
            const TLinhaTester linha
                = n <= linhas.size() ? linhas[n - 1] : TLinhaTester { {}, QStringList(5), {} };
            EXPECT_EQ(card.Celula(u"Lbl_Tester"_s, n)->text(), linha.Tester);
            for (int c = 0; c < colunas.size(); ++c)
                EXPECT_EQ(card.Celula(colunas[c], n)->text(), linha.Colunas[c]) << colunas[c].toStdString();
            EXPECT_EQ(card.Celula(u"Lbl_Total"_s, n)->text(), linha.Total);
        }
    }
    TFrm_DashAtividadeEncerradaFMX card;
    Carregar(card, u"3"_s);
    EXPECT_EQ(Documento(card),
        R"({"DADOS":{"LKP_TESTER_1":"ANA","NOVA_FUNCAO_1":1,"ERRO_CRITICO_1":1,"ERRO_1":1,"CHECKLIST_1":0,)"
        R"("DINAMICO_1":0,"LKP_TESTER_2":"BRUNO","NOVA_FUNCAO_2":2,"ERRO_CRITICO_2":0,"ERRO_2":2,"CHECKLIST_2":1,)"
        R"("DINAMICO_2":1,"TOTAL_GERAL":"8"}})");
}

TEST_F(CardsTesteEncerrados, AZeroOverallTotalLeavesEveryTotalEmpty)
{
    TFrm_DashAtividadeEncerradaFMX card;
    card.MostrarDocumento(
        { { "DADOS", { { "LKP_TESTER_1", "ANA" }, { "ERRO_1", 2 }, { "TOTAL_GERAL", "0" } } } });
    EXPECT_EQ(card.Celula(u"Lbl_Erro"_s, 1)->text(), u"2"_s);
    EXPECT_TRUE(card.Celula(u"Lbl_Total"_s, 1)->text().isEmpty());
}

TEST_F(CardsTesteEncerrados, TypedTasksPerTesterAndType)
{
    // Typed 10 days ago (version 3): Ana two errors and a critical one, Bruno a new function;
    // an import and an inactive tester's error count nowhere; Ana's error of 45 days ago is version 2's.
    Digitada(100, 10, 0, 10);
    Digitada(101, 10, 0, 9);
    Digitada(102, 10, 3, 8);
    Digitada(103, 11, 1, 7);
    Digitada(104, 10, 2, 6);
    Digitada(105, 12, 0, 5);
    Digitada(106, 10, 0, 45);
    TFrm_DashTarefaDigitadaTipoFMX card;
    Mostrar(card, u"3"_s);
    const QStringList colunas { u"Lbl_Tester"_s, u"Lbl_NovaFuncao"_s, u"Lbl_ErroCritico"_s, u"Lbl_Erro"_s,
        u"Lbl_CheckList"_s, u"Lbl_Total"_s };
    const QStringList linhas[] = {
        { u"ANA"_s, u"0"_s, u"1"_s, u"2"_s, u"0"_s, u"75%"_s },
        { u"BRUNO"_s, u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"25%"_s },
        QStringList(6),
    };
    for (int n = 1; n <= 3; ++n)
        for (int c = 0; c < colunas.size(); ++c)
            EXPECT_EQ(card.Celula(colunas[c], n)->text(), linhas[n - 1][c]) << n << colunas[c].toStdString();
    EXPECT_EQ(card.MetaData()["DADOS"]["TOTAL_GERAL"], "4");
    EXPECT_EQ(card.MetaData()["DADOS"]["ERRO_1"], 2);

    TFrm_DashTarefaDigitadaTipoFMX anterior;
    Mostrar(anterior, u"2"_s);
    EXPECT_EQ(anterior.Celula(u"Lbl_Tester"_s, 1)->text(), u"ANA"_s);
    EXPECT_EQ(anterior.Celula(u"Lbl_Total"_s, 1)->text(), u"100%"_s);
    EXPECT_TRUE(anterior.Celula(u"Lbl_Tester"_s, 2)->text().isEmpty());

    // A listed tester whose share rounds to 0 keeps "0%".
    card.MostrarDocumento({ { "DADOS", { { "LKP_TESTER_1", "ANA" }, { "TOTAL_GERAL", "5000" } } } });
    EXPECT_EQ(card.Celula(u"Lbl_Erro"_s, 1)->text(), u"0"_s);
    EXPECT_EQ(card.Celula(u"Lbl_Total"_s, 1)->text(), u"0%"_s);
    EXPECT_TRUE(card.Celula(u"Lbl_Total"_s, 2)->text().isEmpty());
}

class CardAnalises : public CardsTeste {
protected:
    void MostrarNoTamanho(TFrm_DashTesteAnaliseFMX &pCard)
    {
        pCard.resize(700, 400);
        pCard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pCard));
        Mostrar(pCard, u"3"_s);
    }
};

TEST_F(CardAnalises, LastAnalysesOfTheRequestsUnderTest)
{
    // Approved by the last analysis: 1 (after one awaiting), 2, 3 and 4, which has two tasks.
    for (int r = 1; r <= 4; ++r)
        Requisicao(r, r == 4 ? 7 : 1, 1);
    Tarefa(40, 4, 0);
    Analise(1, 1, 2, 0, 0);
    for (int r = 1; r <= 4; ++r)
        Analise(10 + r, r, 2, 1, 1);
    // Awaiting: 5 by its analysis, 6 without any; 7 has no tests.
    Requisicao(5, 2, 0);
    Analise(5, 5, 2, 0, 0);
    Requisicao(6, 3, 0);
    Requisicao(7, 6, 3);
    Analise(7, 7, 2, 2, 0);
    // Out: a finished request, an import, a request without a task.
    Requisicao(8, 4, 1);
    Analise(8, 8, 2, 1, 4);
    Requisicao(9, 1, 2);
    Executar(u"insert into REQUISICAO (ID, STATUS) values (20, 1)"_s);

    TFrm_DashTesteAnaliseFMX card;
    MostrarNoTamanho(card);
    EXPECT_EQ(Documento(card), R"({"DADOS":{"TOTAL":8,"TOTAL_APROVADO":5,"TOTAL_AGUARD_ANALISE":2}})");
    EXPECT_EQ(card.Lbl_Total->text(), u"8"_s);
    EXPECT_EQ(card.Lbl_AprovadasQtd->text(), u"5"_s);
    EXPECT_EQ(card.Lbl_AprovadasPerc->text(), u"62,5%"_s);
    EXPECT_EQ(card.Lbl_AguardAnaliseQtd->text(), u"2"_s);
    EXPECT_EQ(card.Lbl_AguardAnalisePerc->text(), u"25,0%"_s);
    EXPECT_EQ(card.Lbl_TotalPerc->text(), u"100%"_s);
    EXPECT_EQ(card.Lbl_AprovadasShp->width(), card.Pnl_AprovadasBarra->width() * 5 / 8);
    EXPECT_EQ(card.Lbl_AguardAnaliseShp->width(), card.Pnl_AguardandoBarra->width() * 2 / 8);
    // The bars follow their panel's width.
    card.resize(900, 400);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return card.Lbl_AprovadasShp->width() == card.Pnl_AprovadasBarra->width() * 5 / 8; }));
}

TEST_F(CardAnalises, NoRequestUnderTestGivesZerosAndMinimumBars)
{
    TFrm_DashTesteAnaliseFMX card;
    MostrarNoTamanho(card);
    for (TPNLabel *rotulo : { card.Lbl_Total, card.Lbl_AprovadasQtd, card.Lbl_AguardAnaliseQtd })
        EXPECT_EQ(rotulo->text(), u"0"_s);
    for (TPNLabel *rotulo : { card.Lbl_AprovadasPerc, card.Lbl_AguardAnalisePerc, card.Lbl_TotalPerc })
        EXPECT_EQ(rotulo->text(), u"0,0%"_s);
    EXPECT_EQ(card.Lbl_AprovadasShp->width(), TDashboardBarras::kLarguraMinima);
    EXPECT_EQ(card.Lbl_AguardAnaliseShp->width(), TDashboardBarras::kLarguraMinima);
    EXPECT_EQ(TDashboardBarras::LarguraBarra(50, 1, 100), TDashboardBarras::kLarguraMinima);
}

TEST_F(CardsTeste, APeriodThatIsNoNumberFailsAndWritesNoCacheRow)
{
    TFrm_DashTesteAnaliseFMX card;
    EXPECT_ANY_THROW(Carregar(card, u"3a"_s));
    EXPECT_EQ(Linhas(), 0);
}

using EsquemaDashboardTeste = TDashboardTeste;

TEST_F(EsquemaDashboardTeste, ScriptCompletesTablesThatExistAndRunsAgainUnchanged)
{
    AplicarDuasVezes(u"044_dashboard_testes.sql"_s,
        { u"alter table REQUISICAO_TESTE_ANALISE drop STATUS_TESTE"_s, u"drop index IDX_TAREFA_USUARIO"_s });
    EXPECT_EQ(
        Valor(u"select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = "
              u"'REQUISICAO_TESTE_ANALISE' and "
              "RDB$FIELD_NAME in ('ID', 'FK_REQUISICAO', 'FK_USUARIO_TESTE', 'STATUS', 'STATUS_TESTE')"_s)
            .AsInteger(),
        5);
    EXPECT_EQ(
        Valor(u"select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'IDX_TAREFA_USUARIO'"_s).AsInteger(),
        1);
}

// The five cards over the demonstration rows, each saved as a picture.
class CardsTesteDemo : public TCargaDireta {
protected:
    void SetUp() override
    {
        TCargaDireta::SetUp();
        Executar(u"delete from SYS_USUARIO"_s);
        Executar(u"set generator GEN_SYS_USUARIO to 10"_s);
        auto anexo = TestDatabase::Connect(FCaminho);
        for (const char *arquivo :
            { "demo/029_dashboard.sql", "demo/044_dashboard_testes.sql", "demo/128_coerencia_tarefas.sql" })
            TDbSchema::ApplyFile(
                *anexo, QDir(QStringLiteral(CALDRIX_SCHEMA_DIR)).filePath(QString::fromLatin1(arquivo)));
    }
};

TEST_F(CardsTesteDemo, EveryCardShowsTheNewestVersion)
{
    TFrm_DashAtividadesEquipeFMX equipe;
    TFrm_DashAtividadePendenteFMX pendente;
    TFrm_DashAtividadeEncerradaFMX encerrada;
    TFrm_DashTarefaDigitadaTipoFMX digitada;
    TFrm_DashTesteAnaliseFMX analise;
    const QString versao = Valor(u"select max(ID) from VERSAO"_s).AsString();
    for (TFrm_ItemDashboardFMX *card : std::initializer_list<TFrm_ItemDashboardFMX *> {
             &equipe, &pendente, &encerrada, &digitada, &analise }) {
        card->resize(900, 420);
        card->show();
        Mostrar(*card, versao);
        card->grab().save(QDir(QCoreApplication::applicationDirPath())
                              .filePath(card->metaObject()->className() + u".png"_s));
    }
    for (QChartView *grafico : { equipe.TChrt_Grafico1, equipe.TChrt_Grafico2, equipe.TChrt_Grafico3 })
        EXPECT_FALSE(grafico->isHidden()) << grafico->objectName().toStdString();
    EXPECT_FALSE(pendente.Lbl_Tester[0]->text().isEmpty());
    EXPECT_FALSE(encerrada.Celula(u"Lbl_Total"_s, 1)->text().isEmpty());
    EXPECT_FALSE(digitada.Celula(u"Lbl_Total"_s, 1)->text().isEmpty());
    EXPECT_NE(analise.Lbl_Total->text(), u"0"_s);
    EXPECT_NE(analise.Lbl_AprovadasQtd->text(), u"0"_s);
}

} // namespace
