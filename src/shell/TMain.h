#pragma once
// The classic main window's behaviour. It reaches its controls only through the getters that
// TfMain answers; the menus, the menu registry, clicks and the after-show work belong to the
// main controller.
//
// Menu entries are window-menu actions named by their component name. Each action's click
// handler is kept here (ClickHandler), or by the modular bar for the bar's own menus, so that
// the controller can take the handler into its usage list and put its own in its place.
//
// The open screens are listed by the modular bar (getBarraModular), which also holds the
// search box and the most-used menu. The home panel "Meu Sistema" comes from the dashboards
// through InstalarPainelInicial. A press on the title strip re-docks the window to its
// monitor's work area without rebuilding any menu.

#include "shell/TCliquesMenu.h"
#include "shell/TMainBase.h"

class QAction;
class QMenu;
class QMenuBar;
class QTimer;
class Tfrm_BarraModularMainController;

class TMain : public TMainBase {
    Q_OBJECT

public:
    using TPainelInicial = std::function<IDashboard *()>;
    static constexpr int kAlturaMenus = 23;

    explicit TMain(QWidget *pParent = nullptr);
    ~TMain() override;

    // The home panel of the classic layout; an empty one leaves the window without.
    static void InstalarPainelInicial(TPainelInicial pPainel);
    // The tool bar's height when the window is pLarguraJanela wide at creation or after a move.
    static int AlturaMenusNaLargura(int pLarguraJanela, int pAltura);
    // The tool bar's height once shown on a screen pLarguraTela wide.
    static int AlturaMenusNaTela(int pLarguraTela, int pAltura);

    virtual QMenuBar *getMainMenu() = 0;
    virtual QWidget *getjtbMenus() = 0;
    virtual Tfrm_BarraModularMainController *getBarraModular() = 0;
    // The menu of the most-used entries.
    QMenu *getPopMnMaisAcessados();
    // Called after the window re-docks; nothing here.
    virtual void AtivaDesativaMenuDinamico() { }

    QTabBar *getTbCtrl() override;
    int IndiceAbaAtual() override;

    // IMainForm
    void MenuDinamico() override;
    void AddFormLista(TPNForm *pForm) override;

    // IMainFormMenus
    void CriarDivisoria(const QStringList &pCaminho) override;
    using TMainBase::CriarMenu;
    void CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled) override;
    void SetMenuItens() override;
    IDashboard *getDashboard() override;
    QWidget *getEdPesquisa() override;
    void PreencheTelasMaisAcessadas() override;

    // The click handler an action of the window or of the modular bar has now; empty for none.
    TClickHandler ClickHandler(QAction *pAcao);
    void SetClickHandler(QAction *pAcao, TClickHandler pHandler);

protected:
    void FormCreate();
    virtual void FormShow();
    void showEvent(QShowEvent *pEvento) override;
    void moveEvent(QMoveEvent *pEvento) override;
    // The version label's double click: maximised when normal, normal otherwise.
    void lbl_VersaoDblClick();
    // A press on the title strip: the left button lets the window manager move the window,
    // which re-docks once the move ends; any other button re-docks at once.
    void pnTituloPrincipalMouseDown(Qt::MouseButton pBotao);
    void Redocar();
    void TelaFormActivate(TPNForm *pForm) override;
    void RemoverAba(TPNForm *pForm) override;
    QObject *CaminharMenu(const QStringList &pCaminho) override;
    // The layout editor keeps the screens as they are.
    bool PodeAbrirTela() const override;
    void MostrarPainelInicial() override;

private:
    void AguardarFimDoMovimento();
    // The bar's handlers where the bar holds pAcao, the window's otherwise.
    TCliquesMenu &CliquesDe(QAction *pAcao);

    TCliquesMenu FCliques { this };
    QTimer *FTimerMovimento = nullptr;
    bool FMovendo = false;
    bool FMostrado = false;
};
