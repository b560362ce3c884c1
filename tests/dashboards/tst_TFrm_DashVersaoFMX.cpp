// The version cards on a real database: the team and the user's own points and failure rates
// against the version before, the oldest version, a previous figure of 0, a user without a team,
// the version history; and the home panel as the demonstration programmer sees it.

#include "tst_DashboardTeste.h"

#include "dashboards/TfOtr_Dashboard.h"
#include "dashboards/TfOtr_DashboardFMX.h"
#include "dashboards/fmx/TFrm_DashVersaoFMX.h"
#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"
#include "data/TDbSchema.h"

#include <QDir>
#include <QTest>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

// v1 released 85 days ago, v2 35 days ago, v3 in development for 20 days, v4 without any log.
// Team 1 holds the programmer (1) and the tester (2); user 3 has no team, team 2 no member.
class CardsVersao : public TCargaDireta {
protected:
    void SetUp() override
    {
        TCargaDireta::SetUp();
        Executar(u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (3, 'SEM EQUIPE', 0, 0)"_s);
        Executar(u"insert into PROG_EQUIPE (ID, DESCRICAO) values (1, 'ALFA')"_s);
        Executar(u"insert into PROG_EQUIPE (ID, DESCRICAO) values (2, 'BETA')"_s);
        Executar(u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (1, 1, 1)"_s);
        Executar(u"insert into PROG_EQUIPE_USUARIO (ID, FK_EQUIPE, FK_USUARIO) values (2, 1, 2)"_s);
        int log = 1;
        for (const auto &[versao, status, dias] :
            std::initializer_list<std::tuple<int, int, int>> { { 1, 0, 100 }, { 1, 1, 90 }, { 1, 2, 85 },
                { 2, 0, 60 }, { 2, 1, 40 }, { 2, 2, 35 }, { 3, 0, 20 } })
            Executar(u"insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (%1, %2, %3, "
                     "DATEADD(-%4 DAY TO CURRENT_TIMESTAMP))"_s.arg(log++)
                         .arg(versao)
                         .arg(status)
                         .arg(dias));
        for (int v = 1; v <= 4; ++v)
            Executar(u"insert into VERSAO (ID, DESCRICAO, STATUS) values (%1, '3.05.%1', %2)"_s.arg(v).arg(
                v <= 2 ? 2 : v - 3));
        // Version 2: 3 + 1 points, one failed test; another team's 13 points.
        Tarefa(1, 3, 1, 1, 2, 50, 2, 1);
        Tarefa(2, 1, 1, 1, 2, 45, 1, 0);
        Tarefa(3, 13, 2, 3, 2, 44, 2, 1);
        // Version 3: eight tasks of a point, one failed test and one failed by a change of
        // requirements; the tester's 5 points count for the team only.
        for (int i = 0; i < 8; ++i)
            Tarefa(10 + i, 1, 1, 1, 3, 15 - i, i == 0 ? 2 : i == 1 ? 2 : 1, i == 1 ? 5 : 1);
        Tarefa(20, 5, 1, 2, 3, 10, 1, 0);
    }

    void Tarefa(
        int pId, int pPontos, int pEquipe, int pProgramador, int pVersao, int pDias, int pTeste, int pErro)
    {
        Executar(
            u"insert into TAREFA (ID, ASSUNTO, DIFICULDADE_ESTIMADA, FK_EQUIPE) values (%1, 'T%1', %2, %3)"_s
                .arg(pId)
                .arg(pPontos)
                .arg(pEquipe));
        Executar(u"insert into REQUISICAO (ID, DATA_FIM, FK_PROGRAMADOR, FK_VERSAO) values "
                 "(%1, DATEADD(-%2 DAY TO CURRENT_TIMESTAMP), %3, %4)"_s.arg(pId)
                     .arg(pDias)
                     .arg(pProgramador)
                     .arg(pVersao));
        Executar(
            u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_REQUISICAO) values (%1, %1, %1)"_s.arg(pId));
        Executar(u"insert into REQUISICAO_TESTE (ID, FK_REQUISICAO, STATUS, DATA_FIM, ERRO_TIPO) values "
                 "(%1, %1, %2, DATEADD(-%3 DAY TO CURRENT_TIMESTAMP), %4)"_s.arg(pId)
                     .arg(pTeste)
                     .arg(pDias - 1)
                     .arg(pErro));
    }

    static QColor Cor(const QLabel *pRotulo) { return pRotulo->palette().color(QPalette::WindowText); }
};

struct TComparacao {
    bool Meu;
    const char *Periodo;
    QString Total;
    QString Anterior;
    QString Percentual;
    QRgb Cor;
    bool Seta;
};

TEST_F(CardsVersao, PointsOfTheTeamAndOfTheUserAgainstTheVersionBefore)
{
    for (const TComparacao &caso : {
             TComparacao { false, "3", u"13"_s, u"4"_s, u"225,0%"_s, TDashboardVersao::kSubida, true },
             TComparacao { true, "3", u"8"_s, u"4"_s, u"100,0%"_s, TDashboardVersao::kSubida, true },
             // Previous figure 0: the integer 100.
             TComparacao { false, "2", u"4"_s, u"0"_s, u"100,0%"_s, TDashboardVersao::kSubida, true },
             // The oldest version is compared with itself.
             TComparacao { false, "1", u"0"_s, u"0"_s, u"0,0%"_s, TDashboardVersao::kNeutro, false },
         }) {
        SCOPED_TRACE(std::string(caso.Periodo) + (caso.Meu ? " meu" : " equipe"));
        TFrm_DashPontosVersaoFMX card;
        card.SetFiltrarUsuario(caso.Meu);
        Mostrar(card, QString::fromLatin1(caso.Periodo));
        EXPECT_EQ(card.Lbl_TotalPontos->text(), caso.Total);
        EXPECT_EQ(card.Lbl_TotalPontosAnt->text(), caso.Anterior);
        EXPECT_EQ(card.Lbl_Percentual->text(), caso.Percentual);
        EXPECT_EQ(Cor(card.Lbl_Percentual), QColor::fromRgba(caso.Cor));
        EXPECT_EQ(card.Lbl_Seta->text().isEmpty(), !caso.Seta);
        EXPECT_EQ(card.Lbl_Titulo->text(), caso.Meu ? u"Meus Pontos"_s : u"Pontos Equipe"_s);
        EXPECT_EQ(card.Lbl_Anterior->text(), u"vs versão anterior"_s);
    }
    // One row per instance type, both keyed by the logged-in user.
    EXPECT_EQ(Linhas(u"TIPO = 53 and FK_USUARIO = 1"_s), 3);
    EXPECT_EQ(Linhas(u"TIPO = 56 and FK_USUARIO = 1"_s), 1);
}

TEST_F(CardsVersao, FailureRatesKeepTheirDecimalAndAFallIsGreen)
{
    for (const TComparacao &caso : {
             TComparacao { false, "3", u"11,1%"_s, u"50,0%"_s, u"77,8%"_s, TDashboardVersao::kSubida, true },
             TComparacao { true, "3", u"12,5%"_s, u"50,0%"_s, u"75,0%"_s, TDashboardVersao::kSubida, true },
             TComparacao { false, "2", u"50,0%"_s, u"0,0%"_s, u"100,0%"_s, TDashboardVersao::kDescida, true },
         }) {
        SCOPED_TRACE(std::string(caso.Periodo) + (caso.Meu ? " meu" : " equipe"));
        TFrm_DashFalhasVersaoFMX card;
        card.SetFiltrarUsuario(caso.Meu);
        Mostrar(card, QString::fromLatin1(caso.Periodo));
        EXPECT_EQ(card.Lbl_TotalQualidade->text(), caso.Total);
        EXPECT_EQ(card.Lbl_TotalQualidadeAnt->text(), caso.Anterior);
        EXPECT_EQ(card.Lbl_Percentual->text(), caso.Percentual);
        EXPECT_EQ(Cor(card.Lbl_Percentual), QColor::fromRgba(caso.Cor));
        EXPECT_EQ(card.Lbl_Titulo->text(), caso.Meu ? u"Minhas Falhas"_s : u"Falhas Equipe"_s);
    }
    const QString documento = Valor(u"select METADATA from CACHE_DASHBOARD where TIPO = 57"_s).AsString();
    EXPECT_TRUE(documento.contains(u"\"TOTAL_QTD\":12.5"_s)) << documento.toStdString();
}

TEST_F(CardsVersao, UserWithoutATeamSeesZeroOnTheTeamInstances)
{
    TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
    logado.ID = logado.OldID = 3;
    TFrm_DashPontosVersaoFMX pontos;
    TFrm_DashFalhasVersaoFMX falhas;
    EXPECT_EQ(pontos.Equipe(), 0);
    Mostrar(pontos, u"3"_s);
    Mostrar(falhas, u"3"_s);
    EXPECT_EQ(pontos.Lbl_TotalPontos->text(), u"0"_s);
    EXPECT_EQ(falhas.Lbl_TotalQualidade->text(), u"0,0%"_s);
    EXPECT_EQ(falhas.Lbl_Percentual->text(), u"0,0%"_s);
}

TEST_F(CardsVersao, TeamAndOwnInstancesHaveTheirColoursAndCardTypes)
{
    TFrm_DashPontosVersaoFMX pontos;
    TFrm_DashFalhasVersaoFMX falhas;
    EXPECT_EQ(pontos.CorDestaque(), 0xFF008080u);
    EXPECT_EQ(falhas.CorDestaque(), 0xFFFF8080u);
    EXPECT_EQ(pontos.Tipo(), TDashboardItem::TDshbdIt_PontosVersao);
    EXPECT_EQ(falhas.Tipo(), TDashboardItem::TDshbdIt_FalhasVersao);
    pontos.SetFiltrarUsuario(true);
    falhas.SetFiltrarUsuario(true);
    EXPECT_EQ(pontos.Tipo(), TDashboardItem::TDshbdIt_MeusPontosVersao);
    EXPECT_EQ(falhas.Tipo(), TDashboardItem::TDshbdIt_MinhasFalhasVersao);
    EXPECT_EQ(pontos.Equipe(), 1);
}

TEST_F(CardsVersao, HistoryListsTheNewestVersionsWithTheirLogDatesAndStatus)
{
    TFrm_DashInfoVersoesFMX card;
    Mostrar(card, u"3"_s);
    EXPECT_EQ(card.Lbl_Titulo->text(), u"Historico de Versão"_s);
    const QString inicio3 = Rtl::FormatDateTime(
        u"dd/mm/yyyy"_s, Valor(u"select DATA_HORA from VERSAO_LOG where FK_VERSAO = 3"_s).AsDateTime());
    struct TLinha {
        QString Versao, Inicio, Fim, Status;
    };
    const TLinha linhas[] = {
        { u"3.05.4"_s, u"30/12/1899"_s, u"30/12/1899"_s, u"Em Teste"_s },
        { u"3.05.3"_s, inicio3, inicio3, u"Em Desenvolvimento"_s },
        { u"3.05.2"_s, {}, {}, u"Disponível"_s },
        { u"3.05.1"_s, {}, {}, u"Disponível"_s },
        { {}, {}, {}, {} },
        { {}, {}, {}, {} },
    };
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(card.Lbl_Versao[n]->text(), linhas[n].Versao);
        EXPECT_EQ(card.Lbl_Status[n]->text(), linhas[n].Status);
        if (n < 2 || n >= 4) {
            EXPECT_EQ(card.Lbl_Inicio[n]->text(), linhas[n].Inicio);
            EXPECT_EQ(card.Lbl_Fim[n]->text(), linhas[n].Fim);
        }
    }
    EXPECT_EQ(card.Lbl_Inicio[2]->text(),
        Rtl::FormatDateTime(u"dd/mm/yyyy"_s,
            Valor(u"select DATA_HORA from VERSAO_LOG where FK_VERSAO = 2 and STATUS = 0"_s).AsDateTime()));
    EXPECT_EQ(card.Lbl_Fim[2]->text(),
        Rtl::FormatDateTime(u"dd/mm/yyyy"_s,
            Valor(u"select DATA_HORA from VERSAO_LOG where FK_VERSAO = 2 and STATUS = 2"_s).AsDateTime()));
    EXPECT_EQ(Linhas(u"TIPO = 62 and FK_USUARIO is null"_s), 1);
}

using EsquemaDashboard = TDashboardTeste;

// The script creates what is missing and completes what another script created in part.
TEST_F(EsquemaDashboard, ScriptCompletesTablesThatExistAndRunsAgainUnchanged)
{
    TBaseDadosPadrao::BD()->Desconectar(true);
    Executar(u"drop table PROG_EQUIPE_USUARIO"_s);
    Executar(u"alter table VERSAO drop STATUS"_s);
    Executar(u"drop index IDX_CACHE_DASHBOARD_CHAVE"_s);
    auto anexo = TestDatabase::Connect(FCaminho);
    const QString script = QDir(QStringLiteral(CALDRIX_SCHEMA_DIR)).filePath(u"029_dashboard.sql"_s);
    TDbSchema::ApplyFile(*anexo, script);
    TDbSchema::ApplyFile(*anexo, script);
    anexo.reset();
    EXPECT_EQ(
        Valor(u"select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'PROG_EQUIPE_USUARIO'"_s)
            .AsInteger(),
        3);
    EXPECT_EQ(Valor(u"select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'VERSAO' "
                    "and RDB$FIELD_NAME = 'STATUS'"_s)
                  .AsInteger(),
        1);
    EXPECT_EQ(Valor(u"select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'IDX_CACHE_DASHBOARD_CHAVE'"_s)
                  .AsInteger(),
        1);
    ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
}

// The demonstration database's programmer opens the dashboard layout's home panel.
class PainelInicial : public TDashboardTeste {
protected:
    void SetUp() override
    {
        TDashboardTeste::SetUp();
        Executar(u"delete from SYS_USUARIO"_s);
        Executar(u"set generator GEN_SYS_USUARIO to 10"_s);
        auto anexo = TestDatabase::Connect(FCaminho);
        for (const QString &arquivo : { u"demo/029_dashboard.sql"_s, u"demo/059_dashboard_paineis.sql"_s,
                 u"demo/128_coerencia_tarefas.sql"_s })
            TDbSchema::ApplyFile(*anexo, QDir(QStringLiteral(CALDRIX_SCHEMA_DIR)).filePath(arquivo));
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID
            = Valor(u"select ID from SYS_USUARIO where NOME = 'PROGRAMADOR'"_s).AsInteger();
        logado.Nome = u"PROGRAMADOR"_s;
    }

