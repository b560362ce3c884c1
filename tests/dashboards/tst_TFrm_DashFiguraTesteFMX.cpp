// The test figure cards on a real database: finished tests of the team and of the user,
// analyses recorded, contested runs and rework as shares, the user's open test work; the
// versions not yet released and the lowest one; the comparison and the bars drawn from a
// document alone; the "Testes" page's cards; and every card drawn from the demonstration rows.

#include "tst_DashboardTeste.h"

#include "dashboards/fmx/TDashboardBarras.h"
#include "dashboards/fmx/TDashboardCartao.h"
#include "dashboards/fmx/TDashboardPaginas.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "dashboards/fmx/iFrm_DashPercTesteContestadoFMX.h"
#include "dashboards/fmx/iFrm_DashQtdTesteFMX.h"
#include "dashboards/fmx/iFrm_DashTarefasTesteFMX.h"
#include "dashboards/fmx/iFrm_DashTesteRetrabalhoFMX.h"
#include "dashboards/fmx/iFrm_DashTestesAbertosFMX.h"
#include "data/TDbSchema.h"
#include "widgets/TPNIcones.h"

#include <QDir>
#include <QGridLayout>
#include <QTest>

using namespace TestDashboard;
using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

constexpr int kTester = 2;
constexpr int kOutroTester = 3;

// Version 1 released 60 days ago, 2 released 30 days ago, 3 not yet released. The tester (2) is
// logged in; one customer, one system; the programmer (1) made every request of version 3.
class FigurasTeste : public TCargaDireta {
protected:
    void SetUp() override
    {
        TCargaDireta::SetUp();
        TresVersoes(u"3.07."_s);
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (1, 'CLIENTE', 1)"_s);
        Executar(u"insert into SISTEMA (ID, DESCRICAO) values (1, 'ERP')"_s);
        Executar(u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (3, 'OUTRO TESTADOR', 0, 0)"_s);
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID = kTester;
    }

    // A request of that status with one task of that type (task and request share the id);
    // type -1 gives no task.
    void Requisicao(int pId, int pStatus = 4, int pTipo = 1)
    {
        Executar(u"insert into REQUISICAO (ID, STATUS, FK_CADASTRO, FK_SISTEMA, FK_VERSAO, FK_PROGRAMADOR) "
                 "values (%1, %2, 1, 1, 3, 1)"_s.arg(pId)
                     .arg(pStatus));
        if (pTipo >= 0)
            Tarefa(pId, pId, pTipo);
    }

    void Tarefa(int pTarefa, int pRequisicao, int pTipo)
    {
        Executar(u"insert into TAREFA (ID, ASSUNTO, TIPO) values (%1, 'T', %2)"_s.arg(pTarefa).arg(pTipo));
        Executar(
            u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_REQUISICAO) values (%1, %1, %2)"_s.arg(pTarefa)
                .arg(pRequisicao));
    }

    // An analysis of the request by pTester (0: nobody yet) recorded pDias ago.
    void Analise(int pRequisicao, int pTester, int pStatus, int pStatusTeste, int pDias = 1)
    {
        Executar(u"insert into REQUISICAO_TESTE_ANALISE (ID, FK_REQUISICAO, FK_USUARIO_TESTE, STATUS, "
                 "STATUS_TESTE, DATA_HORA) values (gen_id(GEN_REQUISICAO_TESTE_ANALISE, 1), %1, %2, %3, %4, "
                 "DATEADD(-%5 DAY TO CURRENT_TIMESTAMP))"_s.arg(pRequisicao)
                     .arg(pTester == 0 ? u"null"_s : QString::number(pTester))
                     .arg(pStatus)
                     .arg(pStatusTeste)
                     .arg(pDias));
    }

