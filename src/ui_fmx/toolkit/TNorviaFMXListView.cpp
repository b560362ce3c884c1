#include "ui_fmx/toolkit/TNorviaFMXListView.h"

#include "widgets/TPNControles.h"
#include "ui_fmx/toolkit/TFmxControles.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

TListAdapterBase::TListAdapterBase(QObject *pParent)
    : QObject(pParent)
{
}

void TListAdapterBase::Clear()
{
    NotifyDataChanged();
}

void TListAdapterBase::NotifyDataChanged()
{
    if (FListView)
        FListView->NotifyDataChanged();
}

TNorviaFMXListView::TNorviaFMXListView(QWidget *pParent)
    : QAbstractScrollArea(pParent)
{
    FPrefetchTimer.setSingleShot(true);
    FPrefetchTimer.setInterval(1);
    FWheelRebuildTimer.setSingleShot(true);
    FWheelRebuildTimer.setInterval(120);
    connect(&FPrefetchTimer, &QTimer::timeout, this, &TNorviaFMXListView::PrefetchTimer);
    connect(&FWheelRebuildTimer, &QTimer::timeout, this, &TNorviaFMXListView::WheelRebuildTimer);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->installEventFilter(this);
}

TNorviaFMXListView::~TNorviaFMXListView()
{
    FPrefetchTimer.stop();
    FWheelRebuildTimer.stop();
    ReleaseCachedViews();
}

void TNorviaFMXListView::SetAdapter(TListAdapterBase *pAdapter)
{
    if (FAdapter && FAdapter != pAdapter && FAdapter->ListView() == this)
        FAdapter->SetListView(nullptr);
    FAdapter = pAdapter;
    if (pAdapter)
        pAdapter->SetListView(this);
    ReleaseCachedViews();
    FRowHeight = pAdapter ? std::max(1, int(std::lround(pAdapter->GetItemDefaultHeight()))) : 44;
    FAlturaLida = false;
    verticalScrollBar()->setValue(0);
    NotifyDataChanged();
}

void TNorviaFMXListView::SetAutoOptimizeItemControls(bool pValue)
{
    if (pValue == FAutoOptimizeItemControls)
        return;
    FAutoOptimizeItemControls = pValue;
    if (pValue)
        ReoptimizeItemControls();
    else
        RestoreOptimizedControls();
}

void TNorviaFMXListView::SetFastItemClickDispatch(bool pValue)
{
    if (pValue == FFastItemClickDispatch)
        return;
    FFastItemClickDispatch = pValue;
    FAllowItemClickEx = !pValue;
    if (FAdapter)
        NotifyDataChanged();
}

int TNorviaFMXListView::Count() const
{
    return FAdapter ? FAdapter->GetCount() : 0;
}

int TNorviaFMXListView::FirstVisibleRowIndex() const
{
    if (Count() == 0)
        return -1;
    return std::min(verticalScrollBar()->value() / FRowHeight, Count() - 1);
}

int TNorviaFMXListView::LastVisibleRowIndex() const
{
    if (Count() == 0)
        return -1;
    const int fundo = verticalScrollBar()->value() + std::max(viewport()->height(), 1) - 1;
    return std::min(fundo / FRowHeight, Count() - 1);
}

QWidget *TNorviaFMXListView::VisibleRowView(int pIndex) const
{
    if (pIndex < 0 || pIndex >= Count() || pIndex < FirstVisibleRowIndex() || pIndex > LastVisibleRowIndex())
        return nullptr;
    QWidget *view = FRows.value(pIndex);
    return view && !view->isHidden() ? view : nullptr;
}

void TNorviaFMXListView::ScrollToRow(int pIndex)
{
    verticalScrollBar()->setValue(pIndex * FRowHeight);
}

void TNorviaFMXListView::NotifyDataChanged()
{
    FPrefetchTimer.stop();
    FWheelRebuildTimer.stop();
    if (!FAdapter || FAdapter->GetCount() == 0)
        ReleaseCachedViews();
    if (FFastItemClickDispatch)
        FAllowItemClickEx = false;
    RestoreOptimizedControls();
    // Every row in sight is bound again, into its own view.
    for (auto linha = FRows.cbegin(); linha != FRows.cend(); ++linha)
        if (linha.value())
            FLivres.append(linha.value());
    FRows.clear();
    Realign();
}

