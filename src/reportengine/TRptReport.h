#pragma once
// The banded report: page setup, bands, groups and the events of a generation. Generation runs in
// two passes: the first lays out without drawing and counts the pages, the second records each
// page's display list and hands it to the device. Handlers run in both passes and may ask Pass();
// handlers that keep state reset it in OnStartPass.

#include "core/Rtl_DateTime.h"
#include "reportengine/TRptComponents.h"

#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QSizeF>
#include <memory>
#include <vector>

class TRptDevice;
class TRptPipeline;
class TRptReport;

enum class TRptBandKind : quint8 { Title, PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };
enum class TRptColumnOrder : quint8 { Across, Down };

struct TRptPageSetup {
    QSizeF PaperMm { 210, 297 }; // portrait width and height (A4)
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    QMarginsF MarginsMm { 10, 10, 10, 10 };
    // Detail columns (labels): across fills a row left to right, down fills a column first.
    int Columns = 1;
    double ColumnGapMm = 0;
    TRptColumnOrder ColumnOrder = TRptColumnOrder::Across;

    QSizeF PageSizeMm() const;
};

class TRptBand;
using TRptBandEvent = std::function<void(TRptBand &)>;
using TRptReportEvent = std::function<void(TRptReport &)>;

class TRptBand : public QObject {
    Q_OBJECT

public:
    TRptBand(TRptReport *pReport, TRptBandKind pKind, TRptGroup *pGroup = nullptr);

    TRptBandKind Kind() const { return FKind; }
    TRptReport *Report() const { return FReport; }
    TRptGroup *Group() const { return FGroup; }
    double HeightMm = 5;
    bool Stretch = true; // grows with stretching components
    bool Visible = true;
    bool PrintOnFirstPage = true; // page header and footer
    bool PrintOnLastPage = true;
    // Printed at the foot of the page's body, on a page of its own when no longer fitting there.
    bool AlignToBottom = false;
    // Detail band: alternate row backgrounds (first row the first colour); invalid colours: none.
    QColor AlternateColor1;
    QColor AlternateColor2;
    TRptBandEvent BeforePrint;
    TRptBandEvent AfterPrint;

    const std::vector<TRptComponent *> &Components() const { return FComponents; }
    // Creates a component owned by the band, geometry in millimetres.
    template <typename T>
    T *Add(const QString &pName, double pLeft, double pTop, double pWidth, double pHeight)
    {
        auto *component = new T(this);
        component->setObjectName(pName);
        component->SetGeometryMm(QRectF(pLeft, pTop, pWidth, pHeight));
        FComponents.push_back(component);
        return component;
    }
    // Frees pComponent, one of this band's (the layout designer's delete).
    void Remove(TRptComponent *pComponent);

private:
    TRptReport *FReport;
    TRptBandKind FKind;
    TRptGroup *FGroup;
    std::vector<TRptComponent *> FComponents;
};

// A group breaks when its field (or function) changes value between consecutive rows of the
// report's pipeline; without either, all the rows are one group.
class TRptGroup : public QObject {
    Q_OBJECT

public:
    TRptGroup(TRptReport *pReport, const QString &pName);

    QString BreakField;
    std::function<Variant()> BreakFunction; // when set, in place of BreakField
    bool KeepTogether = false; // move the whole group to a new page when it does not fit
    bool NewPage = false; // start every group on a new page
    bool ReprintHeader = false; // repeat the header on each page the group continues on
    TRptBand *Header() const { return FHeader; }
    TRptBand *Footer() const { return FFooter; }
    Variant BreakValue() const;

private:
    TRptBand *FHeader;
    TRptBand *FFooter;
};

class TRptReport : public QObject {
    Q_OBJECT

public:
    explicit TRptReport(QObject *AOwner = nullptr, const QString &pName = QStringLiteral("ppReport"));
    ~TRptReport() override;

    TRptPageSetup PageSetup;
    TRptPipeline *DataPipeline() const { return FDataPipeline; }
    void SetDataPipeline(TRptPipeline *pPipeline) { FDataPipeline = pPipeline; }
    // Printer device settings used by printing from the viewer.
    QString PrinterName; // empty: the default printer
    bool ShowPrintDialog = true;

