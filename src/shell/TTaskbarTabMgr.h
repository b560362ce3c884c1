#pragma once
// The program's own list of per-screen taskbar tabs: one tab per open working screen, named by
// the screen's caption. The desktop shows no such tabs here; the list is what "Finalizar" and
// logout count to know whether screens are still pending. A tab goes away when its screen
// closes or is destroyed. TabAtivada and TabFechada are what a click on a tab or its close
// button does; there are no thumbnails or live previews.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class TPNForm;

class TTaskbarTabMgr : public QObject {
    Q_OBJECT

public:
    struct TTab {
        QPointer<TPNForm> Form;
        QString Caption;
    };

    explicit TTaskbarTabMgr(QObject *AOwner = nullptr);

    bool Active() const { return FActive; }
    void SetActive(bool pActive) { FActive = pActive; }

    // One tab per screen: a screen that has one keeps it.
    void AddTab(TPNForm *pForm);
    void RemoveTab(TPNForm *pForm);
    // The tabs whose trimmed caption equals pCaption trimmed.
    QList<TTab> TabsPorCaption(const QString &pCaption) const;
    int Count() const;
    QList<TTab> Tabs() const;

    // Marks the first tab whose trimmed caption equals pCaption trimmed as the current one.
    void SetTabActive(const QString &pCaption);
    // The screen of the current tab; nullptr when none is marked or it is gone.
    TPNForm *TabAtiva() const { return FAtiva; }
    // Unless the layout editor is active: the screen comes forward, the main window leaves
    // its minimised or maximised state and takes the focus.
    void TabAtivada(TPNForm *pForm);
    // Unless the layout editor is active: the screen is closed.
    void TabFechada(TPNForm *pForm);

private:
    void Limpar();

    QList<TTab> FTabs;
    QPointer<TPNForm> FAtiva;
    bool FActive = false;
};
