#pragma once
// Where generated pages go: the preview's page cache, PDF files and printers. File devices write
// under a temporary name and rename when complete, so a failed export leaves no partial file.

#include "data/TPlanilha.h"
#include "reportengine/TRptReport.h"

#include <QObject>
#include <QPrinter>
#include <QSaveFile>
#include <functional>
#include <memory>

class QPainter;
class QPdfWriter;

// Keeps every page of the second pass for the viewer.
class TRptPageCache : public QObject, public TRptDevice {
    Q_OBJECT

public:
    explicit TRptPageCache(QObject *AOwner = nullptr);

    void BeginDocument(const TRptReport &pReport, int pPageCount) override;
    void AddPage(std::shared_ptr<const TRptPage> pPage) override;
    void EndDocument() override;
    void Abort() noexcept override;
    void Clear();

    int Count() const { return int(FPages.size()); }
    int ExpectedCount() const { return FExpected; } // from the first pass
    std::shared_ptr<const TRptPage> Page(int pIndex) const { return FPages.at(pIndex); }

Q_SIGNALS:
    void PageAdded(int pCount);
    void Reset();

private:
    std::vector<std::shared_ptr<const TRptPage>> FPages;
    int FExpected = 0;
};

// A PDF with the fonts embedded as subsets; each page is painted as it arrives.
class TRptPdfDevice : public TRptDevice {
public:
    explicit TRptPdfDevice(QString pFileName);
    ~TRptPdfDevice() override;

    void BeginDocument(const TRptReport &pReport, int pPageCount) override;
    void AddPage(std::shared_ptr<const TRptPage> pPage) override;
    void EndDocument() override;
    void Abort() noexcept override;

private:
    QString FFileName;
    std::unique_ptr<QSaveFile> FFile;
    std::unique_ptr<QPdfWriter> FWriter;
    std::unique_ptr<QPainter> FPainter;
    int FPages = 0;
};

// One JPEG per page, numbered siblings of the requested name: report.jpg gives report_1.jpg,
// report_2.jpg, ... Each file is written whole or not at all.
class TRptJpegDevice : public TRptDevice {
public:
    explicit TRptJpegDevice(QString pFileName, int pDpi = 150);

    void BeginDocument(const TRptReport &pReport, int pPageCount) override;
    void AddPage(std::shared_ptr<const TRptPage> pPage) override;
    void EndDocument() override { }
    void Abort() noexcept override;
    // The file of page pPage (1-based).
    QString PageFileName(int pPage) const;
    const QStringList &Written() const { return FWritten; }

private:
    QString FFileName;
    int FDpi;
    QStringList FWritten;
};

// The pages on a character grid (10 characters an inch, 6 lines an inch), as UTF-8 text with a
// form feed between pages: each text goes to the cell under its position, right-aligned and
// centred texts keep their edge or centre. Lines lose trailing blanks.
class TRptTextGridDevice : public TRptDevice {
public:
    explicit TRptTextGridDevice(QString pFileName);
    ~TRptTextGridDevice() override;

    void BeginDocument(const TRptReport &pReport, int pPageCount) override;
    void AddPage(std::shared_ptr<const TRptPage> pPage) override;
    void EndDocument() override;
    void Abort() noexcept override;

    static constexpr double CharsPerInch = 10;
    static constexpr double LinesPerInch = 6;
    // The lines of one page on the grid.
    static QStringList PageLines(const TRptPage &pPage);

private:
    QString FFileName;
    std::unique_ptr<QSaveFile> FFile;
    int FPages = 0;
};

// The records of the main report's detail band as rows of cells, a column per DB text of the band
// from left to right, under a row of its fields' labels: numbers typed as numbers, other values
// as the text the report prints.
class TRptDetailDataDevice : public TRptDevice {
public:
    void AddPage(std::shared_ptr<const TRptPage>) override { }
    void DetailPrinted(const TRptBand &pBand) override;
    bool TakesPages() const override { return false; }

protected:
    virtual void WriteRow(const QList<TCelulaPlanilha> &pCells) = 0;
    void StartColumns()
    {
        FColumns.clear();
        FTitled = false;
    }

private:
    std::vector<TRptDBText *> FColumns;
    bool FTitled = false;
};

// An .xlsx sheet written under a temporary name and renamed over the requested one when complete.
class TRptXlsxFile {
public:
    explicit TRptXlsxFile(QString pFileName)
        : FFileName(std::move(pFileName))
    {
    }
    ~TRptXlsxFile() { Cancel(); }
    // pRowsInOrder: see TPlanilha.
    void Open(const QString &pSheet, bool pRowsInOrder = false);
    TPlanilha &Sheet() { return *FPlanilha; }
    void Commit();
    void Cancel() noexcept;

private:
    QString TemporaryName() const { return FFileName + QStringLiteral(".parcial"); }
    QString FFileName;
    std::unique_ptr<TPlanilha> FPlanilha;
};

