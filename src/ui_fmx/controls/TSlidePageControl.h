#pragma once
// A page control whose pages change by swiping sideways: the active page follows the finger,
// the neighbouring page slides in beside it, and on release the control completes the change
// (a drag past SwipeThreshold of the width, or a fling of 700 pixels a second) or springs back,
// eased over AnimationDuration seconds. A bar under the active tab follows the drag. Taps and
// vertical drags keep reaching the controls on the page: a press on one of them starts a
// gesture too, and once the drag is horizontal the control gets a release outside itself (so
// a button drops its pressed state without a click) and the page takes the pointer over.
//
// Gesture phases: idle, pointer down, dragging (8 pixels of mostly horizontal movement),
// animating (after the release), idle. A resize, swiping switched off, 2,500 ms without
// pointer input while the pointer is down, or invalid geometry cancel any phase.

#include "widgets/TPNComponente.h"
#include "core/TColorTypes.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

class QTabBar;
class TSlidePageControl;

// A page: its own presses, moves and releases drive the control's gesture.
class TSlidePageContainer : public QWidget {
    Q_OBJECT
public:
    explicit TSlidePageContainer(TSlidePageControl *pControl);

    TSlidePageControl *Control() const { return FControl; }
    void CaptureForSlide() { FCapturado = true; }
    void ReleaseForSlide() { FCapturado = false; }
    bool Captured() const { return FCapturado; }

protected:
    void mousePressEvent(QMouseEvent *pEvento) override;
    void mouseMoveEvent(QMouseEvent *pEvento) override;
    void mouseReleaseEvent(QMouseEvent *pEvento) override;

private:
    TSlidePageControl *FControl;
    bool FCapturado = false;
};

class TSlidePageControl : public QWidget, public TPNComponente {
    Q_OBJECT
public:
    static constexpr double kLimiarArrasto = 8;
    static constexpr double kVelocidadeFling = 700; // pixels a second
    static constexpr quint32 kVigiaMs = 2500;

    explicit TSlidePageControl(QWidget *pParent = nullptr);
    ~TSlidePageControl() override;

    // Pages and tabs.
    TSlidePageContainer *AddPage(const QString &pCaption);
    int PageCount() const { return int(FPages.size()); }
    TSlidePageContainer *Page(int pIndex) const { return FPages.value(pIndex); }
    int ActivePageIndex() const { return FActivePageIndex; }
    void SetActivePageIndex(int pIndex);
    void SetTabVisible(int pIndex, bool pVisible);
    void SetTabEnabled(int pIndex, bool pEnabled);
    QTabBar *TabBar() const { return FTabBar; }
    TNotifyEvent OnChange;

    bool SlideActive() const { return FSlideActive; }
    void SetSlideActive(bool pActive);
    bool SwipeEnabled() const { return SlideActive(); }
    void SetSwipeEnabled(bool pEnabled) { SetSlideActive(pEnabled); }
    double SwipeThreshold() const { return FSwipeThreshold; }
    void SetSwipeThreshold(double pValue);
    double AnimationDuration() const { return FAnimationDuration; }
    void SetAnimationDuration(double pValue);
    TAlphaColor IndicatorColor() const { return FIndicatorColor; }
    void SetIndicatorColor(TAlphaColor pColor);

    // Gesture state.
    bool PointerDown() const { return FPointerDown; }
    bool Dragging() const { return FDragging; }
    bool Animating() const { return FAnimating; }
    int Direction() const { return FDirection; }
    double DragOffset() const { return FDragOffset; }
    TSlidePageContainer *AdjacentContainer() const { return FAdjacentContainer; }
    QTimer &AnimationTimer() { return FAnimationTimer; }
    // The active tab's bar, shifted while dragging or animating.
    QRectF IndicatorRect() const;

    // The gesture steps, at screen points. pSource is the control on the page that was pressed.
    bool BeginPointer(TSlidePageContainer *pContainer, QPointF pScreen, QWidget *pSource = nullptr);
    void PointerMove(QPointF pScreen, Qt::MouseButtons pButtons);
    void EndPointer();
    void CancelGesture();
    void TimerTick();

    // Hooks the controls on every page (done for new controls as they appear).
    void HookControls();
    bool Hooked(const QWidget *pControle) const { return FHookedControls.contains(pControle); }

    // Milliseconds of the gesture clock; a test may drive it.
    using TRelogio = std::function<quint32()>;
    void SetRelogio(TRelogio pRelogio) { FRelogio = std::move(pRelogio); }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void resizeEvent(QResizeEvent *pEvento) override;
    void paintEvent(QPaintEvent *pEvento) override;

private:
    quint32 Agora() const { return FRelogio(); }
    void LayoutPages();
    QRect ContentRect() const;
    bool ValidGeometry() const;
    TSlidePageContainer *Vizinho(int pDirecao) const;
    void StartAnimation();
    void FinishAnimation();
    void ResetGesture();
    void Hook(QWidget *pControle);
    void HookTree(QWidget *pRaiz);
    void TransferPointer(const QPointF &pScreen);
    TSlidePageContainer *ContainerOf(QWidget *pControle) const;

    QTabBar *FTabBar;
    QList<TSlidePageContainer *> FPages;
    int FActivePageIndex = -1;

    bool FSlideActive = true;
    double FSwipeThreshold = 0.22;
    double FAnimationDuration = 0.2;
    TAlphaColor FIndicatorColor = 0xFF2563EB;
    bool FPointerDown = false;
    bool FDragging = false;
    bool FAnimating = false;
    QPointF FDown;
    double FDragOffset = 0;
    quint32 FDownTick = 0;
    quint32 FLastInputTick = 0;
    int FDirection = 0;
    double FContentTop = 0;
    double FContentWidth = 0;
    double FContentHeight = 0;
    QPointer<TSlidePageContainer> FActiveContainer;
    QPointer<TSlidePageContainer> FAdjacentContainer;
    QTimer FAnimationTimer;
    quint32 FAnimationStartTick = 0;
    double FAnimationStartActiveX = 0;
    double FAnimationStartAdjacentX = 0;
    double FAnimationTargetActiveX = 0;
    double FAnimationTargetAdjacentX = 0;
    bool FAnimationCommit = false;
    QSet<const QWidget *> FHookedControls;
    QPointer<QWidget> FChildGestureSource;
    bool FChildCaptureTransferred = false;
    bool FCancelingChildMouseUp = false;
    bool FDestroying = false;
    QElapsedTimer FRelogioPadrao;
    TRelogio FRelogio;
};
