#pragma once
// The program's own list of per-screen taskbar tabs: one tab per open working screen, named by
// the screen's caption. The desktop shows no such tabs here; the list is what "Finalizar" and
// logout count to know whether screens are still pending. A tab goes away when its screen
// closes or is destroyed.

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

private:
    void Limpar();

    QList<TTab> FTabs;
    bool FActive = false;
};
