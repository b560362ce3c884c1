// The dashboard main window with the main controller and its home panel: the dynamic menus,
// screens in tabs (closing, middle-click, duplicate captions), the home marker, the dimming
// overlay, the splash, the user's picture, re-docking and closing the window.

#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "../ui_vcl/GeometriaTela.h"
#include "access/TOtr_Consulta.h"
#include "access/TfOtr_SplashScreen.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TAvatarUsuario.h"
#include "core/TConstanteInitialization.h"
#include "core/TInstallSettings.h"
#include "dashboards/TfOtr_Dashboard.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_ControleTBaseRegistro.h"
#include "widgets/TPNControles.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_GlobalSearchMenu.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/TTaskbarTabMgr.h"
#include "shell/TfCad_Usuario.h"
#include "shell/TfMainDashboard2.h"
#include "shell/TfOtr_SearchMenuCentral.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabBar>
#include <QApplication>
#include <QTest>

#include <memory>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

// Three working screens of the menu table, each kept in its own variable as the program's are.
struct TTelaTeste {
    const char *FormClass;
    const char *Caption;
};
constexpr TTelaTeste kTelas[] = {
    { "TfCad_Orcamento", "Orçamento" },
    { "TfCad_Tarefa", "Solicitação de Tarefas" },
    { "TfCns_Tarefa", "Consulta de Tarefas" },
    { "TfCad_Projeto", "Projeto" },
};

QHash<QString, QPointer<TPNForm>> &Telas()
{
    static QHash<QString, QPointer<TPNForm>> telas;
    return telas;
}

// Closing refuses while this is set for the screen's caption.
QStringList &TelasQueRecusam()
{
    static QStringList recusam;
    return recusam;
}

void RegistrarTela(const TTelaTeste &pTela)
{
    const QString classe = QString::fromLatin1(pTela.FormClass);
    const QString caption = QString::fromUtf8(pTela.Caption);
    TRegistroTelas::Registrar(
        classe,
        [classe, caption](Qt::WindowState pEstado) -> TPNForm * {
            TPN_Interface::CreateFormInstance(
                [caption] {
                    auto *tela = new TPNForm();
                    tela->SetCaption(caption);
                    tela->SetFormStyle(TFormStyle::fsMDIChild);
                    tela->OnCloseQuery = [caption](QObject *, bool &CanClose) {
                        CanClose = !TelasQueRecusam().contains(caption);
                    };
                    return tela;
                },
                Telas().value(classe), [classe](TPNForm *pForm) { Telas()[classe] = pForm; }, pEstado,
                TFormShow::FSw_Normal, nullptr);
            return Telas().value(classe);
        },
        [classe] { return Telas().value(classe).data(); });
}

bool Aguardar(const std::function<bool()> &pCondicao, int pMilissegundos = 5000)
{
    QDeadlineTimer prazo(pMilissegundos);
    while (!pCondicao() && !prazo.hasExpired())
        QTest::qWait(20);
    return pCondicao();
}

QStringList TextosDasAbas(QTabBar *pAbas)
{
    QStringList textos;
    for (int i = 0; i < pAbas->count(); ++i)
        textos << pAbas->tabText(i);
    return textos;
}

