// The classic main window with its modular bar, the tab menu of both main windows, and the
// shell's actions: links, help, replication status and the remote-access tool.

#include "../data/tst_TAbsHelpers.h"
#include "../support/TServidorHttpLocal.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TConstanteInitialization.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Geral.h"
#include "core/TPN_Sistema.h"
#include "dashboards/TfOtr_AtualizacaoMeuSistema.h"
#include "data/TBaseDadosPadrao.h"
#include "data/T_ControleTBaseRegistro.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_MainController.h"
#include "shell/TRegistroTelas.h"
#include "shell/TTaskbarTabMgr.h"
#include "shell/TfMain.h"
#include "shell/TfMainDashboard2.h"
#include "shell/Tfrm_BarraModularMainController.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"
#include "ui_vcl/layout/T_ControlOptionsFormLink.h"
#include "widgets/TPNControles.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

// A screen the registry can open more than once, as "Duplicar Tela" needs.
class TfCns_Copiavel : public TPNForm {
    Q_OBJECT
public:
    explicit TfCns_Copiavel(QWidget *pParent = nullptr)
        : TPNForm(pParent)
    {
        SetCaption(QStringLiteral("T"));
        SetFormStyle(TFormStyle::fsMDIChild);
    }
};

QPointer<TfCns_Copiavel> fCns_Copiavel;

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

QStringList Abas(QTabBar *pAbas)
{
    QStringList textos;
    for (int i = 0; i < pAbas->count(); ++i)
        textos << pAbas->tabText(i);
    return textos;
}

class ClassicWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        if (!T_ControleTBaseRegistro::Instancia())
            T_ControleTBaseRegistro::INICIALIZAR();
        if (!TDM_LoadImages::Instancia())
            TDM_LoadImages::INICIALIZAR();
        TfOtr_AtualizacaoMeuSistema::INICIALIZAR();
        TRegistroTelas::Registrar(fCns_Copiavel);
    }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        FObservador->Executar(
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'ADMIN', 1, 0)"));
        FObservador->Executar(
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (2, 'SUPORTE', 0, 0)"));
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        ComoUsuario(1, TUsuarioTipo::UsTp_Administrador);
        CoresSistema().Tipo = TSysTheme::TSysTheme_Padrao;
        CoresSistema().ModeloNavegacao = TNavegacao::TNav_Aba;
        TOtr_MainControllerGenerica::InstalarEncerramento([] {});
        TPN_Sistema::InstalarAbridor([this](const QUrl &pUrl) {
            FEnderecos << pUrl.toString(QUrl::FullyEncoded);
            return true;
        });
        FServicosAntes = ServicosOpcoesForm();
        TOtr_MainController::INICIALIZAR();
    }
    void TearDown() override
    {
        FJanela.reset();
        ServicosOpcoesForm() = FServicosAntes;
        TDialogoArquivo::Instalar({});
        TPN_Sistema::InstalarAbridor({});
        TInstallSettings::Clear();
        TOtr_MainControllerGenerica::InstalarEncerramento({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void ComoUsuario(int pId, TUsuarioTipo pTipo)
    {
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario.ID = pId;
        usuario.Nome = pId == 1 ? QStringLiteral("ADMIN") : QStringLiteral("SUPORTE");
        usuario.Tipo = pTipo;
    }

    TOtr_MainController &Controlador() { return *TOtr_MainController::getInstance(); }

    template <class TJanela> TJanela &Abrir()
    {
        auto *janela = new TJanela();
        FJanela.reset(janela);
        janela->show();
        Controlador().InicializaAfterShow();
        EXPECT_TRUE(Controlador().FIniciado);
        return *janela;
    }
    TfMain &AbrirClassica() { return Abrir<TfMain>(); }
    Tfrm_BarraModularMainController &Barra()
    {
        return *static_cast<TfMain *>(FJanela.get())->frm_BarraModular;
    }
    TMainBase &Janela() { return *FJanela; }

    // A working screen opened as the menu opens one; it may refuse to close.
    TPNForm *AbrirTela(const QString &pCaption, bool pFecha = true)
    {
        auto *tela = new TPNForm();
        tela->SetCaption(pCaption);
        tela->SetFormStyle(TFormStyle::fsMDIChild);
        tela->OnCloseQuery = [pFecha](QObject *, bool &CanClose) { CanClose = pFecha; };
        tela->MdiSubWindow()->show();
        tela->show();
        Janela().SetActiveClose(tela);
        Janela().AddFormLista(tela);
        FTelas << tela;
        return tela;
    }
    void ClicarAba(int pIndice)
    {
        QTabBar *abas = Janela().getTbCtrl();
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(pIndice).center());
    }
    // A right click on the tab row, then a click on the item.
    void MenuDaAba(const QString &pItem)
    {
        QTabBar *abas = Janela().getTbCtrl();
        const QPoint ponto = abas->count() > 0 ? abas->tabRect(0).center() : QPoint(5, 5);
        QContextMenuEvent evento(QContextMenuEvent::Mouse, ponto, abas->mapToGlobal(ponto));
        QApplication::sendEvent(abas, &evento);
        QMenu *menu = Controlador().FPopupMenuPgCtrl;
        ASSERT_TRUE(menu);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        for (QAction *acao : menu->actions())
            if (acao->text() == pItem) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(acao).center());
                return;
            }
        FAIL() << pItem.toStdString();
    }
    static bool Aberta(const QPointer<TPNForm> &pTela) { return pTela && !pTela->MdiSubWindow()->isHidden(); }
    bool Mostrou(const QString &pTexto) const
    {
        return std::any_of(FDialogos.Dialogos.cbegin(), FDialogos.Dialogos.cend(),
            [&](const QString &pDialogo) { return pDialogo.contains(pTexto); });
    }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    std::unique_ptr<TMainBase> FJanela;
    QList<QPointer<TPNForm>> FTelas;
    QStringList FEnderecos;
    TServicosOpcoesForm FServicosAntes;
    TestToolkit::TDialogosGravados FDialogos;
};

