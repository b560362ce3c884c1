#pragma once

// Redrawing of an area stays off while a change is made (screens closing one by one, tabs
// rebuilt); one repaint follows when the scope ends.

#include <QPointer>
#include <QWidget>

class TRedesenhoSuspenso {
public:
    explicit TRedesenhoSuspenso(QWidget *pArea)
        : FArea(pArea)
    {
        if (FArea)
            FArea->setUpdatesEnabled(false);
    }
    ~TRedesenhoSuspenso()
    {
        if (FArea) {
            FArea->setUpdatesEnabled(true);
            FArea->update();
        }
    }
    TRedesenhoSuspenso(const TRedesenhoSuspenso &) = delete;
    TRedesenhoSuspenso &operator=(const TRedesenhoSuspenso &) = delete;

private:
    QPointer<QWidget> FArea;
};
