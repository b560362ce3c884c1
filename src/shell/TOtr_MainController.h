#pragma once
// The main controller: one per process, created at start-up. The main window hands itself to
// Inicializar when it is created and to SetMenus when it shows; from then on the controller
// owns the menu registry, the usage list of the menu entries (their use counters live in
// "PESQUISA.INI"), the taskbar tabs of the open screens, the after-show work and the two ways
// out of the program: "Finalizar" and logout.
//
// Ending the program and starting a new instance go through installable hooks, so that tests
// can follow both paths without ending the test program or starting another one.

#include "core/TTipoComum.h"
#include "shell/IMainForm.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QMenu;
class QTimer;
class TPNForm;
class TProcessInformation;
class TTaskbarTabMgr;
class T_Download;
class TfOtr_SplashScreen;

using TClickHandler = std::function<void(QObject *Sender)>;

// One clickable menu entry of the usage list: the click handler it had before the window
// handed clicks to ShowClickGenerico, and how often it was used.
class TEventos {
public:
    TClickHandler FEvento;
    QObject *FMenu = nullptr;
    int FAcessos = 0;
};

class TOtr_MainControllerGenerica : public QObject {
    Q_OBJECT

public:
    using TEncerrar = std::function<void()>;
    // True when the new instance started.
    using TReiniciar = std::function<bool()>;

    explicit TOtr_MainControllerGenerica(QObject *AOwner = nullptr);
    ~TOtr_MainControllerGenerica() override;

    virtual void MostrarPainelInicial() = 0;
    virtual void ShowPedido(int) { }
    virtual void ShowPedidoCompra(int) { }
    virtual void ShowPedidoDevolucao(int) { }
    virtual void Inicializar(IMainFormMenus *pMain);
    virtual void SetMenus(IMainFormMenus *pMain) = 0;
    virtual void ClickMenu(QObject *Sender) = 0;

    void InicializaAfterShow();
    void ShowClickGenerico(QObject *Sender);
    void ShowClickBarraDinamica(QObject *Sender);
    void OrdernarLista();
    TSysPermicao PermissaoTipo(const TSysModulo &pModulo) const;
    void clickFechar(QObject *Sender);
    void clickLogout(QObject *Sender);
    void clickMinimize(QObject *Sender);
    void showModuloChines(int) { }
    // Ends the program through the installed hook, else by ending the event loop.
    void Encerrar();

    // The tab menu's commands, told apart by the item's "Tag": close all other tabs (0), those
    // to the right (1) or to the left (2), save (3), share by e-mail (4) or WhatsApp (5) or
    // print (6) a picture of the active screen, duplicate it (7).
    void PopupMenuPgCtrlOnClick(QObject *Sender);
    // The shell's actions. Hosts, tool paths, the pinned digest of the remote-access tool and
    // the demonstration customers are installation settings; pages open in the desktop's
    // browser.
    void OpenAjuda();
    void showLinkUteis(int pTag);
    void clickAcessoRemoto(QObject *Sender);
    void OpenSuporte();
    void ClickGerarAssinatura(QObject *Sender);
    void clickShowStatusReplicacao(QObject *Sender);
    void showNorviaUtil(int pTag);
    // The global search popup, opened from a window's search box.
    void ShowSearchMenu();

    // The section of the use counters in "PESQUISA.INI": the executable's file name as the
    // Windows copies of the program on the same machine write it.
    static QString SecaoPesquisaIni();
    // The stored use count of a menu entry; a missing or non-numeric value counts as none, so
    // one bad value in the file cannot stop the after-show work.
    static int LerAcessos(const QString &pMenu);
    // Empty hooks restore the defaults: quit the event loop; start this executable again.
    static void InstalarEncerramento(TEncerrar pEncerrar);
    static void InstalarReinicio(TReiniciar pReiniciar);
    // The work of an action entry that a higher area brings (its module is still checked here).
    static void InstalarAcaoMenu(const QString &pMenu, std::function<void()> pAcao);

    TTaskbarTabMgr *FActTaskBar = nullptr;
    QPointer<QMenu> FPopupMenuPgCtrl;
    T_Download *FDownload = nullptr;
    QTimer *FTimerInicializacao = nullptr;
    QList<TEventos> FEventos;
    bool FIniciado = false;
    QPointer<TPNForm> FMainForm;
    TRecMenu FRecMenu;
    bool FFlagNotificacaoCliente = false;
    bool FFlagPainelAviso = false;
    QPointer<TfOtr_SplashScreen> FSplash;

protected:
    IMainFormMenus *MainMenus() const;

private:
    void FecharTelas(bool pPaineisIniciais);
    bool TarefasPendentes();
    void CriarPopupMenuPgCtrl();
    void FecharAbas(int pTag, int pAtual);
    void BaixarAcessoRemoto(const QString &pCaminho);

    // The remote-access tool this program started; it is never waited on.
    std::unique_ptr<TProcessInformation> FAcessoRemoto;
};

class TOtr_MainController : public TOtr_MainControllerGenerica {
    Q_OBJECT

public:
    explicit TOtr_MainController(QObject *AOwner = nullptr);

    // Replaces the process's controller with a new one.
    static void INICIALIZAR();
    // nullptr before INICIALIZAR.
    static TOtr_MainController *getInstance();

    void MostrarPainelInicial() override;
    void SetMenus(IMainFormMenus *pMain) override;
    void ClickMenu(QObject *Sender) override;
    void ClickPainelAviso(QObject *Sender);
    void ClickNotificacaoCliente(QObject *Sender);
    // The history of received notifications.
    void ClickHistoricoNotificacao();
    // The alert central with the links the controller offers.
    void AbrirCentralAlertas();
    // The default-printer dialog, modal.
    void OpenPatternPrinters();

    // The time-clock reports, and the home panel's balance and tally cards, are for employees
    // synchronised with the time clock whose working hours keep a bank of hours.
    static bool UsuarioComBancoHoras();
};

// Screens named by these component names are the home panels, which "Finalizar" leaves open.
bool EhPainelInicial(const QObject *pForm);
