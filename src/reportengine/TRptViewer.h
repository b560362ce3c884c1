#pragma once
// Shows a report's pages one at a time as they are generated: zoom, page navigation, mouse wheel,
// text search with the hit highlighted, printing. The window and toolbar around it belong to
// the report preview.

#include "reportengine/TRptDevices.h"

#include <QAbstractScrollArea>
#include <QPointer>

class TRptViewer : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class TZoomMode : quint8 { WholePage, PageWidth, Percentage };

    explicit TRptViewer(QWidget *AParent = nullptr);
    ~TRptViewer() override;

    // Generates pReport into the viewer: a report of more than one page shows its first page as
    // a draft at once (ShowDraft, unless DraftFirst is off or a draft is on view already), the
    // generation's pages as they are made. False when
    // the generation was cancelled. The event loop runs meanwhile: the window that holds the viewer
    // refuses to close while it is busy (or cancels and closes afterwards), never deleting it
    // from inside a handler during the generation.
    bool SetReport(TRptReport *pReport);
    TRptReport *Report() const { return FReport; }
    // Shows the first page of pReport laid out over the rows its pipelines hold so far
    // (TRptReport::PrintDraft), for a report whose rows are still coming: it stays on view,
    // also through SetReport, until the first page of a generation takes its place. False,
    // nothing shown, when those rows do not fill the page or pages are on view already.
    bool ShowDraft(TRptReport &pReport);
    bool ShowsDraft() const { return FDraft != nullptr; }
    // Off for a window that decides itself when a draft is worth showing.
    bool DraftFirst = true;
    // Drops the pages, the draft too, and forgets the report (cancelling a generation in progress).
    void Reset();
    void Cancel();

    // The pages on view: the draft's until the generation's first page comes.
    const TRptPageCache &Pages() const { return FDraft ? *FDraft : *FPages; }
    int PageCount() const { return Pages().Count(); }
    int AbsolutePageNo() const { return FPageIndex + 1; } // 0 without pages
    void FirstPage() { GotoPage(1); }
    void PriorPage() { GotoPage(AbsolutePageNo() - 1); }
    void NextPage() { GotoPage(AbsolutePageNo() + 1); }
    void LastPage() { GotoPage(PageCount()); }
    void GotoPage(int pPageNo); // out of range: the nearest page

    TZoomMode ZoomMode() const { return FZoomMode; }
    void SetZoomMode(TZoomMode pMode);
    void SetZoomPercentage(int pPercent); // switches to Percentage
    int ZoomPercentage() const; // the zoom in use, whatever the mode

    // Search from the first page, then from the last hit; the hit's page is shown and the hit
    // highlighted. False when nothing (more) is found.
    bool FindFirst(const QString &pText);
    bool FindNext();
    // The highlighted hit: page number (1-based) and item index, or {0, -1}.
    std::pair<int, int> Hit() const { return { FHitPage + 1, FHitItem }; }

    // Generates the report again onto its printer (PrinterName, ShowPrintDialog).
    void Print();
    // Generates the viewed report again onto pDevice; false when cancelled or nothing is viewed.
    bool Print(TRptDevice &pDevice);
    bool Busy() const { return FBusy; }
    const QString &Status() const { return FStatus; }
    // Scroll step of one wheel notch, in pixels.
    int WheelStep = 35;

Q_SIGNALS:
    void PageChanged(int pPageNo);
    void BusyChanged(bool pBusy);
    void StatusChanged(const QString &pStatus);
    void ZoomChanged(int pPercent);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;

private:
    double Scale() const; // widget pixels per dot
    QSize PagePixels() const;
    void UpdateScrollBars();
    void SetBusy(bool pBusy);
    void SetStatus(const QString &pStatus);
    void PageArrived(int pCount);
    bool SearchFrom(int pPage, int pItem);

    void Clear();

    std::unique_ptr<TRptPageCache> FPages;
    std::unique_ptr<TRptPageCache> FDraft;
    QPointer<TRptReport> FReport;
    QList<QMetaObject::Connection> FReportConnections;
    int FPageIndex = -1;
    TZoomMode FZoomMode = TZoomMode::PageWidth;
    int FPercent = 100;
    QString FSearchText;
    int FHitPage = -1;
    int FHitItem = -1;
    bool FBusy = false;
    QString FStatus;
    static constexpr int Margin = 15; // pixels around the page
};
