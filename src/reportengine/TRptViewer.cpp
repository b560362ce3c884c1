#include "reportengine/TRptViewer.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

TRptViewer::TRptViewer(QWidget *AParent)
    : QAbstractScrollArea(AParent)
    , FPages(std::make_unique<TRptPageCache>())
{
    setObjectName(QStringLiteral("ppViewer"));
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    connect(FPages.get(), &TRptPageCache::PageAdded, this, &TRptViewer::PageArrived);
}

TRptViewer::~TRptViewer()
{
    if (FReport && FReport->Busy())
        FReport->Cancel();
}

bool TRptViewer::SetReport(TRptReport *pReport)
{
    Cancel();
    Clear();
    FReport = pReport;
    if (!pReport)
        return false;
    FReportConnections << connect(pReport, &TRptReport::StatusChanged, this, &TRptViewer::SetStatus)
                       << connect(pReport, &TRptReport::BusyChanged, this, &TRptViewer::SetBusy);
    // A report of more than one page shows its first page at once, the total still "?", instead
    // of after the first pass has counted every page; the generation's first page replaces it.
    if (DraftFirst && !FDraft)
        ShowDraft(*pReport);
    return pReport->Print(*FPages);
}

bool TRptViewer::ShowDraft(TRptReport &pReport)
{
    if (PageCount() > 0)
        return false;
    auto draft = std::make_unique<TRptPageCache>();
    if (!pReport.PrintDraft(*draft) || draft->Count() == 0)
        return false;
    FDraft = std::move(draft);
    FPageIndex = -1;
    GotoPage(1);
    return true;
}

void TRptViewer::Reset()
{
    Cancel();
    FDraft.reset();
    Clear();
}

// The report and its pages go; a draft on view stays.
void TRptViewer::Clear()
{
    for (const QMetaObject::Connection &connection : std::as_const(FReportConnections))
        disconnect(connection);
    FReportConnections.clear();
    FReport = nullptr;
    FPages->Clear();
    if (!FDraft)
        FPageIndex = -1;
    FHitPage = -1;
    FHitItem = -1;
    UpdateScrollBars();
    viewport()->update();
}

void TRptViewer::Cancel()
{
    if (FReport && FReport->Busy())
        FReport->Cancel();
}

void TRptViewer::PageArrived(int pCount)
{
    if (FDraft) {
        FDraft.reset();
        FPageIndex = -1;
    }
    if (FPageIndex < 0)
        GotoPage(1);
    else if (pCount == FPageIndex + 1)
        viewport()->update();
}

void TRptViewer::GotoPage(int pPageNo)
{
    if (PageCount() == 0)
        return;
    const int index = qBound(0, pPageNo - 1, PageCount() - 1);
    if (index == FPageIndex)
        return;
    FPageIndex = index;
    UpdateScrollBars();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    Q_EMIT PageChanged(AbsolutePageNo());
}

void TRptViewer::SetZoomMode(TZoomMode pMode)
{
    FZoomMode = pMode;
    if (pMode == TZoomMode::Percentage)
        FPercent = 100;
    UpdateScrollBars();
    viewport()->update();
    Q_EMIT ZoomChanged(ZoomPercentage());
}

void TRptViewer::SetZoomPercentage(int pPercent)
{
    FZoomMode = TZoomMode::Percentage;
    FPercent = qBound(10, pPercent, 800);
    UpdateScrollBars();
    viewport()->update();
    Q_EMIT ZoomChanged(ZoomPercentage());
}

namespace {

QSizeF PageSizeDots(const TRptPageCache &pPages, const TRptReport *pReport)
{
    if (pPages.Count() > 0)
        return pPages.Page(0)->SizeDots();
    const QSizeF mm = pReport ? pReport->PageSetup.PageSizeMm() : QSizeF(210, 297);
    return QSizeF(TRptUnits::MmToDots(mm.width()), TRptUnits::MmToDots(mm.height()));
}

} // namespace

double TRptViewer::Scale() const
{
    const double actual = logicalDpiX() / TRptUnits::DotsPerInch; // 100 %
    const QSizeF page = PageSizeDots(Pages(), FReport);
    const QSize area = viewport()->size() - QSize(2 * Margin, 2 * Margin);
    switch (FZoomMode) {
    case TZoomMode::WholePage:
        return qMax(0.001, qMin(area.width() / page.width(), area.height() / page.height()));
    case TZoomMode::PageWidth:
        return qMax(0.001, area.width() / page.width());
    case TZoomMode::Percentage:
        break;
    }
    return actual * FPercent / 100.0;
}

