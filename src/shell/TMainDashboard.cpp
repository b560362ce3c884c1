#include "shell/TMainDashboard.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ModulosSistema.h"
#include "access/TfOtr_SplashScreen.h"
#include "core/TAvatarUsuario.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Geral.h"
#include "core/TTipoComum.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "data/TPN_Imagem.h"
#include "widgets/TPNControles.h"
#include "shell/TAlertasShell.h"
#include "shell/TDM_LoadImages.h"
#include "shell/TOtr_GlobalSearchMenu.h"
#include "shell/TRedesenhoSuspenso.h"
#include "shell/TRegistroTelas.h"
#include "shell/T_MenuDinamico.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_InterfaceTema.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

constexpr int kIntervaloSplash = 1500;
constexpr int kOpacidadeOverlay = 160;
// The window manager reports a move in steps; the window is at rest once none came for this long.
constexpr int kEsperaFimMovimento = 300;
constexpr int kLarguraMaisAcessadas = 500;
constexpr int kAlturaFoto = 41;

QString Icone(char32_t pCodigo)
{
    return QString::fromUcs4(&pCodigo, 1);
}

TMainDashboard::TPainelInicial &PainelInicial()
{
    static TMainDashboard::TPainelInicial painel;
    return painel;
}

QImage Circular(const QImage &pFoto, int pLado)
{
    QImage circulo(pLado, pLado, QImage::Format_ARGB32_Premultiplied);
    circulo.fill(Qt::transparent);
    QPainter pintor(&circulo);
    pintor.setRenderHint(QPainter::Antialiasing);
    QPainterPath caminho;
    caminho.addEllipse(0, 0, pLado, pLado);
    pintor.setClipPath(caminho);
    pintor.drawImage(QRect(0, 0, pLado, pLado), pFoto);
    return circulo;
}

} // namespace

TMainDashboard::TMainDashboard(QWidget *pParent)
    : TMainBase(pParent)
{
}

TMainDashboard::~TMainDashboard()
{
    if (TOtr_MainController::getInstance())
        FecharSplash();
}

void TMainDashboard::InstalarPainelInicial(TPainelInicial pPainel)
{
    PainelInicial() = std::move(pPainel);
}

IDashboard *TMainDashboard::PainelInicialInstalado()
{
    return PainelInicial() ? PainelInicial()() : nullptr;
}

// ---- creating and showing ---------------------------------------------------------------------