TEST_F(ClassicWindow, ToolBarHeightsAndBarWidthsFollowTheScreen)
{
    const struct {
        int Largura, Criacao, Exibicao;
    } alturas[] = { { 1920, 23, 23 }, { 1025, 23, 23 }, { 1024, 23, 46 }, { 999, 46, 92 }, { 800, 46, 92 } };
    for (const auto &caso : alturas) {
        const int criada = TMain::AlturaMenusNaLargura(caso.Largura, TMain::kAlturaMenus);
        EXPECT_EQ(criada, caso.Criacao) << caso.Largura;
        EXPECT_EQ(TMain::AlturaMenusNaTela(caso.Largura, criada), caso.Exibicao) << caso.Largura;
    }
    const struct {
        int Largura, Pesquisa;
    } pesquisas[] = { { 1280, 200 }, { 1365, 200 }, { 1366, 337 }, { 1920, 337 } };
    for (const auto &caso : pesquisas)
        EXPECT_EQ(Tfrm_BarraModularMainController::LarguraPesquisa(caso.Largura), caso.Pesquisa)
            << caso.Largura;
    const struct {
        QSize Area;
        int Lista;
    } listas[] = { { { 800, 600 }, 280 }, { { 802, 602 }, 380 }, { { 801, 900 }, 280 },
        { { 1920, 601 }, 280 }, { { 1366, 728 }, 380 } };
    for (const auto &caso : listas)
        EXPECT_EQ(Tfrm_BarraModularMainController::LarguraLista(caso.Area), caso.Lista) << caso.Area.width();

    // The offscreen screen is 800 wide: 46 at creation, doubled once shown.
    TfMain &janela = AbrirClassica();
    EXPECT_EQ(janela.jtbMenus->height(), 92);
    EXPECT_EQ(Barra().Ed_Pesquisa->width(), 200);
    EXPECT_EQ(Barra().CmbBox_Forms->width(), 280);
    QTest::mouseClick(janela.pnTituloPrincipal, Qt::RightButton, {}, QPoint(1, 1));
    EXPECT_EQ(janela.jtbMenus->height(), 46);
}