void TNorviaFMXListView::ReleaseCachedViews()
{
    FPrefetchTimer.stop();
    for (auto ligacao = FSnapshotWatch.cbegin(); ligacao != FSnapshotWatch.cend(); ++ligacao)
        disconnect(ligacao.value());
    FSnapshotWatch.clear();
    FOriginalControlStates.clear();
    FOptimizedItemViews.clear();
    QList<QPointer<QWidget>> views = FLivres;
    for (const QPointer<QWidget> &view : std::as_const(FRows))
        views.append(view);
    FRows.clear();
    FLivres.clear();
    // Later: a row's own click may be what released the views.
    for (const QPointer<QWidget> &view : views)
        if (view) {
            view->hide();
            view->deleteLater();
        }
}

void TNorviaFMXListView::resizeEvent(QResizeEvent *pEvento)
{
    QAbstractScrollArea::resizeEvent(pEvento);
    Realign();
}

void TNorviaFMXListView::scrollContentsBy(int, int)
{
    Realign();
}

void TNorviaFMXListView::wheelEvent(QWheelEvent *pEvento)
{
    QAbstractScrollArea::wheelEvent(pEvento);
    if (pEvento->isAccepted() && !pEvento->angleDelta().isNull()
        && !pEvento->modifiers().testFlag(Qt::ShiftModifier)) {
        FWheelRebuildTimer.stop();
        FWheelRebuildTimer.start();
    }
}

void TNorviaFMXListView::Realign()
{
    const int altura = FRowHeight;
    UpdateScrollRange();
    PositionRows();
    if (FRowHeight != altura) {
        UpdateScrollRange();
        PositionRows();
    }
    OptimizeVisibleRows();
    CheckPrefetch();
}

void TNorviaFMXListView::UpdateScrollRange()
{
    QScrollBar *barra = verticalScrollBar();
    barra->setRange(0, std::max(0, Count() * FRowHeight - viewport()->height()));
    barra->setPageStep(std::max(viewport()->height(), 1));
    barra->setSingleStep(FRowHeight);
}

void TNorviaFMXListView::PositionRows()
{
    const int primeira = FirstVisibleRowIndex();
    const int ultima = LastVisibleRowIndex();
    for (auto linha = FRows.begin(); linha != FRows.end();) {
        if (!linha.value() || linha.key() < primeira || linha.key() > ultima) {
            if (linha.value()) {
                linha.value()->hide();
                FLivres.append(linha.value());
            }
            linha = FRows.erase(linha);
        } else {
            ++linha;
        }
    }
    if (primeira < 0)
        return;
    QList<QWidget *> livres;
    for (const QPointer<QWidget> &view : std::as_const(FLivres))
        if (view)
            livres.append(view);
    FLivres.clear();
    const int topo = verticalScrollBar()->value();
    for (int i = primeira; i <= ultima; ++i) {
        QWidget *view = ViewFor(i, livres);
        if (!view)
            continue;
        view->setGeometry(0, i * FRowHeight - topo, viewport()->width(), FRowHeight);
        view->show();
    }
    for (QWidget *view : livres)
        FLivres.append(view);
}

QWidget *TNorviaFMXListView::ViewFor(int pIndex, QList<QWidget *> &pLivres)
{
    if (QWidget *atual = FRows.value(pIndex))
        return atual;
    QWidget *reuso = pLivres.isEmpty() ? nullptr : pLivres.takeLast();
    QWidget *view = FAdapter->GetView(pIndex, reuso, viewport());
    if (reuso && view != reuso)
        pLivres.append(reuso);
    if (!view)
        return nullptr;
    if (view->parentWidget() != viewport())
        view->setParent(viewport());
    if (!FAlturaLida && view->height() > 0) {
        FAlturaLida = true;
        FRowHeight = view->height();
    }
    Observar(view);
    FRows.insert(pIndex, view);
    return view;
}

void TNorviaFMXListView::Observar(QWidget *pView)
{
    pView->removeEventFilter(this);
    pView->installEventFilter(this);
    for (QWidget *filho : pView->findChildren<QWidget *>()) {
        filho->removeEventFilter(this);
        filho->installEventFilter(this);
    }
}

int TNorviaFMXListView::RowOfWidget(const QWidget *pWidget) const
{
    const QWidget *w = pWidget;
    while (w && w->parentWidget() != viewport())
        w = w->parentWidget();
    if (!w)
        return -1;
    for (auto linha = FRows.cbegin(); linha != FRows.cend(); ++linha)
        if (linha.value() == w)
            return linha.key();
    return -1;
}

int TNorviaFMXListView::RowAt(const QPoint &pPontoViewport) const
{
    for (auto linha = FRows.cbegin(); linha != FRows.cend(); ++linha)
        if (linha.value() && !linha.value()->isHidden() && linha.value()->geometry().contains(pPontoViewport))
            return linha.key();
    return -1;
}