void TMainDashboard::FormCreate()
{
    QCoreApplication::processEvents();
    OnClose = [this](QObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    FResizing = false;
    if (QScreen *monitor = QGuiApplication::primaryScreen())
        setGeometry(monitor->availableGeometry());
    TPN_Interface::SetupInterface(this);
    CriarMenus();
    QCoreApplication::processEvents();
    getTbCtrlForms()->installEventFilter(this);
    connect(getTbCtrlForms(), &QTabBar::tabCloseRequested, this, &TMainDashboard::TbCtrl_FormsClose);
    connect(getTbCtrlForms(), &QTabBar::currentChanged, this, &TMainDashboard::AtualizarBotoesFechar);
    FTimerMovimento = new QTimer(this);
    FTimerMovimento->setSingleShot(true);
    FTimerMovimento->setInterval(kEsperaFimMovimento);
    connect(FTimerMovimento, &QTimer::timeout, this, &TMainDashboard::VerificarRedocagem);

    auto *splash = new TfOtr_SplashScreen();
    if (QScreen *monitor = QGuiApplication::primaryScreen())
        splash->CobrirAreaDeTrabalho(monitor->availableGeometry());
    Controlador().FSplash = splash;
    splash->show();
    CriarControleAgenda();
    CriarVigiaRequisicao();
    Controlador().Inicializar(this);
    FCountEscurecida = 0;
}

void TMainDashboard::CriarMenus()
{
    FMainMenu = new T_MenuDinamico(this, getPnlMenu());
    FMainMenu->setObjectName(QStringLiteral("Mn_Principal"));
    FMenuInfoUsuario = new T_MenuDinamico(this, getPnlInfoUsuario());
    FMenuInfoUsuario->setTipo(TTipoMenu::TTpMn_Simples);
    FMenuMaisInfo = new T_MenuDinamico(this, getPnlMaisInfo());
    FMenuMaisInfo->setTipo(TTipoMenu::TTpMn_Simples);
    FMenuMaisInfo->setAlinhamento(TAlinhamentoMenu::TAl_Direita);
}

void TMainDashboard::showEvent(QShowEvent *pEvento)
{
    TMainBase::showEvent(pEvento);
    if (!FMostrado) {
        FMostrado = true;
        FormShow();
    }
}

void TMainDashboard::FormShow()
{
    MostrarPaineisMenus(false);
    try {
        if (TfOtr_SplashScreen *splash = Controlador().FSplash)
            splash->updateProgress(QStringLiteral("Criando Menus"));
        {
            TRedesenhoSuspenso redesenho(MDIClient());
            getRecMenu().clear();
            Controlador().SetMenus(this);
        }
        CriarMenusUsuario();
        AtualizarBotoesFechar();
        AjustarPesquisa();
        FTimerCloseSplash = new QTimer(this);
        FTimerCloseSplash->setInterval(kIntervaloSplash);
        connect(FTimerCloseSplash, &QTimer::timeout, this, &TMainDashboard::TimerCloseSplashTimer);
        FTimerCloseSplash->start();
    } catch (...) {
        MostrarPaineisMenus(true);
        throw;
    }
    MostrarPaineisMenus(true);
    if (QWidget *barra = getPnDashBoardBar())
        TPN_Tema::Pintar(barra, CoresSistema().CorDestaque);
    MarcarPainelInicial(true);
    CarregarFotoUsuario();
}

void TMainDashboard::MostrarPaineisMenus(bool pVisivel)
{
    for (QWidget *painel :
        { static_cast<QWidget *>(getPnlMenu()), static_cast<QWidget *>(getPnlTelaMaisAcessadas()),
            static_cast<QWidget *>(getPnlMaisInfo()), static_cast<QWidget *>(getPnlInfoUsuario()) })
        painel->setVisible(pVisivel);
}

// The search's popup and index pointed at the menus just freed.
void TMainDashboard::ReindexarPesquisa()
{
    if (!TOtr_GlobalSearchMenu::Existe())
        return;
    TOtr_GlobalSearchMenu &busca = TOtr_GlobalSearchMenu::getInstance();
    busca.FreeAndNilSearchMenu();
    if (QWidget *pesquisa = getEdPesquisa())
        busca.Posicionar(pesquisa->mapToGlobal(QPoint(0, 0)));
    busca.SetMenuItens();
}

void TMainDashboard::AjustarPesquisa()
{
    QWidget *pesquisa = getEdPesquisa();
    if (pesquisa && pesquisa->parentWidget())
        pesquisa->resize(qMax(0, pesquisa->parentWidget()->width() - 57), pesquisa->height());
}

void TMainDashboard::resizeEvent(QResizeEvent *pEvento)
{
    TMainBase::resizeEvent(pEvento);
    AjustarPesquisa();
    if (FOverlay)
        FOverlay->setGeometry(rect());
}

void TMainDashboard::TimerCloseSplashTimer()
{
    if (!Controlador().FIniciado)
        return;
    FTimerCloseSplash->stop();
    EscurecerTela(true, false);
    QCoreApplication::processEvents();
    EscurecerTela(false, false);
    QCoreApplication::processEvents();
    FecharSplash();
    TAlertasShell::IniciarAlertas(this);
}

void TMainDashboard::FecharSplash()
{
    QPointer<TfOtr_SplashScreen> &splash = Controlador().FSplash;
    if (!splash)
        return;
    splash->Close();
    splash->deleteLater();
    splash = nullptr;
}

// ---- menus ------------------------------------------------------------------------------------

T_MenuDinamicoItem *TMainDashboard::EntradaNoCaminho(const T_MenuDinamico *pMenu, const QStringList &pCaminho)
{
    T_MenuDinamicoItem *atual = pMenu ? pMenu->Items() : nullptr;
    for (const QString &caption : pCaminho) {
        if (!atual)
            return nullptr;
        atual = atual->Find(caption);
    }
    return atual;
}

T_MenuDinamicoItem *TMainDashboard::Caminhar(
    T_MenuDinamico *pMenu, const QStringList &pCaminho, const QString &pIcone, bool pEnabled)
{
    T_MenuDinamicoItem *atual = pMenu->Items();
    for (qsizetype i = 0; i < pCaminho.size(); ++i) {
        T_MenuDinamicoItem *filho = atual->Find(pCaminho[i]);
        if (!filho) {
            filho = new T_MenuDinamicoItem(this);
            filho->setCaption(pCaminho[i]);
            if (i + 1 == pCaminho.size()) {
                filho->Icone = pIcone;
                filho->setEnabled(pEnabled);
            }
            atual->Add(filho);
        }
        atual = filho;
    }
    return atual;
}

QObject *TMainDashboard::CaminharMenu(const QStringList &pCaminho)
{
    return Caminhar(FMainMenu, pCaminho, QString(), true);
}

void TMainDashboard::CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled)
{
    if (pCaminho.isEmpty())
        return;
    T_MenuDinamicoItem *item = Caminhar(FMainMenu, pCaminho, QString(), pEnabled);
    item->setObjectName(pMenu);
    item->setOnClick([](T_MenuDinamicoItem *pItem) { Controlador().ClickMenu(pItem); });
    item->setEnabled(pEnabled);
}