// The bar's buttons show their captions where all of them fit and their icons where they do
// not, never squeezed over one another nor past the window's edge; the tab row holds its
// captions whole.
TEST_F(ClassicWindow, TheBarsButtonsFitTheWindowAndItsTabsShowTheirCaptionsWhole)
{
    TfMain &janela = AbrirClassica();
    AbrirTela(QStringLiteral("Cadastro de Cliente"));
    AbrirTela(QStringLiteral("Solicitação de Tarefas"));
    const struct {
        int Largura;
        Qt::ToolButtonStyle Estilo;
    } casos[] = { { 1600, Qt::ToolButtonTextOnly }, { 1024, Qt::ToolButtonIconOnly }, { 1600, Qt::ToolButtonTextOnly } };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Largura);
        janela.resize(caso.Largura, 768);
        QCoreApplication::processEvents();
        QList<QToolButton *> botoes;
        for (QToolButton *botao : Barra().pnTitulo->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            if (botao->isVisible())
                botoes << botao;
        ASSERT_GE(botoes.size(), 8);
        std::sort(botoes.begin(), botoes.end(), [](QToolButton *pUm, QToolButton *pOutro) { return pUm->x() < pOutro->x(); });
        for (qsizetype i = 0; i < botoes.size(); ++i) {
            QToolButton *botao = botoes[i];
            SCOPED_TRACE(botao->objectName().toStdString());
            EXPECT_EQ(botao->toolButtonStyle(), caso.Estilo);
            EXPECT_FALSE(botao->toolTip().isEmpty());
            EXPECT_GE(botao->width(), botao->minimumSizeHint().width());
            EXPECT_TRUE(janela.rect().contains(QRect(botao->mapTo(&janela, QPoint(0, 0)), botao->size())));
            if (i > 0)
                EXPECT_GE(botao->x(), botoes[i - 1]->geometry().right());
        }
        QTabBar *abas = janela.getTbCtrl();
        ASSERT_EQ(abas->count(), 2);
        for (int i = 0; i < abas->count(); ++i)
            EXPECT_LE(abas->tabRect(i).bottom(), abas->height() - 1) << "the caption whole";
    }
    // An icon-only button still does its work.
    janela.resize(1024, 768);
    QCoreApplication::processEvents();
    QTest::mouseClick(Barra().JvArwBtn_MeuSistema, Qt::LeftButton);
    EXPECT_EQ(Barra().AbaSelecionada(), -1);
}

TEST_F(ClassicWindow, TheVersionLabelNamesTheCustomerAndItsDoubleClickTogglesMaximised)
{
    TInstallSettings::Set(QStringLiteral("CODIGO_CLIENTE_NORVIA"), QStringLiteral("2286"));
    ComoUsuario(1, TUsuarioTipo::UsTp_Administrador);
    TfMain &janela = AbrirClassica();
    EXPECT_TRUE(janela.lbl_Versao->text().startsWith(QStringLiteral("2286 - Sistema Caldrix (")))
        << janela.lbl_Versao->text().toStdString();
    EXPECT_EQ(janela.lbl_Versao->text().count(QLatin1Char('.')), 3);
    EXPECT_TRUE(janela.Lbl_Usuario->text().startsWith(QStringLiteral(".:: Usuário: ADMIN - Alias: ")));
    janela.setWindowState(Qt::WindowMaximized);
    QTest::mouseDClick(janela.lbl_Versao, Qt::LeftButton);
    EXPECT_EQ(janela.windowState(), Qt::WindowNoState);
    QTest::mouseDClick(janela.lbl_Versao, Qt::LeftButton);
    EXPECT_EQ(janela.windowState(), Qt::WindowMaximized);
}

TEST_F(ClassicWindow, ScreensAreTabsOnceByTrimmedCaptionAndMeuSistemaSelectsNone)
{
    TfMain &janela = AbrirClassica();
    auto *painel = dynamic_cast<TfOtr_AtualizacaoMeuSistema *>(janela.getDashboard());
    ASSERT_TRUE(painel);
    EXPECT_FALSE(Barra().JvArwBtn_ReplicacaoStatus->isVisible());
    EXPECT_FALSE(Barra().CmbBox_Forms->isVisible());
    EXPECT_FALSE(Barra().Btn_Fechar->isVisible());

    AbrirTela(QStringLiteral("Clientes"));
    TPNForm *tarefas = AbrirTela(QStringLiteral("Tarefas"));
    AbrirTela(QStringLiteral("  Tarefas "));
    EXPECT_EQ(
        Abas(janela.getTbCtrl()), (QStringList { QStringLiteral("Clientes"), QStringLiteral("Tarefas") }));
    EXPECT_EQ(Barra().CmbBox_Forms->count(), 2);
    EXPECT_EQ(Controlador().FActTaskBar->Count(), 2);
    EXPECT_EQ(Barra().AbaSelecionada(), 1);

    QTest::mouseClick(Barra().JvArwBtn_MeuSistema, Qt::LeftButton);
    EXPECT_EQ(Barra().AbaSelecionada(), -1);
    EXPECT_EQ(Barra().CmbBox_Forms->currentIndex(), -1);
    EXPECT_EQ(janela.ActiveMDIChild(), painel);
    ClicarAba(1);
    EXPECT_EQ(Barra().AbaSelecionada(), 1);
    EXPECT_EQ(janela.ActiveMDIChild(), tarefas);

    // Closing the last screen brings "Meu Sistema" back.
    for (const QPointer<TPNForm> &tela : std::as_const(FTelas))
        if (tela)
            tela->Close();
    EXPECT_EQ(janela.getTbCtrl()->count(), 0);
    EXPECT_TRUE(painel->isVisible());
    EXPECT_EQ(janela.ActiveMDIChild(), painel);

    // The panel refreshes its cards at most once every ten minutes, counted from the refresh
    // the window asked for when it showed.
    const QDateTime agora = painel->UltimaAtualizacao();
    ASSERT_TRUE(agora.isValid());
    const struct {
        qint64 Segundos;
        bool Atualiza;
    } vezes[] = { { 10, false }, { 599, false }, { 600, true }, { 1000, false }, { 1200, true } };
    for (const auto &vez : vezes)
        EXPECT_EQ(painel->AtualizarEm(agora.addSecs(vez.Segundos)), vez.Atualiza) << vez.Segundos;
}

