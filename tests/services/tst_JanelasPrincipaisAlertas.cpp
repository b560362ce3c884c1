// The main windows start the alert service as a user sees it: the dashboard window shows the
// waiting alerts on its bell once its splash has closed and pops them up in the lower right,
// the classic one starts the service a second after it was first shown. The bell opens the
// central; a click on an alert runs its type's handler against the screens of this build.

#include "TAlertaTeste.h"

#include "config/TSysCfgLoader.h"
#include "data/T_ControleTBaseRegistro.h"
#include "widgets/TPNControles.h"
#include "services/IAlertTelas.h"
#include "services/TAlertEntrada.h"
#include "services/T_AlertConfig.h"
#include "services/TfCns_NotificacaoRecebida.h"
#include "services/TfOtr_AlertCentral.h"
#include "services/TfOtr_AlertPopup.h"
#include "services/TfOtr_AlertWindow.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/TfMain.h"
#include "shell/TfMainDashboard2.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::TAlertaTeste;

namespace {

constexpr int kEspera = 15000;

class JanelasAlertas : public TAlertaTeste {
protected:
    static void SetUpTestSuite()
    {
        TAlertaTeste::SetUpTestSuite();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        if (!TDM_LoadImages::Instancia())
            TDM_LoadImages::INICIALIZAR();
    }

    void SetUp() override
    {
        TAlertaTeste::SetUp();
        Executar(u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'ADMIN', 1, 0)"_s);
        GSysCfgLoader().Load(GSysCfg());
        GSysCfg().Usuario(kUsuario).UsuarioTipo = TUsuarioTipo::UsTp_Administrador;
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario.Nome = u"ADMIN"_s;
        usuario.Tipo = TUsuarioTipo::UsTp_Administrador;
        usuario.Funcionario = Variant::Null();
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            const auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo);
            Dialogos << (excecao ? excecao->Titulo() + u'|' + excecao->Texto() + u'|' + excecao->Mensagem()
                                 : TestToolkit::TextosDashboard(pDialogo));
        });
        TOtr_MainControllerGenerica::InstalarEncerramento([] {});
        TOtr_MainController::INICIALIZAR();
    }

    void TearDown() override
    {
        FDashboard.reset();
        FClassica.reset();
        TPN_Mensagem::InstalarExibicao({});
        TOtr_MainControllerGenerica::InstalarEncerramento({});
        TAlertaTeste::TearDown();
    }

    // Alerts that came in while the program was closed, for this user on this machine.
    void AlertasEsperando(int pQuantos)
    {
        const int registro = Servico().RegistroId();
        for (int i = 1; i <= pQuantos; ++i)
            Alerta(registro, TAlrTp_NovoSuporte, u"N"_s, i, u"Suporte %1"_s.arg(i));
        TOtr_GlobalAlert::INICIALIZAR(); // the program starts again
    }

    std::unique_ptr<TfMainDashboard2> FDashboard;
    std::unique_ptr<TfMain> FClassica;
    QStringList Dialogos;
};

TEST_F(JanelasAlertas, TheDashboardBellShowsTheWaitingAlertsOnceTheSplashHasClosed)
{
    AlertasEsperando(2);
    FDashboard = std::make_unique<TfMainDashboard2>();
    FDashboard->show();
    TOtr_MainController::getInstance()->InicializaAfterShow();
    EXPECT_FALSE(Servico().Iniciado()); // the splash is still up
    EXPECT_TRUE(FDashboard->Lbl_MessageCount->isHidden());

    ASSERT_TRUE(QTest::qWaitFor([this] { return Servico().Iniciado(); }, kEspera));
    EXPECT_TRUE(FDashboard->Lbl_MessageCount->isVisible());
    EXPECT_TRUE(FDashboard->Shp_MessageCount->isVisible());
    EXPECT_EQ(FDashboard->Lbl_MessageCount->text(), u"2"_s);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA where EXIBIDO = 'N'"_s), 0);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'|').toStdString();

    // A new alert raised for this user adds to the bell.
    TOtr_GlobalAlert::AddEvento(TAlrTp_Interacao, { kUsuario }, u"Nova Interação - Norvia"_s,
        u"Uma nova interação foi executada em um chamado técnico!"_s, u"{\"id\":15}"_s,
        { TTipoModuloSistema::TpMdlSistTipo_Caldrix });
    EXPECT_TRUE(QTest::qWaitFor([this] { return FDashboard->Lbl_MessageCount->text() == u"3"_s; }, kEspera));
}