T_MenuDinamicoItem *TMainDashboard::CriarItemMenu(const QStringList &pCaminho, T_MenuDinamico *pMenu,
    const QString &pIcone, TCliqueItem pClick, int pTag, bool pEnabled, const QString &pNome)
{
    T_MenuDinamicoItem *item = Caminhar(pMenu, pCaminho, pIcone, pEnabled);
    if (pClick)
        item->setOnClick(std::move(pClick));
    item->Tag = pTag;
    if (!pNome.isEmpty())
        item->setObjectName(pNome);
    return item;
}

void TMainDashboard::CriarMenusUsuario()
{
    const QString usuario = QStringLiteral("Usuario");
    const QString configuracao = QStringLiteral("Configuração");
    const QString links = QStringLiteral("Links Úteis");
    const QString util = QStringLiteral("Norvia Útil");
    auto controlador = [](void (TOtr_MainControllerGenerica::*pAcao)(QObject *)) {
        return [pAcao](T_MenuDinamicoItem *pItem) { (Controlador().*pAcao)(pItem); };
    };
    const TSysModulo painelAviso = TPN_ControleUsuario::ProcuraModulo(
        QStringLiteral("TfOtr_PainelAviso"), T_ModulosSistema::Modulos());

    CriarItemMenu(
        { usuario, QStringLiteral("Perfil") }, FMenuInfoUsuario, Icone(0xF007),
        [this](T_MenuDinamicoItem *) { PerfilClick(); }, 0, true);
    CriarItemMenu(
        { usuario, QStringLiteral("Painel de Avisos") }, FMenuInfoUsuario, Icone(0xF0F3),
        [](T_MenuDinamicoItem *pItem) { Controlador().ClickPainelAviso(pItem); }, 0,
        Controlador().PermissaoTipo(painelAviso) != TSysPermicao::SysPerc_Nao,
        QStringLiteral("Mn_UsuarioPainelAviso"));
    CriarItemMenu({ usuario, QStringLiteral("Minimizar") }, FMenuInfoUsuario, Icone(0xF2D0),
        controlador(&TOtr_MainControllerGenerica::clickMinimize), 0, true, QStringLiteral("Mn_Minimizar"));
    CriarItemMenu({ usuario, QStringLiteral("Sair") }, FMenuInfoUsuario, Icone(0xF08B),
        controlador(&TOtr_MainControllerGenerica::clickLogout), 0, true, QStringLiteral("Mn_Sair"));
    CriarItemMenu({ usuario, QStringLiteral("Fechar sistema") }, FMenuInfoUsuario, Icone(0xF410),
        controlador(&TOtr_MainControllerGenerica::clickFechar), 0, true, QStringLiteral("Mn_FecharSistema"));

    CriarItemMenu({ configuracao, links }, FMenuMaisInfo, Icone(0xF005), {}, 0, true);
    const struct {
        const char *Caption;
        int Tag;
    } linksUteis[] = {
        { "Consulta NFE(validade jurídica)", 0 },
        { "Nota fiscal paulista", 1 },
        { "SINTEGRA", 2 },
        { "Consulta nacional de CNPJ", 3 },
        { "Consulta de CPF", 4 },
        { "Consulta de optantes pelo simples nacional", 7 },
        { "Acesso a NFE da prefeitura de SP", 8 },
        { "Prest. de Serviços de Outros Municípios (fora de SP)", 9 },
        { "Pesquisa de CEP e endereços", 10 },
        { "Norvia Sistemas - Últimas atualizações", 12 },
    };
    for (const auto &link : linksUteis)
        CriarItemMenu(
            { configuracao, links, QString::fromUtf8(link.Caption) }, FMenuMaisInfo, QString(),
            [](T_MenuDinamicoItem *pItem) { Controlador().showLinkUteis(pItem->Tag); }, link.Tag, true);
    CriarItemMenu({ configuracao, util }, FMenuMaisInfo, Icone(0xF1C0), {}, 0, true);
    const char *utilitarios[] = { "Backup", "Restaurar", "Upload" };
    for (int i = 0; i < 3; ++i)
        CriarItemMenu(
            { configuracao, util, QString::fromLatin1(utilitarios[i]) }, FMenuMaisInfo, QString(),
            [](T_MenuDinamicoItem *pItem) { Controlador().showNorviaUtil(pItem->Tag); }, i, true);
    if (TPN_DataBase::TableExists(QStringLiteral("CHANGE_SATELITE"))
        || TPN_DataBase::TableExists(QStringLiteral("CHANGE_CENTRAL")))
        CriarItemMenu({ configuracao, QStringLiteral("Status da Replicação") }, FMenuMaisInfo, Icone(0xF0C2),
            controlador(&TOtr_MainControllerGenerica::clickShowStatusReplicacao), 0, true);
    CriarItemMenu({ configuracao, QStringLiteral("Acesso Remoto") }, FMenuMaisInfo, Icone(0xF245),
        controlador(&TOtr_MainControllerGenerica::clickAcessoRemoto), 0, true);
}