class MainDashboard : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        if (!TDM_LoadImages::Instancia())
            TDM_LoadImages::INICIALIZAR();
        for (const TTelaTeste &tela : kTelas)
            RegistrarTela(tela);
        TfOtr_Dashboard::INICIALIZAR();
    }

    void SetUp() override
    {
        QFile::remove(ArquivoPesquisaIni);
        TelasQueRecusam().clear();
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        FObservador->Executar(
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'admin', 1, 0)"));
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        CoresSistema().Tipo = TSysTheme::TSysTheme_Dashboard2;
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario.ID = 1;
        usuario.Nome = QStringLiteral("admin");
        usuario.Tipo = TUsuarioTipo::UsTp_Administrador;
        usuario.Funcionario = Variant::Null();
        TDadosGerais::getInstance().SetDataBaseIniAlias(QStringLiteral("SERRA_VERDE_MATRIZ_PRINCIPAL"));
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            QStringList textos;
            for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
                textos << rotulo->text();
            FDialogos << textos.join(QLatin1Char(' '));
            if (auto *botao = qobject_cast<QAbstractButton *>(pDialogo.FindComponent(QStringLiteral("Btn_Sim"))))
                botao->click();
        });
        TOtr_MainControllerGenerica::InstalarEncerramento([this] { ++FEncerramentos; });
        TOtr_MainController::INICIALIZAR();
    }
    void TearDown() override
    {
        FMain.reset();
        for (const QPointer<TPNForm> &tela : std::as_const(Telas()))
            delete tela.data();
        Telas().clear();
        TInstallSettings::Clear();
        TPN_Mensagem::InstalarExibicao({});
        TOtr_MainControllerGenerica::InstalarEncerramento({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    TOtr_MainController &Controlador() { return *TOtr_MainController::getInstance(); }

    // The window as the program block makes it, after the controller's after-show work.
    TfMainDashboard2 &AbrirJanela()
    {
        FMain = std::make_unique<TfMainDashboard2>();
        FMain->show();
        Controlador().InicializaAfterShow();
        EXPECT_TRUE(Controlador().FIniciado);
        return *FMain;
    }

    T_MenuDinamicoItem *Entrada(const T_MenuDinamico *pMenu, const QStringList &pCaminho)
    {
        return TMainDashboard::EntradaNoCaminho(pMenu, pCaminho);
    }

    // Opens a screen of the menu table as a click of its entry does.
    TPNForm *Abrir(int pTela)
    {
        const QString classe = QString::fromLatin1(kTelas[pTela].FormClass);
        FMain->ShowForm(classe);
        return Telas().value(classe);
    }

    bool Mostrou(const QString &pTexto) const
    {
        return std::any_of(FDialogos.cbegin(), FDialogos.cend(),
            [&](const QString &pDialogo) { return pDialogo.contains(pTexto); });
    }

    void MiddleClick(int pAba)
    {
        QTabBar *abas = FMain->getTbCtrlForms();
        QTest::mouseClick(abas, Qt::MiddleButton, {}, abas->tabRect(pAba).center());
    }

    void GravarFotoDoFuncionario(const QImage &pFoto)
    {
        FObservador->Executar(
            QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL) values (7, 'ANA COLABORADORA')"));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pFoto.save(&buffer, "PNG");
        std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
        std::unique_ptr<TAbsSQL> comando(transacao->GetNewAbsSQL());
        transacao->StartTransaction();
        comando->SQL().SetText(QStringLiteral("update CADASTRO set FOTO = :FOTO where ID = 7"));
        comando->ParamByName(QStringLiteral("FOTO")).SetValue(Variant(png));
        comando->ExecQuery();
        transacao->Commit();
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TfMainDashboard2> FMain;
    QStringList FDialogos;
    int FEncerramentos = 0;
};

TEST_F(MainDashboard, StartsWithTheMenuTableOnTheDynamicMenuAndTheHomePanelCurrent)
{
    TfMainDashboard2 &janela = AbrirJanela();

    T_MenuDinamicoItem *orcamento
        = Entrada(janela.MainMenu(), { QStringLiteral("Análise de Requisitos"), QStringLiteral("Orçamento") });
    ASSERT_TRUE(orcamento);
    EXPECT_EQ(orcamento->objectName(), QStringLiteral("Mn_Orcamento"));
    EXPECT_EQ(janela.MainMenu()->objectName(), QStringLiteral("Mn_Principal"));
    EXPECT_EQ(janela.getRecMenu().value(orcamento).FormClass, QStringLiteral("TfCad_Orcamento"));
    // Every entry of the main menu with a command is in the usage list, and only those.
    EXPECT_GT(Controlador().FEventos.size(), 100);
    for (const TEventos &evento : std::as_const(Controlador().FEventos))
        EXPECT_EQ(qobject_cast<T_MenuDinamicoItem *>(evento.FMenu)->MenuPrincipal(), janela.MainMenu());

    T_MenuDinamicoItem *sair = Entrada(janela.MenuInfoUsuario(), { QStringLiteral("Usuario"), QStringLiteral("Sair") });
    ASSERT_TRUE(sair);
    EXPECT_EQ(sair->objectName(), QStringLiteral("Mn_Sair"));
    EXPECT_TRUE(Entrada(janela.MenuMaisInfo(),
        { QStringLiteral("Configuração"), QStringLiteral("Links Úteis"), QStringLiteral("SINTEGRA") }));
    EXPECT_EQ(Entrada(janela.MenuMaisInfo(),
                  { QStringLiteral("Configuração"), QStringLiteral("Links Úteis"), QStringLiteral("SINTEGRA") })
                  ->Tag,
        2);
    EXPECT_EQ(janela.MenuMaisAcessadas()->objectName(), QStringLiteral("Mn_MaisAcessadas"));
    EXPECT_EQ(janela.MenuMaisAcessadas()->Largura(), 500);

    auto *painel = dynamic_cast<TfOtr_Dashboard *>(janela.getDashboard());
    ASSERT_TRUE(painel);
    EXPECT_EQ(janela.MDIChildren(), QList<TPNForm *> { painel });
    EXPECT_TRUE(janela.PainelInicialAtual());
    EXPECT_TRUE(janela.getPnDashBoardBar()->isVisible());
    EXPECT_EQ(janela.AbaSelecionada(), -1);
    EXPECT_EQ(janela.Lbl_Usuario->text(), QStringLiteral("ADMIN"));
    EXPECT_EQ(janela.Lbl_Path->text(), QStringLiteral("Base: SERRA_VERDE_MATRI"));
    EXPECT_TRUE(janela.Lbl_Versao->text().endsWith(QStringLiteral(" | 0"))) << janela.Lbl_Versao->text().toStdString();
    EXPECT_EQ(janela.Lbl_Versao->text().section(QLatin1Char(' '), 0, 0).count(QLatin1Char('.')), 3);
}

TEST_F(MainDashboard, TheVersionLabelCarriesTheConfiguredCustomerAndReplicationNeedsItsTables)
{
    const QStringList replicacao { QStringLiteral("Configuração"), QStringLiteral("Status da Replicação") };
    EXPECT_FALSE(Entrada(AbrirJanela().MenuMaisInfo(), replicacao));
    FMain.reset();

    // A fresh database, since the catalogue answers of the first one are remembered.
    TBaseDadosPadrao::BD()->Desconectar(true);
    FCaminho = TestSupport::TestDatabase::NewDatabase();
    FObservador = std::make_unique<TObservador>(FCaminho);
    FObservador->Executar(QStringLiteral("create table CHANGE_SATELITE (ID integer)"));
    ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
    TInstallSettings::Set(QStringLiteral("CODIGO_CLIENTE_NORVIA"), QStringLiteral("2286"));
    TSysCfgGlobals::INICIALIZAR();
    GSysCfgLoader().Load(GSysCfg());
    TOtr_MainController::INICIALIZAR();

    TfMainDashboard2 &janela = AbrirJanela();
    EXPECT_TRUE(Entrada(janela.MenuMaisInfo(), replicacao));
    EXPECT_TRUE(janela.Lbl_Versao->text().endsWith(QStringLiteral(" | 2286"))) << janela.Lbl_Versao->text().toStdString();
}

TEST_F(MainDashboard, TheNoticeBoardEntryIsDisabledOnlyWhenItsPermissionIsNo)
{
    // A staff user of their own, since the user read as administrator earlier is remembered.
    FObservador->Executar(
        QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (2, 'suporte', 0, 0)"));
    FObservador->Executar(QStringLiteral("insert into SYS_MODULO (ID, MODULO) values (50, 'TfOtr_PainelAviso')"));
    FObservador->Executar(QStringLiteral(
        "insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR, "
        "PERMISSAO_EXCLUIR) values (1, 2, 50, 1, 0, 0, 0)"));
    TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    usuario.ID = 2;
    usuario.Tipo = TUsuarioTipo::UsTp_Usuario;
    const struct {
        TSysPermicao Permissao;
        bool Habilitado;
    } casos[] = { { TSysPermicao::SysPerc_Nao, false }, { TSysPermicao::SysPerc_Login, true },
        { TSysPermicao::SysPerc_Sim, true } };
    for (const auto &caso : casos) {
        FMain.reset();
        FObservador->Executar(QStringLiteral("update SYS_USUARIO_MODULO set PERMISSAO = %1")
                .arg(static_cast<int>(caso.Permissao)));
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TOtr_MainController::INICIALIZAR();
        T_MenuDinamicoItem *painel = Entrada(
            AbrirJanela().MenuInfoUsuario(), { QStringLiteral("Usuario"), QStringLiteral("Painel de Avisos") });
        ASSERT_TRUE(painel);
        EXPECT_EQ(painel->Enabled(), caso.Habilitado) << static_cast<int>(caso.Permissao);
        EXPECT_EQ(painel->objectName(), QStringLiteral("Mn_UsuarioPainelAviso"));
    }
}

TEST_F(MainDashboard, AScreenOpensInATabAndClosingTheLastTabReturnsHome)
{
    TfMainDashboard2 &janela = AbrirJanela();
    T_MenuDinamicoItem *orcamento
        = Entrada(janela.MainMenu(), { QStringLiteral("Análise de Requisitos"), QStringLiteral("Orçamento") });

    orcamento->Clique();
    QPointer<TPNForm> tela = Telas().value(QStringLiteral("TfCad_Orcamento"));
    ASSERT_TRUE(tela);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(TextosDasAbas(janela.getTbCtrlForms()), QStringList { QStringLiteral("Orçamento") });
    EXPECT_EQ(janela.AbaSelecionada(), 0);
    EXPECT_FALSE(janela.PainelInicialAtual());
    EXPECT_FALSE(janela.getPnDashBoardBar()->isVisible());
    EXPECT_EQ(Controlador().FActTaskBar->Count(), 1);
    EXPECT_FALSE(janela.getPnlCarregandoTela()->isVisible());
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("Caldrix.exe"), QStringLiteral("Mn_Orcamento"), {}),
        QStringLiteral("1"));

    // The close button of the active tab.
    Q_EMIT janela.getTbCtrlForms()->tabCloseRequested(0);
    ASSERT_TRUE(tela) << "a kept screen stays in its variable";
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(janela.getTbCtrlForms()->count(), 0);
    EXPECT_EQ(Controlador().FActTaskBar->Count(), 0);
    EXPECT_TRUE(janela.PainelInicialAtual());
    EXPECT_TRUE(janela.getPnDashBoardBar()->isVisible());
    EXPECT_TRUE(dynamic_cast<TfOtr_Dashboard *>(janela.getDashboard())->isVisible());

    // Reopened, the same instance comes back with its tab.
    orcamento->Clique();
    EXPECT_EQ(Telas().value(QStringLiteral("TfCad_Orcamento")).data(), tela.data());
    EXPECT_EQ(janela.getTbCtrlForms()->count(), 1);
}

TEST_F(MainDashboard, ACaptionEqualUpToBlanksAddsNoSecondTabAndTheHomeButtonDeselects)
{
    TfMainDashboard2 &janela = AbrirJanela();
    TPNForm *tela = Abrir(0);
    auto *copia = new TPNForm();
    copia->SetCaption(QStringLiteral("  Orçamento "));
    copia->SetFormStyle(TFormStyle::fsMDIChild);
    copia->show();

    janela.AddFormLista(copia);
    EXPECT_EQ(janela.getTbCtrlForms()->count(), 1);
    EXPECT_EQ(Controlador().FActTaskBar->Count(), 1);

    janela.Lbl_DashBoardClick();
    EXPECT_EQ(janela.AbaSelecionada(), -1);
    EXPECT_TRUE(janela.getPnDashBoardBar()->isVisible());
    QTest::mouseClick(janela.getTbCtrlForms(), Qt::LeftButton, {}, janela.getTbCtrlForms()->tabRect(0).center());
    EXPECT_EQ(janela.AbaSelecionada(), 0);
    EXPECT_FALSE(janela.getPnDashBoardBar()->isVisible());
    EXPECT_TRUE(tela->isVisible());
    delete copia;
}

TEST_F(MainDashboard, MiddleClickClosesThePressedTabAndKeepsTheSelectionWhereItBelongs)
{
    TfMainDashboard2 &janela = AbrirJanela();
    QTabBar *abas = janela.getTbCtrlForms();
    for (int i = 0; i < 4; ++i)
        Abrir(i);
    ASSERT_EQ(abas->count(), 4);
    ASSERT_EQ(janela.AbaSelecionada(), 3);

    // The selected last tab: the new last tab becomes the selected one.
    MiddleClick(3);
    EXPECT_EQ(TextosDasAbas(abas),
        (QStringList { QStringLiteral("Orçamento"), QStringLiteral("Solicitação de Tarefas"),
            QStringLiteral("Consulta de Tarefas") }));
    EXPECT_EQ(janela.AbaSelecionada(), 2);
    EXPECT_FALSE(Telas().value(QStringLiteral("TfCad_Projeto"))->isVisible());

    // A tab left of the selected one: the same screen stays selected.
    MiddleClick(0);
    EXPECT_EQ(TextosDasAbas(abas),
        (QStringList { QStringLiteral("Solicitação de Tarefas"), QStringLiteral("Consulta de Tarefas") }));
    EXPECT_EQ(abas->tabText(janela.AbaSelecionada()), QStringLiteral("Consulta de Tarefas"));

    // A screen that refuses keeps its tab and the selection does not move.
    TelasQueRecusam() << QStringLiteral("Solicitação de Tarefas");
    MiddleClick(0);
    EXPECT_EQ(abas->count(), 2);
    EXPECT_EQ(abas->tabText(janela.AbaSelecionada()), QStringLiteral("Consulta de Tarefas"));

    // Other buttons and presses beside the tabs do nothing.
    QTest::mouseClick(abas, Qt::MiddleButton, {}, QPoint(abas->width() - 2, abas->height() / 2));
    QTest::mouseClick(abas, Qt::RightButton, {}, abas->tabRect(1).center());
    EXPECT_EQ(abas->count(), 2);

    // While the home panel is current it stays current.
    TelasQueRecusam().clear();
    janela.Lbl_DashBoardClick();
    MiddleClick(0);
    EXPECT_EQ(TextosDasAbas(abas), QStringList { QStringLiteral("Consulta de Tarefas") });
    EXPECT_TRUE(janela.PainelInicialAtual());
    EXPECT_EQ(janela.AbaSelecionada(), -1);

    MiddleClick(0);
    EXPECT_EQ(abas->count(), 0);
    EXPECT_TRUE(janela.PainelInicialAtual());
    EXPECT_EQ(Controlador().FActTaskBar->Count(), 0);
}

TEST_F(MainDashboard, ASecondDimmingIsRefusedAndOneUndimmingRemovesTheOverlay)
{
    TfMainDashboard2 &janela = AbrirJanela();

    EXPECT_TRUE(janela.EscurecerTela(true, false));
    QPointer<QWidget> overlay = janela.Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->geometry(), janela.rect());
    EXPECT_FALSE(janela.EscurecerTela(true, true));
    EXPECT_EQ(janela.Overlay(), overlay.data());
    EXPECT_EQ(janela.findChildren<TOverlayEscurecer *>().size(), 1);
    EXPECT_EQ(janela.CountEscurecida(), 1);

    EXPECT_TRUE(janela.EscurecerTela(false, false));
    EXPECT_FALSE(overlay);
    EXPECT_EQ(janela.CountEscurecida(), 0);
    // Undimming an undimmed window changes nothing, so the next dimming still counts once.
    EXPECT_FALSE(janela.EscurecerTela(false, false));
    EXPECT_TRUE(janela.EscurecerTela(true, false));
    EXPECT_FALSE(janela.EscurecerTela(true, false));
    EXPECT_TRUE(janela.EscurecerTela(false, false));
    EXPECT_FALSE(janela.Overlay());
}

TEST_F(MainDashboard, TheSplashStaysUntilTheAfterShowWorkEndsAndClosesSoonAfter)
{
    FMain = std::make_unique<TfMainDashboard2>();
    QPointer<TfOtr_SplashScreen> splash = Controlador().FSplash.data();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    FMain->show();
    EXPECT_EQ(splash->Lbl_Processo()->text(), QStringLiteral("Criando Menus"));

    ASSERT_TRUE(Aguardar([&] { return Controlador().FIniciado; }));
    EXPECT_TRUE(Aguardar([&] { return splash.isNull(); }, 3000)) << "the splash closes within 1,500 ms";
    EXPECT_EQ(FMain->CountEscurecida(), 0);
    EXPECT_FALSE(FMain->Overlay());
}

TEST_F(MainDashboard, ProfileOpensThePersonalSettingsOnceTheyAreRegistered)
{
    int aberturas = 0;
    TRegistroTelas::Registrar(
        QStringLiteral("TfCfg_ConfiguracaoUsuario"),
        [&aberturas](Qt::WindowState) -> TPNForm * {
            ++aberturas;
            return nullptr;
        },
        []() -> TPNForm * { return nullptr; });
    AbrirJanela().PerfilClick();
    TRegistroTelas::Remover(QStringLiteral("TfCfg_ConfiguracaoUsuario"));
    EXPECT_EQ(aberturas, 1);
    EXPECT_FALSE(Mostrou(QStringLiteral("Usuário sem funcionário cadastrado!")))
        << "the settings dialog checks the employee link itself";
}

TEST_F(MainDashboard, TheUserPictureIsTheEmployeesPhotoOrTheGuestPicture)
{
    {
        TfMainDashboard2 &janela = AbrirJanela();
        EXPECT_TRUE(janela.getImgUser()->pixmap().isNull()) << "without an employee the design picture stays";
        janela.PerfilClick();
        EXPECT_TRUE(Mostrou(QStringLiteral("Usuário sem funcionário cadastrado!")));
        EXPECT_TRUE(Mostrou(QStringLiteral("Vincule com um funcionário para acessar o perfil!")));
    }
    FMain.reset();
    FObservador->Executar(
        QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL) values (8, 'SEM FOTO')"));
    TDadosGerais::getInstance().UsuarioAtual().Funcionario = Variant(8);
    TOtr_MainController::INICIALIZAR();
    {
        const QImage convidado = AbrirJanela().getImgUser()->pixmap().toImage();
        ASSERT_FALSE(convidado.isNull());
        EXPECT_EQ(convidado.size(), QSize(41, 41));
    }
    FMain.reset();
    QImage foto(60, 60, QImage::Format_RGB32);
    foto.fill(QColor(200, 30, 40));
    GravarFotoDoFuncionario(foto);
    TDadosGerais::getInstance().UsuarioAtual().Funcionario = Variant(7);
    TOtr_MainController::INICIALIZAR();
    const QImage imagem = AbrirJanela().getImgUser()->pixmap().toImage();
    EXPECT_EQ(imagem.pixelColor(20, 20), QColor(200, 30, 40));
    EXPECT_EQ(imagem.pixelColor(0, 0).alpha(), 0) << "the picture is round";
}

// The avatar loader answers when the test says so: the window opens with the guest picture
// and takes the avatar when it arrives.
TEST_F(MainDashboard, WithoutAPhotoTheGuestPictureShowsUntilTheAvatarArrives)
{
    FObservador->Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL) values (8, 'SEM FOTO')"));
    TDadosGerais::getInstance().UsuarioAtual().Funcionario = Variant(8);
    TOtr_MainController::INICIALIZAR();
    TAvatarUsuario::TPronto entregar;
    TAvatarUsuario::InstalarCarregador(
        [&entregar](QObject *, TAvatarUsuario::TPronto pPronto) { entregar = std::move(pPronto); });
    TfMainDashboard2 &janela = AbrirJanela();
    TAvatarUsuario::InstalarCarregador({});
    const QImage convidado = janela.getImgUser()->pixmap().toImage();
    ASSERT_FALSE(convidado.isNull());
    ASSERT_TRUE(entregar) << "the window asked for the avatar";
    QImage avatar(60, 60, QImage::Format_RGB32);
    avatar.fill(QColor(20, 160, 40));
    entregar(avatar);
    EXPECT_NE(convidado.pixelColor(20, 20), QColor(20, 160, 40));
    EXPECT_EQ(janela.getImgUser()->pixmap().toImage().pixelColor(20, 20), QColor(20, 160, 40));
}