// "XLSData": the detail records in an .xlsx sheet, each row written to disk as the next begins.
class TRptXlsDataDevice : public TRptDetailDataDevice {
public:
    explicit TRptXlsDataDevice(QString pFileName)
        : FFile(std::move(pFileName))
    {
    }

    void BeginDocument(const TRptReport &pReport, int pPageCount) override;
    void EndDocument() override { FFile.Commit(); }
    void Abort() noexcept override { FFile.Cancel(); }

protected:
    void WriteRow(const QList<TCelulaPlanilha> &pCells) override;

private:
    TRptXlsxFile FFile;
    int FRow = 0;
};

// "XLSReport": the pages laid out in cells, one row per line of the character grid
// (TRptTextGridDevice) and one column per 5 mm, pages one below the other; a text that reads as a
// number is stored as a number.
class TRptXlsReportDevice : public TRptDevice {
public:
    explicit TRptXlsReportDevice(QString pFileName)
        : FFile(std::move(pFileName))
    {
    }

    void BeginDocument(const TRptReport &pReport, int pPageCount) override;
    void AddPage(std::shared_ptr<const TRptPage> pPage) override;
    void EndDocument() override { FFile.Commit(); }
    void Abort() noexcept override { FFile.Cancel(); }

private:
    TRptXlsxFile FFile;
    int FFirstRow = 0;
};

// "TextFile": the detail records as CSV text (core/TTextoCSV), UTF-8 with a byte-order mark.
class TRptTextDataDevice : public TRptDetailDataDevice {
public:
    explicit TRptTextDataDevice(QString pFileName);
    ~TRptTextDataDevice() override;

    void BeginDocument(const TRptReport &pReport, int pPageCount) override;
    void EndDocument() override;
    void Abort() noexcept override;

protected:
    void WriteRow(const QList<TCelulaPlanilha> &pCells) override;

private:
    QString FFileName;
    std::unique_ptr<QSaveFile> FFile;
};

// "HTMLFile": one positioned block per page, every text escaped (markup in data shows as text);
// pictures, barcodes and charts as embedded PNG images. UTF-8.
class TRptHtmlDevice : public TRptDevice {
public:
    explicit TRptHtmlDevice(QString pFileName);
    ~TRptHtmlDevice() override;

    void BeginDocument(const TRptReport &pReport, int pPageCount) override;
    void AddPage(std::shared_ptr<const TRptPage> pPage) override;
    void EndDocument() override;
    void Abort() noexcept override;

private:
    void Write(const QString &pText);
    QString FFileName;
    std::unique_ptr<QSaveFile> FFile;
};

// "RTFFile" (also the "DOC" row): every text of a page in a frame at its place on the page, pages
// separated by page breaks; non-ASCII characters as Unicode escapes. Shapes, pictures and charts are
// not carried.
class TRptRtfDevice : public TRptDevice {
public:
    explicit TRptRtfDevice(QString pFileName);
    ~TRptRtfDevice() override;

    void BeginDocument(const TRptReport &pReport, int pPageCount) override;
    void AddPage(std::shared_ptr<const TRptPage> pPage) override;
    void EndDocument() override;
    void Abort() noexcept override;

    // pText for an RTF body: \, { and } escaped, non-ASCII as \uN?.
    static QByteArray Escape(const QString &pText);

private:
    int FontIndex(const QString &pFamily);
    QString FFileName;
    std::unique_ptr<QSaveFile> FFile;
    QByteArray FBody;
    QStringList FFonts;
    int FPages = 0;
    QSizeF FPageSize;
};

// A printer of the system by its name (empty: the default one), with or without the print dialog;
// or, for a given output file name, Qt's PDF printing to that file.
class TRptPrinterDevice : public TRptDevice {
public:
    // The PDF file that stands for a printer of that name, empty for the print system's own
    // queue. Tests and scripted runs install one so that a print reaches a file they read.
    using TFilaEmArquivo = std::function<QString(const QString &pPrinterName)>;

    explicit TRptPrinterDevice(QString pPrinterName, bool pShowDialog = false);
    // Prints into a PDF file through QPrinter.
    static std::unique_ptr<TRptPrinterDevice> ToFile(const QString &pFileName);
    // An empty function restores the print system's queues.
    static void InstalarFilaEmArquivo(TFilaEmArquivo pFila);
    ~TRptPrinterDevice() override;

    void BeginDocument(const TRptReport &pReport, int pPageCount) override;
    void AddPage(std::shared_ptr<const TRptPage> pPage) override;
    void EndDocument() override;
    void Abort() noexcept override;

private:
    QString FPrinterName;
    QString FOutputFile;
    bool FShowDialog;
    std::unique_ptr<QPrinter> FPrinter;
    std::unique_ptr<QPainter> FPainter;
    int FPages = 0;
};

namespace TRptDevices {
// The page layout of a report for Qt's paged devices (no margins: pages carry their own).
QPageLayout PageLayout(const TRptReport &pReport);
// Paints one page onto a paged device whose painter is active.
void PaintOnDevice(QPainter &pPainter, QPagedPaintDevice &pDevice, const TRptPage &pPage);
} // namespace TRptDevices
