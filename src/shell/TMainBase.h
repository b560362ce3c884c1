#pragma once
// What the classic and the dashboard main windows do alike: the registration of a screen's
// menu entry (module, permission, menu code), opening a screen through the registry with the
// loading strip, the screen tabs (one per trimmed caption), the close handler of every opened
// screen, and closing the active screen. Each window answers its own controls through the
// getters and walks its own kind of menu.
//
// A menu entry is a QAction in the classic window and a T_MenuDinamicoItem in the dashboard
// window; EntradaCaption and EntradaSetEnabled read and write either.

#include "widgets/TPNMainForm.h"
#include "shell/IMainForm.h"
#include "shell/TOtr_MainController.h"

#include <QPointer>
#include <QTabBar>

#include <functional>

class TPNPanel;

class TMainBase : public TPNMainForm, public IMainForm, public IMainFormMenus {
    Q_OBJECT

public:
    // The dynamic-report menus of a window, built by the reports area on pMenu (the window's
    // QMenuBar or T_MenuDinamico); pNorvia tells whether the installation is the house's own.
    using TMenuDinamicoRelatorios = std::function<void(QWidget *pForm, QObject *pMenu, bool pNorvia)>;
    // An empty builder leaves the windows without dynamic-report menus.
    static void InstalarMenuDinamico(TMenuDinamicoRelatorios pMenu);

    // The pending-appointment controller each main window creates with itself, child of the
    // window; the agenda installs the maker, without one the windows create none.
    using TCriarControleAgenda = std::function<QObject *(QObject *pDono)>;
    static void InstalarControleAgenda(TCriarControleAgenda pCriar);
    // The request-error watcher each main window creates with itself, child of the window, when
    // the user may use the request screen (its module "TfCad_Requisicao"); the development area installs
    // the maker.
    using TCriarVigiaRequisicao = std::function<QObject *(QObject *pDono)>;
    static void InstalarVigiaRequisicao(TCriarVigiaRequisicao pCriar);
    QObject *VigiaRequisicao() const { return FVigiaRequisicao; }

    explicit TMainBase(QWidget *pParent = nullptr);
    ~TMainBase() override;

    virtual TPNPanel *getPnlCarregandoTela() = 0;
    // The tabs of the open screens, one per caption. Invokable by name, so the screens' options
    // menu reaches it whichever main window is in use.
    Q_INVOKABLE virtual QTabBar *getTbCtrl() = 0;
    // The selected tab of getTbCtrl; -1 while the window's home panel is current.
    virtual int IndiceAbaAtual() { return getTbCtrl()->currentIndex(); }

    // IMainForm
    void ShowModuloChines(QObject *Sender) override;
    void ShowForm(const QString &pFormClass) override;
    void AddFormLista(TPNForm *pForm) override;
    void SetActiveClose(TPNForm *pForm) override;
    void FecharTelaAtiva() override;
    void MostrarTelaPorTitulo(const QString &pCaption) override;

    // IMainFormMenus
    void CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled) override = 0;
    void CriarMenu(
        const QStringList &pCaminho, const QString &pFormClass, const QString &pMenu, bool pEnabled) override;
    QWidget *getFaturaVencida() override { return nullptr; }
    QWidget *getFaturaAberta() override { return nullptr; }
    TRecMenu &getRecMenu() override;
    void ShowPedido(int) override { }
    void ShowForm(QPointer<QObject> &FormVariavel, const QString &FormClass) override;

    static QString EntradaCaption(const QObject *pEntrada);
    static void EntradaSetCaption(QObject *pEntrada, const QString &pCaption);
    static void EntradaSetEnabled(QObject *pEntrada, bool pEnabled);
    // The caption of an entry of the most-used list: "grandparent ->parent ->entry", leaving
    // out blank levels.
    static QString CaptionMaisAcessada(const QString &pAvo, const QString &pPai, const QString &pEntrada);
    // The tab to select again after a middle click closed tab pFechada while pSelecionada was
    // selected and the row went from pAntes to pDepois tabs; -1 where the selection stays (the
    // screen refused to close, no tab is left, or none was selected).
    static int AbaAposFechar(int pSelecionada, int pFechada, int pAntes, int pDepois);

protected:
    static TOtr_MainController &Controlador();
    // The installed dynamic-report menus on pMenu.
    void MenuDinamicoRelatorios(QObject *pMenu);
    // An installation names the customer it belongs to (CIEmpresaID); one that names none, or
    // names the house itself (customer 1), is the house's own.
    static bool InstalacaoDaCasa();
    // The installed pending-appointment controller, made once per window.
    void CriarControleAgenda();
    void CriarVigiaRequisicao();

    // The entry at the end of pCaminho, created level by level where missing.
    virtual QObject *CaminharMenu(const QStringList &pCaminho) = 0;
    // False where the window opens no screen at the moment.
    virtual bool PodeAbrirTela() const { return true; }
    // Shown when the last tab closes; nothing by default.
    virtual void MostrarPainelInicial() { }

    // Resets the screen's pages and closes it when it agrees.
    void FecharTela(TPNForm *pForm);
    virtual void RemoverAba(TPNForm *pForm);
    void AtivarAba(const QString &pCaption);
    virtual void TelaFormActivate(TPNForm *pForm);
    void TelaFormClose(TPNForm *pForm, TCloseAction &Action);

private:
    void RegistrarMenuTela(QObject *pMenu, const QString &pFormClass);
    QString CaptionDaTela(const QString &pFormClass) const;
    void MostrarCarregando(bool pVisivel);
    int IndiceAba(const QString &pCaption);

    QPointer<QObject> FControleAgenda;
    QPointer<QObject> FVigiaRequisicao;
};