namespace {

bool Clicavel(const QWidget *pControle)
{
    if (qobject_cast<const QAbstractButton *>(pControle))
        return true;
    const auto *clicavel = dynamic_cast<const TPNClicavel *>(pControle);
    return clicavel && clicavel->OnClick;
}

void Clicar(QWidget *pControle)
{
    if (auto *botao = qobject_cast<QAbstractButton *>(pControle)) {
        botao->click();
        return;
    }
    if (auto *clicavel = dynamic_cast<TPNClicavel *>(pControle); clicavel && clicavel->OnClick)
        clicavel->OnClick(pControle);
}

bool ContemPonto(const QWidget *pControle, const QWidget *pViewport, const QPoint &pPonto)
{
    const QPoint origem = pControle->mapTo(pViewport, QPoint(0, 0));
    return !pControle->isHidden() && QRect(origem, pControle->size()).contains(pPonto);
}

} // namespace

QWidget *TNorviaFMXListView::ClickTarget(QWidget *pAlvo, QWidget *pLinha) const
{
    for (QWidget *w = pAlvo; w && w != pLinha && w != viewport(); w = w->parentWidget())
        if (Clicavel(w))
            return w;
    return pLinha;
}

bool TNorviaFMXListView::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    const QEvent::Type tipo = pEvento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease)
        return QAbstractScrollArea::eventFilter(pObjeto, pEvento);
    auto *alvo = qobject_cast<QWidget *>(pObjeto);
    if (!alvo)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(pEvento);
    const QPoint ponto = alvo == viewport() ? mouse->position().toPoint()
                                            : alvo->mapTo(viewport(), mouse->position().toPoint());
    if (!FDragScroll) {
        if (tipo == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            FMouseDownIndex = RowAt(ponto);
        else if (tipo == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            const int linha = FMouseDownIndex;
            FMouseDownIndex = -1;
            if (linha >= 0 && linha == RowAt(ponto))
                PlatformItemClick(linha);
        }
        return false;
    }
    switch (tipo) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            MouseDown(alvo, ponto);
        return true;
    case QEvent::MouseMove:
        return MouseMove(ponto);
    default:
        if (mouse->button() == Qt::LeftButton)
            MouseUp(alvo, ponto);
        return true;
    }
}

void TNorviaFMXListView::MouseDown(QWidget *pAlvo, const QPoint &pPonto)
{
    FMouseDownTarget = nullptr;
    FMouseTracking = true;
    FMouseDragging = false;
    FMouseDownPoint = pPonto;
    FUltimoY = pPonto.y();
    FMouseDownIndex = RowOfWidget(pAlvo);
    if (FMouseDownIndex < 0)
        FMouseDownIndex = RowAt(pPonto);
    if (QWidget *linha = FRows.value(FMouseDownIndex))
        FMouseDownTarget = ClickTarget(pAlvo, linha);
}

bool TNorviaFMXListView::MouseMove(const QPoint &pPonto)
{
    if (!FMouseTracking)
        return false;
    if (!FMouseDragging) {
        const QPoint distancia = pPonto - FMouseDownPoint;
        FMouseDragging
            = std::abs(distancia.x()) > FMouseDragThreshold || std::abs(distancia.y()) > FMouseDragThreshold;
    }
    if (FMouseDragging) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + FUltimoY - pPonto.y());
        FUltimoY = pPonto.y();
    }
    return true;
}

void TNorviaFMXListView::MouseUp(QWidget *, const QPoint &pPonto)
{
    const int linha = FMouseDownIndex;
    QWidget *view = FRows.value(linha);
    const bool clicou
        = FMouseTracking && !FMouseDragging && view && !view->isHidden() && view->geometry().contains(pPonto);
    FMouseTracking = false;
    FMouseDragging = false;
    FMouseDownIndex = -1;
    if (clicou && linha < Count())
        DispatchClick(linha, pPonto);
    else
        FMouseDownTarget = nullptr;
}

void TNorviaFMXListView::DispatchClick(int pLinha, const QPoint &pPonto)
{
    QWidget *view = VisibleRowView(pLinha);
    QPointer<QWidget> alvo = FMouseDownTarget;
    FMouseDownTarget = nullptr;
    if (!view)
        return;
    if (alvo && alvo != view && ContemPonto(alvo, viewport(), pPonto)) {
        if (FFastItemClickDispatch) {
            // The control's click may close the screen and free this list: nothing of it is
            // touched unless both still live.
            QPointer<TNorviaFMXListView> lista(this);
            Clicar(alvo);
            if (lista && alvo && OnItemClickEx)
                OnItemClickEx(this, pLinha, alvo);
        } else if (FAllowItemClickEx) {
            Clicar(alvo);
        } else if (OnItemClick) {
            OnItemClick(this, pLinha, view);
        }
        return;
    }
    if (OnItemClick)
        OnItemClick(this, pLinha, view);
}

