#pragma once
// The list of every touch screen: rows are views that an adapter builds, only for the rows in
// sight, and reuses as the list scrolls (rows leaving the sight hand their view back to build
// the next ones). Rows have one height, the first row view's.
//
// Taps: with drag scrolling on, the list sees every press over its rows itself. A press that
// moves more than MouseDragThreshold in either axis scrolls; anything else is a click, sent
// to the tapped clickable control inside the row (a button) or to the row. Plain containers
// take every press in Qt, so a press counts as "on a child control" only when it lands on a
// clickable one (a button or a clickable kit control); labels and containers give the row.
//
// Inside each row in sight, decorative controls (labels, and containers holding only
// decorative controls) stop taking presses and the focus; their settings are kept and given
// back on every data change and when the optimisation is switched off.
//
// An adapter that can load more rows (INorviaIncrementalListAdapter) is asked, one event-loop
// turn after the last row in sight changed, whether it wants to; a burst of wheel turns
// rebuilds the rows once, 120 ms after the last turn.

#include "widgets/TPNComponente.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTimer>

#include <functional>

class TNorviaFMXListView;

// What a list asks of the adapter that builds its rows.
class TListAdapterBase : public QObject {
    Q_OBJECT
public:
    explicit TListAdapterBase(QObject *pParent = nullptr);

    virtual float GetItemDefaultHeight() = 0;
    virtual int GetCount() = 0;
    // The row view of AIndex: AConvertView is a view handed back for reuse (nullptr when
    // none); a new view is created on AParent.
    virtual QWidget *GetView(int AIndex, QWidget *AConvertView, QWidget *AParent) = 0;
    virtual void Clear();

    TNorviaFMXListView *ListView() const { return FListView; }
    void SetListView(TNorviaFMXListView *pListView) { FListView = pListView; }
    // Tells the list view that the rows changed.
    void NotifyDataChanged();

private:
    QPointer<TNorviaFMXListView> FListView;
};

class INorviaIncrementalListAdapter {
public:
    virtual ~INorviaIncrementalListAdapter() = default;
    virtual bool NeedsMoreItems(int ALastVisibleIndex) = 0;
    virtual void LoadMoreItems() = 0;
};

using TItemClickEvent = std::function<void(QObject *Sender, int AIndex, QWidget *AView)>;

class TNorviaFMXListView : public QAbstractScrollArea, public TPNComponente {
    Q_OBJECT
public:
    explicit TNorviaFMXListView(QWidget *pParent = nullptr);
    ~TNorviaFMXListView() override;

    const QString &StyleName() const { return FStyleName; }
    void SetStyleName(const QString &pStyleName) { FStyleName = pStyleName; }

    TListAdapterBase *Adapter() const { return FAdapter; }
    // Not owned: the binding that made the adapter keeps it.
    void SetAdapter(TListAdapterBase *pAdapter);

    bool DragScroll() const { return FDragScroll; }
    void SetDragScroll(bool pDragScroll) { FDragScroll = pDragScroll; }
    bool AllowItemClickEx() const { return FAllowItemClickEx; }
    void SetAllowItemClickEx(bool pAllow) { FAllowItemClickEx = pAllow; }
    bool AutoOptimizeItemControls() const { return FAutoOptimizeItemControls; }
    void SetAutoOptimizeItemControls(bool pValue);
    float MouseDragThreshold() const { return FMouseDragThreshold; }
    void SetMouseDragThreshold(float pValue) { FMouseDragThreshold = pValue < 0 ? 0 : pValue; }
    bool FastItemClickDispatch() const { return FFastItemClickDispatch; }
    void SetFastItemClickDispatch(bool pValue);
    bool ShowItemPressedFeedback() const { return FShowItemPressedFeedback; }
    void SetShowItemPressedFeedback(bool pValue) { FShowItemPressedFeedback = pValue; }

    // The user's click on a row; OnReliableItemClick is the same handler.
    TItemClickEvent OnItemClick;
    TItemClickEvent &OnReliableItemClick() { return OnItemClick; }
    // A click on a clickable control inside a row, with that control.
    TItemClickEvent OnItemClickEx;

    int Count() const;
    // -1 when no row is in sight.
    int FirstVisibleRowIndex() const;
    int LastVisibleRowIndex() const;
    // The view of a row in sight; nullptr for any other row.
    QWidget *VisibleRowView(int pIndex) const;
    int RowHeight() const { return FRowHeight; }
    // Scrolls so that the row is at the top.
    void ScrollToRow(int pIndex);

    void NotifyDataChanged();
    void ReleaseCachedViews();
    void ReoptimizeItemControls() { NotifyDataChanged(); }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void resizeEvent(QResizeEvent *pEvento) override;
    void scrollContentsBy(int pDx, int pDy) override;
    void wheelEvent(QWheelEvent *pEvento) override;

private:
    struct TControlInteractionSnapshot {
        bool HitTest;
        Qt::FocusPolicy FocusPolicy;
    };

    void Realign();
    void UpdateScrollRange();
    void PositionRows();
    QWidget *ViewFor(int pIndex, QList<QWidget *> &pLivres);
    void Observar(QWidget *pView);
    int RowOfWidget(const QWidget *pWidget) const;
    int RowAt(const QPoint &pPontoViewport) const;
    QWidget *ClickTarget(QWidget *pAlvo, QWidget *pLinha) const;
    void MouseDown(QWidget *pAlvo, const QPoint &pPonto);
    bool MouseMove(const QPoint &pPonto);
    void MouseUp(QWidget *pAlvo, const QPoint &pPonto);
    void DispatchClick(int pLinha, const QPoint &pPonto);
    void PlatformItemClick(int pLinha);
    void OptimizeVisibleRows();
    bool Decorativo(QWidget *pControle) const;
    void Desligar(QWidget *pControle);
    void Snapshot(QWidget *pControle);
    void RestoreOptimizedControls();
    void CheckPrefetch();
    void PrefetchTimer();
    void WheelRebuildTimer();

    QString FStyleName;
    QPointer<TListAdapterBase> FAdapter;
    bool FDragScroll = true;
    bool FAllowItemClickEx = false;
    bool FAutoOptimizeItemControls = true;
    float FMouseDragThreshold = 8.0f;
    bool FFastItemClickDispatch = true;
    bool FShowItemPressedFeedback = false;
    int FRowHeight = 44;
    bool FAlturaLida = false; // the height of the first row view was taken

    QMap<int, QPointer<QWidget>> FRows; // the rows in sight and their views
    QList<QPointer<QWidget>> FLivres; // views handed back for reuse

    int FMouseDownIndex = -1;
    QPoint FMouseDownPoint;
    QPointer<QWidget> FMouseDownTarget;
    bool FMouseDragging = false;
    bool FMouseTracking = false;
    int FUltimoY = 0;

    QTimer FPrefetchTimer;
    QTimer FWheelRebuildTimer;
    QList<QPointer<QWidget>> FOptimizedItemViews;
    QHash<QWidget *, TControlInteractionSnapshot> FOriginalControlStates;
    QHash<QWidget *, QMetaObject::Connection> FSnapshotWatch;
};