TEST_F(MainDashboard, MostUsedScreensAreListedWithTheirPathAndOpenWhenClicked)
{
    TOtr_Consulta::SetIniStr(QStringLiteral("Caldrix.exe"), QStringLiteral("Mn_Orcamento"), QStringLiteral("3"));
    TOtr_Consulta::SetIniStr(QStringLiteral("Caldrix.exe"), QStringLiteral("Mn_TafTarefa"), QStringLiteral("5"));
    TfMainDashboard2 &janela = AbrirJanela();

    T_MenuDinamicoItem *raiz = janela.MenuMaisAcessadas()->Items()->Find(QString());
    ASSERT_TRUE(raiz);
    QStringList captions;
    for (T_MenuDinamicoItem *item : janela.findChildren<T_MenuDinamicoItem *>(Qt::FindDirectChildrenOnly))
        if (item->Parent() == raiz)
            captions << item->Caption();
    EXPECT_EQ(captions,
        (QStringList { QStringLiteral("Tarefa ->Solicitação de Tarefas"), QStringLiteral("Análise de Requisitos ->Orçamento") }));

    T_MenuDinamicoItem *mais = raiz->Find(QStringLiteral("Análise de Requisitos ->Orçamento"));
    ASSERT_TRUE(mais);
    mais->Clique();
    EXPECT_TRUE(Telas().value(QStringLiteral("TfCad_Orcamento")));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("Caldrix.exe"), QStringLiteral("Mn_Orcamento"), {}),
        QStringLiteral("4"));
}

