#include "reportengine/TRptDevices.h"

#include "core/Rtl_Format.h"
#include "core/TTextoCSV.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <filesystem>

namespace {

QString SaveError(const QString &pFileName, const QString &pReason)
{
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(pFileName, pReason);
}

} // namespace

QPageLayout TRptDevices::PageLayout(const TRptReport &pReport)
{
    const TRptPageSetup &setup = pReport.PageSetup;
    return QPageLayout(QPageSize(setup.PaperMm, QPageSize::Millimeter), setup.Orientation,
        QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void TRptDevices::PaintOnDevice(QPainter &pPainter, QPagedPaintDevice &pDevice, const TRptPage &pPage)
{
    TRptPainter::Paint(pPainter, pPage, pDevice.logicalDpiX() / TRptUnits::DotsPerInch);
}

// ---- page cache

TRptPageCache::TRptPageCache(QObject *AOwner)
    : QObject(AOwner)
{
}

void TRptPageCache::BeginDocument(const TRptReport &, int pPageCount)
{
    Clear();
    FExpected = pPageCount;
}

void TRptPageCache::AddPage(std::shared_ptr<const TRptPage> pPage)
{
    FPages.push_back(std::move(pPage));
    Q_EMIT PageAdded(Count());
}

void TRptPageCache::EndDocument() { }

void TRptPageCache::Abort() noexcept { }

void TRptPageCache::Clear()
{
    FPages.clear();
    FExpected = 0;
    Q_EMIT Reset();
}

// ---- PDF

TRptPdfDevice::TRptPdfDevice(QString pFileName)
    : FFileName(std::move(pFileName))
{
}

TRptPdfDevice::~TRptPdfDevice()
{
    Abort();
}

void TRptPdfDevice::BeginDocument(const TRptReport &pReport, int)
{
    FFile = std::make_unique<QSaveFile>(FFileName);
    if (!FFile->open(QIODevice::WriteOnly))
        throw ERptError(SaveError(FFileName, FFile->errorString()));
    FWriter = std::make_unique<QPdfWriter>(FFile.get());
    FWriter->setResolution(int(TRptUnits::DotsPerInch));
    FWriter->setPageLayout(TRptDevices::PageLayout(pReport));
    FWriter->setTitle(pReport.objectName());
    FWriter->setCreator(QStringLiteral("Caldrix"));
    FPainter = std::make_unique<QPainter>();
    FPages = 0;
}

void TRptPdfDevice::AddPage(std::shared_ptr<const TRptPage> pPage)
{
    if (FPages > 0)
        FWriter->newPage();
    else if (!FPainter->begin(FWriter.get()))
        throw ERptError(SaveError(FFileName, QStringLiteral("o PDF não pôde ser iniciado")));
    ++FPages;
    TRptDevices::PaintOnDevice(*FPainter, *FWriter, *pPage);
}

void TRptPdfDevice::EndDocument()
{
    if (FPages == 0 && !FPainter->begin(FWriter.get()))
        throw ERptError(SaveError(FFileName, QStringLiteral("o PDF não pôde ser iniciado")));
    FPainter->end();
    FPainter.reset();
    FWriter.reset();
    if (FFile->error() != QFileDevice::NoError || !FFile->commit())
        throw ERptError(SaveError(FFileName, FFile->errorString()));
    FFile.reset();
}

void TRptPdfDevice::Abort() noexcept
{
    if (FPainter && FPainter->isActive())
        FPainter->end();
    FPainter.reset();
    FWriter.reset();
    if (FFile)
        FFile->cancelWriting();
    FFile.reset();
}

// ---- JPEG

TRptJpegDevice::TRptJpegDevice(QString pFileName, int pDpi)
    : FFileName(std::move(pFileName))
    , FDpi(pDpi)
{
}

QString TRptJpegDevice::PageFileName(int pPage) const
{
    const QFileInfo info(FFileName);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("jpg") : info.suffix();
    return info.dir().filePath(
        QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(pPage).arg(suffix));
}

void TRptJpegDevice::BeginDocument(const TRptReport &, int)
{
    FWritten.clear();
    if (!QFileInfo(FFileName).dir().exists())
        throw ERptError(SaveError(FFileName, QStringLiteral("a pasta não existe")));
}

void TRptJpegDevice::AddPage(std::shared_ptr<const TRptPage> pPage)
{
    const double scale = FDpi / TRptUnits::DotsPerInch;
    QImage image((pPage->SizeDots() * scale).toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(FDpi / 0.0254));
    image.setDotsPerMeterY(qRound(FDpi / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        TRptPainter::Paint(painter, *pPage, scale);
    }
    const QString name = PageFileName(pPage->Number());
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "JPEG", 90) || !file.commit())
        throw ERptError(SaveError(name, file.errorString()));
    FWritten << name;
}

void TRptJpegDevice::Abort() noexcept
{
    for (const QString &name : std::as_const(FWritten))
        QFile::remove(name);
    FWritten.clear();
}

// ---- character grid

TRptTextGridDevice::TRptTextGridDevice(QString pFileName)
    : FFileName(std::move(pFileName))
{
}

TRptTextGridDevice::~TRptTextGridDevice()
{
    Abort();
}

QStringList TRptTextGridDevice::PageLines(const TRptPage &pPage)
{
    const double cell = TRptUnits::DotsPerInch / CharsPerInch;
    const double line = TRptUnits::DotsPerInch / LinesPerInch;
    QStringList lines(qCeil(pPage.SizeDots().height() / line));
    for (const TRptItem &entry : pPage.Items()) {
        const auto *text = std::get_if<TRptTextItem>(&entry);
        if (!text || text->Text.isEmpty())
            continue;
        const QString value = QString(text->Text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const int row = qBound(0, int(text->Rect.center().y() / line), int(lines.size()) - 1);
        int column = int(text->Rect.left() / cell + 0.5);
        if (text->Flags & Qt::AlignRight)
            column = int(text->Rect.right() / cell + 0.5) - int(value.size());
        else if (text->Flags & Qt::AlignHCenter)
            column = int(text->Rect.center().x() / cell + 0.5) - int(value.size()) / 2;
        column = qMax(0, column);
        QString &target = lines[row];
        if (target.size() < column + value.size())
            target = target.leftJustified(column + value.size());
        target.replace(column, value.size(), value);
    }
    for (QString &text : lines)
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TRptTextGridDevice::BeginDocument(const TRptReport &, int)
{
    FFile = std::make_unique<QSaveFile>(FFileName);
    if (!FFile->open(QIODevice::WriteOnly))
        throw ERptError(SaveError(FFileName, FFile->errorString()));
    FPages = 0;
}

void TRptTextGridDevice::AddPage(std::shared_ptr<const TRptPage> pPage)
{
    if (FPages++ > 0)
        FFile->write("\f");
    const QStringList lines = PageLines(*pPage);
    for (const QString &text : lines)
        FFile->write(text.toUtf8() + '\n');
}

void TRptTextGridDevice::EndDocument()
{
    if (FFile->error() != QFileDevice::NoError || !FFile->commit())
        throw ERptError(SaveError(FFileName, FFile->errorString()));
    FFile.reset();
}

void TRptTextGridDevice::Abort() noexcept
{
    if (FFile)
        FFile->cancelWriting();
    FFile.reset();
}

// ---- detail records

void TRptDetailDataDevice::DetailPrinted(const TRptBand &pBand)
{
    if (pBand.Report()->ParentReport())
        return;
    if (!FTitled) {
        FTitled = true;
        for (TRptComponent *component : pBand.Components())
            if (auto *text = qobject_cast<TRptDBText *>(component); text && text->Pipeline)
                FColumns.push_back(text);
        std::stable_sort(FColumns.begin(), FColumns.end(), [](const TRptDBText *pA, const TRptDBText *pB) {
            return pA->GeometryMm().left() < pB->GeometryMm().left();
        });
        QList<TCelulaPlanilha> titles;
        for (const TRptDBText *column : FColumns)
            titles.append({ column->Pipeline->FieldByName(column->FieldName).DisplayLabel() });
        WriteRow(titles);
    }
    QList<TCelulaPlanilha> cells;
    for (const TRptDBText *column : FColumns) {
        const TField &field = column->Pipeline->FieldByName(column->FieldName);
        TCelulaPlanilha cell { column->Text() };
        if (TFieldKind::IsNumeric(field.DataType()) && !field.IsNull()) {
            cell.Numero = true;
            cell.Valor = field.AsFloat();
        }
        cells.append(cell);
    }
    WriteRow(cells);
}

void TRptXlsxFile::Open(const QString &pSheet, bool pRowsInOrder)
{
    if (!QFileInfo(FFileName).dir().exists())
        throw ERptError(SaveError(FFileName, QStringLiteral("a pasta não existe")));
    FPlanilha = std::make_unique<TPlanilha>(TemporaryName(), pSheet, pRowsInOrder);
}

void TRptXlsxFile::Commit()
{
    FPlanilha->Fechar();
    FPlanilha.reset();
    // rename(2) replaces an existing file in one step.
    std::error_code erro;
    std::filesystem::rename(
        QFile::encodeName(TemporaryName()).toStdString(), QFile::encodeName(FFileName).toStdString(), erro);
    if (erro) {
        QFile::remove(TemporaryName());
        throw ERptError(SaveError(FFileName, QString::fromStdString(erro.message())));
    }
}

void TRptXlsxFile::Cancel() noexcept
{
    if (!FPlanilha)
        return;
    FPlanilha.reset();
    QFile::remove(TemporaryName());
}

void TRptXlsDataDevice::BeginDocument(const TRptReport &pReport, int)
{
    FFile.Open(pReport.objectName(), true);
    FRow = 0;
    StartColumns();
}

void TRptXlsDataDevice::WriteRow(const QList<TCelulaPlanilha> &pCells)
{
    for (int i = 0; i < pCells.size(); ++i)
        FFile.Sheet().Escrever(FRow, i, pCells[i]);
    ++FRow;
}

void TRptXlsReportDevice::BeginDocument(const TRptReport &pReport, int)
{
    FFile.Open(pReport.objectName());
    FFirstRow = 0;
}

void TRptXlsReportDevice::AddPage(std::shared_ptr<const TRptPage> pPage)
{
    const double line = TRptUnits::DotsPerInch / TRptTextGridDevice::LinesPerInch;
    const double column = TRptUnits::MmToDots(5);
    for (const TRptItem &entry : pPage->Items()) {
        const auto *text = std::get_if<TRptTextItem>(&entry);
        if (!text || text->Text.isEmpty())
            continue;
        const int row = int(text->Rect.center().y() / line);
        TCelulaPlanilha cell { text->Text };
        QString number = text->Text;
        number.remove(Rtl::FormatSettings().ThousandSeparator);
        cell.Numero = Rtl::TryStrToFloat(number.trimmed(), cell.Valor);
        FFile.Sheet().Escrever(FFirstRow + row, int(text->Rect.left() / column), cell);
    }
    FFirstRow += qCeil(pPage->SizeDots().height() / line);
}

TRptTextDataDevice::TRptTextDataDevice(QString pFileName)
    : FFileName(std::move(pFileName))
{
}

TRptTextDataDevice::~TRptTextDataDevice()
{
    Abort();
}

void TRptTextDataDevice::BeginDocument(const TRptReport &, int)
{
    FFile = std::make_unique<QSaveFile>(FFileName);
    if (!FFile->open(QIODevice::WriteOnly))
        throw ERptError(SaveError(FFileName, FFile->errorString()));
    FFile->write(TTextoCSV::MarcaUtf8());
    StartColumns();
}

void TRptTextDataDevice::WriteRow(const QList<TCelulaPlanilha> &pCells)
{
    QStringList texts;
    for (const TCelulaPlanilha &cell : pCells)
        texts << cell.Texto;
    FFile->write(TTextoCSV::Linha(texts, false).toUtf8());
}

void TRptTextDataDevice::EndDocument()
{
    if (FFile->error() != QFileDevice::NoError || !FFile->commit())
        throw ERptError(SaveError(FFileName, FFile->errorString()));
    FFile.reset();
}

void TRptTextDataDevice::Abort() noexcept
{
    if (FFile)
        FFile->cancelWriting();
    FFile.reset();
}

// ---- HTML

namespace {

QString Mm(double pDots)
{
    return QString::number(TRptUnits::DotsToMm(pDots), 'f', 2) + QStringLiteral("mm");
}

QString Box(const QRectF &pRect)
{
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
        .arg(Mm(pRect.left()), Mm(pRect.top()), Mm(pRect.width()), Mm(pRect.height()));
}

QString Css(const QColor &pColor)
{
    return pColor.name(QColor::HexRgb);
}

QString TextAlign(int pFlags)
{
    if (pFlags & Qt::AlignRight)
        return QStringLiteral("right");
    if (pFlags & Qt::AlignHCenter)
        return QStringLiteral("center");
    return QStringLiteral("left");
}

// What cannot be said in HTML boxes (pictures, bars, modules, charts) goes as a PNG at 150 dpi.
QString Png(const TRptItem &pItem)
{
    const QRectF bounds = TRptBounds(pItem);
    const double scale = 150 / TRptUnits::DotsPerInch;
    QImage image((bounds.size() * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(-bounds.topLeft());
        TRptPage single(1, QSizeF(bounds.right() + 1, bounds.bottom() + 1));
        single.Add(pItem);
        TRptPainter::Paint(painter, single, 1);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("<img style=\"position:absolute;%1\" src=\"data:image/png;base64,%2\">\n")
        .arg(Box(bounds), QString::fromLatin1(bytes.toBase64()));
}

QString HtmlItem(const TRptItem &pItem)
{
    if (const auto *text = std::get_if<TRptTextItem>(&pItem)) {
        const double points = text->Font.pixelSize() * 72.0 / TRptUnits::DotsPerInch;
        return QStringLiteral("<div style=\"position:absolute;%1font-family:'%2';font-size:%3pt;color:%4;"
                              "text-align:%5;white-space:pre;overflow:hidden;%6%7\">%8</div>\n")
            .arg(Box(text->Rect), text->Font.family().toHtmlEscaped(), QString::number(points, 'f', 1),
                Css(QColor::fromRgba(text->Color)), TextAlign(text->Flags),
                text->Font.bold() ? QStringLiteral("font-weight:bold;") : QString(),
                text->Font.italic() ? QStringLiteral("font-style:italic;") : QString(),
                text->Text.toHtmlEscaped());
    }
    if (const auto *shape = std::get_if<TRptShapeItem>(&pItem)) {
        QString style = Box(shape->Rect);
        if (shape->Brush.isValid())
            style += QStringLiteral("background:%1;").arg(Css(shape->Brush));
        if (shape->Pen.isValid())
            style += QStringLiteral("border:%1 solid %2;box-sizing:border-box;")
                         .arg(Mm(shape->PenWidth), Css(shape->Pen));
        if (shape->Kind == TRptShapeKind::Ellipse)
            style += QStringLiteral("border-radius:50%;");
        return QStringLiteral("<div style=\"position:absolute;%1\"></div>\n").arg(style);
    }
    if (const auto *line = std::get_if<TRptLineItem>(&pItem)) {
        const QRectF span = TRptBounds(pItem);
        const double half = line->Width / 2;
        const QRectF box = span.height() < span.width()
            ? QRectF(span.left(), span.top() - half, span.width(), line->Width)
            : QRectF(span.left() - half, span.top(), line->Width, span.height());
        return QStringLiteral("<div style=\"position:absolute;%1background:%2;\"></div>\n")
            .arg(Box(box), Css(QColor::fromRgba(line->Color)));
    }
    return Png(pItem);
}

} // namespace

TRptHtmlDevice::TRptHtmlDevice(QString pFileName)
    : FFileName(std::move(pFileName))
{
}

TRptHtmlDevice::~TRptHtmlDevice()
{
    Abort();
}

void TRptHtmlDevice::Write(const QString &pText)
{
    FFile->write(pText.toUtf8());
}

void TRptHtmlDevice::BeginDocument(const TRptReport &pReport, int)
{
    FFile = std::make_unique<QSaveFile>(FFileName);
    if (!FFile->open(QIODevice::WriteOnly))
        throw ERptError(SaveError(FFileName, FFile->errorString()));
    Write(QStringLiteral(
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n<style>\n"
        ".pagina { position: relative; background: white; margin: 10px auto; "
        "box-shadow: 0 0 4px #808080; }\n"
        "body { background: #e0e0e0; }\n</style>\n</head>\n<body>\n")
              .arg(pReport.objectName().toHtmlEscaped()));
}

void TRptHtmlDevice::AddPage(std::shared_ptr<const TRptPage> pPage)
{
    Write(QStringLiteral("<div class=\"pagina\" id=\"pagina%1\" style=\"width:%2;height:%3;\">\n")
              .arg(pPage->Number())
              .arg(Mm(pPage->SizeDots().width()), Mm(pPage->SizeDots().height())));
    for (const TRptItem &item : pPage->Items())
        Write(HtmlItem(item));
    Write(QStringLiteral("</div>\n"));
}

void TRptHtmlDevice::EndDocument()
{
    Write(QStringLiteral("</body>\n</html>\n"));
    if (FFile->error() != QFileDevice::NoError || !FFile->commit())
        throw ERptError(SaveError(FFileName, FFile->errorString()));
    FFile.reset();
}

void TRptHtmlDevice::Abort() noexcept
{
    if (FFile)
        FFile->cancelWriting();
    FFile.reset();
}

// ---- RTF

namespace {

int Twips(double pDots)
{
    return qRound(pDots * 1440 / TRptUnits::DotsPerInch);
}

} // namespace

TRptRtfDevice::TRptRtfDevice(QString pFileName)
    : FFileName(std::move(pFileName))
{
}

TRptRtfDevice::~TRptRtfDevice()
{
    Abort();
}

QByteArray TRptRtfDevice::Escape(const QString &pText)
{
    QByteArray escaped;
    for (const QChar c : pText) {
        const ushort code = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            escaped += '\\' + QByteArray(1, char(code));
        else if (code == '\n')
            escaped += "\\line ";
        else if (code < 0x80)
            escaped += char(code);
        else
            escaped += "\\u" + QByteArray::number(short(code)) + '?';
    }
    return escaped;
}

int TRptRtfDevice::FontIndex(const QString &pFamily)
{
    if (!FFonts.contains(pFamily))
        FFonts << pFamily;
    return int(FFonts.indexOf(pFamily));
}

void TRptRtfDevice::BeginDocument(const TRptReport &pReport, int)
{
    FFile = std::make_unique<QSaveFile>(FFileName);
    if (!FFile->open(QIODevice::WriteOnly))
        throw ERptError(SaveError(FFileName, FFile->errorString()));
    const QSizeF size = pReport.PageSetup.PageSizeMm();
    FPageSize = QSizeF(TRptUnits::MmToDots(size.width()), TRptUnits::MmToDots(size.height()));
    FBody.clear();
    FFonts.clear();
    FPages = 0;
}

void TRptRtfDevice::AddPage(std::shared_ptr<const TRptPage> pPage)
{
    if (FPages++ > 0)
        FBody += "\\page\n";
    for (const TRptItem &entry : pPage->Items()) {
        const auto *text = std::get_if<TRptTextItem>(&entry);
        if (!text || text->Text.isEmpty())
            continue;
        const char *align = text->Flags & Qt::AlignRight ? "\\qr"
            : text->Flags & Qt::AlignHCenter             ? "\\qc"
                                                         : "\\ql";
        const int halfPoints = qRound(text->Font.pixelSize() * 144.0 / TRptUnits::DotsPerInch);
        FBody += "{\\pard\\pvpg\\phpg\\posx" + QByteArray::number(Twips(text->Rect.left())) + "\\posy"
            + QByteArray::number(Twips(text->Rect.top())) + "\\absw"
            + QByteArray::number(Twips(text->Rect.width())) + "\\absh-"
            + QByteArray::number(Twips(text->Rect.height())) + align + "\\f"
            + QByteArray::number(FontIndex(text->Font.family())) + "\\fs" + QByteArray::number(halfPoints)
            + (text->Font.bold() ? "\\b" : "") + (text->Font.italic() ? "\\i" : "") + ' ' + Escape(text->Text)
            + "\\par}\n";
    }
}

void TRptRtfDevice::EndDocument()
{
    QByteArray header = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl";
    for (int i = 0; i < FFonts.size(); ++i)
        header += "{\\f" + QByteArray::number(i) + "\\fswiss " + Escape(FFonts[i]) + ";}";
    header += "}\n\\paperw" + QByteArray::number(Twips(FPageSize.width())) + "\\paperh"
        + QByteArray::number(Twips(FPageSize.height())) + "\\margl0\\margr0\\margt0\\margb0\n";
    FFile->write(header + FBody + "}\n");
    if (FFile->error() != QFileDevice::NoError || !FFile->commit())
        throw ERptError(SaveError(FFileName, FFile->errorString()));
    FFile.reset();
}

void TRptRtfDevice::Abort() noexcept
{
    if (FFile)
        FFile->cancelWriting();
    FFile.reset();
}

// ---- printer

TRptPrinterDevice::TRptPrinterDevice(QString pPrinterName, bool pShowDialog)
    : FPrinterName(std::move(pPrinterName))
    , FShowDialog(pShowDialog)
{
}

std::unique_ptr<TRptPrinterDevice> TRptPrinterDevice::ToFile(const QString &pFileName)
{
    auto device = std::make_unique<TRptPrinterDevice>(QString(), false);
    device->FOutputFile = pFileName;
    return device;
}

namespace {

TRptPrinterDevice::TFilaEmArquivo &FilaEmArquivo()
{
    static TRptPrinterDevice::TFilaEmArquivo fila;
    return fila;
}

} // namespace

void TRptPrinterDevice::InstalarFilaEmArquivo(TFilaEmArquivo pFila)
{
    FilaEmArquivo() = std::move(pFila);
}

TRptPrinterDevice::~TRptPrinterDevice()
{
    Abort();
}

void TRptPrinterDevice::BeginDocument(const TRptReport &pReport, int pPageCount)
{
    FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (FOutputFile.isEmpty() && FilaEmArquivo())
        FOutputFile = FilaEmArquivo()(FPrinterName);
    if (!FOutputFile.isEmpty()) {
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
        FPrinter->setOutputFileName(FOutputFile);
    } else {
        const QPrinterInfo info = FPrinterName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                         : QPrinterInfo::printerInfo(FPrinterName);
        if (info.isNull())
            throw ERptError(FPrinterName.isEmpty()
                    ? QStringLiteral("Nenhuma impressora padrão está configurada.")
                    : QStringLiteral("Impressora não encontrada: \"%1\".").arg(FPrinterName));
        FPrinter->setPrinterName(info.printerName());
    }
    FPrinter->setFullPage(true);
    FPrinter->setPageLayout(TRptDevices::PageLayout(pReport));
    FPrinter->setDocName(pReport.objectName());
    FPrinter->setFromTo(1, pPageCount);
    if (FShowDialog) {
        QPrintDialog dialog(FPrinter.get());
        if (dialog.exec() != QDialog::Accepted)
            throw EAbort(QString());
    }
    FPainter = std::make_unique<QPainter>();
    FPages = 0;
}

void TRptPrinterDevice::AddPage(std::shared_ptr<const TRptPage> pPage)
{
    const int from = FPrinter->fromPage() > 0 ? FPrinter->fromPage() : 1;
    const int to = FPrinter->toPage() > 0 ? FPrinter->toPage() : INT_MAX;
    if (pPage->Number() < from || pPage->Number() > to)
        return;
    if (FPages > 0)
        FPrinter->newPage();
    else if (!FPainter->begin(FPrinter.get()))
        throw ERptError(
            QStringLiteral("A impressora \"%1\" não pôde iniciar a impressão.").arg(FPrinter->printerName()));
    ++FPages;
    TRptDevices::PaintOnDevice(*FPainter, *FPrinter, *pPage);
}

void TRptPrinterDevice::EndDocument()
{
    if (FPainter->isActive())
        FPainter->end();
    FPainter.reset();
    FPrinter.reset();
}

void TRptPrinterDevice::Abort() noexcept
{
    if (FPainter && FPainter->isActive()) {
        FPrinter->abort();
        FPainter->end();
    }
    FPainter.reset();
    FPrinter.reset();
}
