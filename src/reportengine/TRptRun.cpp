#include "reportengine/TRptRun.h"

#include "reportengine/TRptPipeline.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr double Tolerance = 0.5; // dots

struct TRptCancelled { };
// A draft has its pages (TRptRun::FDraftPages), or has run out of rows before them.
struct TRptDraftDone { };
struct TRptDraftShort { };

void CollectReports(TRptReport &pReport, std::vector<TRptReport *> &pReports)
{
    pReports.push_back(&pReport);
    for (TRptComponent *component : pReport.AllComponents())
        if (auto *sub = qobject_cast<TRptSubReport *>(component))
            CollectReports(sub->Child(), pReports);
}

void AddPipeline(TRptPipeline *pPipeline, std::vector<TRptPipeline *> &pPipelines)
{
    for (; pPipeline; pPipeline = pPipeline->Master())
        if (std::find(pPipelines.begin(), pPipelines.end(), pPipeline) == pPipelines.end())
            pPipelines.push_back(pPipeline);
}

} // namespace

TRptRun::TRptRun(TRptReport &pRoot, TRptDevice &pDevice, int pDraftPages)
    : FRoot(pRoot)
    , FDevice(pDevice)
    , FDraftPages(pDraftPages)
{
    CollectReports(FRoot, FReports);
    for (TRptReport *report : FReports) {
        AddPipeline(report->DataPipeline(), FPipelines);
        for (TRptComponent *component : report->AllComponents()) {
            FComponents.push_back(component);
            for (TRptPipeline *pipeline : component->Pipelines())
                AddPipeline(pipeline, FPipelines);
            if (auto *calc = qobject_cast<TRptDBCalc *>(component))
                FCalcs.push_back(calc);
        }
    }
}

bool TRptRun::Execute()
{
    if (FDraftPages > 0)
        return ExecuteDraft();
    FRoot.FBusy = true;
    FRoot.FCancel = false;
    FRoot.FPrintDateTime = Rtl::Now();
    Q_EMIT FRoot.BusyChanged(true);
    bool completed = false;
    size_t begun = 0;
    const auto finish = [&] {
        EndPipelines(begun);
        FRoot.FPass = 0;
        FRoot.FBusy = false;
        Q_EMIT FRoot.BusyChanged(false);
    };
    try {
        FSlice.start();
        BeginPipelines(begun);
        // The first pass only counts the pages, which a device of records alone never gets.
        if (FDevice.TakesPages()) {
            RunPass(1);
            FPagesFirstPass = FPageNo;
            FRoot.FPageCount = FPagesFirstPass;
            Q_EMIT FRoot.PageCountChanged(FPagesFirstPass);
        }
        FDevice.BeginDocument(FRoot, FPagesFirstPass);
        RunPass(2);
        FDevice.EndDocument();
        completed = true;
        const int pages = FPagesFirstPass > 0 ? FPagesFirstPass : FPageNo;
        Q_EMIT FRoot.StatusChanged(QStringLiteral("%1 página(s)").arg(pages));
    } catch (const TRptCancelled &) {
        FDevice.Abort();
        Q_EMIT FRoot.StatusChanged(QStringLiteral("Cancelado"));
    } catch (...) {
        FDevice.Abort();
        finish();
        throw;
    }
    finish();
    return completed;
}

void TRptRun::BeginPipelines(size_t &pBegun)
{
    for (; pBegun < FPipelines.size(); ++pBegun)
        FPipelines[pBegun]->BeginGeneration();
}

void TRptRun::EndPipelines(size_t pBegun)
{
    for (size_t i = pBegun; i > 0; --i)
        FPipelines[i - 1]->EndGeneration();
}

// The second pass alone, with the page total unknown: the pages it makes are those of the whole
// generation as long as no row after them is missing. Busy without telling anyone, so that
// nothing else generates meanwhile; the event loop gets no turn, so it is never re-entered.
bool TRptRun::ExecuteDraft()
{
    FRoot.FBusy = true;
    FRoot.FCancel = false;
    FRoot.FPrintDateTime = Rtl::Now();
    size_t begun = 0;
    bool complete = false;
    const auto finish = [&] {
        EndPipelines(begun);
        FRoot.FPass = 0;
        FRoot.FPageCount = 0;
        FRoot.FBusy = false;
    };
    try {
        BeginPipelines(begun);
        FDevice.BeginDocument(FRoot, 0);
        RunPass(2);
    } catch (const TRptDraftDone &) {
        complete = true;
    } catch (const TRptDraftShort &) {
        // complete stays false: the rows ran out before the pages were finished.
    } catch (...) {
        FDevice.Abort();
        finish();
        throw;
    }
    if (complete)
        FDevice.EndDocument();
    else
        FDevice.Abort();
    finish();
    return complete;
}