void TMainDashboard::SetMenuItens()
{
    TOtr_MainController &controlador = Controlador();
    controlador.FEventos.clear();
    for (T_MenuDinamicoItem *item : findChildren<T_MenuDinamicoItem *>(Qt::FindDirectChildrenOnly)) {
        if (!FMainMenu || item->MenuPrincipal() != FMainMenu.data())
            continue;
        const TCliqueItem clique = item->OnClick();
        if (!clique)
            continue;
        controlador.FEventos.append(
            { [clique](QObject *Sender) { clique(qobject_cast<T_MenuDinamicoItem *>(Sender)); }, item,
                TOtr_MainControllerGenerica::LerAcessos(item->objectName()) });
        item->setOnClick([](T_MenuDinamicoItem *pItem) { Controlador().ShowClickGenerico(pItem); });
    }
}

void TMainDashboard::PreencheTelasMaisAcessadas()
{
    // A second fill replaces the list; two lists on one panel would cover each other.
    LiberarMenu(FMenuMaisAcessadas);
    FMenuMaisAcessadas = new T_MenuDinamico(this, getPnlTelaMaisAcessadas());
    FMenuMaisAcessadas->setObjectName(QStringLiteral("Mn_MaisAcessadas"));
    FMenuMaisAcessadas->setTipo(TTipoMenu::TTpMn_Simples);
    FMenuMaisAcessadas->setLargura(kLarguraMaisAcessadas);
    auto *raiz = new T_MenuDinamicoItem(this);
    raiz->setCaption(QString());
    FMenuMaisAcessadas->Items()->Add(raiz);

    const QList<TEventos> &eventos = Controlador().FEventos;
    int mostrados = 0;
    for (qsizetype i = 0; i < eventos.size() && mostrados < 10; ++i) {
        if (eventos[i].FAcessos <= 0)
            continue;
        const auto *entrada = qobject_cast<const T_MenuDinamicoItem *>(eventos[i].FMenu);
        const T_MenuDinamicoItem *pai = entrada ? entrada->Parent() : nullptr;
        const T_MenuDinamicoItem *avo = pai ? pai->Parent() : nullptr;
        auto *item = new T_MenuDinamicoItem(this);
        item->setCaption(CaptionMaisAcessada(avo ? avo->Caption() : QString(),
            pai ? pai->Caption() : QString(), EntradaCaption(eventos[i].FMenu)));
        item->Tag = static_cast<int>(i);
        item->setOnClick([](T_MenuDinamicoItem *pItem) { Controlador().ShowClickBarraDinamica(pItem); });
        raiz->Add(item);
        ++mostrados;
    }
}

