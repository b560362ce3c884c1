// Both main windows create one pending-appointment controller with themselves once the agenda
// has installed its maker, and free it with themselves.

#include "../services/TAlertaTeste.h"

#include "agenda/appointments/TOtr_AgendaControle.h"
#include "agenda/appointments/TfOtr_Agenda.h"
#include "config/TSysCfgLoader.h"
#include "data/T_ControleTBaseRegistro.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_MainController.h"
#include "shell/TfMain.h"
#include "shell/TfMainDashboard2.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using TestSupport::TAlertaTeste;

namespace {

class JanelasControleAgenda : public TAlertaTeste {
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
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario.Nome = u"ADMIN"_s;
        usuario.Tipo = TUsuarioTipo::UsTp_Administrador;
        TPN_Mensagem::InstalarExibicao([](TPNForm &) {});
        TOtr_MainControllerGenerica::InstalarEncerramento([] {});
        TOtr_MainController::INICIALIZAR();
        TfOtr_Agenda::Instalar();
    }

    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TOtr_MainControllerGenerica::InstalarEncerramento({});
        TAlertaTeste::TearDown();
    }

    template <class TJanela> void Verificar()
    {
        auto janela = std::make_unique<TJanela>();
        const QList<TOtr_AgendaControle *> controles = janela->template findChildren<TOtr_AgendaControle *>();
        ASSERT_EQ(controles.size(), 1);
        QPointer<TOtr_AgendaControle> controle = controles.constFirst();
        janela.reset();
        EXPECT_TRUE(controle.isNull()) << "freed with its window";
    }
};

TEST_F(JanelasControleAgenda, EachMainWindowCreatesOneController)
{
    Verificar<TfMainDashboard2>();
    Verificar<TfMain>();
}

} // namespace