    static bool Carregou(TfOtr_Dashboard &pPainel)
    {
        return QTest::qWaitFor(
            [&] {
                TOtr_DashboardItemControllerFMX *carregador = pPainel.Form()->DashController();
                return carregador->ThreadsAtivas() == 0 && carregador->FullLoaded();
            },
            20000);
    }
    template <class TCard> static TCard *Cartao(TfOtr_Dashboard &pPainel, const QString &pNome)
    {
        return qobject_cast<TCard *>(pPainel.Form()->Cartao(pNome));
    }
    static TFrm_DashPontosVersaoFMX *Pontos(TfOtr_Dashboard &pPainel)
    {
        return Cartao<TFrm_DashPontosVersaoFMX>(pPainel, u"Frm_DashPontosVersaoGeralFMX"_s);
    }
    static TFrm_DashFalhasVersaoFMX *Falhas(TfOtr_Dashboard &pPainel)
    {
        return Cartao<TFrm_DashFalhasVersaoFMX>(pPainel, u"Frm_DashFalhasVersaoGeralFMX"_s);
    }
    static TFrm_DashInfoVersoesFMX *Versoes(TfOtr_Dashboard &pPainel)
    {
        return Cartao<TFrm_DashInfoVersoesFMX>(pPainel, u"Frm_DashInfoVersoesProgFMX"_s);
    }
};

TEST_F(PainelInicial, ProgrammerSeesTheRingThenTheFiguresAndReloadsOneCard)
{
    TfOtr_Dashboard painel;
    painel.resize(1400, 900);
    painel.show();
    for (TFrm_ItemDashboardFMX *card :
        std::initializer_list<TFrm_ItemDashboardFMX *> { Pontos(painel), Falhas(painel), Versoes(painel) })
        EXPECT_TRUE(card->Grp_Progress->isVisible());
    ASSERT_TRUE(Carregou(painel));
    for (TFrm_ItemDashboardFMX *card :
        std::initializer_list<TFrm_ItemDashboardFMX *> { Pontos(painel), Falhas(painel), Versoes(painel) }) {
        EXPECT_FALSE(card->Grp_Progress->isVisible());
        EXPECT_TRUE(card->Lbl_Atualizado->text().startsWith(u"Atualizado em "_s));
        EXPECT_TRUE(card->Lbl_Erro->text().isEmpty()) << card->Erro().toStdString();
    }
    // Version 3.05.12 against 3.05.11: 24 points against 26, two failed tests in six both times.
    EXPECT_EQ(Pontos(painel)->Lbl_Titulo->text(), u"Pontos Equipe"_s);
    EXPECT_EQ(Pontos(painel)->Lbl_TotalPontos->text(), u"24"_s);
    EXPECT_EQ(Pontos(painel)->Lbl_TotalPontosAnt->text(), u"26"_s);
    EXPECT_EQ(Pontos(painel)->Lbl_Percentual->text(), u"7,7%"_s);
    EXPECT_EQ(Falhas(painel)->Lbl_TotalQualidade->text(), u"33,3%"_s);
    EXPECT_EQ(Falhas(painel)->Lbl_Percentual->text(), u"0,0%"_s);
    EXPECT_EQ(Versoes(painel)->Lbl_Versao[0]->text(), u"3.05.12"_s);
    EXPECT_EQ(Versoes(painel)->Lbl_Status[0]->text(), u"Em Desenvolvimento"_s);
    EXPECT_EQ(Versoes(painel)->Lbl_Status[1]->text(), u"Disponível"_s);
    painel.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(u"PainelInicial.png"_s));

