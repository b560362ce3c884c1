#pragma once
// Grid link buttons: small icons beside a classic data grid's horizontal scroll bar, at its
// right end below the rows (share, column configuration, find, and an optional colour-legend
// help), lined up from the right in the order they are made. They are made for all grids
// of a form at once: at once for a screen created through the toolkit, otherwise 1,000 ms after
// its set-up, four grids per turn of the event loop so that a screen with many grids opens
// responsively.
//
// The deferred steps run on single-shot timers whose context is the form, so a form freed
// while they wait never sees them; each step also checks a guarded pointer.

#include "widgets/TPNControles.h"
#include "widgets/TPNIcones.h"
#include "ui_vcl/grids/T_LinkSearchGrid.h"
#include "ui_vcl/toolkit/TInstanciasDecoradores.h"

#include <QHash>
#include <QList>
#include <QPointer>

class T_ButtonGridLink;

// Hidden per form ("PNGridLinkState").
class TGridLinkFormState : public QObject, public TInstanciasDecoradores<T_ButtonGridLink> {
    Q_OBJECT
public:
    explicit TGridLinkFormState(QObject *pOwner = nullptr);

    void LimparGridsPendentes();
    void AdicionarGridPendente(TPNGrid *pGrid);
    bool TemGridsPendentes() const { return FIndiceGridPendente < FGridsPendentes.size(); }
    TPNGrid *ProximoGridPendente();

    bool FPendente = false;
    bool FConcluido = false;

private:
    QList<QPointer<TPNGrid>> FGridsPendentes;
    qsizetype FIndiceGridPendente = 0;
};

// The state of a form, created when absent; nullptr for an object that owns nothing.
TGridLinkFormState *EstadoGridLink(QObject *pForm);

class T_ButtonGridLink : public TPNLabel {
    Q_OBJECT
public:
    TPNGrid *Grid() const { return FGrid; }

    // Every grid of the form, its frames' grids included, gets its missing links at once.
    static void FinalizarComponentes(QObject *pForm);
    // Starts the deferred creation for a form: once per form.
    static void CreateComponentsTask(QObject *pForm);
    // The links of one grid, those missing only.
    static void CriarLinks(TPNGrid *pGrid);

protected:
    T_ButtonGridLink(TPNGrid *pGrid, const QString &pSufixo, TPNIcone pIcone, const QString &pHint);
    static T_ButtonGridLink *getInstanceNativo(TPNGrid *pGrid, const QString &pSufixo);

private:
    QPointer<TPNGrid> FGrid;
};

class T_LinkShowExportGrid : public T_ButtonGridLink {
    Q_OBJECT
public:
    explicit T_LinkShowExportGrid(TPNGrid *pGrid);
    static T_ButtonGridLink *getInstance(TPNGrid *pGrid);
};

class T_LinkGridConfig : public T_ButtonGridLink {
    Q_OBJECT
public:
    explicit T_LinkGridConfig(TPNGrid *pGrid);
    static T_ButtonGridLink *getInstance(TPNGrid *pGrid);
};

// The find button that stays on the grid: a later find-next continues after the current row.
class T_LinkSearchGridDB : public T_ButtonGridLink {
    Q_OBJECT
public:
    explicit T_LinkSearchGridDB(TPNGrid *pGrid);
    static T_ButtonGridLink *getInstance(TPNGrid *pGrid);

    uT_LinkSearchGrid::T_LinkSearchGridDB &Localizador() { return FLocalizador; }

private:
    uT_LinkSearchGrid::T_LinkSearchGridDB FLocalizador;
};

class T_GridlinkHelp : public T_ButtonGridLink {
    Q_OBJECT
public:
    explicit T_GridlinkHelp(TPNGrid *pGrid);
    static T_ButtonGridLink *getInstance(TPNGrid *pGrid);
    // Shows the link; pHandler runs when the mouse enters and when it leaves it.
    void setOnHelp(TNotifyEvent pHandler);

protected:
    void enterEvent(QEnterEvent *pEvento) override;
    void leaveEvent(QEvent *pEvento) override;

private:
    TNotifyEvent FOnHelp;
};
