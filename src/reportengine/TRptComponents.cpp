#include "reportengine/TRptComponents.h"

#include "core/Rtl_Format.h"
#include "data/dataset/TDataSet.h"
#include "reportengine/TRptPipeline.h"
#include "reportengine/TRptReport.h"

#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>

namespace {

// Texts are measured on an image of the reference resolution, so every device breaks lines alike.
const QImage &ReferenceDevice()
{
    static const QImage image = [] {
        QImage reference(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(TRptUnits::DotsPerInch / 0.0254);
        reference.setDotsPerMeterX(dotsPerMeter);
        reference.setDotsPerMeterY(dotsPerMeter);
        return reference;
    }();
    return image;
}

} // namespace

double TRptTextWidth(const QString &pText, const QFont &pFont)
{
    return QFontMetricsF(pFont, &ReferenceDevice()).horizontalAdvance(pText);
}

TRptTextMeter::TRptTextMeter(const QFont &pFont)
    : FMetrics(pFont, &ReferenceDevice())
{
}

bool TRptTextMeter::Wider(const QString &pText, double pWidth)
{
    // Kerning and ligatures make a shaped line narrower than its advances' sum, seldom wider:
    // a tenth of the box is more room than any Latin text's kerning takes back.
    const double sure = pWidth * 0.9;
    double sum = 0;
    for (const QChar c : pText) {
        // Control, combining, surrogate and right-to-left characters are shaped as a whole.
        if (c.unicode() < 0x20 || c.unicode() >= 0x0300)
            return FMetrics.horizontalAdvance(pText) > pWidth;
        auto advance = FAdvances.constFind(c.unicode());
        if (advance == FAdvances.constEnd())
            advance = FAdvances.insert(c.unicode(), FMetrics.horizontalAdvance(c));
        sum += *advance;
        if (sum > sure)
            return FMetrics.horizontalAdvance(pText) > pWidth;
    }
    return sum > pWidth;
}

namespace {

double LineHeightOf(const QFont &pFont)
{
    QFontMetricsF metrics(pFont, &ReferenceDevice());
    return metrics.height();
}

// A line that ends where neither a space nor a hyphen nor a slash lets a word break: a word wider
// than the box, split where it ran out of room.
bool EndsInsideWord(const QString &pParagraph, int pEnd)
{
    if (pEnd <= 0 || pEnd >= pParagraph.size())
        return false;
    const QChar last = pParagraph[pEnd - 1];
    return !last.isSpace() && last != QLatin1Char('-') && last != QLatin1Char('/')
        && !pParagraph[pEnd].isSpace();
}

QStringList BreakLines(
    const QString &pText, const QFont &pFont, double pWidth, std::vector<bool> *pWordCut = nullptr)
{
    QStringList lines;
    QString text = pText;
    // Memos the program writes end their lines with CR alone as often as with CR LF.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, pFont, &ReferenceDevice());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(pWidth);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            if (pWordCut)
                pWordCut->push_back(EndsInsideWord(paragraph, line.textStart() + line.textLength()));
        }
        layout.endLayout();
        if (paragraph.isEmpty()) {
            lines << QString();
            if (pWordCut)
                pWordCut->push_back(false);
        }
    }
    return lines;
}

QString FormatValue(const Variant &pValue, const QString &pFormat)
{
    if (pValue.IsNullOrEmpty())
        return QString();
    if (pFormat.isEmpty())
        return pValue.AsString();
    if (pValue.IsDateTime())
        return Rtl::FormatDateTime(pFormat, pValue.AsDateTime());
    const QMetaType::Type type = QMetaType::Type(pValue.Value().typeId());
    if (type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::Bool)
        return pValue.AsString();
    return Rtl::FormatFloat(pFormat, pValue.AsFloat());
}

} // namespace

// ---- component

TRptComponent::TRptComponent(TRptBand *pBand)
    : QObject(pBand)
{
}

TRptBand *TRptComponent::Band() const
{
    return static_cast<TRptBand *>(parent());
}