void TRptRun::StartPass()
{
    FPageNo = 0;
    FRoot.FPageNo = 0;
    FPage.reset();
    FOpenGroups.clear();
    FZebra.clear();
    for (TRptComponent *component : FComponents)
        component->StartPass();
    for (TRptReport *report : FReports)
        if (report->OnStartPass)
            report->OnStartPass(*report);
}

void TRptRun::RunPass(int pPass)
{
    FPass = pPass;
    FRoot.FPass = pPass;
    FRoot.FPageCount = pPass == 2 ? FPagesFirstPass : 0;
    StartPass();
    FContext = { &FRoot };
    TFrame frame = PageFrame(&FRoot);
    RunBody(frame);
    if (!FPage && FPageNo == 0)
        StartPage();
    if (FPage)
        FinishPage(true);
    for (TRptReport *report : FReports)
        if (report->OnEndPass)
            report->OnEndPass(*report);
}

TRptRun::TFrame TRptRun::PageFrame(TRptReport *pReport) const
{
    const TRptPageSetup &setup = FRoot.PageSetup;
    const double width = setup.PageSizeMm().width() - setup.MarginsMm.left() - setup.MarginsMm.right();
    return TFrame { pReport, TRptUnits::MmToDots(setup.MarginsMm.left()), TRptUnits::MmToDots(width) };
}

// ---- body, groups and details

std::vector<Variant> TRptRun::BreakValues(const TRptReport &pReport) const
{
    std::vector<Variant> values;
    for (const TRptGroup *group : pReport.Groups())
        values.push_back(group->BreakValue());
    return values;
}

namespace {

int FirstDifference(const std::vector<Variant> &pA, const std::vector<Variant> &pB, int pFrom, int pTo)
{
    for (int i = pFrom; i < pTo; ++i)
        if (!(pA[i] == pB[i]))
            return i;
    return pTo;
}

} // namespace

void TRptRun::RunBody(TFrame &pFrame)
{
    TRptReport &report = *pFrame.Report;
    TRptPipeline *pipeline = report.DataPipeline();
    FFrames.push_back(&pFrame);
    PlaceBand(report.FindBand(TRptBandKind::Title), pFrame);
    const int levels = pipeline ? int(report.Groups().size()) : 0;
    const std::vector<int> rows = pipeline ? pipeline->CurrentRows() : std::vector<int> { -1 };
    std::vector<Variant> previous;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (pipeline)
            pipeline->MoveTo(rows[i]);
        const std::vector<Variant> values = BreakValues(report);
        const int level = i == 0 ? 0 : FirstDifference(previous, values, 0, levels);
        if (i > 0 && level < levels) {
            pipeline->MoveTo(rows[i - 1]);
            CloseGroups(pFrame, level);
            pipeline->MoveTo(rows[i]);
        }
        for (int g = level; g < levels; ++g)
            OpenGroup(pFrame, g, rows, i);
        PrintDetail(pFrame);
        previous = values;
    }
    if (&report == &FRoot)
        FRowsEnded = true;
    if (levels > 0 && !rows.empty())
        CloseGroups(pFrame, 0);
    Flush(pFrame);
    PlaceBand(report.FindBand(TRptBandKind::Summary), pFrame);
    FFrames.pop_back();
}

void TRptRun::OpenGroup(TFrame &pFrame, int pLevel, const std::vector<int> &pRows, size_t pRow)
{
    TRptGroup *group = pFrame.Report->Groups()[pLevel];
    Flush(pFrame);
    // A page of its own for each group breaks between groups: the first one starts on the page
    // the report's title opened, or that page would carry the title alone.
    if (group->NewPage && pRow > 0 && !AtBodyTop())
        NewPage();
    else if (group->KeepTogether && !AtBodyTop() && MeasureGroup(pFrame, pLevel, pRows, pRow) > FBottom - FY)
        NewPage();
    for (TRptDBCalc *calc : FCalcs)
        if (calc->ResetOn == TRptResetOn::Group && calc->ResetGroup == group)
            calc->Reset();
    PlaceBand(group->Header(), pFrame);
    FOpenGroups.push_back({ group, &pFrame });
}