TEST_F(ClassicWindow, AMiddleClickClosesTheTabsScreenAndSelectsAsTheDashboardDoes)
{
    TfMain &janela = AbrirClassica();
    QTabBar *abas = janela.getTbCtrl();
    const auto cliqueDoMeio
        = [abas](int pAba) { QTest::mouseClick(abas, Qt::MiddleButton, {}, abas->tabRect(pAba).center()); };
    AbrirTela(QStringLiteral("Clientes"));
    TPNForm *tarefas = AbrirTela(QStringLiteral("Tarefas"));
    QPointer<TPNForm> suporte = AbrirTela(QStringLiteral("Suporte"));
    ASSERT_EQ(Barra().AbaSelecionada(), 2);

    // The last tab, selected: its screen goes and the new last tab is selected.
    cliqueDoMeio(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Aberta(suporte); }));
    EXPECT_EQ(Abas(abas), (QStringList { QStringLiteral("Clientes"), QStringLiteral("Tarefas") }));
    EXPECT_EQ(Barra().AbaSelecionada(), 1);
    EXPECT_EQ(janela.ActiveMDIChild(), tarefas);

    // A tab left of the selected one: the same screen stays selected.
    QPointer<TPNForm> clientes = FTelas.first();
    cliqueDoMeio(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Aberta(clientes); }));
    EXPECT_EQ(Abas(abas), (QStringList { QStringLiteral("Tarefas") }));
    EXPECT_EQ(Barra().AbaSelecionada(), 0);
    EXPECT_EQ(janela.ActiveMDIChild(), tarefas);

    // A screen that refuses to close keeps its tab.
    AbrirTela(QStringLiteral("Faturas"), false);
    cliqueDoMeio(1);
    EXPECT_EQ(Abas(abas), (QStringList { QStringLiteral("Tarefas"), QStringLiteral("Faturas") }));
    EXPECT_TRUE(Aberta(FTelas.last()));
    FTelas.last()->OnCloseQuery = {};

    // Other buttons and the layout editor close nothing.
    QTest::mouseClick(abas, Qt::RightButton, {}, abas->tabRect(0).center());
    TPN_Geral::SetManipulandoCampos(true);
    cliqueDoMeio(0);
    TPN_Geral::SetManipulandoCampos(false);
    EXPECT_EQ(abas->count(), 2);
}

TEST_F(ClassicWindow, TheBarsMenuItemsEnterTheUsageListAndAClickCountsAUse)
{
    TInstallSettings::Set(QStringLiteral("LINK_RECEITA_CPF"), QStringLiteral("https://cpf.exemplo.test/"));
    TfMain &janela = AbrirClassica();
    QMenu *links = Barra().PopMen_Link;
    QAction *cpf = links->actions().at(4);
    const auto usos = [this](const QObject *pItem) {
        for (const TEventos &evento : std::as_const(Controlador().FEventos))
            if (evento.FMenu == pItem)
                return evento.FAcessos;
        return -1;
    };
    for (QAction *item : links->actions() + Barra().PopMen_Back->actions())
        EXPECT_EQ(usos(item), 0) << item->text().toStdString();
    EXPECT_TRUE(janela.ClickHandler(cpf));

    // The button opens its menu and waits there for the click on the item.
    QTimer::singleShot(0, links, [links, cpf] {
        if (QTest::qWaitFor([links] { return links->isVisible(); }))
            QTest::mouseClick(links, Qt::LeftButton, {}, links->actionGeometry(cpf).center());
    });
    QTest::mouseClick(Barra().JvArwBtn_Link, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !FEnderecos.isEmpty(); }));
    EXPECT_EQ(FEnderecos.first(),
        QStringLiteral("https://cpf.exemplo.test/servicos/cpf/consultasituacao/consultapublica.asp"));
    EXPECT_EQ(usos(cpf), 1);
    // Each item counts under its own name.
    EXPECT_EQ(TOtr_MainControllerGenerica::LerAcessos(cpf->objectName()), 1);
    EXPECT_EQ(TOtr_MainControllerGenerica::LerAcessos(links->actions().at(3)->objectName()), 0);
}