    // Bands are made on first use; bands never asked for do not print.
    TRptBand *Title() { return Band(TRptBandKind::Title); }
    TRptBand *PageHeader() { return Band(TRptBandKind::PageHeader); }
    TRptBand *Detail() { return Band(TRptBandKind::Detail); }
    TRptBand *Summary() { return Band(TRptBandKind::Summary); }
    TRptBand *PageFooter() { return Band(TRptBandKind::PageFooter); }
    TRptBand *FindBand(TRptBandKind pKind) const;
    TRptBand *Band(TRptBandKind pKind); // Title to PageFooter, not group bands
    // What every page of the report draws behind its bands (boxes, a frame), placed from the
    // page's top left margin; made on first use, of the root report only.
    TRptBand *PageLayer();
    TRptBand *FindPageLayer() const { return FPageLayer; }
    // Groups nest in the order they are added, the first outermost.
    TRptGroup *AddGroup(const QString &pName);
    // Deletes the group with its bands and their components; a total that reset on it then
    // runs over the whole report.
    void RemoveGroup(TRptGroup *pGroup);
    const std::vector<TRptGroup *> &Groups() const { return FGroups; }
    // Every component of every band of this report (not of its sub-reports), in band order.
    std::vector<TRptComponent *> AllComponents() const;
    // The report at the top, which generates; a sub-report's owner chain leads there.
    TRptReport *Root() const;
    TRptReport *ParentReport() const { return FParentReport; }
    void SetParentReport(TRptReport *pParent) { FParentReport = pParent; }

    // Generation state, read by handlers and components (answered by the root report).
    int Pass() const; // 1 or 2 while generating, 0 otherwise
    int PageNo() const;
    int PageCount() const; // known in the second pass; 0 in the first and without a first
    TDateTime PrintDateTime() const;
    TRptReportEvent OnStartPass; // at the start of each pass, before anything prints
    TRptReportEvent OnEndPass;

    // Generates both passes into pDevice (the second alone for a device that takes no pages).
    // False when cancelled (the device is aborted); an error aborts the device and raises.
    // Meanwhile the event loop runs between slices.
    bool Print(TRptDevice &pDevice);
    // The first pPages pages as Print makes them, laid out in one pass over the rows the
    // pipelines hold so far, with the page total unknown ("?") and without a turn of the event
    // loop: what a preview shows while the rest of the rows is still coming. True when rows were
    // left after those pages, which are then final but for the total and the print time; false,
    // the device aborted, when the rows ran out first.
    bool PrintDraft(TRptDevice &pDevice, int pPages = 1);
    void Cancel();
    bool Busy() const;
    // How long one slice of generation runs before the event loop gets a turn.
    int SliceMs = 50;

Q_SIGNALS:
    void BusyChanged(bool pBusy);
    void PageCountChanged(int pPages);
    void StatusChanged(const QString &pStatus);

private:
    friend class TRptRun;
    // Print (pDraftPages 0) or PrintDraft, on the root report.
    bool Generate(TRptDevice &pDevice, int pDraftPages);

    QPointer<TRptPipeline> FDataPipeline;
    TRptReport *FParentReport = nullptr;
    std::vector<TRptBand *> FBands;
    TRptBand *FPageLayer = nullptr;
    std::vector<TRptGroup *> FGroups;
    // Root only.
    int FPass = 0;
    int FPageNo = 0;
    int FPageCount = 0;
    TDateTime FPrintDateTime = 0;
    bool FBusy = false;
    bool FCancel = false;
};

// Receives the pages of the second pass as they are made.
class TRptDevice {
public:
    virtual ~TRptDevice() = default;
    virtual void BeginDocument(const TRptReport &pReport, int pPageCount) = 0;
    virtual void AddPage(std::shared_ptr<const TRptPage> pPage) = 0;
    // A detail band has just printed in the second pass, its pipeline on the record (data exports).
    virtual void DetailPrinted(const TRptBand &) { }
    // False for a device that takes only the detail records: generation then runs the second
    // pass alone, the page total unknown ("?"), and hands over no pages.
    virtual bool TakesPages() const { return true; }
    virtual void EndDocument() = 0;
    // Generation stopped (cancel or error): drop whatever is unfinished. Never throws.
    virtual void Abort() noexcept = 0;
};