    // pVezes test runs of the request by pUsuario, ended pDias ago with that status.
    void Teste(int pRequisicao, int pDias, int pStatus = 1, int pUsuario = kTester, int pVezes = 1)
    {
        for (int i = 0; i < pVezes; ++i)
            Executar(u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, FK_USUARIO, STATUS, DATA_FIM) values "
                     "(gen_id(GEN_REQUISICAO_TESTE, 1), %1, %2, %3, DATEADD(-%4 DAY TO CURRENT_TIMESTAMP))"_s
                         .arg(pRequisicao)
                         .arg(pUsuario)
                         .arg(pStatus)
                         .arg(pDias));
    }

    // A request finished and approved by pTester, passed pDias ago.
    void Finalizada(int pId, int pTester, int pDias, int pTipo = 1)
    {
        Requisicao(pId, 4, pTipo);
        Analise(pId, pTester, 1, 4);
        Teste(pId, pDias);
    }

    static std::string Dados(const TFrm_ItemDashboardFMX &pCard) { return pCard.MetaData()["DADOS"].dump(); }
    static QColor Cor(const QLabel *pRotulo) { return pRotulo->palette().color(QPalette::WindowText); }
};

TEST_F(FigurasTeste, CardsHaveTheirTitlesTypesAndColours)
{
    TFrm_DashQtdTesteFMX equipe;
    TFrm_DashQtdTesteFMX meus;
    meus.SetFiltrarUsuario(true);
    TFrm_DashTarefasTesteFMX tarefas;
    TFrm_DashPercTesteContestadoFMX contestados;
    TFrm_DashTesteRetrabalhoFMX retrabalho;
    TFrm_DashTestesAbertosFMX abertos;
    const std::tuple<TFrm_ItemDashboardFMX *, QString, int, TAlphaColor> casos[] = {
        { &equipe, QString(), 64, 0xFFFFA448 },
        { &meus, QString(), 65, 0xFFFFA448 },
        { &tarefas, u"Testes em Andamento"_s, 63, 0xFF0485EE },
        { &contestados, u"Testes Contestados"_s, 66, 0xFFFF5959 },
        { &retrabalho, u"Tarefas com Retrabalho"_s, 68, 0xFF8080FF },
        { &abertos, u"Meus Testes em Aberto"_s, 67, 0 },
    };
    for (const auto &[card, titulo, tipo, cor] : casos) {
        SCOPED_TRACE(tipo);
        if (!titulo.isEmpty()) {
            EXPECT_EQ(card->Lbl_Titulo->text(), titulo);
        }
        EXPECT_EQ(int(card->Tipo()), tipo);
        EXPECT_EQ(card->CorDestaque(), cor);
        EXPECT_FALSE(card->Btn_Info->isVisibleTo(card));
        auto *semInformacoes = card->findChild<QLabel *>(u"Lbl_SemInformacoes"_s);
        ASSERT_NE(semInformacoes, nullptr);
        EXPECT_TRUE(semInformacoes->isHidden());
        if (auto *comparacao = qobject_cast<TFrm_DashComparacaoTesteFMX *>(card)) {
            EXPECT_EQ(Cor(comparacao->Lbl_TotalPontos), QColor::fromRgba(cor));
            EXPECT_EQ(comparacao->Lbl_Anterior->text(), u"vs versão anterior"_s);
        }
    }
    // Switching the user's own instance back gives the team's type again.
    meus.SetFiltrarUsuario(false);
    EXPECT_EQ(int(meus.Tipo()), 64);
}

// Version 3: the tester finished request 1, another tester 2 and 7 (two tasks); 3 is not
// finished, 4 an import, 5 without a task, 6 not approved, 9 failed only. Version 2: request 8.
class FigurasTesteFinalizados : public FigurasTeste {
protected:
    void SetUp() override
    {
        FigurasTeste::SetUp();
        Finalizada(1, kTester, 10);
        Finalizada(2, kOutroTester, 10, 0);
        Requisicao(3);
        Analise(3, kTester, 1, 3);
        Teste(3, 10);
        Finalizada(4, kTester, 10, 2);
        Finalizada(5, kTester, 10, -1);
        Requisicao(6);
        Analise(6, kTester, 0, 4);
        Teste(6, 10);
        Finalizada(7, kOutroTester, 10);
        Tarefa(70, 7, 3);
        Requisicao(9);
        Analise(9, kTester, 1, 4);
        Teste(9, 10, 2);
        Finalizada(8, kTester, 45);
    }
};

