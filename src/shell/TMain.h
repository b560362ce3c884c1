#pragma once
// The classic main window's behaviour. It reaches its controls only through the getters that
// TfMain answers; the menus, the menu registry, clicks and the after-show work belong to the
// main controller.
//
// Menu entries are window-menu actions named by their component name. Each action's click
// handler is kept here (ClickHandler), so that the controller can take the handler into its
// usage list and put its own in its place.

#include "platform/widgets/TPNMainForm.h"
#include "shell/IMainForm.h"
#include "shell/TOtr_MainController.h"

#include <QHash>
#include <QTabBar>

class QAction;
class QMenu;
class QMenuBar;
class TPNPanel;

class TMain : public TPNMainForm, public IMainForm, public IMainFormMenus {
    Q_OBJECT

public:
    explicit TMain(QWidget *pParent = nullptr);
    ~TMain() override;

    virtual QMenuBar *getMainMenu() = 0;
    virtual TPNPanel *getPnlCarregandoTela() = 0;
    // The list of open screens, one tab per caption. Invokable by name, so the screens' options
    // menu reaches it whichever main window is in use.
    Q_INVOKABLE virtual QTabBar *getTbCtrl() = 0;
    // The menu of the most-used entries.
    virtual QMenu *getPopMnMaisAcessados() = 0;

    // IMainForm
    void ShowModuloChines(QObject *Sender) override;
    void ShowForm(const QString &pFormClass) override;
    void ShowForm(QPointer<QObject> &FormVariavel, const QString &FormClass) override;
    void AddFormLista(TPNForm *pForm) override;
    void SetActiveClose(TPNForm *pForm) override;
    void FecharTelaAtiva() override;
    void MostrarTelaPorTitulo(const QString &pCaption) override;
    void MenuDinamico() override;

    // IMainFormMenus
    void CriarDivisoria(const QStringList &pCaminho) override;
    void CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled) override;
    void CriarMenu(const QStringList &pCaminho, const QString &pFormClass, const QString &pMenu,
        bool pEnabled) override;
    void SetMenuItens() override;
    QWidget *getFaturaVencida() override { return nullptr; }
    QWidget *getFaturaAberta() override { return nullptr; }
    IDashboard *getDashboard() override { return nullptr; }
    QWidget *getEdPesquisa() override { return nullptr; }
    TRecMenu &getRecMenu() override;
    void PreencheTelasMaisAcessadas() override;
    void ShowPedido(int) override {}

    // The click handler an action has now; empty for none.
    TClickHandler ClickHandler(QAction *pAcao) const;
    void SetClickHandler(QAction *pAcao, TClickHandler pHandler);

protected:
    void FormCreate();
    void FormShow();
    void showEvent(QShowEvent *pEvento) override;

private:
    QAction *CaminharMenu(const QStringList &pCaminho);
    void RegistrarMenuTela(QAction *pMenu, const QString &pFormClass);
    QString CaptionDaTela(const QString &pFormClass) const;
    void TelaFormActivate(TPNForm *pForm);
    void TelaFormClose(TPNForm *pForm, TCloseAction &Action);
    void RemoverLista(TPNForm *pForm);
    void MostrarCarregando(bool pVisivel);

    QHash<QAction *, TClickHandler> FClickHandlers;
    bool FMostrado = false;
};