void TMainDashboard::LiberarMenu(QPointer<T_MenuDinamico> &pMenu)
{
    if (!pMenu)
        return;
    const QList<T_MenuDinamicoItem *> itens = findChildren<T_MenuDinamicoItem *>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = itens.size() - 1; i >= 0; --i) {
        T_MenuDinamicoItem *item = itens[i];
        if (item->MenuPrincipal() != pMenu.data())
            continue;
        // The bar belongs to the window; rows and drop-downs belong to their entry.
        for (QWidget *painel :
            { static_cast<QWidget *>(item->PanelItens()), static_cast<QWidget *>(item->PanelLinha()) })
            if (painel && painel != pMenu->PanelPrincipal())
                delete painel;
        delete item;
    }
    T_MenuDinamico *menu = pMenu.data();
    pMenu = nullptr;
    delete menu;
}

void TMainDashboard::LiberarMenus()
{
    LiberarMenu(FMenuInfoUsuario);
    LiberarMenu(FMenuMaisInfo);
    LiberarMenu(FMainMenu);
    LiberarMenu(FMenuMaisAcessadas);
}

void TMainDashboard::MenuDinamico()
{
    MenuDinamicoRelatorios(FMainMenu);
}

void TMainDashboard::PerfilClick()
{
    // The personal settings dialog lives above the shell and checks the employee link itself.
    const QString perfil = QStringLiteral("TfCfg_ConfiguracaoUsuario");
    if (TRegistroTelas::Registrada(perfil)) {
        TRegistroTelas::Abrir(perfil);
        return;
    }
    if (TDadosGerais::getInstance().UsuarioAtual().Funcionario.IsNullOrEmpty()) {
        TPN_Mensagem::Aviso(QStringLiteral("Usuário sem funcionário cadastrado!\r"
                                           "Vincule com um funcionário para acessar o perfil!"));
        return;
    }
    TPN_Mensagem::Aviso(TRegistroTelas::TextoNaoDisponivel(QStringLiteral("Perfil")));
}

// ---- tabs and the home panel --------------------------------------------------------------------

int TMainDashboard::AbaSelecionada()
{
    return FPainelInicialAtual ? -1 : getTbCtrlForms()->currentIndex();
}

void TMainDashboard::MarcarPainelInicial(bool pAtual)
{
    FPainelInicialAtual = pAtual;
    const TCoresSistema &cores = CoresSistema();
    if (TPNLabel *home = getLblDashBoard())
        TPN_Tema::CorFonte(home, pAtual ? cores.CorDestaque : cores.CorFonteTituloDesabilitado);
    if (QWidget *barra = getPnDashBoardBar())
        barra->setVisible(pAtual);
}

// Only the current tab carries a close button.
void TMainDashboard::AtualizarBotoesFechar()
{
    QTabBar *abas = getTbCtrlForms();
    for (int i = 0; i < abas->count(); ++i)
        for (auto lado : { QTabBar::LeftSide, QTabBar::RightSide })
            if (QWidget *botao = abas->tabButton(i, lado))
                botao->setVisible(i == abas->currentIndex());
}

void TMainDashboard::Lbl_DashBoardClick()
{
    {
        TRedesenhoSuspenso redesenho(MDIClient());
        if (auto *painel = dynamic_cast<TPNForm *>(getDashboard())) {
            if (QMdiSubWindow *janela = painel->MdiSubWindow()) {
                janela->showMaximized();
                MDIClient()->setActiveSubWindow(janela);
            }
            painel->show();
        }
    }
    MarcarPainelInicial(true);
}

void TMainDashboard::TbCtrl_FormsChange(int pIndice)
{
    if (TPN_Geral::ManipulandoCampos())
        return;
    QTabBar *abas = getTbCtrlForms();
    if (abas->count() == 0)
        return;
    {
        TRedesenhoSuspenso redesenho(MDIClient());
        const int indice = pIndice >= 0 ? pIndice : 0;
        abas->setCurrentIndex(indice);
        MostrarTelaPorTitulo(abas->tabText(indice));
    }
    MarcarPainelInicial(false);
}