TRptReport *TRptComponent::Report() const
{
    return Band()->Report();
}

QRectF TRptComponent::GeometryDots() const
{
    return QRectF(TRptUnits::MmToDots(FGeometryMm.left()), TRptUnits::MmToDots(FGeometryMm.top()),
        TRptUnits::MmToDots(FGeometryMm.width()), TRptUnits::MmToDots(FGeometryMm.height()));
}

void TRptComponent::Prepare(TRptOutput &pOut)
{
    const QRectF rect = GeometryDots();
    pOut.DesignBottom = rect.bottom();
    pOut.Bottom = rect.bottom();
    pOut.LineHeight = 0;
    if (OnPrint)
        OnPrint(*this);
    if (Visible)
        Record(pOut);
    else
        pOut.Bottom = rect.top();
}

double TRptComponent::MeasureHeight() const
{
    return GeometryDots().height();
}

// ---- text

TRptText::TRptText(TRptBand *pBand)
    : TRptComponent(pBand)
{
}

TRptText::TFonteQt &TRptText::FonteQt() const
{
    if (!FQtFont || !(FQtFont->Font == Font)) {
        QFont font = Font.ToQFont();
        FQtFont.emplace(TFonteQt { Font, font, TRptTextMeter(font) });
    }
    return *FQtFont;
}

namespace {

// The smallest share of its designed size a wrapped text prints in to keep its words whole.
constexpr double kMenorFonte = 0.7;

// The widest of pText's words: what lies between the spaces, hyphens and slashes a line may
// break at.
double WidestWord(const QString &pText, const QFont &pFont)
{
    static const QRegularExpression kQuebras(QStringLiteral("[\\s/-]+"));
    double widest = 0;
    for (const QString &word : pText.split(kQuebras, Qt::SkipEmptyParts))
        widest = qMax(widest, TRptTextWidth(word, pFont));
    return widest;
}

} // namespace

// A word wider than the box would be split where it runs out of room ("Quantida/de"): the text
// prints in the largest size, in half points, at which its widest word fits, down to
// kMenorFonte of its own; a word too long even then is split as before.
QFont TRptText::FittedFont(const QString &pText) const
{
    const QFont &font = QtFont();
    const double width = GeometryDots().width();
    if (!FonteQt().Meter.Wider(pText, width) || WidestWord(pText, font) <= width)
        return font;
    TRptFont smaller = Font;
    for (smaller.SizePt -= 0.5; smaller.SizePt >= Font.SizePt * kMenorFonte; smaller.SizePt -= 0.5)
        if (QFont fitted = smaller.ToQFont(); WidestWord(pText, fitted) <= width)
            return fitted;
    return font;
}

QStringList TRptText::Lines(
    const QString &pText, double *pLineHeight, QFont *pFont, std::vector<bool> *pWordCut) const
{
    const QFont font = FittedFont(pText);
    *pLineHeight = LineHeightOf(font);
    if (pFont)
        *pFont = font;
    return BreakLines(pText, font, GeometryDots().width(), pWordCut);
}

double TRptText::MeasureHeight() const
{
    const double design = GeometryDots().height();
    if (!WordWrap || !Stretch)
        return design;
    double lineHeight = 0;
    const QStringList lines = Lines(RawText(), &lineHeight);
    return qMax(design, lines.size() * lineHeight);
}