int TRptViewer::ZoomPercentage() const
{
    return qRound(Scale() * TRptUnits::DotsPerInch / logicalDpiX() * 100.0);
}

QSize TRptViewer::PagePixels() const
{
    const QSizeF page = PageSizeDots(Pages(), FReport) * Scale();
    return QSize(qCeil(page.width()), qCeil(page.height()));
}

void TRptViewer::UpdateScrollBars()
{
    const QSize page = PagePixels() + QSize(2 * Margin, 2 * Margin);
    const QSize area = viewport()->size();
    horizontalScrollBar()->setRange(0, qMax(0, page.width() - area.width()));
    verticalScrollBar()->setRange(0, qMax(0, page.height() - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setSingleStep(WheelStep);
}

void TRptViewer::resizeEvent(QResizeEvent *pEvent)
{
    QAbstractScrollArea::resizeEvent(pEvent);
    UpdateScrollBars();
}

void TRptViewer::wheelEvent(QWheelEvent *pEvent)
{
    const int notches = pEvent->angleDelta().y() / 120;
    if (notches == 0)
        return;
    QScrollBar *bar = verticalScrollBar();
    const int before = bar->value();
    bar->setValue(before - notches * WheelStep);
    // At the end of a page the wheel goes on to the next one.
    if (bar->value() == before) {
        const int page = AbsolutePageNo();
        GotoPage(page - notches / qAbs(notches));
        if (AbsolutePageNo() != page && notches < 0)
            bar->setValue(0);
        else if (AbsolutePageNo() != page)
            bar->setValue(bar->maximum());
    }
    pEvent->accept();
}

void TRptViewer::paintEvent(QPaintEvent *)
{
    if (FPageIndex < 0 || FPageIndex >= PageCount())
        return;
    const TRptPage &page = *Pages().Page(FPageIndex);
    QPainter painter(viewport());
    const QSize pixels = PagePixels();
    const int x = qMax(Margin, (viewport()->width() - pixels.width()) / 2) - horizontalScrollBar()->value();
    const int y = Margin - verticalScrollBar()->value();
    painter.fillRect(QRect(QPoint(x, y), pixels), Qt::white);
    painter.translate(x, y);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = Scale();
    TRptPainter::Paint(painter, page, scale);
    if (FHitPage == FPageIndex && FHitItem >= 0) {
        const QRectF hit = TRptBounds(page.Items()[FHitItem]);
        painter.fillRect(QRectF(hit.topLeft() * scale, hit.size() * scale), QColor(255, 200, 0, 110));
    }
}

bool TRptViewer::FindFirst(const QString &pText)
{
    FSearchText = pText;
    return SearchFrom(0, 0);
}

bool TRptViewer::FindNext()
{
    if (FHitPage < 0)
        return SearchFrom(qMax(0, FPageIndex), 0);
    return SearchFrom(FHitPage, FHitItem + 1);
}

bool TRptViewer::SearchFrom(int pPage, int pItem)
{
    for (int page = pPage; page < PageCount(); ++page) {
        const int item = Pages().Page(page)->FindText(FSearchText, page == pPage ? pItem : 0);
        if (item >= 0) {
            FHitPage = page;
            FHitItem = item;
            GotoPage(page + 1);
            viewport()->update();
            return true;
        }
    }
    viewport()->update();
    return false;
}

void TRptViewer::Print()
{
    if (!FReport || FReport->Busy())
        return;
    TRptPrinterDevice printer(FReport->PrinterName, FReport->ShowPrintDialog);
    Print(printer);
}

bool TRptViewer::Print(TRptDevice &pDevice)
{
    if (!FReport || FReport->Busy())
        return false;
    return FReport->Print(pDevice);
}

void TRptViewer::SetBusy(bool pBusy)
{
    if (FBusy == pBusy)
        return;
    FBusy = pBusy;
    if (pBusy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    Q_EMIT BusyChanged(pBusy);
}

void TRptViewer::SetStatus(const QString &pStatus)
{
    FStatus = pStatus;
    Q_EMIT StatusChanged(pStatus);
}
