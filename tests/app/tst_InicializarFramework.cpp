#include "app/TInicializarFramework.h"

#include "core/TColorTypes.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "core/TTipoComum.h"
#include "data/T_ControleTBaseRegistro.h"
#include "shell/TRegistroTelas.h"
#include "support/TestSupport.h"
#include "ui_vcl/layout/T_ControlOptionsFormLink.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class InicializarFrameworkTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FRaiz = new QTemporaryDir();
        qputenv("CALDRIX_ROOT", FRaiz->path().toUtf8());
        InicializarFramework();
    }
    static void TearDownTestSuite()
    {
        delete FRaiz;
        FRaiz = nullptr;
    }

    static void EscreverTema(const QByteArray &pConteudo)
    {
        TestSupport::WriteFile(PastaBase + QStringLiteral("Tema.ini"), pConteudo);
    }

    static QTemporaryDir *FRaiz;
};

QTemporaryDir *InicializarFrameworkTest::FRaiz = nullptr;

TEST_F(InicializarFrameworkTest, StepsRunInTheirFixedOrder)
{
    const QStringList esperados = {
        QStringLiteral("TPN_InterfaceTouch.INICIALIZAR"),
        QStringLiteral("T_ControleTBaseRegistro.INICIALIZAR"),
        QStringLiteral("TPN_Versao.INICIALIZAR"),
        QStringLiteral("TBaseDadosPadrao.INICIALIZAR"),
        QStringLiteral("IniciarCacheCores"),
        QStringLiteral("TAbsDataBase.INICIALIZAR"),
        QStringLiteral("T_DBLoaderDef.INICIALIZAR"),
        QStringLiteral("TConsultaGenerica.INICIALIZAR"),
        QStringLiteral("TSysCfgGlobals.INICIALIZAR"),
        QStringLiteral("TConstanteInitialization.INICIALIZAR"),
        QStringLiteral("TDadosGerais.INICIALIZAR"),
        QStringLiteral("TTipoComumInitialization.INICIALIZAR"),
        QStringLiteral("TPN_Interface.INICIALIZAR"),
        QStringLiteral("T_SysControlleds.INICIALIZAR"),
        QStringLiteral("TPN_InterfaceFMX.INICIALIZAR"),
        QStringLiteral("T_EMail.INICIALIZAR"),
        QStringLiteral("T_Navegador.INICIALIZAR"),
        QStringLiteral("TOtr_GNREWebService.INICIALIZAR"),
        QStringLiteral("T_QuricolCode.INICIALIZAR"),
        QStringLiteral("T_TefDadosPendente.INICIALIZAR"),
        QStringLiteral("TOtr_OnClickSecurity.INICIALIZAR"),
        QStringLiteral("TOtr_RelatorioDinamico.INICIALIZAR"),
        QStringLiteral("bPN_ConsultaRelatorioDinamico.TPN_Consulta.INICIALIZAR"),
        QStringLiteral("TOtr_NorviaRemoteUtils.INICIALIZAR"),
        QStringLiteral("TOtr_GlobalAlert.INICIALIZAR"),
        QStringLiteral("TTrd_Alert.INICIALIZAR"),
        QStringLiteral("TOtr_HomologacaoTEF_INI.INICIALIZAR"),
        QStringLiteral("T_SysControlledInicializationInternetStatus.INICIALIZAR"),
        QStringLiteral("TOtr_GlobalSearchMenu.INICIALIZAR"),
        QStringLiteral("TSearchHandler.INICIALIZAR"),
        QStringLiteral("TSysCfgNorviaGlobals.INICIALIZAR"),
        QStringLiteral("TPermissaoPadrao.INICIALIZAR"),
        QStringLiteral("TDM_LoadImages.INICIALIZAR"),
        QStringLiteral("TTipoCadastroSimplificadoInitialization.INICIALIZAR"),
        QStringLiteral("TfCad_CadastroInfoSimplificado.INICIALIZAR"),
        QStringLiteral("T_DynamicLabelOpEsp.INICIALIZAR"),
        QStringLiteral("T_DynamicLinkEspecifico.INICIALIZAR"),
        QStringLiteral("T_Login.INICIALIZAR"),
        QStringLiteral("T_TerminalBroadcast.INICIALIZAR"),
        QStringLiteral("TDPIAwarenessInitialization.INICIALIZAR"),
        QStringLiteral("TAnalyticsSenderTiposInitialization.INICIALIZAR"),
        QStringLiteral("TOtr_GoogleAPI.INICIALIZAR"),
        QStringLiteral("TOtr_MicrosoftAPI.INICIALIZAR"),
        QStringLiteral("TOtr_GoogleEmailAPI.INICIALIZAR"),
        QStringLiteral("T_ConstruirMenuDinamico.INICIALIZAR"),
        QStringLiteral("TOtr_AgendaScheduler.INICIALIZAR"),
    };
    QStringList nomes;
    for (const TPassoInicializacao &passo : PassosInicializacao())
        nomes << QString::fromLatin1(passo.Nome);
    EXPECT_EQ(nomes, esperados);
}

