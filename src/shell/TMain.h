#pragma once
// The classic main window's behaviour. It reaches its controls only through the getters that
// TfMain answers; the menus, the menu registry, clicks and the after-show work belong to the
// main controller.
//
// Menu entries are window-menu actions named by their component name. Each action's click
// handler is kept here (ClickHandler), so that the controller can take the handler into its
// usage list and put its own in its place.

#include "shell/TMainBase.h"

#include <QHash>

class QAction;
class QMenu;
class QMenuBar;

class TMain : public TMainBase {
    Q_OBJECT

public:
    explicit TMain(QWidget *pParent = nullptr);
    ~TMain() override;

    virtual QMenuBar *getMainMenu() = 0;
    // The menu of the most-used entries.
    virtual QMenu *getPopMnMaisAcessados() = 0;

    // IMainForm
    void MenuDinamico() override;

    // IMainFormMenus
    void CriarDivisoria(const QStringList &pCaminho) override;
    using TMainBase::CriarMenu;
    void CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled) override;
    void SetMenuItens() override;
    IDashboard *getDashboard() override { return nullptr; }
    QWidget *getEdPesquisa() override { return nullptr; }
    void PreencheTelasMaisAcessadas() override;

    // The click handler an action has now; empty for none.
    TClickHandler ClickHandler(QAction *pAcao) const;
    void SetClickHandler(QAction *pAcao, TClickHandler pHandler);

protected:
    void FormCreate();
    void FormShow();
    void showEvent(QShowEvent *pEvento) override;
    QObject *CaminharMenu(const QStringList &pCaminho) override;
    // The layout editor keeps the screens as they are.
    bool PodeAbrirTela() const override;
    void MostrarPainelInicial() override;

private:
    QHash<QAction *, TClickHandler> FClickHandlers;
    bool FMostrado = false;
};
