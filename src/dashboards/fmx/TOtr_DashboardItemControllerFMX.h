#pragma once
// Loads the cards of a dashboard tab: three lists, each loaded on a thread of its own with a
// read-only connection of its own, registered for that thread with the default-connection and
// configuration registries. Every change of a card or of the controller's flags happens on the
// main thread, through blocking calls the worker waits for. A single card's reload button
// reloads that card alone on one more thread.

#include "core/TTipoComumEnums.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

class TAbsDataBase;
class TAbsQuery;
class TAbsTransaction;
class TFrm_ItemDashboardFMX;

struct TFrmList {
    TFrm_ItemDashboardFMX *Frame = nullptr;
    // The card refused the last Reload: the list's thread skips it.
    bool Ignore = false;
};

class TOtr_DashboardItemControllerFMX : public QObject {
    Q_OBJECT

public:
    explicit TOtr_DashboardItemControllerFMX(QObject *AOwner = nullptr);
    // Waits for the running loads, whose cards must outlive them.
    ~TOtr_DashboardItemControllerFMX() override;

    void Add(TFrm_ItemDashboardFMX *pFrame);
    void clearFrames();
    bool isLoading() const;
    bool FullLoaded() const;
    // Loads every listed card; dropped while any list still loads. A connection that cannot be
    // opened stops at that list and raises.
    virtual void Reload(
        bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa);
    virtual void ReloadIndividual(TFrm_ItemDashboardFMX *pFrame, bool pForce,
        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa);

    const QList<TFrmList> &Lista(int pIndice) const { return FListas[pIndice]; }
    // Running worker threads, list and single-card ones.
    int ThreadsAtivas() const { return FThreadsAtivas; }

    // The connection, transaction and query of one run.
    struct TCarga;

private:
    void IniciarLista(
        int pIndice, bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa);
    void Iniciar(std::shared_ptr<TCarga> pCarga);

    QList<TFrmList> FListas[3];
    bool FLoading[3] = { false, false, false };
    int FThreadsAtivas = 0;
};