void TMainDashboard::TbCtrl_FormsClose(int pIndice)
{
    QTabBar *abas = getTbCtrlForms();
    if (pIndice < 0 || pIndice >= abas->count())
        return;
    // The tab's own screen, even when the window manager has another one active.
    const QString caption = abas->tabText(pIndice).trimmed();
    for (TPNForm *tela : MDIChildren())
        if (tela->Caption().trimmed() == caption) {
            FecharTela(tela);
            break;
        }
    if (abas->count() == 0)
        Lbl_DashBoardClick();
}

void TMainDashboard::TbCtrl_FormsMouseDown(QMouseEvent *pEvento)
{
    if (TPN_Geral::ManipulandoCampos() || pEvento->button() != Qt::MiddleButton)
        return;
    QTabBar *abas = getTbCtrlForms();
    const int pressionada = abas->tabAt(pEvento->position().toPoint());
    if (pressionada < 0)
        return;
    const int selecionada = AbaSelecionada();
    const int antes = abas->count();
    {
        TRedesenhoSuspenso redesenho(this);
        TbCtrl_FormsClose(pressionada);
    }
    // A screen that refused to close keeps its tab, and the selection stays as it was.
    if (const int restaurada = AbaAposFechar(selecionada, pressionada, antes, abas->count()); restaurada >= 0)
        TbCtrl_FormsChange(restaurada);
}

bool TMainDashboard::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == getTbCtrlForms() && pEvento->type() == QEvent::MouseButtonPress) {
        auto *clique = static_cast<QMouseEvent *>(pEvento);
        if (clique->button() == Qt::MiddleButton) {
            TbCtrl_FormsMouseDown(clique);
            return true;
        }
        // Only the left button changes the tab; the tab bar goes on with its own press (drag).
        if (clique->button() == Qt::LeftButton) {
            const int indice = getTbCtrlForms()->tabAt(clique->position().toPoint());
            if (indice >= 0)
                TbCtrl_FormsChange(indice);
        }
    }
    return TMainBase::eventFilter(pObjeto, pEvento);
}

void TMainDashboard::AddFormLista(TPNForm *pForm)
{
    TMainBase::AddFormLista(pForm);
    AtivarAba(pForm->Caption());
    MarcarPainelInicial(false);
}

void TMainDashboard::TelaFormActivate(TPNForm *pForm)
{
    TMainBase::TelaFormActivate(pForm);
    MarcarPainelInicial(false);
}

// ---- dimming ----------------------------------------------------------------------------------

QWidget *TMainDashboard::Overlay() const
{
    return FOverlay.data();
}

bool TMainDashboard::EscurecerTela(bool pBoolean, bool pOverlayClicavel)
{
    if (pBoolean && FCountEscurecida > 0)
        return false;
    // An undimming without a dimming would leave the count below zero, and the next two
    // dimmings would then both be accepted.
    if (!pBoolean && FCountEscurecida <= 0)
        return false;
    TRedesenhoSuspenso redesenho(MDIClient());
    FCountEscurecida += pBoolean ? 1 : -1;
    if (pBoolean) {
        if (!FOverlay)
            FOverlay = new TOverlayEscurecer(this, pOverlayClicavel, kOpacidadeOverlay);
        FOverlay->setGeometry(rect());
        FOverlay->show();
        FOverlay->raise();
    } else if (FCountEscurecida < 1) {
        delete FOverlay.data();
    }
    repaint();
    return true;
}

// ---- moving between monitors --------------------------------------------------------------------

bool TMainDashboard::PrecisaRedocar(const QPoint &pPosicao, const QRect &pAreaTrabalho, bool pMesmoMonitor)
{
    return !(pMesmoMonitor && pPosicao == pAreaTrabalho.topLeft());
}

void TMainDashboard::Pnl_BarraSuperiorMouseDown(QMouseEvent *pEvento)
{
    if (!Controlador().FIniciado || pEvento->button() != Qt::LeftButton)
        return;
    FMonitorInicial = screen();
    FMovendo = true;
    if (QWindow *janela = windowHandle())
        janela->startSystemMove();
    FTimerMovimento->start();
}