// A second run would fail at once: the edit registry refuses a second instance.
TEST_F(InicializarFrameworkTest, RunsOnlyOnce)
{
    T_ControleTBaseRegistro *registro = T_ControleTBaseRegistro::Instancia();
    EXPECT_NO_THROW(InicializarFramework());
    EXPECT_EQ(T_ControleTBaseRegistro::Instancia(), registro);
}

// The screens' options reach the sending dialogs and the one page opener.
TEST_F(InicializarFrameworkTest, TheOptionsMenuSendsThroughTheDialogsAndOpensPagesThroughTheOpener)
{
    const TServicosOpcoesForm &servicos = ServicosOpcoesForm();
    ASSERT_TRUE(servicos.EnviarEmail && servicos.EnviarWhatsApp && servicos.AbrirNavegador);
    try {
        servicos.EnviarEmail(FRaiz->filePath(QStringLiteral("sumiu.jpg")));
        ADD_FAILURE() << "a missing picture opened the e-mail dialog";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Anexo Não Existe!"));
    }
    QList<QUrl> abertos;
    TPN_Sistema::InstalarAbridor([&](const QUrl &pUrl) {
        abertos << pUrl;
        return true;
    });
    EXPECT_TRUE(
        servicos.AbrirNavegador(QStringLiteral("Manual"), QStringLiteral("www.norvia.com.br/manual")));
    EXPECT_THROW(servicos.AbrirNavegador(QStringLiteral("Manual"), QStringLiteral("javascript:alert(1)")),
        TExceptionValidacao);
    TPN_Sistema::InstalarAbridor({});
    EXPECT_EQ(abertos, QList<QUrl> { QUrl(QStringLiteral("http://www.norvia.com.br/manual")) });
}

TEST_F(InicializarFrameworkTest, LeavesTheSessionKeysAndInstallFolderReady)
{
    EXPECT_NO_THROW(TDadosGerais::getInstance());
    EXPECT_EQ(Teclas().Gravar, 121);
    EXPECT_EQ(Teclas().Fechar, 27);
    EXPECT_EQ(PastaBase, QDir(FRaiz->path()).filePath(QStringLiteral("NORVIA")) + QLatin1Char('/'));
    EXPECT_TRUE(QDir(PastaBase).exists());
}