TEST_F(ClassicWindow, InListModeTheScreensAreAListWithFechar)
{
    CoresSistema().ModeloNavegacao = TNavegacao::TNav_Lista;
    TfMain &janela = AbrirClassica();
    EXPECT_TRUE(Barra().CmbBox_Forms->isVisible());
    EXPECT_FALSE(Barra().TbCtrl_Forms->isVisible());
    AbrirTela(QStringLiteral("Tarefas"));
    AbrirTela(QStringLiteral("Clientes"));
    // Sorted, and the tab row behind it still keeps every screen, as the taskbar list does.
    EXPECT_EQ(Barra().CmbBox_Forms->itemText(0), QStringLiteral("Clientes"));
    EXPECT_EQ(janela.getTbCtrl()->count(), 2);
    EXPECT_EQ(Controlador().FActTaskBar->Count(), 2);

    Barra().CmbBox_Forms->setFocus();
    QTest::keyClick(Barra().CmbBox_Forms, Qt::Key_Down);
    EXPECT_EQ(janela.ActiveMDIChild()->Caption(), QStringLiteral("Tarefas"));
    EXPECT_TRUE(Barra().Btn_Fechar->isVisible());
    QTest::mouseClick(Barra().Btn_Fechar, Qt::LeftButton);
    EXPECT_FALSE(Aberta(FTelas[0]));
    EXPECT_EQ(Barra().CmbBox_Forms->count(), 1);
    FTelas[1]->Close();
    EXPECT_EQ(Barra().CmbBox_Forms->count(), 0);
    EXPECT_FALSE(Barra().Btn_Fechar->isVisible());
}

TEST_F(ClassicWindow, TheTabMenuClosesTheRightScreensOnBothWindowsAndARefusingOneStays)
{
    for (const bool classica : { true, false }) {
        SCOPED_TRACE(classica ? "classic" : "dashboard");
        FTelas.clear();
        if (classica)
            AbrirClassica();
        else
            Abrir<TfMainDashboard2>();
        MenuDaAba(QStringLiteral("Fechar todas"));
        EXPECT_TRUE(Mostrou(QStringLiteral("Não existem abas para executar a operação selecionada!")));

        const QPointer<TPNForm> a = AbrirTela(QStringLiteral("A"));
        const QPointer<TPNForm> b = AbrirTela(QStringLiteral("B"));
        const QPointer<TPNForm> c = AbrirTela(QStringLiteral("C"), false);
        const QPointer<TPNForm> d = AbrirTela(QStringLiteral("D"));
        const QPointer<TPNForm> e = AbrirTela(QStringLiteral("E"));
        ClicarAba(1);
        MenuDaAba(QStringLiteral("Fechar todas à direita"));
        EXPECT_TRUE(Aberta(a) && Aberta(b) && Aberta(c));
        EXPECT_FALSE(Aberta(d) || Aberta(e));
        MenuDaAba(QStringLiteral("Fechar todas à esquerda"));
        EXPECT_FALSE(Aberta(a));
        EXPECT_EQ(Abas(Janela().getTbCtrl()), (QStringList { QStringLiteral("B"), QStringLiteral("C") }));
        ClicarAba(0);
        MenuDaAba(QStringLiteral("Fechar todas"));
        EXPECT_TRUE(Aberta(b) && Aberta(c));
        ClicarAba(1);
        MenuDaAba(QStringLiteral("Fechar todas"));
        EXPECT_FALSE(Aberta(b));
        EXPECT_TRUE(Aberta(c));
        c->OnCloseQuery = {};
        c->Close();
        FJanela.reset();
        TOtr_MainController::INICIALIZAR();
    }
}