// Screens of later areas as they will answer an alert's click: each records what it was asked.
} // namespace

class TfCad_MeuChamadoTecnico : public TPNForm, public ICarregaChamado {
    Q_OBJECT
public:
    using TPNForm::TPNForm;
    void LoadChamado(int pChamado) override { Pedidos << pChamado; }
    QList<int> Pedidos;
};

class TfCad_TarefaExecucao : public TPNForm, public IObtemTarefa {
    Q_OBJECT
public:
    using TPNForm::TPNForm;
    void GetTarefa(int pTarefa) override { Pedidos << pTarefa; }
    QList<int> Pedidos;
};

class TFCad_NovoSuporteExternoManual : public TPNForm {
    Q_OBJECT
public:
    using TPNForm::TPNForm;
};

namespace {

QPointer<TfCad_MeuChamadoTecnico> GChamado;
QPointer<TfCad_TarefaExecucao> GTarefa;
QPointer<TFCad_NovoSuporteExternoManual> GSuporteManual;
QPointer<TfCns_NotificacaoRecebida> GNotificacoes;

class TratamentoAlertas : public JanelasAlertas {
protected:
    void SetUp() override
    {
        JanelasAlertas::SetUp();
        TRegistroTelas::Registrar(GChamado);
        TRegistroTelas::Registrar(GTarefa);
        TRegistroTelas::Registrar(GSuporteManual);
        TRegistroTelas::Registrar(GNotificacoes);
        FTratamentos = T_AlertConfig::CriarTodos();
        FDashboard = std::make_unique<TfMainDashboard2>();
        FDashboard->show();
        TOtr_MainController::getInstance()->InicializaAfterShow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Servico().Iniciado(); }, kEspera));
        Dialogos.clear();
    }

    void TearDown() override
    {
        for (const char *tela : { "TfCad_MeuChamadoTecnico", "TfCad_TarefaExecucao",
                 "TFCad_NovoSuporteExternoManual", "TfCns_NotificacaoRecebida" })
            TRegistroTelas::Remover(QString::fromLatin1(tela));
        for (TfOtr_AlertWindow *janela : T_AlertWindow::Janelas())
            delete janela;
        TAgendaDialogo::Abrir() = {};
        JanelasAlertas::TearDown();
        FTratamentos.clear();
    }

    // Clicks the message of an alert of type pTipo with payload pMetaData, as it came in.
    void Clicar(int pTipo, const QString &pMetaData)
    {
        const int id = ++FUltimoId;
        Servico().ShowAlert(id, pTipo, u"Assunto"_s, u"Mensagem"_s, pMetaData, Rtl::Now(), 0, true);
        TfOtr_AlertPopup *popup = Servico().AlertList().value(id).FPopup;
        ASSERT_NE(popup, nullptr) << pTipo;
        QTest::mouseClick(
            qobject_cast<TAlertEntrada *>(popup->ScrollBox->widget())->Lbl_Mensagem, Qt::LeftButton);
    }

    std::vector<std::unique_ptr<T_AlertConfig>> FTratamentos;
    int FUltimoId = 5000;
};

