// The dynamic-report entries in both main windows as a user meets them after login, on the
// demonstration database: the windows build them with their menus, repeated names are
// numbered, and a user without a report's module sees its entry disabled.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"
#include "tst_RelatorioDinamicoTela.h"

#include "access/TPN_ControleUsuario.h"
#include "access/T_ModulosSistema.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TInstallSettings.h"
#include "data/T_ControleTBaseRegistro.h"
#include "reports/TOtr_RelatorioDinamico.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_MainController.h"
#include "shell/TfMain.h"
#include "shell/TfMainDashboard2.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QStringList kCadastros { u"Relatórios"_s, u"Cadastros"_s };

QAction *AcaoNoCaminho(const QList<QAction *> &pAcoes, const QStringList &pCaminho)
{
    for (QAction *acao : pAcoes) {
        if (acao->text() != pCaminho.first())
            continue;
        if (pCaminho.size() == 1)
            return acao;
        if (acao->menu())
            return AcaoNoCaminho(acao->menu()->actions(), pCaminho.mid(1));
    }
    return nullptr;
}

class MenuDinamicoJanelas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        if (!TDM_LoadImages::Instancia())
            TDM_LoadImages::INICIALIZAR();
        TOtr_RelatorioDinamico::INICIALIZAR();
    }

    void SetUp() override
    {
        QFile::remove(ArquivoPesquisaIni);
        FCaminho = TestSupport::NovoBancoDemonstracao();
        FObservador = std::make_unique<TestSupport::TObservador>(FCaminho);
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        // What the start-up registration adds before the windows open.
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TPN_ControleUsuario::VerificaModulos(T_ModulosSistema::Modulos(), false);
        TOtr_RelatorioDinamico::getInstance()->SetInternalName(u"2001"_s);
        TOtr_MainController::INICIALIZAR();
    }

    void TearDown() override
    {
        FClassica.reset();
        FDashboard.reset();
        TInstallSettings::Clear();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void Entrar(const QString &pNome)
    {
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario.ID
            = FObservador->Valor(u"select ID from SYS_USUARIO where NOME = '%1'"_s.arg(pNome)).AsInteger();
        usuario.Nome = pNome;
        usuario.Tipo
            = FObservador->Valor(u"select TIPO from SYS_USUARIO where NOME = '%1'"_s.arg(pNome)).AsInteger()
                == 1
            ? TUsuarioTipo::UsTp_Administrador
            : TUsuarioTipo::UsTp_Usuario;
        usuario.Funcionario = Variant::Null();
    }

    TOtr_MainController &Controlador() { return *TOtr_MainController::getInstance(); }

    // "caption" or "caption (off)" of each report entry under Relatórios > Cadastros.
    QStringList EntradasClassicas()
    {
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        FClassica = std::make_unique<TfMain>();
        FClassica->show();
        Controlador().InicializaAfterShow();
        QStringList entradas;
        for (const QString &caption : { u"Clientes"_s, u"Clientes #2"_s, u"Usuários do Sistema"_s })
            if (QAction *acao
                = AcaoNoCaminho(FClassica->getMainMenu()->actions(), kCadastros + QStringList { caption }))
                entradas << caption + (acao->isEnabled() ? QString() : u" (off)"_s);
        return entradas;
    }

    QStringList EntradasDashboard()
    {
        CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
        FDashboard = std::make_unique<TfMainDashboard2>();
        FDashboard->show();
        Controlador().InicializaAfterShow();
        QStringList entradas;
        for (const QString &caption : { u"Clientes"_s, u"Clientes #2"_s, u"Usuários do Sistema"_s })
            if (T_MenuDinamicoItem *item = TMainDashboard::EntradaNoCaminho(
                    FDashboard->MainMenu(), kCadastros + QStringList { caption }))
                entradas << caption + (item->Enabled() ? QString() : u" (off)"_s);
        return entradas;
    }

    QString FCaminho;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    std::unique_ptr<TfMain> FClassica;
    std::unique_ptr<TfMainDashboard2> FDashboard;
    TestToolkit::TDialogosGravados FDialogos;
};

TEST_F(MenuDinamicoJanelas, TheAdministratorFindsEveryDemonstrationReportInTheClassicMenu)
{
    Entrar(u"ADMIN"_s);
    EXPECT_EQ(
        EntradasClassicas(), (QStringList { u"Clientes"_s, u"Clientes #2"_s, u"Usuários do Sistema"_s }));
    // Beside the fixed reports of the same menu.
    EXPECT_NE(AcaoNoCaminho(FClassica->getMainMenu()->actions(), { u"Relatórios"_s, u"Tarefas"_s }), nullptr);
}

TEST_F(MenuDinamicoJanelas, TheAdministratorFindsEveryDemonstrationReportInTheDashboardMenu)
{
    Entrar(u"ADMIN"_s);
    EXPECT_EQ(
        EntradasDashboard(), (QStringList { u"Clientes"_s, u"Clientes #2"_s, u"Usuários do Sistema"_s }));
}

TEST_F(MenuDinamicoJanelas, ASupportUserSeesTheReportsWithoutTheirModuleDisabledInBothLayouts)
{
    Entrar(u"SUPORTE"_s);
    const QStringList esperado { u"Clientes (off)"_s, u"Clientes #2 (off)"_s, u"Usuários do Sistema"_s };
    EXPECT_EQ(EntradasClassicas(), esperado);
    FClassica.reset();
    EXPECT_EQ(EntradasDashboard(), esperado);
}

TEST_F(MenuDinamicoJanelas, AnInstallationOfACustomerListsOnlyTheCustomersReports)
{
    TInstallSettings::Set(u"CODIGO_CLIENTE_NORVIA"_s, u"2286"_s);
    Entrar(u"ADMIN"_s);
    ASSERT_EQ(GSysCfg().Geral.CIEmpresaID, 2286);
    EXPECT_TRUE(EntradasClassicas().isEmpty());
}

} // namespace