TEST_F(MainDashboard, ReDockingHappensOnlyAwayFromTheOriginOfTheSameMonitor)
{
    const QRect area(0, 0, 1920, 1040);
    const struct {
        QPoint Posicao;
        bool MesmoMonitor, Redocar;
    } casos[] = {
        { { 0, 0 }, true, false },
        { { 15, 40 }, true, true },
        { { 0, 0 }, false, true },
        { { 1920, 0 }, false, true },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TMainDashboard::PrecisaRedocar(caso.Posicao, area, caso.MesmoMonitor), caso.Redocar)
            << caso.Posicao.x() << "," << caso.Posicao.y() << (caso.MesmoMonitor ? " same" : " other");
}

TEST_F(MainDashboard, ReDockingRebuildsEveryMenuWithTheSameEntries)
{
    TfMainDashboard2 &janela = AbrirJanela();
    const qsizetype eventos = Controlador().FEventos.size();
    const qsizetype registros = janela.getRecMenu().size();
    QPointer<T_MenuDinamico> antigo = janela.MainMenu();
    QPointer<T_MenuDinamicoItem> entradaAntiga
        = Entrada(janela.MainMenu(), { QStringLiteral("Análise de Requisitos"), QStringLiteral("Orçamento") });
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TOtr_GlobalSearchMenu &busca = TOtr_GlobalSearchMenu::getInstance();
    const qsizetype pesquisaveis = busca.Eventos().size();
    ASSERT_GT(pesquisaveis, 0);
    QPointer<TAlertCommon> popupAntigo = busca.MenuCentral();

    janela.Redocar(area);
    EXPECT_FALSE(popupAntigo) << "the search drops its popup";
    EXPECT_EQ(busca.Eventos().size(), pesquisaveis) << "and indexes the new menus";
    for (const GlobalSearch::TEventos *evento : busca.Eventos())
        EXPECT_NE(evento->FMenu, nullptr);
    EXPECT_FALSE(antigo);
    EXPECT_FALSE(entradaAntiga);
    EXPECT_EQ(janela.geometry(), area);
    EXPECT_EQ(Controlador().FEventos.size(), eventos);
    EXPECT_EQ(janela.getRecMenu().size(), registros);
    EXPECT_EQ(janela.MenuInfoUsuario()->objectName(), QStringLiteral("Mn_InfoUsuario"));
    EXPECT_EQ(janela.MenuMaisInfo()->objectName(), QStringLiteral("Mn_MaisInfo"));
    EXPECT_FALSE(janela.Resizing());
    EXPECT_TRUE(janela.getPnlMenu()->isVisible());
    // Only the new menus' rows are left on the bar.
    EXPECT_EQ(janela.getPnlMenu()->findChildren<TPanelMenuTopDinamico *>(Qt::FindDirectChildrenOnly).size(),
        janela.MainMenu()->Items()->Items().size());

    Entrada(janela.MainMenu(), { QStringLiteral("Análise de Requisitos"), QStringLiteral("Orçamento") })->Clique();
    EXPECT_TRUE(Telas().value(QStringLiteral("TfCad_Orcamento")));
}