TEST_F(InicializarFrameworkTest, TemaIniChoosesTheLayout)
{
    EXPECT_EQ(CoresSistema().Tipo, TSysTheme::TSysTheme_Dashboard2) << "without Tema.ini";

    const struct {
        QByteArray Conteudo;
        TSysTheme Tipo;
    } casos[] = {
        { "[TEMA]\nUTILIZA_DASHBOARD_2=S\n", TSysTheme::TSysTheme_Dashboard2 },
        { "[TEMA]\nUTILIZA_DASHBOARD_2=N\n", TSysTheme::TSysTheme_Padrao },
        { "[TEMA]\nUTILIZA_DASHBOARD_2=s\n", TSysTheme::TSysTheme_Padrao },
        { "[TEMA]\nTIPO=2\n", TSysTheme::TSysTheme_Dashboard2 },
    };
    for (const auto &caso : casos) {
        EscreverTema(caso.Conteudo);
        TPN_Interface::INICIALIZAR();
        EXPECT_EQ(CoresSistema().Tipo, caso.Tipo) << caso.Conteudo.constData();
    }
}

TEST_F(InicializarFrameworkTest, TheThemeRowGivesTheStartUpColours)
{
    const struct {
        QByteArray Conteudo;
        TColor CorTitulo;
        TColor CorCard;
        TColor CorDestaque;
    } casos[] = {
        { "", 0x9D692E, 0xFFFFFF, 0x149BF0 }, // dashboard default: row 13
        { "[TEMA]\nTIPO=20\n", 0x1E4A36, 0xF4FDFB, 0xFFFFFF },
        { "[TEMA]\nTIPO=5\n", 0x9D692E, 0xFFFFFF, 0x149BF0 }, // a classic row: back to 13
        { "[TEMA]\nTIPO=300\n", 0x9D692E, 0xFFFFFF, 0x149BF0 }, // one byte: 44, past the catalogue
        { "[TEMA]\nUTILIZA_DASHBOARD_2=N\n", 0xDF9C74, 0xFFFFFF, 0x8C4300 }, // classic default: row 0
        { "[TEMA]\nUTILIZA_DASHBOARD_2=N\nTIPO=3\n", 0x797979, 0xFFFFFF, 0x6F6F6F },
        { "[TEMA]\nUTILIZA_DASHBOARD_2=N\nTIPO=26\n", 0xDF9C74, 0xFFFFFF, 0x8C4300 },
    };
    for (const auto &caso : casos) {
        EscreverTema(caso.Conteudo);
        TPN_Interface::INICIALIZAR();
        const TCoresSistema &cores = CoresSistema();
        EXPECT_EQ(cores.CorTitulo, caso.CorTitulo) << caso.Conteudo.constData();
        EXPECT_EQ(cores.CorCard, caso.CorCard) << caso.Conteudo.constData();
        EXPECT_EQ(cores.CorDestaque, caso.CorDestaque) << caso.Conteudo.constData();
        EXPECT_EQ(cores.FontName, QStringLiteral("Tahoma"));
        EXPECT_EQ(cores.KeyboardSize, 100);
        if (cores.Tipo == TSysTheme::TSysTheme_Padrao) {
            EXPECT_EQ(cores.CorFontLabelDestaque, 0);
        }
    }
}

// Only the house's point-of-sale program keeps the new touch look; this one asks and stays off.
TEST_F(InicializarFrameworkTest, TouchLookStaysOffInThisProgram)
{
    for (const QByteArray &valor : { QByteArray("S"), QByteArray("N") }) {
        EscreverTema("[TEMA]\nUTILIZA_TOUCH_NEW=" + valor + "\n");
        TPN_Interface::INICIALIZAR();
        EXPECT_FALSE(TDadosGerais::getInstance().SistemaTouchNew()) << valor.constData();
    }
}

// The notice board and the history of received notifications open from the menu, the alert
// central and the pending-notifications alert instead of the "not available" notice.
TEST_F(InicializarFrameworkTest, TheNoticeScreensAreRegistered)
{
    for (const char *tela : { "TfOtr_PainelAviso", "TfCns_NotificacaoRecebida" })
        EXPECT_TRUE(TRegistroTelas::Registrada(QString::fromLatin1(tela))) << tela;
}

} // namespace