TEST_F(FigurasTesteFinalizados, FinishedTestsOfTheTeamAndOfTheUser)
{
    struct TCaso {
        const char *Versao;
        bool Meus;
        std::string Dados;
        QString Total;
        QString Anterior;
        QString Percentual;
        QRgb Cor;
        bool Seta;
    };
    const TCaso casos[] = {
        // Not yet released: work up to now counts; two tasks count twice.
        { "3", false, R"({"TOTAL_TESTE":4.0,"TOTAL_TESTE_ANTERIOR":1.0,"PERCENTUAL":300.0})", u"4"_s, u"1"_s,
            u"300,0%"_s, 0xFF008000, true },
        { "3", true, R"({"TOTAL_TESTE":1.0,"TOTAL_TESTE_ANTERIOR":1.0,"PERCENTUAL":0})", u"1"_s, u"1"_s,
            u"0,0%"_s, 0xFF808080, false },
        { "2", false, R"({"TOTAL_TESTE":1.0,"TOTAL_TESTE_ANTERIOR":0.0,"PERCENTUAL":100})", u"1"_s, u"0"_s,
            u"100,0%"_s, 0xFF008000, true },
        // The lowest version, a list of one row: nothing from the past, compared with itself.
        { "1", false, R"({"TOTAL_TESTE":0.0,"TOTAL_TESTE_ANTERIOR":0.0,"PERCENTUAL":0})", u"0"_s, u"0"_s,
            u"0,0%"_s, 0xFF808080, false },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(std::string(caso.Versao) + (caso.Meus ? " meus" : " equipe"));
        TFrm_DashQtdTesteFMX card;
        card.SetFiltrarUsuario(caso.Meus);
        Mostrar(card, QString::fromLatin1(caso.Versao));
        EXPECT_EQ(Dados(card), caso.Dados);
        EXPECT_EQ(card.Lbl_TotalPontos->text(), caso.Total);
        EXPECT_EQ(card.Lbl_TotalPontosAnt->text(), caso.Anterior);
        EXPECT_EQ(card.Lbl_Percentual->text(), caso.Percentual);
        EXPECT_EQ(Cor(card.Lbl_Percentual), QColor::fromRgba(caso.Cor));
        EXPECT_EQ(card.Lbl_Seta->text(),
            caso.Seta ? QString(TPNIcones::Glifo(TPNIcone::FlechaCima).Codigo) : QString());
        EXPECT_EQ(
            card.Lbl_Titulo->text(), caso.Meus ? u"Meus Testes - Finalizados"_s : u"Qtd. Testes Equipe"_s);
        EXPECT_EQ(card.Lbl_Titulo->toolTip(),
            caso.Meus ? u"Quantidade de testes finalizados pelo usuário logado"_s
                      : u"Quantidade de testes finalizados pela equipe."_s);
    }
    // The two variants keep their own rows, both under the user.
    EXPECT_EQ(Linhas(u"TIPO = 64 and FK_USUARIO = 2 and MES_ANO = '3'"_s), 1);
    EXPECT_EQ(Linhas(u"TIPO = 65 and FK_USUARIO = 2 and MES_ANO = '3'"_s), 1);
}

TEST_F(FigurasTeste, AnalysesRecordedInTheWindowAreTheHousesFigure)
{
    Requisicao(1);
    for (int status : { 0, 1, 4, 6 })
        Analise(1, kTester, 1, status, 5);
    Requisicao(2, 1, 2);
    Analise(2, kTester, 1, 0, 5);
    Requisicao(3, 1, -1);
    Analise(3, kTester, 1, 0, 5);
    Requisicao(4);
    Analise(4, kOutroTester, 0, 5, 40);

    TFrm_DashTarefasTesteFMX card;
    Mostrar(card, u"3"_s);
    EXPECT_EQ(Dados(card), R"({"TOTAL_TAREFAS":3.0,"TOTAL_TAREFAS_ANTERIOR":1.0,"PERCENTUAL":200.0})");
    EXPECT_EQ(card.Lbl_TotalPontos->text(), u"3"_s);
    EXPECT_EQ(card.Lbl_Percentual->text(), u"200,0%"_s);

    // Another user finds the same row.
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;
    TFrm_DashTarefasTesteFMX outro;
    Mostrar(outro, u"3"_s);
    EXPECT_EQ(Dados(outro), Dados(card));
    EXPECT_EQ(Linhas(u"TIPO = 63"_s), 1);
    EXPECT_EQ(Linhas(u"TIPO = 63 and FK_USUARIO is null"_s), 1);
}