TEST_F(ClassicWindow, DuplicatingTwiceNumbersTheCopiesByTheirOwnCaption)
{
    ServicosOpcoesForm().CriarTela = &TRegistroTelas::NovaInstancia;
    TfMain &janela = AbrirClassica();
    TPNForm *original = TRegistroTelas::Abrir(QStringLiteral("TfCns_Copiavel"));
    ASSERT_TRUE(fCns_Copiavel);
    original->MdiSubWindow()->show();
    janela.SetActiveClose(original);
    janela.AddFormLista(original);
    MenuDaAba(QStringLiteral("Duplicar Tela"));
    MenuDaAba(QStringLiteral("Duplicar Tela"));
    EXPECT_EQ(Abas(janela.getTbCtrl()),
        (QStringList { QStringLiteral("T"), QStringLiteral("T #c1"), QStringLiteral("T #c2") }));
    for (TPNForm *tela : janela.MDIChildren())
        if (tela != fCns_Copiavel && tela->Caption().startsWith(QLatin1Char('T')))
            tela->Close();
    delete fCns_Copiavel.data();
}

TEST_F(ClassicWindow, SaveWritesAJpegWhereChosenAndPrintPrintsThePictureThenRemovesIt)
{
    QTemporaryDir pasta;
    const QString escolhido = pasta.filePath(QStringLiteral("tela.jpg"));
    TDialogoArquivo::Instalar(
        [&](const QString &, const QString &, const QString &, const QString &) { return escolhido; });
    const QString pdf = pasta.filePath(QStringLiteral("impressa.pdf"));
    QString imagemImpressa;
    ServicosOpcoesForm().ImprimirTela
        = [&](const QString &pCaption, const QString &, const QString &pArquivo) {
              imagemImpressa = pArquivo;
              QPdfWriter impressora(pdf);
              QPainter pintor(&impressora);
              pintor.drawText(100, 100, pCaption);
              pintor.drawImage(QRect(100, 200, 4000, 3000), QImage(pArquivo));
          };
    ServicosOpcoesForm().EnviarEmail = {};
    AbrirClassica();
    AbrirTela(QStringLiteral("Pedido: nº 7/2024"));

    MenuDaAba(QStringLiteral("Salvar"));
    EXPECT_TRUE(Mostrou(QStringLiteral("Imagem salva em :") + escolhido));
    QImageReader jpeg(escolhido);
    EXPECT_EQ(jpeg.format(), QByteArray("jpeg"));

    MenuDaAba(QStringLiteral("Imprimir"));
    ASSERT_FALSE(imagemImpressa.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[\\p{L}0-9 _]+\\.jpg$"))
                    .match(QFileInfo(imagemImpressa).fileName())
                    .hasMatch())
        << imagemImpressa.toStdString();
    EXPECT_FALSE(QFile::exists(imagemImpressa));
    QFile impressa(pdf);
    ASSERT_TRUE(impressa.open(QIODevice::ReadOnly));
    EXPECT_TRUE(impressa.read(4) == "%PDF");
    EXPECT_GT(impressa.size(), 1000);

    MenuDaAba(QStringLiteral("Compartilhar por E-mail"));
    EXPECT_TRUE(Mostrou(QStringLiteral("O envio por e-mail não está disponível")));
}

TEST_F(ClassicWindow, HelpLinksAndReplicationReachTheirAddresses)
{
    TInstallSettings::Set(QStringLiteral("LINK_RECEITA_CPF"), QStringLiteral("https://cpf.exemplo.test/"));
    TInstallSettings::Set(QStringLiteral("MANUAL_HOST"), QStringLiteral("manual.exemplo.test"));
    TInstallSettings::Set(QStringLiteral("REPLICACAO_URL"), QStringLiteral("https://monitor.exemplo.test"));
    TInstallSettings::Set(QStringLiteral("CODIGO_CLIENTE_NORVIA"), QStringLiteral("2286"));
    ComoUsuario(1, TUsuarioTipo::UsTp_Administrador);
    AbrirClassica();
    for (const int tag : { 5, 6, 15, -1 })
        Controlador().showLinkUteis(tag);
    EXPECT_TRUE(FEnderecos.isEmpty());
    Barra().PopMen_Link->actions().at(4)->trigger();
    Controlador().OpenAjuda();
    EXPECT_EQ(FEnderecos,
        (QStringList {
            QStringLiteral("https://cpf.exemplo.test/servicos/cpf/consultasituacao/consultapublica.asp"),
            QStringLiteral("https://manual.exemplo.test/manual-do-sistema/") }));

    FEnderecos.clear();
    Controlador().clickShowStatusReplicacao(nullptr);
    EXPECT_TRUE(Mostrou(QStringLiteral("Não foram encontradas as tabelas de replicação na base conectada.")));
    EXPECT_TRUE(FEnderecos.isEmpty());
}

