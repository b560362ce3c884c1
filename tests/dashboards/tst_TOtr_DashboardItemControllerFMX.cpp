// The card loader with test cards that can be held: three lists at once on three attachments,
// requests dropped while a load runs, empty lists that still connect and finish, failing cards
// beside completing ones, the reload button, every widget change on the main thread, and a
// loader freed mid-load that serves its workers and nothing else.

#include "tst_DashboardTeste.h"

#include "dashboards/fmx/TOtr_DashboardItemControllerFMX.h"

#include <QDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <set>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

QStringList &AvisosDeThread()
{
    static QStringList avisos;
    return avisos;
}

// Qt warns when a widget or timer is used from a thread that does not own it.
void GuardarAvisos(QtMsgType pTipo, const QMessageLogContext &, const QString &pTexto)
{
    if (pTipo != QtDebugMsg && pTexto.contains(u"thread"_s, Qt::CaseInsensitive))
        AvisosDeThread() << pTexto;
}

class CarregadorDashboard : public TDashboardTeste {
protected:
    void SetUp() override
    {
        TDashboardTeste::SetUp();
        AvisosDeThread().clear();
        FManipuladorAnterior = qInstallMessageHandler(GuardarAvisos);
        FControlador = std::make_unique<TOtr_DashboardItemControllerFMX>();
    }

    void TearDown() override
    {
        for (TPortao *portao : FPortoes)
            portao->Abrir();
        FControlador.reset();
        FCards.clear();
        qInstallMessageHandler(FManipuladorAnterior);
        TDashboardTeste::TearDown();
    }

    TCardTeste *Card(TThreadGroup pGrupo)
    {
        // A type of its own, so that no card finds another's cache row.
        const auto tipo = static_cast<TDashboardItem>(
            static_cast<int>(TDashboardItem::TDshbdIt_PontosVersao) + FCards.size());
        FCards.push_back(std::make_unique<TCardTeste>(tipo));
        TCardTeste *card = FCards.back().get();
        card->SetThreadGroup(pGrupo);
        card->show();
        FControlador->Add(card);
        return card;
    }

    TPortao *Portao()
    {
        FPortoesDono.push_back(std::make_unique<TPortao>());
        FPortoes.push_back(FPortoesDono.back().get());
        return FPortoes.back();
    }

    void Recarregar(bool pForce = false)
    {
        FControlador->Reload(pForce, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal, u"7"_s, 0);
    }

    bool Terminou()
    {
        return QTest::qWaitFor([this] { return FControlador->ThreadsAtivas() == 0; }, 20000);
    }

    int Anexos()
    {
        return Valor(u"select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0"_s).AsInteger();
    }

    std::unique_ptr<TOtr_DashboardItemControllerFMX> FControlador;
    std::vector<std::unique_ptr<TCardTeste>> FCards;
    std::vector<std::unique_ptr<TPortao>> FPortoesDono;
    std::vector<TPortao *> FPortoes;
    QtMessageHandler FManipuladorAnterior = nullptr;
};

TEST_F(CarregadorDashboard, ThreeListsRunAtOnceOnThreeAttachmentsAndHandBackOnTheMainThread)
{
    TEncontro encontro(3);
    std::vector<TCardTeste *> cards;
    for (TThreadGroup grupo :
        { TThreadGroup::ThrdGrp_1, TThreadGroup::ThrdGrp_2, TThreadGroup::ThrdGrp_Pesada }) {
        cards.push_back(Card(grupo));
        cards.back()->Encontro = &encontro;
    }
    EXPECT_FALSE(FControlador->FullLoaded());
    Recarregar();
    EXPECT_TRUE(FControlador->isLoading());
    for (TCardTeste *card : cards)
        EXPECT_TRUE(card->Grp_Progress->isVisible());
    ASSERT_TRUE(Terminou());
    EXPECT_FALSE(FControlador->isLoading());
    EXPECT_TRUE(FControlador->FullLoaded());

    const int principal = Valor(u"select current_connection from RDB$DATABASE"_s).AsInteger();
    std::set<int> conexoes;
    std::set<QThread *> threads;
    for (TCardTeste *card : cards) {
        EXPECT_TRUE(card->JuntoComOutros);
        EXPECT_EQ(card->Texto(), u"calculado"_s);
        EXPECT_TRUE(card->Lbl_Atualizado->text().startsWith(u"Atualizado em "_s));
        EXPECT_FALSE(card->Grp_Progress->isVisible());
        EXPECT_TRUE(card->Btn_Recarregar->isEnabled());
        EXPECT_FALSE(card->Loading());
        EXPECT_NE(card->ThreadCarga.load(), qApp->thread());
        EXPECT_EQ(card->ThreadConclusao.load(), qApp->thread());
        conexoes.insert(card->Conexao);
        threads.insert(card->ThreadCarga.load());
    }
    EXPECT_EQ(conexoes.size(), 3u);
    EXPECT_EQ(conexoes.count(principal), 0u);
    EXPECT_EQ(threads.size(), 3u);
    EXPECT_TRUE(AvisosDeThread().isEmpty()) << AvisosDeThread().join(u'\n').toStdString();
}