TEST_F(FigurasTeste, ContestedRunsOfTheUserAsAShareWithItsDecimal)
{
    // Version 3: 10 runs of the tester, one contested; another tester's contested run is not the user's.
    Finalizada(1, kTester, 10);
    Teste(1, 12, 3);
    Teste(1, 12, 2, kTester, 8);
    Teste(1, 12, 3, kOutroTester);
    // Version 2: 5 runs, one contested.
    Finalizada(8, kTester, 45);
    Teste(8, 46, 3);
    Teste(8, 46, 2, kTester, 3);
    // An import's runs count nowhere.
    Finalizada(9, kTester, 10, 2);
    Teste(9, 12, 3, kTester, 5);

    const std::tuple<const char *, std::string, QString, QString, QString, QRgb> casos[] = {
        { "3", R"({"TOTAL_CONTESTACOES":10.0,"TOTAL_CONTESTACOES_ANTERIOR":20.0,"PERCENTUAL":-50.0})",
            u"10,0%"_s, u"20,0%"_s, u"50,0%"_s, 0xFF008000 },
        // No run in the window: 0, kept an integer.
        { "1", R"({"TOTAL_CONTESTACOES":0,"TOTAL_CONTESTACOES_ANTERIOR":0,"PERCENTUAL":0})", u"0,0%"_s,
            u"0,0%"_s, u"0,0%"_s, 0xFF808080 },
    };
    for (const auto &[versao, dados, total, anterior, percentual, cor] : casos) {
        SCOPED_TRACE(versao);
        TFrm_DashPercTesteContestadoFMX card;
        Mostrar(card, QString::fromLatin1(versao));
        EXPECT_EQ(Dados(card), dados);
        EXPECT_EQ(card.Lbl_TotalPontos->text(), total);
        EXPECT_EQ(card.Lbl_TotalPontosAnt->text(), anterior);
        EXPECT_EQ(card.Lbl_Percentual->text(), percentual);
        EXPECT_EQ(Cor(card.Lbl_Percentual), QColor::fromRgba(cor));
    }
    EXPECT_EQ(Linhas(u"TIPO = 66 and FK_USUARIO = 2"_s), 2);
}

TEST_F(FigurasTeste, ReworkIsMoreThanOneFailedRun)
{
    // One failed run is no rework, two are; another tester's rework is not the user's.
    Finalizada(1, kTester, 10);
    Teste(1, 12, 2);
    Finalizada(2, kTester, 10);
    Teste(2, 12, 2, kTester, 2);
    Finalizada(3, kOutroTester, 10);
    Teste(3, 12, 2, kOutroTester, 2);
    Finalizada(8, kTester, 45);

    TFrm_DashTesteRetrabalhoFMX card;
    Mostrar(card, u"3"_s);
    EXPECT_EQ(Dados(card), R"({"TOTAL_RETRABALHO":50.0,"TOTAL_RETRABALHO_ANTERIOR":0.0,"PERCENTUAL":100})");
    EXPECT_EQ(card.Lbl_TotalPontos->text(), u"50,0%"_s);
    EXPECT_EQ(card.Lbl_TotalPontosAnt->text(), u"0,0%"_s);
    // More rework is the bad direction.
    EXPECT_EQ(card.Lbl_Percentual->text(), u"100,0%"_s);
    EXPECT_EQ(Cor(card.Lbl_Percentual), QColor::fromRgba(0xFFFF0000));
    EXPECT_EQ(card.Lbl_Seta->text(), QString(TPNIcones::Glifo(TPNIcone::FlechaCima).Codigo));
}