TEST_F(ClassicWindow, ReplicationNeedsItsTablesAndIsRefusedForADemonstrationCustomer)
{
    FObservador->Executar(QStringLiteral("create table CHANGE_CENTRAL (ID integer)"));
    TInstallSettings::Set(QStringLiteral("REPLICACAO_URL"), QStringLiteral("https://monitor.exemplo.test/"));
    TInstallSettings::Set(QStringLiteral("CODIGO_CLIENTE_NORVIA"), QStringLiteral("2286"));
    ComoUsuario(1, TUsuarioTipo::UsTp_Administrador);
    AbrirClassica();
    ASSERT_TRUE(Barra().JvArwBtn_ReplicacaoStatus->isVisible());
    QTest::mouseClick(Barra().JvArwBtn_ReplicacaoStatus, Qt::LeftButton);
    EXPECT_EQ(FEnderecos,
        QStringList {
            QStringLiteral("https://monitor.exemplo.test/index.php?class=replicacao%5Ccliente%5Ccns%5C"
                           "consultaReplicacaoCliente&method=onShow&CI=2286") });

    TInstallSettings::Set(QStringLiteral("CLIENTES_DEMONSTRACAO"), QStringLiteral("17, 2286, 9000"));
    QTest::mouseClick(Barra().JvArwBtn_ReplicacaoStatus, Qt::LeftButton);
    EXPECT_EQ(FEnderecos.size(), 1);
    EXPECT_TRUE(Mostrou(QStringLiteral("Base de Teste!")) && Mostrou(QStringLiteral("cliente Demonstração."))
        && Mostrou(QStringLiteral("Por favor, entre em contato com a Norvia Sistemas.")))
        << FDialogos.Dialogos.join(QLatin1Char('|')).toStdString();
}

TEST_F(ClassicWindow, TheThemeButtonRefusesAUserWithoutItsPermission)
{
    ComoUsuario(2, TUsuarioTipo::UsTp_Usuario);
    AbrirClassica();
    QTest::mouseClick(Barra().JvArwBtn_CorSistema, Qt::LeftButton);
    EXPECT_TRUE(Mostrou(QStringLiteral("Acesso não permitido!")));
}

TEST_F(ClassicWindow, MinhaAgendaSaysItsScreenIsNotAvailableYetToEveryUser)
{
    AbrirClassica();
    for (const auto &[usuario, tipo] :
        { std::pair { 1, TUsuarioTipo::UsTp_Administrador }, std::pair { 2, TUsuarioTipo::UsTp_Usuario } }) {
        FDialogos.Dialogos.clear();
        ComoUsuario(usuario, tipo);
        QTest::mouseClick(Barra().JvArwBtn_MinhaAgenda, Qt::LeftButton);
        EXPECT_TRUE(Mostrou(TRegistroTelas::TextoNaoDisponivel(QStringLiteral("Minha Agenda"))))
            << FDialogos.Dialogos.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(Mostrou(QStringLiteral("Modulo não encontrado")));
        EXPECT_FALSE(Mostrou(QStringLiteral("Erro Interno"))) << "a notice, as the menu's entries give";
    }
}

TEST_F(ClassicWindow, TheRemoteAccessToolIsKeptOnlyWithThePinnedDigestAndStartsOnce)
{
    QTemporaryDir pasta;
    const QString ferramenta = pasta.filePath(QStringLiteral("UTILITARIOS/AcessoNorviaSistemas.exe"));
    const QString marcas = pasta.filePath(QStringLiteral("inicios.txt"));
    // The tool writes a line per start and stays running, as the real one does.
    const QByteArray corpo = "#!/bin/sh\necho inicio >> '" + marcas.toUtf8() + "'\nexec sleep 5\n";
    const QByteArray caminho = "/repositorio/16%20-%20AcessoRemoto/AcessoNorviaSistemas.exe";
    TestSupport::TServidorHttpLocal servidor({ { caminho, TestSupport::TServidorHttpLocal::Ok(corpo) } }, 2);
    TInstallSettings::Set(QStringLiteral("ACESSO_REMOTO_DOWNLOAD_URL"), servidor.Url(""));
    AbrirClassica();

    const auto mensagem = [this] {
        try {
            Controlador().clickAcessoRemoto(nullptr);
        } catch (const TExceptionValidacao &erro) {
            return erro.Message();
        }
        return QString();
    };
    // No path is set by default.
    EXPECT_EQ(mensagem(), QStringLiteral("Não foi possivel abrir o Acesso Remoto !"));

    TInstallSettings::Set(QStringLiteral("ACESSO_REMOTO_CAMINHO"), ferramenta);
    TInstallSettings::Set(QStringLiteral("ACESSO_REMOTO_SHA256"), QString(64, QLatin1Char('0')));
    EXPECT_EQ(mensagem(), QStringLiteral("Não foi possivel fazer download do Acesso Remoto !"));
    EXPECT_EQ(QDir(QFileInfo(ferramenta).absolutePath()).entryList(QDir::Files), QStringList());

    TInstallSettings::Set(QStringLiteral("ACESSO_REMOTO_SHA256"),
        QString::fromLatin1(QCryptographicHash::hash(corpo, QCryptographicHash::Sha256).toHex().toUpper()));
    EXPECT_EQ(mensagem(), QString());
    EXPECT_TRUE(QFile::exists(ferramenta));
    EXPECT_EQ(servidor.Atendidos(), 2);
    const auto inicios = [&] {
        QFile arquivo(marcas);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll().count('\n') : 0;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return inicios() == 1; }));
    EXPECT_EQ(mensagem(), QString());
    EXPECT_FALSE(QTest::qWaitFor([&] { return inicios() > 1; }, 500));
}