TEST_F(CarregadorDashboard, ReloadDuringALoadIsDroppedAlsoForIdleCards)
{
    TPortao *portao = Portao();
    TCardTeste *lento = Card(TThreadGroup::ThrdGrp_1);
    lento->Portao = portao;
    TCardTeste *desligado = Card(TThreadGroup::ThrdGrp_2);
    desligado->SetHabilitado(false);
    Recarregar();
    EXPECT_FALSE(desligado->Loading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return lento->Calculos == 1; }, 20000));
    desligado->SetHabilitado(true);
    Recarregar(true);
    EXPECT_FALSE(desligado->Loading());
    EXPECT_TRUE(desligado->Btn_Recarregar->isEnabled());
    portao->Abrir();
    ASSERT_TRUE(Terminou());
    EXPECT_EQ(lento->Calculos, 1);
    EXPECT_EQ(desligado->Calculos, 0);
    EXPECT_FALSE(desligado->Loaded);
}

// Freed while its window is torn down, the loader waits for the worker and serves its hand-over,
// but delivers nothing else meanwhile: a timer of the half-destroyed window would fire into it.
TEST_F(CarregadorDashboard, FreedDuringALoadServesOnlyTheWorkersHandOver)
{
    TPortao *portao = Portao();
    TCardTeste *lento = Card(TThreadGroup::ThrdGrp_1);
    lento->Portao = portao;
    Recarregar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lento->Calculos == 1; }, 20000));
    bool disparou = false;
    QTimer vizinho;
    vizinho.setSingleShot(true);
    QObject::connect(&vizinho, &QTimer::timeout, [&disparou] { disparou = true; });
    vizinho.start(1);
    QThread::msleep(20);
    portao->Abrir();
    FControlador.reset();
    EXPECT_TRUE(lento->Loaded) << "the hand-over was served";
    EXPECT_EQ(lento->Texto(), u"calculado"_s);
    EXPECT_FALSE(disparou);
    EXPECT_TRUE(QTest::qWaitFor([&disparou] { return disparou; }));
}

TEST_F(CarregadorDashboard, DisabledCardIsSkippedAndKeepsItsButtonDisabled)
{
    TCardTeste *desligado = Card(TThreadGroup::ThrdGrp_1);
    TCardTeste *ligado = Card(TThreadGroup::ThrdGrp_1);
    desligado->SetHabilitado(false);
    Recarregar();
    ASSERT_TRUE(Terminou());
    EXPECT_EQ(desligado->Calculos, 0);
    EXPECT_FALSE(desligado->Btn_Recarregar->isEnabled());
    EXPECT_EQ(ligado->Calculos, 1);
}

TEST_F(CarregadorDashboard, EmptyListsStillConnectRunAndFinish)
{
    const int antes = Anexos();
    TPortao *portao = Portao();
    TCardTeste *card = Card(TThreadGroup::ThrdGrp_1);
    card->Portao = portao;
    Recarregar();
    EXPECT_EQ(FControlador->ThreadsAtivas(), 3);
    EXPECT_EQ(Anexos(), antes + 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FControlador->ThreadsAtivas() == 1; }, 20000));
    EXPECT_TRUE(FControlador->isLoading());
    portao->Abrir();
    ASSERT_TRUE(Terminou());
    EXPECT_FALSE(FControlador->isLoading());
    EXPECT_EQ(Anexos(), antes);
}

