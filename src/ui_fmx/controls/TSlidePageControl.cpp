#include "ui_fmx/controls/TSlidePageControl.h"

#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>

#include <cmath>

namespace {

constexpr int kAlturaAbas = 48;
constexpr int kAnimacaoMs = 16;
constexpr int kVigiaIntervaloMs = 50;
constexpr double kElastico = 0.18;
constexpr double kElasticoMaximo = 0.25;
constexpr double kHorizontal = 1.15;

bool Finito(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QPointF PontoTela(const QMouseEvent *pEvento)
{
    return pEvento->globalPosition();
}

} // namespace

TSlidePageContainer::TSlidePageContainer(TSlidePageControl *pControl)
    : QWidget(pControl)
    , FControl(pControl)
{
    setAutoFillBackground(true);
}

void TSlidePageContainer::mousePressEvent(QMouseEvent *pEvento)
{
    QWidget::mousePressEvent(pEvento);
    if (pEvento->button() == Qt::LeftButton && FControl->SlideActive()
        && FControl->BeginPointer(this, PontoTela(pEvento)))
        CaptureForSlide();
}

void TSlidePageContainer::mouseMoveEvent(QMouseEvent *pEvento)
{
    QWidget::mouseMoveEvent(pEvento);
    FControl->PointerMove(PontoTela(pEvento), pEvento->buttons());
}

void TSlidePageContainer::mouseReleaseEvent(QMouseEvent *pEvento)
{
    QWidget::mouseReleaseEvent(pEvento);
    if (pEvento->button() == Qt::LeftButton) {
        FControl->EndPointer();
        ReleaseForSlide();
    }
}

TSlidePageControl::TSlidePageControl(QWidget *pParent)
    : QWidget(pParent)
    , FTabBar(new QTabBar(this))
{
    FRelogioPadrao.start();
    FRelogio = [this] { return quint32(FRelogioPadrao.elapsed()); };
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    FTabBar->setObjectName(QStringLiteral("TabBar"));
    FTabBar->setExpanding(false);
    FTabBar->setDrawBase(false);
    FTabBar->setFocusPolicy(Qt::NoFocus);
    QFont fonte = FTabBar->font();
    fonte.setPointSize(14);
    FTabBar->setFont(fonte);
    FTabBar->setStyleSheet(QStringLiteral("QTabBar::tab { background: white; border: none; color: #667085;"
                                          " height: %1px; margin: 0; padding: 0 12px; }"
                                          "QTabBar::tab:selected { color: #2563EB; }"
                                          "QTabBar::tab:hover { color: #344054; }")
                               .arg(kAlturaAbas));
    connect(FTabBar, &QTabBar::currentChanged, this, [this](int pIndice) { SetActivePageIndex(pIndice); });
    FAnimationTimer.setInterval(kAnimacaoMs);
    connect(&FAnimationTimer, &QTimer::timeout, this, [this] { TimerTick(); });
}

TSlidePageControl::~TSlidePageControl()
{
    FDestroying = true;
    ResetGesture();
    for (TSlidePageContainer *pagina : std::as_const(FPages))
        pagina->removeEventFilter(this);
    // The pages and their controls go after this object's members: nothing of them reaches it.
    for (const QWidget *controle : std::as_const(FHookedControls)) {
        QObject::disconnect(controle, nullptr, this, nullptr);
        const_cast<QWidget *>(controle)->removeEventFilter(this);
    }
}

TSlidePageContainer *TSlidePageControl::AddPage(const QString &pCaption)
{
    auto *pagina = new TSlidePageContainer(this);
    pagina->setObjectName(QStringLiteral("Page%1").arg(FPages.size() + 1));
    FPages.append(pagina);
    pagina->installEventFilter(this);
    FTabBar->addTab(pCaption);
    if (FActivePageIndex < 0)
        FActivePageIndex = 0;
    LayoutPages();
    return pagina;
}

void TSlidePageControl::SetActivePageIndex(int pIndex)
{
    if (pIndex < 0 || pIndex >= FPages.size() || pIndex == FActivePageIndex)
        return;
    FActivePageIndex = pIndex;
    FTabBar->setCurrentIndex(pIndex);
    LayoutPages();
    update();
    if (OnChange)
        OnChange(this);
}

void TSlidePageControl::SetTabVisible(int pIndex, bool pVisible)
{
    FTabBar->setTabVisible(pIndex, pVisible);
}

void TSlidePageControl::SetTabEnabled(int pIndex, bool pEnabled)
{
    FTabBar->setTabEnabled(pIndex, pEnabled);
}

void TSlidePageControl::SetSlideActive(bool pActive)
{
    FSlideActive = pActive;
    if (!pActive && (FPointerDown || FAnimating))
        CancelGesture();
}

void TSlidePageControl::SetSwipeThreshold(double pValue)
{
    FSwipeThreshold = std::isnan(pValue) ? 0.22 : std::clamp(pValue, 0.0, 1.0);
}

void TSlidePageControl::SetAnimationDuration(double pValue)
{
    FAnimationDuration = std::isnan(pValue) ? 0.2 : std::clamp(pValue, 0.0, 5.0);
}

void TSlidePageControl::SetIndicatorColor(TAlphaColor pColor)
{
    if (pColor == FIndicatorColor)
        return;
    FIndicatorColor = pColor;
    update();
}

QRect TSlidePageControl::ContentRect() const
{
    return QRect(0, kAlturaAbas, width(), std::max(0, height() - kAlturaAbas));
}

void TSlidePageControl::LayoutPages()
{
    FTabBar->setGeometry(0, 0, width(), kAlturaAbas);
    for (int i = 0; i < FPages.size(); ++i) {
        TSlidePageContainer *pagina = FPages[i];
        pagina->setGeometry(ContentRect());
        pagina->setVisible(i == FActivePageIndex);
        if (i == FActivePageIndex)
            pagina->raise();
    }
}

bool TSlidePageControl::ValidGeometry() const
{
    return FActiveContainer && std::isfinite(FContentWidth) && FContentWidth > 0;
}

TSlidePageContainer *TSlidePageControl::Vizinho(int pDirecao) const
{
    for (int i = FActivePageIndex + pDirecao; i >= 0 && i < FPages.size(); i += pDirecao)
        if (FTabBar->isTabVisible(i) && FTabBar->isTabEnabled(i))
            return FPages[i];
    return nullptr;
}

bool TSlidePageControl::BeginPointer(TSlidePageContainer *pContainer, QPointF pScreen, QWidget *pSource)
{
    if (!FSlideActive || FAnimating || FPointerDown || !pContainer || pContainer != Page(FActivePageIndex)
        || !Finito(pScreen) || pContainer->width() <= 0 || pContainer->height() <= 0)
        return false;
    if (pContainer->geometry() != ContentRect())
        LayoutPages();
    FPointerDown = true;
    FDragging = false;
    FDown = pScreen;
    FDownTick = FLastInputTick = Agora();
    FDragOffset = 0;
    FDirection = 0;
    FActiveContainer = pContainer;
    FAdjacentContainer = nullptr;
    FChildGestureSource = pSource;
    FChildCaptureTransferred = false;
    FContentTop = pContainer->y();
    FContentWidth = pContainer->width();
    FContentHeight = pContainer->height();
    FAnimationTimer.setInterval(kVigiaIntervaloMs);
    FAnimationTimer.start();
    return true;
}

void TSlidePageControl::PointerMove(QPointF pScreen, Qt::MouseButtons pButtons)
{
    if (!FPointerDown || FAnimating || !FActiveContainer)
        return;
    if (!pButtons.testFlag(Qt::LeftButton)) {
        EndPointer();
        return;
    }
    FLastInputTick = Agora();
    if (!ValidGeometry() || !Finito(pScreen)) {
        CancelGesture();
        return;
    }
    const double dx = pScreen.x() - FDown.x();
    if (!FDragging) {
        if (std::fabs(dx) < kLimiarArrasto)
            return;
        if (std::fabs(dx) <= kHorizontal * std::fabs(pScreen.y() - FDown.y())) {
            CancelGesture(); // a vertical movement: the page stays
            return;
        }
        FDragging = true;
        FActiveContainer->setGeometry(QRectF(0, FContentTop, FContentWidth, FContentHeight).toRect());
    }
    const int direcao = dx < 0 ? 1 : -1;
    if (direcao != FDirection) {
        if (FAdjacentContainer) {
            FAdjacentContainer->setGeometry(ContentRect());
            FAdjacentContainer->hide();
        }
        FDirection = direcao;
        FAdjacentContainer = Vizinho(direcao);
        if (FAdjacentContainer) {
            FAdjacentContainer->setGeometry(
                QRectF(direcao * FContentWidth, FContentTop, FContentWidth, FContentHeight).toRect());
            FAdjacentContainer->show();
            FAdjacentContainer->raise();
        }
        FActiveContainer->raise();
    }
    FDragOffset = FAdjacentContainer ? std::clamp(dx, -FContentWidth, FContentWidth)
                                     : std::clamp(dx * kElastico, -kElasticoMaximo * FContentWidth,
                                           kElasticoMaximo * FContentWidth);
    FActiveContainer->move(int(std::lround(FDragOffset)), int(FContentTop));
    if (FAdjacentContainer)
        FAdjacentContainer->move(int(std::lround(FDragOffset + FDirection * FContentWidth)), int(FContentTop));
    update();
    if (FDragging && FChildGestureSource && !FChildCaptureTransferred)
        TransferPointer(pScreen);
}

void TSlidePageControl::EndPointer()
{
    if (!FPointerDown)
        return;
    FPointerDown = false;
    if (!FDragging) {
        ResetGesture(); // a tap
        return;
    }
    if (!ValidGeometry()) {
        CancelGesture();
        return;
    }
    const double decorrido = std::max<quint32>(1, Agora() - FDownTick);
    const bool rapido = std::fabs(FDragOffset) * 1000 / decorrido >= kVelocidadeFling;
    FAnimationCommit
        = FAdjacentContainer && (std::fabs(FDragOffset) >= FContentWidth * FSwipeThreshold || rapido);
    StartAnimation();
}

void TSlidePageControl::StartAnimation()
{
    if (!ValidGeometry()) {
        CancelGesture();
        return;
    }
    FAnimationCommit = FAnimationCommit && FAdjacentContainer;
    FAnimating = true;
    FAnimationStartActiveX = FActiveContainer->x();
    FAnimationStartAdjacentX = FAdjacentContainer ? FAdjacentContainer->x() : 0;
    FAnimationTargetActiveX = FAnimationCommit ? -FDirection * FContentWidth : 0;
    FAnimationTargetAdjacentX = FAnimationCommit ? 0 : FDirection * FContentWidth;
    FAnimationStartTick = Agora();
    if (FAnimationDuration <= 0) {
        FinishAnimation();
        return;
    }
    FAnimationTimer.setInterval(kAnimacaoMs);
    FAnimationTimer.start();
}

void TSlidePageControl::TimerTick()
{
    if (FAnimating) {
        if (!ValidGeometry()) {
            CancelGesture();
            return;
        }
        const double t = std::min(1.0, (Agora() - FAnimationStartTick) / (FAnimationDuration * 1000));
        const double e = 1 - std::pow(1 - t, 3);
        const double ativo = FAnimationStartActiveX + (FAnimationTargetActiveX - FAnimationStartActiveX) * e;
        FActiveContainer->move(int(std::lround(ativo)), int(FContentTop));
        if (FAdjacentContainer)
            FAdjacentContainer->move(int(std::lround(FAnimationStartAdjacentX
                                         + (FAnimationTargetAdjacentX - FAnimationStartAdjacentX) * e)),
                int(FContentTop));
        FDragOffset = ativo;
        update();
        if (t >= 1)
            FinishAnimation();
        return;
    }
    if (!FPointerDown) {
        FAnimationTimer.stop();
        return;
    }
    if (!ValidGeometry() || Agora() - FLastInputTick >= kVigiaMs)
        CancelGesture(); // a lost release must not leave the gesture open
}

void TSlidePageControl::FinishAnimation()
{
    FAnimationTimer.stop();
    const int novo = FAnimationCommit && FAdjacentContainer ? int(FPages.indexOf(FAdjacentContainer.data()))
                                                            : FActivePageIndex;
    ResetGesture();
    if (novo != FActivePageIndex)
        SetActivePageIndex(novo);
    LayoutPages();
    update();
}

void TSlidePageControl::CancelGesture()
{
    QPointer<TSlidePageContainer> ativo = FActiveContainer;
    ResetGesture();
    if (ativo)
        ativo->ReleaseForSlide();
    if (!FDestroying) {
        LayoutPages();
        update();
    }
}

void TSlidePageControl::ResetGesture()
{
    FAnimationTimer.stop();
    FPointerDown = FDragging = FAnimating = FAnimationCommit = false;
    FDirection = 0;
    FDragOffset = 0;
    FActiveContainer = nullptr;
    FAdjacentContainer = nullptr;
    FChildGestureSource = nullptr;
    FChildCaptureTransferred = false;
    FCancelingChildMouseUp = false;
}

QRectF TSlidePageControl::IndicatorRect() const
{
    if (FActivePageIndex < 0)
        return {};
    const QRect aba = FTabBar->tabRect(FActivePageIndex);
    double deslocamento = 0;
    if ((FDragging || FAnimating) && FContentWidth > 0 && FAdjacentContainer)
        deslocamento = -(FDragOffset / FContentWidth) * aba.width();
    return QRectF(aba.left() + deslocamento, aba.bottom() - 1, aba.width(), 2);
}

void TSlidePageControl::paintEvent(QPaintEvent *pEvento)
{
    QWidget::paintEvent(pEvento);
    QPainter pintor(this);
    pintor.fillRect(IndicatorRect(), QColor::fromRgba(FIndicatorColor));
}

void TSlidePageControl::resizeEvent(QResizeEvent *pEvento)
{
    QWidget::resizeEvent(pEvento);
    if (FPointerDown || FAnimating)
        CancelGesture();
    else
        LayoutPages();
}

void TSlidePageControl::HookControls()
{
    for (TSlidePageContainer *pagina : std::as_const(FPages))
        HookTree(pagina);
}

void TSlidePageControl::HookTree(QWidget *pRaiz)
{
    for (QWidget *filho : pRaiz->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<TSlidePageControl *>(filho))
            continue; // a nested swipe control keeps its own gestures
        Hook(filho);
        HookTree(filho);
    }
}