TEST_F(MainDashboard, ClosingTheWindowFreesEveryScreenAndEndsTheProgram)
{
    TfMainDashboard2 &janela = AbrirJanela();
    QPointer<TPNForm> tela = Abrir(0);
    ASSERT_TRUE(tela);

    janela.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tela);
    EXPECT_TRUE(janela.MDIChildren().isEmpty());
    EXPECT_EQ(FEncerramentos, 1);
}

TEST_F(MainDashboard, APictureOfTheWindowIsSavedForAPersonToLookAt)
{
    TfMainDashboard2 &janela = AbrirJanela();
    janela.resize(1280, 720);
    Abrir(0);
    Abrir(1);
    const QString arquivo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TfMainDashboard2.png"));
    QFile::remove(arquivo);

    const QImage imagem = janela.grab().toImage();
    ASSERT_TRUE(imagem.save(arquivo));
    EXPECT_EQ(QImage(arquivo).size(), imagem.size());
    // The header is painted in the theme's title colour.
    EXPECT_EQ(imagem.pixelColor(300, 10), ColorToQColor(CoresSistema().CorTitulo));
}

TEST_F(MainDashboard, TypingInTheSearchOffersTheScreenAndDownEnterOpensIt)
{
    RegistrarTela({ "TfCad_Usuario", "Usuário" });
    TOtr_GlobalSearchMenu::INICIALIZAR();
    TfMainDashboard2 &janela = AbrirJanela();
    QTest::mouseClick(janela.Ed_ConsultaTelas, Qt::LeftButton);
    auto *popup = dynamic_cast<TfOtr_SearchMenuCentralDashboard2 *>(
        TOtr_GlobalSearchMenu::getInstance().MenuCentral());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->width(), janela.Ed_ConsultaTelas->width());
    EXPECT_EQ(popup->y(), janela.Ed_ConsultaTelas->mapToGlobal(QPoint(0, 0)).y());

    // What a person types next reaches the search, without clicking its own field first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == popup->Edt_Pesquisa; }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("usuario"));
    ASSERT_TRUE(Aguardar([&] { return popup->TipoPesquisa() == GlobalSearch::TpPsq_Pesquisada; }));
    const TListaComponentes &primeira = popup->Linhas().first();
    EXPECT_TRUE(primeira.Panel->isVisibleTo(popup));
    EXPECT_EQ(primeira.Nivel4->text(), QStringLiteral("Usuário"));
    EXPECT_EQ(primeira.Nivel3->text(), QStringLiteral("Cadastro ->"));
    EXPECT_EQ(popup->Linhas()[1].Nivel4->text(), QStringLiteral("Usuário de Serviço"));
    EXPECT_EQ(popup->Lbl_Exibicao->text(), QStringLiteral("Exibindo os 10 primeiros resultados"));

    QTest::keyClick(popup->Edt_Pesquisa, Qt::Key_Down);
    QTest::keyClick(popup->Edt_Pesquisa, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    ASSERT_FALSE(Telas().value(QStringLiteral("TfCad_Usuario")).isNull());
    EXPECT_EQ(Telas().value(QStringLiteral("TfCad_Usuario"))->Caption(), QStringLiteral("Usuário"));
    EXPECT_EQ(TOtr_MainControllerGenerica::LerAcessos(QStringLiteral("Mn_CadUsuario")), 1)
        << "the entry's own command counted the use";
    TRegistroTelas::Remover(QStringLiteral("TfCad_Usuario"));
    TOtr_GlobalSearchMenu::INICIALIZAR();
}

