#pragma once
// The dashboard main window's behaviour: the dynamic menus (main, user, more-info and
// most-used), the tabs of the open screens with the home button and its marker, the dimming
// overlay, the start-up splash and the re-docking to a monitor's work area. It reaches its
// controls only through the getters that TfMainDashboard2 answers; the menu table, clicks and
// the after-show work belong to the main controller.
//
// The home panel belongs to the dashboards, above the shell: they install it
// (InstalarPainelInicial); without one the home button shows nothing.

#include "shell/TMainBase.h"
#include "shell/T_MenuDinamico.h"
#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QPointer>

#include <functional>

class QMouseEvent;
class QRect;
class QTimer;
class TPNImage;
class TPNLabel;

class TMainDashboard : public TMainBase, public IMainFormEscurecer {
    Q_OBJECT

public:
    using TPainelInicial = std::function<IDashboard *()>;
    using TCliqueItem = std::function<void(T_MenuDinamicoItem *)>;

    explicit TMainDashboard(QWidget *pParent = nullptr);
    ~TMainDashboard() override;

    // An empty provider removes the home panel.
    static void InstalarPainelInicial(TPainelInicial pPainel);
    static IDashboard *PainelInicialInstalado();

    // Called after the menus were rebuilt on a monitor change.
    virtual void AposRecriarMenus() { }
    virtual TPNImage *getImgUser() = 0;
    virtual TPanelMenuTopDinamico *getPnlTelaMaisAcessadas() = 0;
    virtual TPanelMenuTopDinamico *getPnlMenu() = 0;
    virtual TPanelMenuTopDinamico *getPnlMaisInfo() = 0;
    virtual TPanelMenuTopDinamico *getPnlInfoUsuario() = 0;
    virtual TPNLabel *getLblDashBoard() = 0;
    virtual QWidget *getPnDashBoardBar() = 0;
    virtual QTabBar *getTbCtrlForms() = 0;
    QTabBar *getTbCtrl() override { return getTbCtrlForms(); }

    // IMainForm
    void MenuDinamico() override;
    // The new or existing tab becomes the selected one, and the home panel is no longer current.
    void AddFormLista(TPNForm *pForm) override;

    // IMainFormMenus
    void CriarDivisoria(const QStringList &) override { }
    using TMainBase::CriarMenu;
    void CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled) override;
    void SetMenuItens() override;
    void PreencheTelasMaisAcessadas() override;

    // IMainFormEscurecer
    bool EscurecerTela(bool pBoolean, bool pOverlayClicavel) override;
    QWidget *Overlay() const;
    int CountEscurecida() const { return FCountEscurecida; }

    // Shows the home panel; the home marker shows and no tab is selected.
    void Lbl_DashBoardClick();
    bool PainelInicialAtual() const { return FPainelInicialAtual; }
    // The selected tab; -1 while the home panel is current or no tab exists.
    int AbaSelecionada();
    int IndiceAbaAtual() override { return AbaSelecionada(); }

    T_MenuDinamico *MainMenu() const { return FMainMenu; }
    T_MenuDinamico *MenuInfoUsuario() const { return FMenuInfoUsuario; }
    T_MenuDinamico *MenuMaisInfo() const { return FMenuMaisInfo; }
    T_MenuDinamico *MenuMaisAcessadas() const { return FMenuMaisAcessadas; }
    // The entry at pCaminho below the menu's root; nullptr when any level is missing.
    static T_MenuDinamicoItem *EntradaNoCaminho(const T_MenuDinamico *pMenu, const QStringList &pCaminho);

    void PerfilClick();

    // Where the window goes after it was dropped on a monitor: that monitor's work area.
    // False when it lies exactly at the origin of the monitor it started on.
    static bool PrecisaRedocar(const QPoint &pPosicao, const QRect &pAreaTrabalho, bool pMesmoMonitor);
    // Re-docks the window to pAreaTrabalho and rebuilds every menu.
    void Redocar(const QRect &pAreaTrabalho);
    bool Resizing() const { return FResizing; }

protected:
    void FormCreate();
    virtual void FormShow();
    void FormClose(QObject *Sender, TCloseAction &Action);
    void showEvent(QShowEvent *pEvento) override;
    void resizeEvent(QResizeEvent *pEvento) override;
    void moveEvent(QMoveEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

    QObject *CaminharMenu(const QStringList &pCaminho) override;
    void MostrarPainelInicial() override { Lbl_DashBoardClick(); }
    void TelaFormActivate(TPNForm *pForm) override;

    // The top strip: a left press moves the window; where it is dropped decides the re-dock.
    void Pnl_BarraSuperiorMouseDown(QMouseEvent *pEvento);
    void TbCtrl_FormsChange(int pIndice);
    void TbCtrl_FormsClose(int pIndice);
    void TbCtrl_FormsMouseDown(QMouseEvent *pEvento);
    void CarregarFotoUsuario();

private:
    void CriarMenus();
    void LiberarMenu(QPointer<T_MenuDinamico> &pMenu);
    void LiberarMenus();
    void CriarMenusUsuario();
    T_MenuDinamicoItem *CriarItemMenu(const QStringList &pCaminho, T_MenuDinamico *pMenu,
        const QString &pIcone, TCliqueItem pClick, int pTag, bool pEnabled, const QString &pNome = {});
    T_MenuDinamicoItem *Caminhar(
        T_MenuDinamico *pMenu, const QStringList &pCaminho, const QString &pIcone, bool pEnabled);
    void MostrarPaineisMenus(bool pVisivel);
    void AjustarPesquisa();
    void ReindexarPesquisa();
    void MarcarPainelInicial(bool pAtual);
    void AtualizarBotoesFechar();
    void TimerCloseSplashTimer();
    void FecharSplash();
    void VerificarRedocagem();
    void DefinirFotoUsuario(const QImage &pFoto);

    QPointer<TOverlayEscurecer> FOverlay;
    QPointer<T_MenuDinamico> FMainMenu;
    QPointer<T_MenuDinamico> FMenuInfoUsuario;
    QPointer<T_MenuDinamico> FMenuMaisInfo;
    QPointer<T_MenuDinamico> FMenuMaisAcessadas;
    bool FResizing = false;
    int FCountEscurecida = 0;
    QTimer *FTimerCloseSplash = nullptr;
    bool FMostrado = false;
    bool FPainelInicialAtual = false;
    // Set by a press on the top strip until the window comes to rest on a monitor.
    bool FMovendo = false;
    QPointer<QScreen> FMonitorInicial;
    QTimer *FTimerMovimento = nullptr;
};