void TNorviaFMXListView::PlatformItemClick(int pLinha)
{
    if (!FDragScroll && OnItemClick)
        OnItemClick(this, pLinha, VisibleRowView(pLinha));
}

bool TNorviaFMXListView::Decorativo(QWidget *pControle) const
{
    for (QWidget *filho : pControle->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!Decorativo(filho))
            return false;
    if (Clicavel(pControle))
        return false;
    const bool semToque = pControle->testAttribute(Qt::WA_TransparentForMouseEvents)
        && pControle->focusPolicy() == Qt::NoFocus;
    const char *classe = pControle->metaObject()->className();
    const bool caixa = qobject_cast<TView *>(pControle) || qobject_cast<TPNFrame *>(pControle)
        || qobject_cast<TPNPanel *>(pControle) || qstrcmp(classe, "QWidget") == 0
        || qstrcmp(classe, "QFrame") == 0;
    return semToque || qobject_cast<QLabel *>(pControle) || caixa;
}

void TNorviaFMXListView::Snapshot(QWidget *pControle)
{
    if (FOriginalControlStates.contains(pControle))
        return;
    FOriginalControlStates.insert(
        pControle, { !pControle->testAttribute(Qt::WA_TransparentForMouseEvents), pControle->focusPolicy() });
    FSnapshotWatch.insert(pControle, connect(pControle, &QObject::destroyed, this, [this, pControle] {
        FOriginalControlStates.remove(pControle);
        FSnapshotWatch.remove(pControle);
    }));
}

void TNorviaFMXListView::Desligar(QWidget *pControle)
{
    if (Decorativo(pControle)) {
        QList<QWidget *> subarvore = pControle->findChildren<QWidget *>();
        subarvore.append(pControle);
        for (QWidget *w : std::as_const(subarvore)) {
            Snapshot(w);
            w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            w->setFocusPolicy(Qt::NoFocus);
        }
        return;
    }
    for (QWidget *filho : pControle->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        Desligar(filho);
}

void TNorviaFMXListView::OptimizeVisibleRows()
{
    if (FAutoOptimizeItemControls) {
        for (auto linha = FRows.cbegin(); linha != FRows.cend(); ++linha) {
            QWidget *view = linha.value();
            if (!view || FOptimizedItemViews.contains(view))
                continue;
            Snapshot(view);
            view->setFocusPolicy(Qt::NoFocus);
            for (QWidget *filho : view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                Desligar(filho);
            FOptimizedItemViews.append(view);
        }
    }
    if (FFastItemClickDispatch)
        FAllowItemClickEx = false;
}

void TNorviaFMXListView::RestoreOptimizedControls()
{
    FOptimizedItemViews.clear();
    for (auto estado = FOriginalControlStates.cbegin(); estado != FOriginalControlStates.cend(); ++estado) {
        estado.key()->setAttribute(Qt::WA_TransparentForMouseEvents, !estado.value().HitTest);
        estado.key()->setFocusPolicy(estado.value().FocusPolicy);
    }
    for (auto ligacao = FSnapshotWatch.cbegin(); ligacao != FSnapshotWatch.cend(); ++ligacao)
        disconnect(ligacao.value());
    FSnapshotWatch.clear();
    FOriginalControlStates.clear();
}

void TNorviaFMXListView::CheckPrefetch()
{
    if (FPrefetchTimer.isActive() || LastVisibleRowIndex() < 0)
        return;
    auto *incremental = dynamic_cast<INorviaIncrementalListAdapter *>(FAdapter.data());
    if (incremental && incremental->NeedsMoreItems(LastVisibleRowIndex()))
        FPrefetchTimer.start();
}

void TNorviaFMXListView::PrefetchTimer()
{
    auto *incremental = dynamic_cast<INorviaIncrementalListAdapter *>(FAdapter.data());
    if (incremental && incremental->NeedsMoreItems(LastVisibleRowIndex()))
        incremental->LoadMoreItems();
}

void TNorviaFMXListView::WheelRebuildTimer()
{
    if (!FAdapter)
        return;
    ReleaseCachedViews();
    NotifyDataChanged();
    viewport()->update();
}