TEST_F(TratamentoAlertas, TheThirteenHandlersRegisterInTheProgramsOrderAndASecondForATypeFails)
{
    QList<int> tipos;
    for (const auto &tratamento : FTratamentos)
        tipos << tratamento->Tipo();
    EXPECT_EQ(tipos, (QList<int> { 16, 21, 24, 27, 23, 25, 26, 22, 29, 36, 32, 48, 50 }));
    for (const int tipo : tipos)
        EXPECT_NE(Servico().AlertClass(tipo), nullptr) << tipo;
    EXPECT_EQ(Servico().AlertClass(TAlrTp_RelatorioGerado), nullptr);
    EXPECT_THROW(T_AlertConfig::CriarTodos(), Exception);
}

TEST_F(TratamentoAlertas, APayloadOpensItsScreenAndAsksItForTheRecord)
{
    Clicar(TAlrTp_Interacao, u"{\"id\":15}"_s);
    ASSERT_FALSE(GChamado.isNull());
    EXPECT_EQ(GChamado->Pedidos, (QList<int> { 15 }));
    Clicar(TAlrTp_Interacao, QString());
    EXPECT_EQ(GChamado->Pedidos, (QList<int> { 15 })) << "an empty payload only opens the screen";

    // The task of a task request is looked up before the screen is asked for it.
    Executar(u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA) values (7, 70)"_s);
    Clicar(TAlrTp_NovaTarefa, u"{\"id\":7}"_s);
    ASSERT_FALSE(GTarefa.isNull());
    EXPECT_EQ(GTarefa->Pedidos, (QList<int> { 70 }));
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'|').toStdString();

    // A screen this build does not have yet: the registry's notice.
    Clicar(TAlrTp_ErroRequisicao, u"{\"id\":3}"_s);
    ASSERT_EQ(Dialogos.size(), 1);
    EXPECT_TRUE(Dialogos.first().contains(u"ainda não está disponível"_s)) << Dialogos.first().toStdString();
}

TEST_F(TratamentoAlertas, SupportTicketsOpenTheScreenOfTheirKindAndWithoutKindFail)
{
    Clicar(TAlrTp_NovoSuporte, u"{\"tipo_suporte\":3}"_s);
    EXPECT_TRUE(Dialogos.isEmpty()) << "kind 3 opens nothing";
    EXPECT_TRUE(GSuporteManual.isNull());
    Clicar(TAlrTp_NovoSuporte, u"{\"tipo_suporte\":4}"_s);
    EXPECT_FALSE(GSuporteManual.isNull());
    const int antes = Servico().AlertList().size();
    Clicar(TAlrTp_NovoSuporte, QString());
    ASSERT_EQ(Dialogos.size(), 1);
    EXPECT_TRUE(Dialogos.first().contains(
        u"Tipo do suporte não retornado no metadata, entre em contato com a programação."_s))
        << Dialogos.first().toStdString();
    EXPECT_EQ(Servico().AlertList().size(), antes + 1) << "a failed click leaves the alert listed";
    EXPECT_EQ(Contar(u"select count(*) from ALERTA where ID = %1"_s.arg(FUltimoId)), 0)
        << "the row was never written by this test";
    Clicar(TAlrTp_Interacao, u"{nao e json"_s);
    EXPECT_EQ(Dialogos.size(), 2);
}

TEST_F(TratamentoAlertas, NoticesShowTextOrImageAndOpenOnlyWebLinks)
{
    Clicar(TAlrTp_Generico, u"{\"tipo\":0,\"assunto\":\"Manual\",\"mensagem\":\"Leia\"}"_s);
    ASSERT_EQ(T_AlertWindow::Janelas().size(), 1);
    EXPECT_EQ(T_AlertWindow::Janelas().first()->Lbl_Titulo->text(), u"Manual"_s);
    EXPECT_EQ(T_AlertWindow::Janelas().first()->Lbl_Mensagem->text(), u"Leia"_s);
    for (const QString &link : { u"file:///etc/passwd"_s, u"javascript:alert(1)"_s, u"/bin/sh"_s }) {
        Dialogos.clear();
        Clicar(TAlrTp_Generico, u"{\"tipo\":2,\"assunto\":\"Manual\",\"dados\":\"%1\"}"_s.arg(link));
        ASSERT_EQ(Dialogos.size(), 1) << link.toStdString();
        EXPECT_TRUE(Dialogos.first().contains(u"http ou https"_s)) << Dialogos.first().toStdString();
    }
    Dialogos.clear();
    Clicar(TAlrTp_Generico, u"{\"tipo\":7}"_s);
    Clicar(TAlrTp_Generico, QString());
    EXPECT_TRUE(Dialogos.isEmpty());
    EXPECT_EQ(T_AlertWindow::Janelas().size(), 1);
}