// A machine without a browser, or without the house utility, is no internal error: the user
// reads what is missing and what to do instead, and a utility that does not start is told too.
TEST_F(ClassicWindow, WithoutABrowserOrTheUtilityTheUserIsToldWhatIsMissingAndWhatToDo)
{
    QTemporaryDir pasta;
    const QString semExecucao = pasta.filePath(QStringLiteral("NorviaUtil.exe"));
    const QString utilitario = pasta.filePath(QStringLiteral("norviautil.sh"));
    const QString marcas = pasta.filePath(QStringLiteral("argumentos.txt"));
    {
        QFile arquivo(semExecucao);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("not a program");
        QFile script(utilitario);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$1\" >> '" + marcas.toUtf8() + "'\n");
    }
    QFile::setPermissions(utilitario, QFile::permissions(utilitario) | QFileDevice::ExeOwner);
    TInstallSettings::Set(QStringLiteral("SUPORTE_CHAT_URL"), QStringLiteral("https://chat.exemplo.test"));
    AbrirClassica();
    TPN_Sistema::InstalarAbridor([](const QUrl &) { return false; });
    const QString semNavegador = QStringLiteral(
        "Não foi possível abrir o endereço %1: nenhum navegador de internet foi encontrado neste "
        "computador.\rInstale um navegador (ou escolha o navegador padrão do computador) e tente de novo, "
        "ou copie o endereço e abra-o em outro computador.");
    const QString semUtilitario = QStringLiteral(
        "Não foi possivel executar!. Pois o sistema Norvia Util não está instalado no seu Computador.\r"
        "Peça ao suporte da Norvia Sistemas que o instale (o ajuste NORVIA_UTIL_CAMINHO da instalação diz "
        "onde ele fica) e tente de novo.");
    const struct {
        const char *Nome;
        QString Caminho; // NORVIA_UTIL_CAMINHO
        std::function<void()> Acao;
        QString Mensagem;
    } casos[] = {
        { "support chat", {}, [this] { Controlador().OpenSuporte(); },
            QStringLiteral("Não foi possível abrir o Suporte Online.\r")
                + semNavegador.arg(QStringLiteral("https://chat.exemplo.test/chat/")) },
        { "useful link", {}, [this] { Controlador().showLinkUteis(10); },
            semNavegador.arg(QStringLiteral("https://www2.correios.com.br/sistemas/buscacep/")) },
        { "utility not installed", {}, [this] { Controlador().showNorviaUtil(0); }, semUtilitario },
        { "utility that does not start", semExecucao, [this] { Controlador().showNorviaUtil(0); },
            QStringLiteral(
                "Não foi possível iniciar o Norvia Util (%1).\rVerifique se o programa está completo "
                "e se este usuário pode executá-lo, ou peça ao suporte da Norvia Sistemas que o "
                "instale de novo.")
                .arg(semExecucao) },
        { "utility that starts", utilitario, [this] { Controlador().showNorviaUtil(1); }, QString() },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TInstallSettings::Set(QStringLiteral("NORVIA_UTIL_CAMINHO"), caso.Caminho);
        QString mensagem;
        try {
            caso.Acao();
        } catch (const TExceptionValidacao &erro) {
            mensagem = erro.Message();
        }
        EXPECT_EQ(mensagem, caso.Mensagem);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QFile arquivo(marcas);
        return arquivo.open(QIODevice::ReadOnly) && arquivo.readAll() == "RESTAURE\n";
    }));
}

} // namespace

#include "tst_TfMain.moc"