void TRptRun::CloseGroups(TFrame &pFrame, int pLevel)
{
    Flush(pFrame);
    const auto &groups = pFrame.Report->Groups();
    for (int g = int(groups.size()) - 1; g >= pLevel; --g) {
        PlaceBand(groups[g]->Footer(), pFrame);
        if (!FOpenGroups.empty())
            FOpenGroups.pop_back();
    }
}

double TRptRun::MeasureBand(const TRptBand *pBand) const
{
    if (!pBand || !pBand->Visible)
        return 0;
    double height = TRptUnits::MmToDots(pBand->HeightMm);
    if (pBand->Stretch)
        for (const TRptComponent *component : pBand->Components())
            if (component->Visible)
                height = qMax(height, component->GeometryDots().top() + component->MeasureHeight());
    return height;
}

// The group's height from its header to its footer, read row by row without printing; stops as
// soon as it is taller than the page body, since it then breaks anyway.
double TRptRun::MeasureGroup(TFrame &pFrame, int pLevel, const std::vector<int> &pRows, size_t pRow)
{
    TRptReport &report = *pFrame.Report;
    TRptPipeline *pipeline = report.DataPipeline();
    const auto &groups = report.Groups();
    const int levels = int(groups.size());
    const double limit = FBottom - FBodyStart;
    const std::vector<Variant> start = BreakValues(report);
    double height = 0;
    for (int g = pLevel; g < levels; ++g)
        height += MeasureBand(groups[g]->Header());
    std::vector<Variant> previous = start;
    size_t j = pRow;
    for (; j < pRows.size() && height <= limit; ++j) {
        pipeline->MoveTo(pRows[j]);
        const std::vector<Variant> values = BreakValues(report);
        if (FirstDifference(start, values, 0, pLevel + 1) <= pLevel)
            break;
        const int inner = FirstDifference(previous, values, pLevel + 1, levels);
        for (int g = inner; g < levels; ++g)
            height += MeasureBand(groups[g]->Footer()) + MeasureBand(groups[g]->Header());
        height += MeasureBand(report.FindBand(TRptBandKind::Detail));
        previous = values;
    }
    if (j == pRows.size() && &report == &FRoot)
        FRowsEnded = true;
    for (int g = pLevel; g < levels; ++g)
        height += MeasureBand(groups[g]->Footer());
    pipeline->MoveTo(pRows[pRow]);
    return height;
}

void TRptRun::PrintDetail(TFrame &pFrame)
{
    TRptBand *band = pFrame.Report->FindBand(TRptBandKind::Detail);
    TRptPipeline *pipeline = pFrame.Report->DataPipeline();
    if (pipeline)
        for (TRptDBCalc *calc : FCalcs)
            if (calc->Pipeline == pipeline)
                calc->Accumulate();
    PlaceBand(band, pFrame, true);
}

// ---- bands