TEST_F(CarregadorDashboard, FailingCardsShowTheErrorWhileTheOthersComplete)
{
    TCardTeste *conclusao = Card(TThreadGroup::ThrdGrp_1);
    conclusao->FalhaConclusao = u"a figura não coube"_s;
    TCardTeste *calculo = Card(TThreadGroup::ThrdGrp_1);
    calculo->FalhaCalculo = u"a consulta falhou"_s;
    TCardTeste *bom = Card(TThreadGroup::ThrdGrp_1);
    Recarregar();
    ASSERT_TRUE(Terminou());
    EXPECT_EQ(bom->Texto(), u"calculado"_s);
    EXPECT_TRUE(bom->Lbl_Erro->text().isEmpty());
    struct TCaso {
        TCardTeste *Card;
        QString Causa;
    };
    for (const TCaso &caso :
        { TCaso { conclusao, u"a figura não coube"_s }, TCaso { calculo, u"a consulta falhou"_s } }) {
        SCOPED_TRACE(caso.Causa.toStdString());
        EXPECT_EQ(caso.Card->Lbl_Erro->text(), u"Ocorreu um erro!"_s);
        EXPECT_TRUE(caso.Card->Loaded);
        EXPECT_FALSE(caso.Card->Grp_Progress->isVisible());
        EXPECT_TRUE(caso.Card->Btn_Recarregar->isEnabled());
        FDialogos->Dialogos.clear();
        QTest::mouseClick(caso.Card->Lbl_Erro, Qt::LeftButton);
        ASSERT_EQ(FDialogos->Dialogos.size(), 1);
        EXPECT_TRUE(FDialogos->Dialogos.first().contains(caso.Causa))
            << FDialogos->Dialogos.first().toStdString();
    }
    EXPECT_TRUE(FControlador->FullLoaded());
}

TEST_F(CarregadorDashboard, ReloadButtonRecomputesThatCardAloneAndIsIgnoredDuringAListLoad)
{
    TCardTeste *primeiro = Card(TThreadGroup::ThrdGrp_1);
    TCardTeste *segundo = Card(TThreadGroup::ThrdGrp_2);
    Recarregar();
    ASSERT_TRUE(Terminou());
    primeiro->Valor = u"de novo"_s;
    QTest::mouseClick(primeiro->Btn_Recarregar, Qt::LeftButton);
    EXPECT_TRUE(primeiro->Grp_Progress->isVisible());
    ASSERT_TRUE(Terminou());
    EXPECT_EQ(primeiro->Calculos, 2);
    EXPECT_EQ(primeiro->Texto(), u"de novo"_s);
    EXPECT_EQ(segundo->Calculos, 1);
    EXPECT_FALSE(FControlador->isLoading());

    // The first card's list finishes while the second's is held: its button then does nothing.
    TPortao *portao = Portao();
    segundo->Portao = portao;
    Recarregar(true);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return primeiro->Btn_Recarregar->isEnabled() && segundo->Calculos == 2; }, 20000));
    EXPECT_TRUE(FControlador->FullLoaded());
    QTest::mouseClick(primeiro->Btn_Recarregar, Qt::LeftButton);
    EXPECT_FALSE(primeiro->Loading());
    portao->Abrir();
    ASSERT_TRUE(Terminou());
    EXPECT_EQ(primeiro->Calculos, 3);
}

TEST_F(CarregadorDashboard, ReloadButtonBesideAnotherSingleCardReloadStartsASecondThread)
{
    TCardTeste *primeiro = Card(TThreadGroup::ThrdGrp_1);
    TCardTeste *segundo = Card(TThreadGroup::ThrdGrp_2);
    Recarregar();
    ASSERT_TRUE(Terminou());
    TPortao *portao = Portao();
    primeiro->Portao = portao;
    QTest::mouseClick(primeiro->Btn_Recarregar, Qt::LeftButton);
    QTest::mouseClick(segundo->Btn_Recarregar, Qt::LeftButton);
    EXPECT_EQ(FControlador->ThreadsAtivas(), 2);
    EXPECT_FALSE(FControlador->isLoading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return segundo->Calculos == 2 && !segundo->Loading(); }, 20000));
    EXPECT_TRUE(primeiro->Loading());
    portao->Abrir();
    ASSERT_TRUE(Terminou());
    EXPECT_EQ(primeiro->Calculos, 2);
}

TEST_F(CarregadorDashboard, ConnectionThatCannotBeOpenedReachesTheCallerAndPutsTheCardBack)
{
    TCardTeste *card = Card(TThreadGroup::ThrdGrp_1);
    TConexao perdida = TBaseDadosPadrao::BD()->UltimaConexao();
    perdida.Alias = QDir(TestDatabase::WorkDir()).filePath(u"nao-existe.fdb"_s);
    TBaseDadosPadrao::BD()->SetConexaoPadrao(perdida);
    EXPECT_ANY_THROW(Recarregar());
    EXPECT_FALSE(FControlador->isLoading());
    EXPECT_EQ(FControlador->ThreadsAtivas(), 0);
    EXPECT_FALSE(card->Loading());
    EXPECT_ANY_THROW(
        FControlador->ReloadIndividual(card, true, TDashboardPeriodoTipo::TDshbdPrdTp_Mensal, u"7"_s, 0));
    EXPECT_TRUE(card->Loaded);
    EXPECT_FALSE(card->Loading());
    EXPECT_FALSE(card->Grp_Progress->isVisible());
    EXPECT_TRUE(card->Btn_Recarregar->isEnabled());
    EXPECT_EQ(card->Calculos, 0);
}

} // namespace