TEST_F(TratamentoAlertas, TheAppointmentDialogOpensForTheIdGivenAsText)
{
    QList<int> abertas;
    TAgendaDialogo::Abrir() = [&](int pAgenda) { abertas << pAgenda; };
    Clicar(TAlrTp_Agenda, u"{\"id\":\"42\"}"_s);
    Clicar(TAlrTp_Agenda, QString());
    EXPECT_EQ(abertas, (QList<int> { 42 }));
}

// The display decision drops type 50 in this program (its rows belong to the other product
// lines), so no entry of it can be clicked here: its click action is run as the entry would.
TEST_F(TratamentoAlertas, PendingNotificationsOpenTheHistoryOnlyWhenItIsNotOpenYet)
{
    const TOnClickEvent &clique = Servico().AlertClass(TAlrTp_NotificacoesPendentes)->Event();
    clique(QString());
    ASSERT_FALSE(GNotificacoes.isNull());
    QPointer<TfCns_NotificacaoRecebida> primeira = GNotificacoes;
    const qsizetype formas = TPNForm::Forms().size();
    clique(u"{}"_s);
    EXPECT_EQ(GNotificacoes, primeira);
    EXPECT_EQ(TPNForm::Forms().size(), formas);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'|').toStdString();
}

TEST_F(TratamentoAlertas, TheWaitingAlertsPopUpInTheLowerRightAndTheBellOpensTheCentral)
{
    const QMap<int, TAlert> &lista = Servico().AlertList();
    Clicar(TAlrTp_Interacao, u"{\"id\":1}"_s);
    Servico().ShowAlert(++FUltimoId, TAlrTp_NovoSuporte, u"Novo Suporte Disponível"_s, u"m"_s,
        u"{\"tipo_suporte\":0}"_s, Rtl::Now(), 0, true);
    TfOtr_AlertPopup *popup = lista.value(FUltimoId).FPopup;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    const QRect area = FDashboard->screen()->availableGeometry();
    EXPECT_EQ(popup->geometry().right(), area.right());
    EXPECT_LE(popup->geometry().bottom(), area.bottom());

    QTest::mouseClick(FDashboard->Lbl_Notificacoes, Qt::LeftButton);
    TfOtr_AlertCentral &central = Servico().AlertCentral();
    EXPECT_TRUE(central.isVisible());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(central.Lbl_EnviarNotificacao->isVisible());
    EXPECT_TRUE(central.Lbl_Historico->isVisible());
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'|').toStdString();
    QTest::mouseClick(central.Lbl_Limpar, Qt::LeftButton);
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_TRUE(FDashboard->Lbl_MessageCount->isHidden());
    EXPECT_TRUE(central.Lbl_SemNotificacao->isVisible());
    central.hide();
}

TEST_F(JanelasAlertas, TheClassicWindowStartsTheServiceOnceAfterItWasFirstShown)
{
    FClassica = std::make_unique<TfMain>();
    FClassica->show();
    TOtr_MainController::getInstance()->InicializaAfterShow();
    EXPECT_FALSE(Servico().Iniciado());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Servico().Iniciado(); }, kEspera));
    EXPECT_NE(Servico().Thread(), nullptr);
    EXPECT_EQ(Contar(u"select count(*) from ALRT_REGISTRO"_s), 1);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'|').toStdString();
}

} // namespace

#include "tst_JanelasPrincipaisAlertas.moc"