TRptRun::TPrepared TRptRun::Prepare(TRptBand &pBand)
{
    struct TPiece {
        double Top;
        TRptOutput Out;
    };
    const TRptKeep keep = FPass == 1 ? TRptKeep::Extent
        : FDevice.TakesPages()       ? TRptKeep::Items
                                     : TRptKeep::Texts;
    std::vector<TPiece> pieces;
    for (TRptComponent *component : pBand.Components()) {
        TPiece piece { component->GeometryDots().top(), {} };
        piece.Out.Keep = keep;
        component->Prepare(piece.Out);
        pieces.push_back(std::move(piece));
    }
    // Stretching texts push down whatever starts below their designed bottom.
    int split = -1;
    double splitGrowth = 0;
    for (int i = 0; i < int(pieces.size()); ++i) {
        const double growth = pieces[i].Out.Bottom - pieces[i].Out.DesignBottom;
        if (pieces[i].Out.LineHeight > 0 && growth > splitGrowth) {
            split = i;
            splitGrowth = growth;
        }
    }
    TPrepared prepared;
    prepared.Height = TRptUnits::MmToDots(pBand.HeightMm);
    for (int i = 0; i < int(pieces.size()); ++i) {
        TPiece &piece = pieces[i];
        double shift = 0;
        for (const TPiece &other : pieces)
            if (&other != &piece && other.Out.LineHeight > 0
                && piece.Top >= other.Out.DesignBottom - Tolerance)
                shift = qMax(shift, other.Out.Bottom - other.Out.DesignBottom);
        for (TRptItem &item : piece.Out.Items)
            TRptTranslate(item, 0, shift);
        if (pBand.Stretch)
            prepared.Height = qMax(prepared.Height, piece.Out.Bottom + shift);
        std::vector<TRptItem> *target = &prepared.Fixed;
        if (i == split) {
            target = &prepared.Lines;
            prepared.LinesTop = piece.Top;
            prepared.LineHeight = piece.Out.LineHeight;
        } else if (split >= 0 && piece.Top >= pieces[split].Out.DesignBottom - Tolerance) {
            target = &prepared.Below;
        }
        std::move(piece.Out.Items.begin(), piece.Out.Items.end(), std::back_inserter(*target));
    }
    if (pBand.Kind() == TRptBandKind::Detail && pBand.AlternateColor1.isValid()) {
        auto zebra = std::find_if(
            FZebra.begin(), FZebra.end(), [&](const auto &pEntry) { return pEntry.first == &pBand; });
        if (zebra == FZebra.end())
            zebra = FZebra.insert(FZebra.end(), { &pBand, 0 });
        prepared.Background = zebra->second++ % 2 == 0 ? pBand.AlternateColor1 : pBand.AlternateColor2;
    }
    return prepared;
}

void TRptRun::PlaceBand(TRptBand *pBand, TFrame &pFrame, bool pDetail)
{
    if (!pBand)
        return;
    if (pBand->BeforePrint)
        pBand->BeforePrint(*pBand);
    if (!pBand->Visible)
        return;
    if (!pDetail)
        Flush(pFrame);
    EnsurePage();
    TPrepared prepared = Prepare(*pBand);
    const double height = prepared.Height;
    const bool columns = pDetail && pFrame.Report->PageSetup.Columns > 1;
    if (pBand->AlignToBottom && !columns) {
        if (height > FBottom - FY + Tolerance && !AtBodyTop()) {
            NewPage();
            EnsurePage();
        }
        FY = qMax(FY, FBottom - height);
    }
    const double top = columns ? PlaceInColumns(prepared, pFrame) : PlaceFlow(prepared, pFrame);
    if (pBand->AfterPrint)
        pBand->AfterPrint(*pBand);
    if (pDetail && FPass == 2)
        FDevice.DetailPrinted(*pBand);
    PrintSubReports(*pBand, pFrame, top, height);
    Yield();
}

void TRptRun::PrintSubReports(const TRptBand &pBand, const TFrame &pFrame, double pTop, double pHeight)
{
    for (TRptComponent *component : pBand.Components()) {
        auto *sub = qobject_cast<TRptSubReport *>(component);
        if (!sub || !sub->Visible)
            continue;
        if (sub->Kind == TRptSubReportKind::Section) {
            RunSection(sub->Child());
            continue;
        }
        const QRectF rect = sub->GeometryDots();
        const int page = FPageNo;
        FY = pTop + rect.top();
        TFrame frame { &sub->Child(), pFrame.Left + rect.left(), rect.width() };
        RunBody(frame);
        if (FPageNo == page && FPage)
            FY = qMax(FY, pTop + pHeight);
    }
}

// A section prints on pages of its own, framed by its own page header and footer.
void TRptRun::RunSection(TRptReport &pChild)
{
    if (FPage)
        FinishPage(false);
    const std::vector<TOpenGroup> parentGroups = std::exchange(FOpenGroups, {});
    FContext.push_back(&pChild);
    TFrame frame = PageFrame(&pChild);
    RunBody(frame);
    if (FPage)
        FinishPage(false);
    FContext.pop_back();
    FOpenGroups = parentGroups;
}