TEST_F(FigurasTeste, ComparisonsDrawnFromADocumentAlone)
{
    const QString cima = QString(TPNIcones::Glifo(TPNIcone::FlechaCima).Codigo);
    const QString baixo = QString(TPNIcones::Glifo(TPNIcone::FlechaBaixo).Codigo);
    TFrm_DashQtdTesteFMX equipe;
    TFrm_DashPercTesteContestadoFMX contestados;
    TFrm_DashTesteRetrabalhoFMX retrabalho;
    struct TCaso {
        TFrm_DashComparacaoTesteFMX *Card;
        ordered_json Dados;
        QString Total;
        QString Anterior;
        QString Percentual;
        QRgb Cor;
        QString Seta;
    };
    const TCaso casos[] = {
        { &equipe, { { "TOTAL_TESTE", 3.0 }, { "TOTAL_TESTE_ANTERIOR", 0.0 }, { "PERCENTUAL", 100 } }, u"3"_s,
            u"0"_s, u"100,0%"_s, 0xFF008000, cima },
        { &equipe, { { "TOTAL_TESTE", 3.0 }, { "TOTAL_TESTE_ANTERIOR", 4.0 }, { "PERCENTUAL", -25.0 } },
            u"3"_s, u"4"_s, u"25,0%"_s, 0xFFFF0000, baixo },
        // The share shows its decimal: 12,7%, not 12,0%.
        { &contestados,
            { { "TOTAL_CONTESTACOES", 800.0 / 63 }, { "TOTAL_CONTESTACOES_ANTERIOR", 20.0 },
                { "PERCENTUAL", -36.5 } },
            u"12,7%"_s, u"20,0%"_s, u"36,5%"_s, 0xFF008000, baixo },
        { &contestados,
            { { "TOTAL_CONTESTACOES", 30.0 }, { "TOTAL_CONTESTACOES_ANTERIOR", 20.0 },
                { "PERCENTUAL", 50.0 } },
            u"30,0%"_s, u"20,0%"_s, u"50,0%"_s, 0xFFFF0000, cima },
        { &retrabalho, { { "TOTAL_RETRABALHO", 12.5 } }, u"12,5%"_s, u"0,0%"_s, u"0,0%"_s, 0xFF808080,
            QString() },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Dados.dump());
        caso.Card->MostrarDocumento({ { "DADOS", caso.Dados } });
        EXPECT_EQ(caso.Card->Lbl_TotalPontos->text(), caso.Total);
        EXPECT_EQ(caso.Card->Lbl_TotalPontosAnt->text(), caso.Anterior);
        EXPECT_EQ(caso.Card->Lbl_Percentual->text(), caso.Percentual);
        EXPECT_EQ(Cor(caso.Card->Lbl_Percentual), QColor::fromRgba(caso.Cor));
        EXPECT_EQ(Cor(caso.Card->Lbl_Seta),
            caso.Seta.isEmpty() ? Cor(caso.Card->Lbl_Seta) : QColor::fromRgba(caso.Cor));
        EXPECT_EQ(caso.Card->Lbl_Seta->text(), caso.Seta);
    }
}

class FigurasTesteAbertos : public FigurasTeste {
protected:
    void MostrarNoTamanho(TFrm_DashTestesAbertosFMX &pCard, const ordered_json *pDocumento = nullptr)
    {
        pCard.resize(700, 400);
        pCard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pCard));
        if (pDocumento)
            pCard.MostrarDocumento(*pDocumento);
        else
            Mostrar(pCard, u"3"_s);
    }

    // Counts, shares and bar widths of the six rows, top to bottom.
    static void Conferir(const TFrm_DashTestesAbertosFMX &pCard, const std::array<int, 6> &pQtdes,
        const QStringList &pPercs, int pSoma)
    {
        for (int n = 0; n < TFrm_DashTestesAbertosFMX::kLinhas; ++n) {
            SCOPED_TRACE(n);
            const TFrm_DashTestesAbertosFMX::TLinha &linha = pCard.Linhas()[n];
            EXPECT_EQ(linha.Qtde->text(), QString::number(pQtdes[n]));
            EXPECT_EQ(linha.Perc->text(), pPercs[n]);
            EXPECT_EQ(linha.Barra->width(),
                pSoma == 0 || linha.Painel->width() * pQtdes[n] / pSoma < 10
                    ? TDashboardBarras::kLarguraMinima
                    : linha.Painel->width() * pQtdes[n] / pSoma);
        }
    }
};

