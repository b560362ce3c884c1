#pragma once
// One generation of a report: both passes over its bands, groups and sub-reports. Internal to the
// engine; callers use TRptReport::Print.

#include "reportengine/TRptReport.h"

#include <QElapsedTimer>

class TRptRun {
public:
    // pDraftPages above 0: a draft of that many pages (TRptReport::PrintDraft).
    TRptRun(TRptReport &pRoot, TRptDevice &pDevice, int pDraftPages = 0);
    bool Execute();

private:
    // Where one (sub-)report's bands go: a horizontal strip of the page body, with its columns.
    struct TFrame {
        TRptReport *Report;
        double Left;
        double Width;
        int Column = 0;
        bool ColumnsOpen = false;
        double RowTop = 0;
        double RowHeight = 0;
        double ColumnTop = 0;
        double ColumnsBottom = 0;
    };
    struct TOpenGroup {
        TRptGroup *Group;
        TFrame *Frame;
    };
    // A band ready to place: fixed items, the lines of its stretching memo (which may split
    // across pages) and the items that lie below that memo.
    struct TPrepared {
        double Height = 0;
        std::vector<TRptItem> Fixed;
        std::vector<TRptItem> Lines;
        double LinesTop = 0;
        double LineHeight = 0;
        std::vector<TRptItem> Below;
        QColor Background;
    };

    bool ExecuteDraft();
    void BeginPipelines(size_t &pBegun);
    void EndPipelines(size_t pBegun);
    void RunPass(int pPass);
    void StartPass();
    void RunBody(TFrame &pFrame);
    std::vector<Variant> BreakValues(const TRptReport &pReport) const;
    void OpenGroup(TFrame &pFrame, int pLevel, const std::vector<int> &pRows, size_t pRow);
    void CloseGroups(TFrame &pFrame, int pLevel);
    double MeasureGroup(TFrame &pFrame, int pLevel, const std::vector<int> &pRows, size_t pRow);
    double MeasureBand(const TRptBand *pBand) const;
    void PrintDetail(TFrame &pFrame);
    void PlaceBand(TRptBand *pBand, TFrame &pFrame, bool pDetail = false);
    void PrintSubReports(const TRptBand &pBand, const TFrame &pFrame, double pTop, double pHeight);
    void RunSection(TRptReport &pChild);
    TPrepared Prepare(TRptBand &pBand);
    double PlaceFlow(TPrepared &pPrepared, TFrame &pFrame);
    double PlaceInColumns(TPrepared &pPrepared, TFrame &pFrame);
    void Emit(const TPrepared &pPrepared, double pLeft, double pTop, double pWidth, size_t pLines);
    void Flush(TFrame &pFrame);
    void PlaceFixed(TRptBand *pBand, double pTop);

    void EnsurePage();
    void StartPage();
    void FinishPage(bool pLast);
    void NewPage();
    bool AtBodyTop() const;
    TFrame PageFrame(TRptReport *pReport) const;
    void Yield();
    void ReportProgress();

    TRptReport &FRoot;
    TRptDevice &FDevice;
    int FPass = 0;
    int FPagesFirstPass = 0;
    std::unique_ptr<TRptPage> FPage;
    int FPageNo = 0;
    double FY = 0;
    double FBottom = 0;
    double FBodyStart = 0;
    std::vector<TRptReport *> FContext; // whose page header and footer frame the pages
    std::vector<TFrame *> FFrames;
    std::vector<TOpenGroup> FOpenGroups;
    std::vector<TRptReport *> FReports; // root and every sub-report
    std::vector<TRptComponent *> FComponents;
    std::vector<TRptDBCalc *> FCalcs;
    std::vector<TRptPipeline *> FPipelines;
    std::vector<std::pair<TRptBand *, int>> FZebra;
    QElapsedTimer FSlice;
    int FDraftPages = 0;
    // A draft's rows of the root report have run out, or a measure read up to their end: the
    // pages finished from then on may differ from those of the whole rows.
    bool FRowsEnded = false;
};