// Places the band at the cursor, on a new page when it does not fit. A stretching memo that
// does not fit splits at a line; a band taller than a whole page is placed at a page top as it
// is, so that nothing loops. Returns the top of the band's last piece.
double TRptRun::PlaceFlow(TPrepared &pPrepared, TFrame &pFrame)
{
    for (;;) {
        EnsurePage();
        const double available = FBottom - FY;
        if (pPrepared.Height <= available + Tolerance) {
            const double top = FY;
            Emit(pPrepared, pFrame.Left, top, pFrame.Width, pPrepared.Lines.size());
            FY += pPrepared.Height;
            return top;
        }
        if (!pPrepared.Lines.empty()) {
            const int fit = int((available - pPrepared.LinesTop + Tolerance) / pPrepared.LineHeight);
            if (fit >= 1 && fit < int(pPrepared.Lines.size())) {
                TPrepared head = pPrepared;
                head.Height = available;
                Emit(head, pFrame.Left, FY, pFrame.Width, fit);
                const double used = pPrepared.LinesTop + fit * pPrepared.LineHeight;
                pPrepared.Fixed.clear();
                pPrepared.Lines.erase(pPrepared.Lines.begin(), pPrepared.Lines.begin() + fit);
                for (TRptItem &item : pPrepared.Lines)
                    TRptTranslate(item, 0, -used);
                for (TRptItem &item : pPrepared.Below)
                    TRptTranslate(item, 0, -used);
                pPrepared.LinesTop = 0;
                pPrepared.Height -= used;
                NewPage();
                continue;
            }
        }
        if (AtBodyTop()) {
            const double top = FY;
            Emit(pPrepared, pFrame.Left, top, pFrame.Width, pPrepared.Lines.size());
            FY = FBottom;
            return top;
        }
        NewPage();
    }
}

double TRptRun::PlaceInColumns(TPrepared &pPrepared, TFrame &pFrame)
{
    const TRptPageSetup &setup = pFrame.Report->PageSetup;
    const int columns = setup.Columns;
    const double gap = TRptUnits::MmToDots(setup.ColumnGapMm);
    const double width = (pFrame.Width - (columns - 1) * gap) / columns;
    const auto left = [&] { return pFrame.Left + pFrame.Column * (width + gap); };
    EnsurePage();
    if (setup.ColumnOrder == TRptColumnOrder::Across) {
        if (pFrame.Column == 0) {
            if (FY + pPrepared.Height > FBottom + Tolerance && !AtBodyTop()) {
                NewPage();
                EnsurePage();
            }
            pFrame.RowTop = FY;
            pFrame.RowHeight = 0;
        }
        const double top = pFrame.RowTop;
        Emit(pPrepared, left(), top, width, pPrepared.Lines.size());
        pFrame.RowHeight = qMax(pFrame.RowHeight, pPrepared.Height);
        FY = pFrame.RowTop + pFrame.RowHeight;
        pFrame.Column = (pFrame.Column + 1) % columns;
        return top;
    }
    if (!pFrame.ColumnsOpen) {
        pFrame.ColumnsOpen = true;
        pFrame.Column = 0;
        pFrame.ColumnTop = FY;
        pFrame.ColumnsBottom = FY;
    }
    if (FY + pPrepared.Height > FBottom + Tolerance && FY > pFrame.ColumnTop + Tolerance) {
        if (pFrame.Column + 1 < columns) {
            ++pFrame.Column;
            FY = pFrame.ColumnTop;
        } else {
            NewPage();
            EnsurePage();
            pFrame.ColumnsOpen = true;
            pFrame.ColumnTop = FY;
            pFrame.ColumnsBottom = FY;
        }
    }
    const double top = FY;
    Emit(pPrepared, left(), top, width, pPrepared.Lines.size());
    FY += pPrepared.Height;
    pFrame.ColumnsBottom = qMax(pFrame.ColumnsBottom, FY);
    return top;
}

void TRptRun::Flush(TFrame &pFrame)
{
    if (pFrame.ColumnsOpen)
        FY = qMax(FY, pFrame.ColumnsBottom);
    pFrame.ColumnsOpen = false;
    pFrame.Column = 0;
}

void TRptRun::Emit(const TPrepared &pPrepared, double pLeft, double pTop, double pWidth, size_t pLines)
{
    if (FPass != 2 || !FDevice.TakesPages())
        return;
    if (pPrepared.Background.isValid())
        FPage->Add(TRptShapeItem { QRectF(pLeft, pTop, pWidth, pPrepared.Height), TRptShapeKind::Rectangle,
            QColor(), 0, pPrepared.Background });
    const auto add = [&](const TRptItem &pItem) {
        TRptItem item = pItem;
        TRptTranslate(item, pLeft, pTop);
        FPage->Add(std::move(item));
    };
    std::for_each(pPrepared.Fixed.begin(), pPrepared.Fixed.end(), add);
    std::for_each(pPrepared.Lines.begin(), pPrepared.Lines.begin() + pLines, add);
    if (pLines == pPrepared.Lines.size())
        std::for_each(pPrepared.Below.begin(), pPrepared.Below.end(), add);
}