TEST_F(FigurasTesteAbertos, OpenWorkOfTheUserAndTheFreeOnesByStatus)
{
    // Awaiting test: one held, three free.
    Requisicao(1, 1);
    Analise(1, kTester, 1, 0);
    for (int r = 2; r <= 4; ++r) {
        Requisicao(r, 1);
        Analise(r, 0, 1, 0);
    }
    // Error in test: one held and two free add up.
    Requisicao(5, 2);
    Analise(5, kTester, 1, 2);
    for (int r = 6; r <= 7; ++r) {
        Requisicao(r, 2);
        Analise(r, 0, 1, 2);
    }
    Requisicao(8, 7);
    Analise(8, kTester, 1, 1);
    Requisicao(9, 3);
    Analise(9, 0, 1, 3);
    Requisicao(10, 6);
    Analise(10, kTester, 1, 5);
    // Out: another tester's, not approved, finished, an import, no task, a finished request.
    Requisicao(11, 1);
    Analise(11, kOutroTester, 1, 0);
    Requisicao(12, 1);
    Analise(12, kTester, 0, 0);
    Requisicao(13, 1);
    Analise(13, kTester, 1, 4);
    Requisicao(14, 1, 2);
    Analise(14, kTester, 1, 0);
    Requisicao(15, 1, -1);
    Analise(15, 0, 1, 0);
    Requisicao(16, 4);
    Analise(16, kTester, 1, 0);

    TFrm_DashTestesAbertosFMX card;
    MostrarNoTamanho(card);
    EXPECT_EQ(nlohmann::json::parse(Dados(card)),
        nlohmann::json::parse(R"({"AGUARDANDO_TESTE":1,"AGUARDANDO_TESTE_LIVRE":3,"ERRO_TESTE":3,)"
                              R"("TESTE_INICIADO":1,"REAVALIADO":1,"ERRO_CONTESTADO":1})"));
    Conferir(card, { 1, 3, 1, 3, 1, 1 },
        { u"10,0%"_s, u"30,0%"_s, u"10,0%"_s, u"30,0%"_s, u"10,0%"_s, u"10,0%"_s }, 10);
    // The bars follow their row's width.
    card.resize(900, 400);
    const TFrm_DashTestesAbertosFMX::TLinha &livre = card.Linhas()[1];
    ASSERT_TRUE(QTest::qWaitFor([&] { return livre.Barra->width() == livre.Painel->width() * 3 / 10; }));
    EXPECT_EQ(Linhas(u"TIPO = 67 and FK_USUARIO = 2"_s), 1);
}

TEST_F(FigurasTesteAbertos, SharesAndBarsDrawnFromADocumentAlone)
{
    const ordered_json umETres { { "DADOS",
        { { "AGUARDANDO_TESTE", 1 }, { "AGUARDANDO_TESTE_LIVRE", 3 } } } };
    TFrm_DashTestesAbertosFMX card;
    MostrarNoTamanho(card, &umETres);
    Conferir(card, { 1, 3, 0, 0, 0, 0 },
        { u"25,0%"_s, u"75,0%"_s, u"0,0%"_s, u"0,0%"_s, u"0,0%"_s, u"0,0%"_s }, 4);

    // Nothing open: zeros, 0,0% and every bar at its minimum.
    const ordered_json nada { { "DADOS", ordered_json::object() } };
    card.MostrarDocumento(nada);
    Conferir(card, {}, QStringList(6, u"0,0%"_s), 0);
}