void TMainDashboard::moveEvent(QMoveEvent *pEvento)
{
    TMainBase::moveEvent(pEvento);
    if (FMovendo && FTimerMovimento)
        FTimerMovimento->start();
}

void TMainDashboard::VerificarRedocagem()
{
    // Still held: the window manager's move loop has not ended.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
        FTimerMovimento->start();
        return;
    }
    FMovendo = false;
    FResizing = true;
    QScreen *monitor = screen();
    if (!monitor || !PrecisaRedocar(pos(), monitor->availableGeometry(), monitor == FMonitorInicial)) {
        FResizing = false;
        return;
    }
    Redocar(monitor->availableGeometry());
}

void TMainDashboard::Redocar(const QRect &pAreaTrabalho)
{
    FResizing = true;
    getPnlMenu()->hide();
    QCoreApplication::processEvents();
    try {
        TRedesenhoSuspenso redesenho(this);
        setGeometry(pAreaTrabalho);
        LiberarMenus();
        CriarMenus();
        FMenuInfoUsuario->setObjectName(QStringLiteral("Mn_InfoUsuario"));
        FMenuMaisInfo->setObjectName(QStringLiteral("Mn_MaisInfo"));
        TOtr_MainController &controlador = Controlador();
        controlador.FRecMenu.clear();
        controlador.SetMenus(this);
        CriarMenusUsuario();
        MenuDinamico();
        SetMenuItens();
        controlador.OrdernarLista();
        ReindexarPesquisa();
        AposRecriarMenus();
    } catch (...) {
        getPnlMenu()->show();
        FResizing = false;
        throw;
    }
    getPnlMenu()->show();
    FResizing = false;
}

// ---- the user's picture -------------------------------------------------------------------------

void TMainDashboard::DefinirFotoUsuario(const QImage &pFoto)
{
    if (TPNImage *imagem = getImgUser())
        imagem->setPixmap(QPixmap::fromImage(Circular(pFoto, kAlturaFoto)));
}

void TMainDashboard::CarregarFotoUsuario()
{
    const Variant funcionario = TDadosGerais::getInstance().UsuarioAtual().Funcionario;
    if (funcionario.IsNullOrEmpty())
        return;
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    transacao->StartTransaction();
    try {
        consulta->SQL().SetText(QStringLiteral("select foto from cadastro where id = :FUNCIONARIO"));
        consulta->ParamByName(QStringLiteral("FUNCIONARIO")).SetAsInteger(funcionario.AsInteger());
        consulta->Open();
        QImage foto;
        if (!consulta->IsEmpty() && !consulta->FieldByName(QStringLiteral("FOTO")).IsNull())
            TPN_Imagem::ImageLoadFromDB(consulta->FieldByName(QStringLiteral("FOTO")), foto);
        // Without a photo of its own the user gets the guest picture until the random avatar
        // arrives in the background; a failed fetch leaves the guest picture.
        const bool semFoto = foto.isNull();
        if (semFoto && TDM_LoadImages::Instancia())
            foto = TDM_LoadImages::Instancia()->getNoImageGuest();
        if (!foto.isNull())
            DefinirFotoUsuario(foto);
        if (semFoto)
            TAvatarUsuario::Carregar(this, [this](const QImage &pAvatar) { DefinirFotoUsuario(pAvatar); });
        consulta->Close();
        transacao->Rollback();
    } catch (...) {
        transacao->Rollback();
        throw;
    }
}

// ---- closing the window -------------------------------------------------------------------------

void TMainDashboard::FormClose(QObject *, TCloseAction &Action)
{
    QList<TPNForm *> telas = MDIChildren();
    for (qsizetype i = telas.size() - 1; i >= 0; --i) {
        QPointer<TPNForm> tela = telas[i];
        if (!tela)
            continue;
        if (QMdiSubWindow *janela = tela->MdiSubWindow())
            delete janela;
        else
            delete tela.data();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    if (!MDIChildren().isEmpty()) {
        Action = TCloseAction::caNone;
        throw TExceptionValidacao(QStringLiteral("Não foi possivel fechar alguns dos formularios"));
    }
    // The program block owns the window; ending the event loop lets it go in order.
    Action = TCloseAction::caHide;
    Controlador().Encerrar();
}