void TRptRun::PlaceFixed(TRptBand *pBand, double pTop)
{
    if (!pBand)
        return;
    if (pBand->BeforePrint)
        pBand->BeforePrint(*pBand);
    if (!pBand->Visible)
        return;
    const TPrepared prepared = Prepare(*pBand);
    const TFrame frame = PageFrame(FContext.back());
    Emit(prepared, frame.Left, pTop, frame.Width, prepared.Lines.size());
    FY = pTop + prepared.Height;
    if (pBand->AfterPrint)
        pBand->AfterPrint(*pBand);
}

// ---- pages

bool TRptRun::AtBodyTop() const
{
    return !FPage || FY <= FBodyStart + Tolerance;
}

void TRptRun::EnsurePage()
{
    if (!FPage)
        StartPage();
}

void TRptRun::NewPage()
{
    if (FPage)
        FinishPage(false);
}

void TRptRun::StartPage()
{
    const TRptPageSetup &setup = FRoot.PageSetup;
    const QSizeF size = setup.PageSizeMm();
    ++FPageNo;
    FRoot.FPageNo = FPageNo;
    FPage = std::make_unique<TRptPage>(
        FPageNo, QSizeF(TRptUnits::MmToDots(size.width()), TRptUnits::MmToDots(size.height())));
    TRptReport *context = FContext.back();
    const TRptBand *footer = context->FindBand(TRptBandKind::PageFooter);
    FBottom = TRptUnits::MmToDots(size.height() - setup.MarginsMm.bottom() - (footer ? footer->HeightMm : 0));
    FY = TRptUnits::MmToDots(setup.MarginsMm.top());
    for (TRptDBCalc *calc : FCalcs)
        if (calc->ResetOn == TRptResetOn::Page)
            calc->Reset();
    if (TRptBand *layer = FRoot.FindPageLayer()) {
        const double top = FY;
        PlaceFixed(layer, top);
        FY = top;
    }
    TRptBand *header = context->FindBand(TRptBandKind::PageHeader);
    if (header && (FPageNo > 1 || header->PrintOnFirstPage))
        PlaceFixed(header, FY);
    for (TFrame *frame : FFrames) {
        frame->ColumnsOpen = false;
        frame->Column = 0;
    }
    FBodyStart = FY;
    for (const TOpenGroup &open : std::vector<TOpenGroup>(FOpenGroups))
        if (open.Group->ReprintHeader)
            PlaceBand(open.Group->Header(), *open.Frame);
    FBodyStart = FY;
    ReportProgress();
}

void TRptRun::FinishPage(bool pLast)
{
    TRptBand *footer = FContext.back()->FindBand(TRptBandKind::PageFooter);
    if (footer && !(pLast && !footer->PrintOnLastPage) && !(FPageNo == 1 && !footer->PrintOnFirstPage))
        PlaceFixed(footer, FBottom);
    if (FDraftPages > 0 && (pLast || FRowsEnded))
        throw TRptDraftShort();
    if (FPass == 2 && FDevice.TakesPages()) {
        FPage->Finish();
        FDevice.AddPage(std::shared_ptr<const TRptPage>(std::move(FPage)));
    }
    FPage.reset();
    if (FDraftPages > 0 && FPageNo >= FDraftPages)
        throw TRptDraftDone();
}

void TRptRun::ReportProgress()
{
    if (FDraftPages > 0)
        return;
    if (FPass == 1)
        Q_EMIT FRoot.StatusChanged(QStringLiteral("Calculando página %1").arg(FPageNo));
    else if (FPagesFirstPass == 0)
        Q_EMIT FRoot.StatusChanged(QStringLiteral("Gerando página %1").arg(FPageNo));
    else
        Q_EMIT FRoot.StatusChanged(
            QStringLiteral("Gerando página %1 de %2").arg(FPageNo).arg(FPagesFirstPass));
}

void TRptRun::Yield()
{
    if (FDraftPages > 0)
        return;
    if (FSlice.elapsed() >= FRoot.SliceMs) {
        ReportProgress();
        QCoreApplication::processEvents();
        FSlice.restart();
    }
    if (FRoot.FCancel)
        throw TRptCancelled();
}