void TRptText::Record(TRptOutput &pOut)
{
    const bool stretches = WordWrap && Stretch;
    // Counting pages needs only where the text ends; taking its text there would format every
    // field of every row twice.
    if (pOut.Keep == TRptKeep::Extent && !stretches && !OnGetText)
        return;
    FText = RawText();
    if (OnGetText)
        OnGetText(*this, FText);
    if (pOut.Keep != TRptKeep::Items && !stretches)
        return;
    const QRectF rect = GeometryDots();
    if (BackColor.isValid())
        pOut.Items.push_back(TRptShapeItem { rect, TRptShapeKind::Rectangle, QColor(), 0, BackColor });
    TRptTextItem item { rect, QString(), QtFont(), FontColor.rgba(), int(Alignment), objectName() };
    if (!WordWrap) {
        item.Text = FText;
        item.Clip = FonteQt().Meter.Wider(FText, rect.width());
        pOut.Items.push_back(std::move(item));
        return;
    }
    double lineHeight = 0;
    std::vector<bool> wordCut;
    const QStringList lines = Lines(FText, &lineHeight, &item.Font, &wordCut);
    const int shown = Stretch ? int(lines.size()) : qMin(int(lines.size()), int(rect.height() / lineHeight));
    item.Flags = int((Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    for (int i = 0; i < shown; ++i) {
        TRptTextItem line = item;
        line.Rect = QRectF(rect.left(), rect.top() + i * lineHeight, rect.width(), lineHeight);
        line.Text = lines[i];
        line.WordCut = wordCut[size_t(i)];
        pOut.Items.push_back(std::move(line));
    }
    if (Stretch) {
        pOut.Bottom = qMax(rect.bottom(), rect.top() + shown * lineHeight);
        pOut.LineHeight = lineHeight;
    }
}

TRptLabel::TRptLabel(TRptBand *pBand)
    : TRptText(pBand)
{
}

TRptDBText::TRptDBText(TRptBand *pBand)
    : TRptText(pBand)
{
}

QString TRptDBText::RawText() const
{
    if (!Pipeline)
        return QString();
    const TField &field = Pipeline->FieldByName(FieldName);
    if (DisplayFormat.isEmpty())
        return field.DisplayText();
    if (field.IsNull())
        return QString();
    if (TFieldKind::IsDateTime(field.DataType()))
        return Rtl::FormatDateTime(DisplayFormat, field.AsDateTime());
    if (TFieldKind::IsNumeric(field.DataType()))
        return Rtl::FormatFloat(DisplayFormat, field.AsFloat());
    return field.AsString();
}

TRptMemo::TRptMemo(TRptBand *pBand)
    : TRptText(pBand)
{
    WordWrap = true;
    Stretch = true;
    Alignment = Qt::AlignLeft | Qt::AlignTop;
}

QString TRptMemo::RawText() const
{
    return Pipeline && !FieldName.isEmpty() ? Pipeline->FieldByName(FieldName).AsString() : Lines;
}

TRptVariable::TRptVariable(TRptBand *pBand)
    : TRptText(pBand)
{
}

void TRptVariable::Record(TRptOutput &pOut)
{
    if (OnCalc)
        OnCalc(*this, Value);
    TRptText::Record(pOut);
}

QString TRptVariable::RawText() const
{
    return FormatValue(Value, DisplayFormat);
}

TRptSystemVariable::TRptSystemVariable(TRptBand *pBand)
    : TRptText(pBand)
{
}

QString TRptSystemVariable::RawText() const
{
    const TRptReport &report = *Report();
    const QString pages = report.PageCount() > 0 ? QString::number(report.PageCount()) : QStringLiteral("?");
    const auto dateText = [&](const char *pDefault) {
        return Rtl::FormatDateTime(
            DisplayFormat.isEmpty() ? QString::fromLatin1(pDefault) : DisplayFormat, report.PrintDateTime());
    };
    switch (Kind) {
    case TRptSystemVariableKind::PageNumber:
        return QString::number(report.PageNo());
    case TRptSystemVariableKind::PageCount:
        return pages;
    case TRptSystemVariableKind::PageSetDesc:
        return QStringLiteral("Página %1 de %2").arg(report.PageNo()).arg(pages);
    case TRptSystemVariableKind::PrintDate:
        return dateText("dd/mm/yyyy");
    case TRptSystemVariableKind::PrintTime:
        return dateText("hh:nn:ss");
    case TRptSystemVariableKind::PrintDateTime:
        return dateText("dd/mm/yyyy hh:nn:ss");
    }
    return QString();
}

// ---- calc

TRptDBCalc::TRptDBCalc(TRptBand *pBand)
    : TRptText(pBand)
{
    Alignment = Qt::AlignRight | Qt::AlignVCenter;
}

void TRptDBCalc::Reset()
{
    FSum = 0;
    FCount = 0;
    FMin = Variant();
    FMax = Variant();
}

void TRptDBCalc::Accumulate()
{
    if (Function == TRptCalcFunction::Count) {
        ++FCount;
        return;
    }
    const Variant value = Pipeline->Value(FieldName);
    if (value.IsNullOrEmpty())
        return;
    ++FCount;
    FSum += value.AsFloat();
    if (FMin.IsNullOrEmpty() || value.AsFloat() < FMin.AsFloat())
        FMin = value;
    if (FMax.IsNullOrEmpty() || value.AsFloat() > FMax.AsFloat())
        FMax = value;
}

Variant TRptDBCalc::Value() const
{
    switch (Function) {
    case TRptCalcFunction::Sum:
        return Variant(FSum);
    case TRptCalcFunction::Count:
        return Variant(FCount);
    case TRptCalcFunction::Min:
        return FMin;
    case TRptCalcFunction::Max:
        return FMax;
    case TRptCalcFunction::Average:
        return FCount == 0 ? Variant(0.0) : Variant(FSum / double(FCount));
    }
    return Variant();
}

QString TRptDBCalc::RawText() const
{
    const Variant value = Value();
    if (DisplayFormat.isEmpty() && !value.IsNullOrEmpty() && !value.IsDateTime())
        return Rtl::FloatToStr(value.AsFloat());
    return FormatValue(value, DisplayFormat);
}

// ---- graphics

TRptShape::TRptShape(TRptBand *pBand)
    : TRptComponent(pBand)
{
}

void TRptShape::Record(TRptOutput &pOut)
{
    pOut.Items.push_back(
        TRptShapeItem { GeometryDots(), Kind, PenColor, TRptUnits::MmToDots(PenWidthMm), BrushColor });
}

TRptLine::TRptLine(TRptBand *pBand)
    : TRptComponent(pBand)
{
}

void TRptLine::Record(TRptOutput &pOut)
{
    const QRectF rect = GeometryDots();
    const double weight = TRptUnits::MmToDots(WeightMm);
    const QLineF line = Vertical
        ? QLineF(rect.left() + weight / 2, rect.top(), rect.left() + weight / 2, rect.bottom())
        : QLineF(rect.left(), rect.top() + weight / 2, rect.right(), rect.top() + weight / 2);
    pOut.Items.push_back(TRptLineItem { line, Color.rgba(), weight });
}

TRptImage::TRptImage(TRptBand *pBand)
    : TRptComponent(pBand)
{
}

QImage TRptImage::Load() const
{
    if (Pipeline && !FieldName.isEmpty())
        return QImage::fromData(Pipeline->FieldByName(FieldName).AsBytes());
    if (!Bytes.isEmpty())
        return QImage::fromData(Bytes);
    if (!FileName.isEmpty())
        return QImage(FileName);
    return QImage();
}

void TRptImage::Record(TRptOutput &pOut)
{
    const QImage image = Load();
    if (image.isNull())
        return;
    const QRectF frame = GeometryDots();
    QSizeF size = frame.size();
    if (!Stretch) {
        const double dotsPerPixel = image.dotsPerMeterX() > 0
            ? TRptUnits::DotsPerInch / (image.dotsPerMeterX() * 0.0254)
            : TRptUnits::DotsPerInch / 96.0;
        size = QSizeF(image.width() * dotsPerPixel, image.height() * dotsPerPixel);
    } else if (KeepRatio) {
        size = QSizeF(image.size()).scaled(frame.size(), Qt::KeepAspectRatio);
    }
    QRectF target(frame.topLeft(), size);
    if (Center)
        target.moveCenter(frame.center());
    pOut.Items.push_back(TRptImageItem { target, image });
}

TRptSubReport::TRptSubReport(TRptBand *pBand)
    : TRptComponent(pBand)
    , FChild(new TRptReport(this, QStringLiteral("ppChildReport")))
{
    FChild->SetParentReport(pBand->Report());
}
