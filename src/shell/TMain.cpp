#include "shell/TMain.h"

#include "core/TPN_Geral.h"
#include "widgets/TPNForm.h"
#include "shell/TAlertasShell.h"
#include "shell/TTaskbarTabMgr.h"
#include "shell/Tfrm_BarraModularMainController.h"

#include <QAction>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace {

// The alert service starts this long after the window was first shown.
constexpr int kEsperaAlertas = 1000;
// A move has ended once the window stayed put this long with the button up.
constexpr int kFimDoMovimento = 300;
constexpr int kLarguraMinima = 1000;
constexpr int kAlturaMenusEstreita = 46;
constexpr int kTelaPequena = 1024;

TMain::TPainelInicial &PainelInicial()
{
    static TMain::TPainelInicial painel;
    return painel;
}

QString SemAtalho(const QString &pCaption)
{
    return QString(pCaption).remove(QLatin1Char('&'));
}

QMenu *SubMenu(const QList<QAction *> &pAcoes, const QString &pCaption)
{
    for (QAction *acao : pAcoes)
        if (acao->menu() && SemAtalho(acao->text()) == pCaption)
            return acao->menu();
    return nullptr;
}

QAction *Entrada(const QList<QAction *> &pAcoes, const QString &pCaption)
{
    for (QAction *acao : pAcoes)
        if (!acao->menu() && !acao->isSeparator() && SemAtalho(acao->text()) == pCaption)
            return acao;
    return nullptr;
}

} // namespace

TMain::TMain(QWidget *pParent)
    : TMainBase(pParent)
    , FTimerMovimento(new QTimer(this))
{
    FTimerMovimento->setSingleShot(true);
    FTimerMovimento->setInterval(kFimDoMovimento);
    connect(FTimerMovimento, &QTimer::timeout, this, &TMain::AguardarFimDoMovimento);
}

TMain::~TMain() = default;

void TMain::InstalarPainelInicial(TPainelInicial pPainel)
{
    PainelInicial() = std::move(pPainel);
}

int TMain::AlturaMenusNaLargura(int pLarguraJanela, int pAltura)
{
    return pLarguraJanela < kLarguraMinima ? kAlturaMenusEstreita : pAltura;
}

int TMain::AlturaMenusNaTela(int pLarguraTela, int pAltura)
{
    return pLarguraTela <= kTelaPequena ? pAltura * 2 : pAltura;
}

void TMain::FormCreate()
{
    if (const QScreen *monitor = QGuiApplication::primaryScreen())
        setGeometry(monitor->availableGeometry());
    getjtbMenus()->setFixedHeight(AlturaMenusNaLargura(width(), getjtbMenus()->height()));
    CriarControleAgenda();
    CriarVigiaRequisicao();
    Controlador().Inicializar(this);
}

void TMain::showEvent(QShowEvent *pEvento)
{
    TPNMainForm::showEvent(pEvento);
    if (!FMostrado) {
        FMostrado = true;
        FormShow();
        QTimer::singleShot(kEsperaAlertas, this, [this] { TAlertasShell::IniciarAlertas(this); });
    }
}

void TMain::FormShow()
{
    getMainMenu()->clear();
    FCliques.Limpar();
    getRecMenu().clear();
    Controlador().SetMenus(this);
    if (const QScreen *monitor = QGuiApplication::primaryScreen())
        getjtbMenus()->setFixedHeight(
            AlturaMenusNaTela(monitor->geometry().width(), getjtbMenus()->height()));
}

// ---- the title strip ----------------------------------------------------------------------------

void TMain::lbl_VersaoDblClick()
{
    setWindowState(windowState() == Qt::WindowNoState ? Qt::WindowMaximized : Qt::WindowNoState);
}

void TMain::pnTituloPrincipalMouseDown(Qt::MouseButton pBotao)
{
    if (pBotao != Qt::LeftButton) {
        Redocar();
        return;
    }
    FMovendo = true;
    if (QWindow *janela = windowHandle())
        janela->startSystemMove();
    FTimerMovimento->start();
}

void TMain::moveEvent(QMoveEvent *pEvento)
{
    TMainBase::moveEvent(pEvento);
    if (FMovendo)
        FTimerMovimento->start();
}

void TMain::AguardarFimDoMovimento()
{
    // Still held: the window manager's move loop has not ended.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
        FTimerMovimento->start();
        return;
    }
    FMovendo = false;
    Redocar();
}

void TMain::Redocar()
{
    const QScreen *monitor = screen();
    if (!monitor)
        return;
    // The work area decides, even where the bar's buttons ask for more width than it has.
    setGeometry(monitor->availableGeometry());
    getjtbMenus()->setFixedHeight(
        AlturaMenusNaLargura(monitor->availableGeometry().width(), getjtbMenus()->height()));
    AtivaDesativaMenuDinamico();
}

// ---- menus ------------------------------------------------------------------------------------

TClickHandler TMain::ClickHandler(QAction *pAcao)
{
    return CliquesDe(pAcao).Handler(pAcao);
}

void TMain::SetClickHandler(QAction *pAcao, TClickHandler pHandler)
{
    CliquesDe(pAcao).Definir(pAcao, std::move(pHandler));
}

