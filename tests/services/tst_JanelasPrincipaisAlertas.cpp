// The main windows start the alert service as a user sees it: the dashboard window shows the
// waiting alerts on its bell once its splash has closed, the classic one starts the service
// a second after it was first shown.

#include "TAlertaTeste.h"

#include "config/TSysCfgLoader.h"
#include "data/T_ControleTBaseRegistro.h"
#include "platform/widgets/TPNControles.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_MainController.h"
#include "shell/TfMain.h"
#include "shell/TfMainDashboard2.h"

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
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Dialogos << pDialogo.Caption(); });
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