TEST_F(FigurasTeste, StatusesMapToTheirRowsAndOthersAreSkipped)
{
    const std::tuple<int, QString, const char *> casos[] = {
        { 1, u"LIVRE    "_s, "AGUARDANDO_TESTE_LIVRE" },
        { 1, u"VINCULADA"_s, "AGUARDANDO_TESTE" },
        { 2, u"LIVRE"_s, "ERRO_TESTE" },
        { 3, u"VINCULADA"_s, "REAVALIADO" },
        { 6, u"LIVRE"_s, "ERRO_CONTESTADO" },
        { 7, u"VINCULADA"_s, "TESTE_INICIADO" },
        { 4, u"VINCULADA"_s, nullptr },
        { 5, u"LIVRE"_s, nullptr },
    };
    for (const auto &[status, tipo, chave] : casos) {
        const char *obtida = TFrm_DashTestesAbertosFMX::ChaveDoStatus(status, tipo);
        EXPECT_EQ(std::string(obtida ? obtida : ""), std::string(chave ? chave : "")) << status;
    }
}

TEST_F(FigurasTeste, APeriodThatIsNoNumberFailsAndWritesNoCacheRow)
{
    TFrm_DashQtdTesteFMX comparacao;
    TFrm_DashTestesAbertosFMX abertos;
    EXPECT_ANY_THROW(Carregar(comparacao, u"3a"_s));
    EXPECT_ANY_THROW(Carregar(abertos, u"x"_s));
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(FigurasTeste, TheTestsPageListsItsCardsInTheLoadersOrder)
{
    QWidget pagina;
    const std::vector<TFrm_ItemDashboardFMX *> cards = TDashboardPaginas::CriarTestes(&pagina);
    QStringList nomes;
    for (const TFrm_ItemDashboardFMX *card : cards) {
        EXPECT_EQ(card->parentWidget(), &pagina);
        nomes << card->objectName();
    }
    EXPECT_EQ(nomes,
        QStringList({ u"Frm_DashMinhasBatidasTesteFMX"_s, u"Frm_DashBancoHorasTesteFMX"_s,
            u"Frm_DashQtdTesteUsuarioFMX"_s, u"Frm_DashMeusTestesFMX"_s, u"Frm_DashTarefasTesteFMX"_s,
            u"Frm_DashPercTesteContestadoFMX"_s, u"Frm_DashTarefasDigitadasFMX"_s,
            u"Frm_DashErrosDigitadosFMX"_s, u"Frm_DashTestesAbertosFMX"_s, u"Frm_DashTarefasAnaliseFMX"_s,
            u"Frm_DashErrosDigitadosCorrigidosFMX"_s, u"Frm_DashTesteRetrabalhoFMX"_s,
            u"Frm_DashInfoVersoesTesteFMX"_s }));
    EXPECT_EQ(int(cards[2]->Tipo()), 64);
    EXPECT_EQ(int(cards[3]->Tipo()), 65);
    EXPECT_TRUE(qobject_cast<TFrm_DashQtdTesteFMX *>(cards[3])->FiltrarUsuario());
}

using EsquemaFigurasTeste = TDashboardTeste;

TEST_F(EsquemaFigurasTeste, ScriptCompletesTablesThatExistAndRunsAgainUnchanged)
{
    TBaseDadosPadrao::BD()->Desconectar(true);
    // As a database from before script 047: without the column, so without the later index on it.
    Executar(u"drop index IX_REQUISICAO_TESTE_USUARIO"_s);
    Executar(u"alter table REQUISICAO_TESTE drop FK_USUARIO"_s);
    Executar(u"drop index IDX_REQ_TESTE_ANALISE_DATA"_s);
    auto anexo = TestDatabase::Connect(FCaminho);
    const QString script
        = QDir(QStringLiteral(CALDRIX_SCHEMA_DIR)).filePath(u"047_dashboard_figuras_teste.sql"_s);
    TDbSchema::ApplyFile(*anexo, script);
    TDbSchema::ApplyFile(*anexo, script);
    anexo.reset();
    EXPECT_EQ(Valor(u"select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'REQUISICAO_TESTE' "
                    "and RDB$FIELD_NAME = 'FK_USUARIO'"_s)
                  .AsInteger(),
        1);
    EXPECT_EQ(Valor(u"select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'IDX_REQ_TESTE_ANALISE_DATA'"_s)
                  .AsInteger(),
        1);
    ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
}

// The test figure cards over the demonstration rows as the tester sees them, each saved as a picture.
class FigurasTesteDemo : public TCargaDireta {
protected:
    void SetUp() override
    {
        TCargaDireta::SetUp();
        Executar(u"delete from SYS_USUARIO"_s);
        Executar(u"set generator GEN_SYS_USUARIO to 10"_s);
        auto anexo = TestDatabase::Connect(FCaminho);
        for (const char *arquivo : { "demo/029_dashboard.sql", "demo/044_dashboard_testes.sql",
                 "demo/047_dashboard_figuras_teste.sql", "demo/128_coerencia_tarefas.sql" })
            TDbSchema::ApplyFile(
                *anexo, QDir(QStringLiteral(CALDRIX_SCHEMA_DIR)).filePath(QString::fromLatin1(arquivo)));
        anexo.reset();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID = Valor(u"select ID from SYS_USUARIO where NOME = 'TESTADOR'"_s).AsInteger();
    }
};

TEST_F(FigurasTesteDemo, EveryCardShowsTheNewestVersion)
{
    TFrm_DashQtdTesteFMX equipe;
    TFrm_DashQtdTesteFMX meus;
    meus.SetFiltrarUsuario(true);
    TFrm_DashTarefasTesteFMX tarefas;
    TFrm_DashPercTesteContestadoFMX contestados;
    TFrm_DashTesteRetrabalhoFMX retrabalho;
    TFrm_DashTestesAbertosFMX abertos;
    const QString versao = Valor(u"select max(ID) from VERSAO"_s).AsString();
    int n = 0;
    for (TFrm_ItemDashboardFMX *card : std::initializer_list<TFrm_ItemDashboardFMX *> {
             &equipe, &meus, &tarefas, &contestados, &retrabalho, &abertos }) {
        card->resize(600, 300);
        card->show();
        Mostrar(*card, versao);
        EXPECT_TRUE(card->Erro().isEmpty()) << card->Erro().toStdString();
        card->grab().save(QDir(QCoreApplication::applicationDirPath())
                              .filePath(card->metaObject()->className() + u"_%1.png"_s.arg(++n)));
    }
    for (const auto &[card, chave] : std::initializer_list<std::pair<TFrm_ItemDashboardFMX *, const char *>> {
             { &equipe, "TOTAL_TESTE" }, { &meus, "TOTAL_TESTE" }, { &tarefas, "TOTAL_TAREFAS" },
             { &contestados, "TOTAL_CONTESTACOES" }, { &retrabalho, "TOTAL_RETRABALHO" },
             { &equipe, "TOTAL_TESTE_ANTERIOR" }, { &meus, "TOTAL_TESTE_ANTERIOR" } })
        EXPECT_GT(card->MetaData()["DADOS"].value(chave, 0.0), 0.0) << chave;
    // Parties given keys by hand leave the party generator past them.
    EXPECT_GE(Valor(u"select gen_id(GEN_CADASTRO_ID, 0) - max(ID) from CADASTRO"_s).AsInteger(), 0);
    for (const TFrm_DashTestesAbertosFMX::TLinha &linha : abertos.Linhas())
        if (std::string_view(linha.Chave) != "REAVALIADO") {
            EXPECT_NE(linha.Qtde->text(), u"0"_s) << linha.Chave;
        }
}

TEST_F(FigurasTesteDemo, TheTestsPageLoadsOnTheLoadersThreads)
{
    QWidget pagina;
    auto *grade = new QGridLayout(&pagina);
    TOtr_DashboardItemControllerFMX controlador;
    const std::vector<TFrm_ItemDashboardFMX *> cards = TDashboardPaginas::CriarTestes(&pagina);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        grade->addWidget(cards[i], int(i) / 3, int(i) % 3);
        controlador.Add(cards[i]);
    }
    pagina.resize(1500, 900);
    pagina.show();
    controlador.Reload(false, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal,
        Valor(u"select max(ID) from VERSAO"_s).AsString(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return controlador.ThreadsAtivas() == 0; }, 20000));
    EXPECT_TRUE(controlador.FullLoaded());
    for (const TFrm_ItemDashboardFMX *card : cards)
        EXPECT_TRUE(card->Erro().isEmpty())
            << card->objectName().toStdString() << ": " << card->Erro().toStdString();
    pagina.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(u"PaginaTestes.png"_s));
}

} // namespace