    // A new delivered task: only the card whose button is pressed recomputes.
    Executar(
        u"insert into TAREFA (ID, ASSUNTO, DIFICULDADE_ESTIMADA, FK_EQUIPE) values (99, 'NOVA', 10, 1)"_s);
    Executar(u"insert into REQUISICAO (ID, DATA_FIM, FK_PROGRAMADOR, FK_VERSAO) select 99, "
             "DATEADD(-1 DAY TO CURRENT_TIMESTAMP), ID, 8 from SYS_USUARIO where NOME = 'PROGRAMADOR'"_s);
    Executar(u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_REQUISICAO) values (99, 99, 99)"_s);
    QTest::mouseClick(Pontos(painel)->Btn_Recarregar, Qt::LeftButton);
    EXPECT_TRUE(Pontos(painel)->Grp_Progress->isVisible());
    ASSERT_TRUE(Carregou(painel));
    EXPECT_EQ(Pontos(painel)->Lbl_TotalPontos->text(), u"34"_s);
    EXPECT_EQ(Falhas(painel)->Lbl_TotalQualidade->text(), u"33,3%"_s);

    // Opening the panel again reads every card from its cache row.
    TfOtr_Dashboard outro;
    outro.show();
    ASSERT_TRUE(Carregou(outro));
    EXPECT_EQ(Pontos(outro)->Lbl_TotalPontos->text(), u"34"_s);
    // Every card of the programming page.
    EXPECT_EQ(Linhas(), 10);
}

} // namespace