void TSlidePageControl::Hook(QWidget *pControle)
{
    if (FHookedControls.contains(pControle))
        return;
    FHookedControls.insert(pControle);
    pControle->installEventFilter(this);
    connect(pControle, &QObject::destroyed, this, [this, pControle] {
        FHookedControls.remove(pControle);
    });
}

TSlidePageContainer *TSlidePageControl::ContainerOf(QWidget *pControle) const
{
    for (QWidget *w = pControle; w; w = w->parentWidget())
        if (auto *pagina = qobject_cast<TSlidePageContainer *>(w))
            return pagina->Control() == this ? pagina : nullptr;
    return nullptr;
}

void TSlidePageControl::TransferPointer(const QPointF &pScreen)
{
    FChildCaptureTransferred = true;
    QPointer<QWidget> fonte = FChildGestureSource;
    // A release outside the control: it drops its pressed state and no click follows.
    const QPointF fora(-1, -1);
    QMouseEvent soltar(QEvent::MouseButtonRelease, fora, fonte->mapToGlobal(fora), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    Q_UNUSED(pScreen);
    FCancelingChildMouseUp = true;
    QApplication::sendEvent(fonte, &soltar);
    FCancelingChildMouseUp = false;
    if (FDragging && FActiveContainer)
        FActiveContainer->CaptureForSlide();
}

bool TSlidePageControl::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::ChildAdded) {
        auto *filho = qobject_cast<QWidget *>(static_cast<QChildEvent *>(pEvento)->child());
        auto *pai = qobject_cast<QWidget *>(pObjeto);
        if (filho && pai && (FHookedControls.contains(pai) || FPages.contains(qobject_cast<TSlidePageContainer *>(pai)))
            && !qobject_cast<TSlidePageControl *>(filho))
            QMetaObject::invokeMethod(this, [this, w = QPointer<QWidget>(filho)] {
                if (w) {
                    Hook(w);
                    HookTree(w);
                }
            }, Qt::QueuedConnection);
        return false;
    }
    auto *controle = qobject_cast<QWidget *>(pObjeto);
    if (!controle || !FHookedControls.contains(controle) || FCancelingChildMouseUp)
        return false;
    auto *mouse = dynamic_cast<QMouseEvent *>(pEvento);
    if (!mouse)
        return false;
    switch (pEvento->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton && FSlideActive)
            BeginPointer(ContainerOf(controle), PontoTela(mouse), controle);
        return false;
    case QEvent::MouseMove:
        if (FPointerDown && controle == FChildGestureSource) {
            PointerMove(PontoTela(mouse), mouse->buttons());
            return FChildCaptureTransferred; // the page has the pointer now
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton && controle == FChildGestureSource) {
            const bool transferido = FChildCaptureTransferred;
            EndPointer();
            return transferido;
        }
        return false;
    default:
        return false;
    }
}