// As a person sees the window on a 1600 x 1000 screen: the header shows the user and the start
// of a long database alias whole, and a real screen opens maximised under its tab, filling the
// working area below the tab row.
TEST_F(MainDashboard, TheHeaderShowsLongNamesWholeAndTheUsersScreenFillsTheAreaUnderItsTab)
{
    TRegistroTelas::Registrar(fCad_Usuario);
    TfMainDashboard2 &janela = AbrirJanela();
    janela.resize(1600, 1000);
    QCoreApplication::processEvents();

    EXPECT_EQ(janela.Lbl_Path->text(), QStringLiteral("Base: SERRA_VERDE_MATRI"));
    for (const QLabel *rotulo : { janela.Lbl_Path, janela.Lbl_Usuario })
        EXPECT_LE(rotulo->fontMetrics().horizontalAdvance(rotulo->text()), rotulo->contentsRect().width())
            << rotulo->objectName().toStdString();
    QWidget *cabecalho = janela.Lbl_Path->parentWidget()->parentWidget();
    cabecalho->grab().save(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("TfMainDashboard2_Cabecalho.png")));

    T_MenuDinamicoItem *usuarios
        = Entrada(janela.MainMenu(), { QStringLiteral("Cadastro"), QStringLiteral("Usuário") });
    ASSERT_TRUE(usuarios);
    usuarios->Clique();
    ASSERT_TRUE(fCad_Usuario);
    TfCad_Usuario &tela = *fCad_Usuario;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QCoreApplication::processEvents();
    TestToolkit::FotografarTela(janela, QStringLiteral("TfMainDashboard2_Usuarios"));

    EXPECT_EQ(TextosDasAbas(janela.getTbCtrlForms()), QStringList { tela.Caption() });
    EXPECT_TRUE(tela.isVisible());
    EXPECT_TRUE(tela.windowState().testFlag(Qt::WindowMaximized));
    const QRect abas(janela.getTbCtrlForms()->mapTo(&janela, QPoint(0, 0)), janela.getTbCtrlForms()->size());
    const QRect area(tela.mapTo(&janela, QPoint(0, 0)), tela.size());
    EXPECT_GE(area.top(), abas.bottom()) << "the screen starts below its tab";
    EXPECT_LE(area.top() - abas.bottom(), 8) << "no caption bar of its own between the tab and the screen";
    EXPECT_GE(area.width(), janela.width() - 20) << "the screen takes the window's width";
    EXPECT_GE(area.bottom(), janela.height() - 60) << "the screen reaches the bottom of the window";
    tela.Close();
}

} // namespace