TCliquesMenu &TMain::CliquesDe(QAction *pAcao)
{
    TCliquesMenu &barra = getBarraModular()->Cliques();
    return barra.Contem(pAcao) ? barra : FCliques;
}

QMenu *TMain::getPopMnMaisAcessados()
{
    return getBarraModular()->PopMn_MaisAcessados;
}

QObject *TMain::CaminharMenu(const QStringList &pCaminho)
{
    QMenuBar *barra = getMainMenu();
    QMenu *menu = nullptr;
    for (qsizetype i = 0; i + 1 < pCaminho.size(); ++i) {
        const QList<QAction *> acoes = menu ? menu->actions() : barra->actions();
        QMenu *sub = SubMenu(acoes, pCaminho[i]);
        if (!sub)
            sub = menu ? menu->addMenu(pCaminho[i]) : barra->addMenu(pCaminho[i]);
        menu = sub;
    }
    const QString ultimo = pCaminho.last();
    QAction *acao = Entrada(menu ? menu->actions() : barra->actions(), ultimo);
    if (!acao)
        acao = menu ? menu->addAction(ultimo) : barra->addAction(ultimo);
    return acao;
}

void TMain::CriarDivisoria(const QStringList &pCaminho)
{
    if (pCaminho.isEmpty())
        return;
    QMenuBar *barra = getMainMenu();
    QMenu *menu = nullptr;
    for (const QString &caption : pCaminho) {
        QMenu *sub = SubMenu(menu ? menu->actions() : barra->actions(), caption);
        if (!sub)
            sub = menu ? menu->addMenu(caption) : barra->addMenu(caption);
        menu = sub;
    }
    menu->addSeparator();
}

void TMain::CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled)
{
    if (pCaminho.isEmpty())
        return;
    auto *acao = static_cast<QAction *>(CaminharMenu(pCaminho));
    acao->setObjectName(pMenu);
    acao->setEnabled(pEnabled);
    SetClickHandler(acao, [](QObject *Sender) { Controlador().ClickMenu(Sender); });
}

void TMain::SetMenuItens()
{
    TOtr_MainController &controlador = Controlador();
    controlador.FEventos.clear();
    QList<QAction *> acoes = getMainMenu()->findChildren<QAction *>();
    acoes += getBarraModular()->findChildren<QAction *>();
    for (QAction *acao : std::as_const(acoes)) {
        const TClickHandler handler = ClickHandler(acao);
        if (!handler)
            continue;
        controlador.FEventos.append(
            { handler, acao, TOtr_MainControllerGenerica::LerAcessos(acao->objectName()) });
        SetClickHandler(acao, [](QObject *Sender) { Controlador().ShowClickGenerico(Sender); });
    }
}

void TMain::PreencheTelasMaisAcessadas()
{
    QMenu *popup = getPopMnMaisAcessados();
    const QList<TEventos> &eventos = Controlador().FEventos;
    int mostrados = 0;
    for (qsizetype i = 0; i < eventos.size() && mostrados < 10; ++i) {
        if (eventos[i].FAcessos <= 0)
            continue;
        auto *entrada = qobject_cast<QAction *>(eventos[i].FMenu);
        QMenu *pai = entrada ? qobject_cast<QMenu *>(entrada->parent()) : nullptr;
        QMenu *avo = pai ? qobject_cast<QMenu *>(pai->parent()) : nullptr;
        const QString caption = CaptionMaisAcessada(avo ? SemAtalho(avo->title()) : QString(),
            pai ? SemAtalho(pai->title()) : QString(), EntradaCaption(eventos[i].FMenu));
        QAction *item = popup->addAction(caption);
        item->setProperty("Tag", static_cast<int>(i));
        connect(item, &QAction::triggered, this, [item] { Controlador().ShowClickBarraDinamica(item); });
        ++mostrados;
    }
}

// ---- screens ----------------------------------------------------------------------------------

bool TMain::PodeAbrirTela() const
{
    return !TPN_Geral::ManipulandoCampos();
}

IDashboard *TMain::getDashboard()
{
    return PainelInicial() ? PainelInicial()() : nullptr;
}

QWidget *TMain::getEdPesquisa()
{
    return getBarraModular()->Ed_Pesquisa;
}

QTabBar *TMain::getTbCtrl()
{
    return getBarraModular()->SetTabCtrlz();
}

int TMain::IndiceAbaAtual()
{
    return getBarraModular()->AbaSelecionada();
}

void TMain::MostrarPainelInicial()
{
    auto *painel = dynamic_cast<TPNForm *>(getDashboard());
    if (!painel)
        return;
    if (QMdiSubWindow *janela = painel->MdiSubWindow()) {
        janela->show();
        MDIClient()->setActiveSubWindow(janela);
    }
    painel->show();
}

void TMain::AddFormLista(TPNForm *pForm)
{
    getBarraModular()->AddLista(pForm->Caption());
}

void TMain::TelaFormActivate(TPNForm *pForm)
{
    getBarraModular()->SetActive(pForm->Caption());
}

void TMain::RemoverAba(TPNForm *pForm)
{
    getBarraModular()->RemoveLista(pForm->Caption());
    // The bar removes the first taskbar tab of that caption; a hidden screen keeps none.
    Controlador().FActTaskBar->RemoveTab(pForm);
}

void TMain::MenuDinamico()
{
    MenuDinamicoRelatorios(getMainMenu());
}
