#include "reportengine/TRptPage.h"

#include <QPainter>
#include <algorithm>

QFont TRptFont::ToQFont() const
{
    QFont font(Family);
    font.setPixelSize(qMax(1, qRound(SizePt * TRptUnits::DotsPerInch / 72.0)));
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    // Hinting would make widths depend on the device; the layout measures unhinted outlines.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void TRptTranslate(TRptItem &pItem, double pDx, double pDy)
{
    std::visit(
        [&](auto &item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, TRptLineItem>)
                item.Line.translate(pDx, pDy);
            else if constexpr (std::is_same_v<T, TRptPathItem>)
                item.Path.translate(pDx, pDy);
            else
                item.Rect.translate(pDx, pDy);
        },
        pItem);
}

QRectF TRptBounds(const TRptItem &pItem)
{
    return std::visit(
        [](const auto &item) -> QRectF {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, TRptLineItem>)
                return QRectF(item.Line.p1(), item.Line.p2()).normalized();
            else if constexpr (std::is_same_v<T, TRptPathItem>)
                return item.Path.boundingRect();
            else
                return item.Rect;
        },
        pItem);
}

TRptPage::TRptPage(int pNumber, QSizeF pSizeDots)
    : FNumber(pNumber)
    , FSizeDots(pSizeDots)
{
}

void TRptPage::Finish()
{
    FText.clear();
    FTextStarts.clear();
    for (int i = 0; i < int(FItems.size()); ++i) {
        if (const auto *text = std::get_if<TRptTextItem>(&FItems[i])) {
            FTextStarts.emplace_back(int(FText.size()), i);
            FText += text->Text;
            FText += QLatin1Char('\n');
        }
    }
}

int TRptPage::FindText(const QString &pText, int pFromItem) const
{
    if (pText.isEmpty())
        return -1;
    auto start = std::lower_bound(FTextStarts.begin(), FTextStarts.end(), pFromItem,
        [](const std::pair<int, int> &pEntry, int pItem) { return pEntry.second < pItem; });
    if (start == FTextStarts.end())
        return -1;
    const int at = int(FText.indexOf(pText, start->first, Qt::CaseInsensitive));
    if (at < 0)
        return -1;
    auto hit = std::upper_bound(FTextStarts.begin(), FTextStarts.end(), at,
        [](int pOffset, const std::pair<int, int> &pEntry) { return pOffset < pEntry.first; });
    return std::prev(hit)->second;
}

QStringList TRptPage::TextsOf(const QString &pObjectName) const
{
    QStringList texts;
    for (const TRptItem &item : FItems)
        if (const auto *text = std::get_if<TRptTextItem>(&item); text && text->ObjectName == pObjectName)
            texts << text->Text;
    return texts;
}

namespace {

void PaintShape(QPainter &pPainter, const TRptShapeItem &pShape)
{
    pPainter.setPen(pShape.Pen.isValid() ? QPen(pShape.Pen, pShape.PenWidth) : QPen(Qt::NoPen));
    pPainter.setBrush(pShape.Brush.isValid() ? QBrush(pShape.Brush) : QBrush(Qt::NoBrush));
    switch (pShape.Kind) {
    case TRptShapeKind::Rectangle:
        pPainter.drawRect(pShape.Rect);
        break;
    case TRptShapeKind::RoundRect:
        pPainter.drawRoundedRect(pShape.Rect, 15, 15, Qt::RelativeSize);
        break;
    case TRptShapeKind::Ellipse:
        pPainter.drawEllipse(pShape.Rect);
        break;
    }
}

} // namespace

void TRptPainter::Paint(QPainter &pPainter, const TRptPage &pPage, double pScale)
{
    pPainter.save();
    pPainter.scale(pScale, pScale);
    QRgb pen = 0;
    bool penSet = false;
    for (const TRptItem &entry : pPage.Items()) {
        if (const auto *text = std::get_if<TRptTextItem>(&entry)) {
            if (!penSet || pen != text->Color) {
                pPainter.setPen(QColor::fromRgba(text->Color));
                pen = text->Color;
                penSet = true;
            }
            if (pPainter.font() != text->Font)
                pPainter.setFont(text->Font);
            if (!text->Clip) {
                pPainter.drawText(text->Rect, text->Flags, text->Text);
                continue;
            }
            // Only the sides are cut: a box a little lower than its line keeps the descenders.
            pPainter.save();
            pPainter.setClipRect(text->Rect.adjusted(0, -text->Rect.height(), 0, text->Rect.height()),
                Qt::IntersectClip);
            pPainter.drawText(text->Rect, text->Flags, text->Text);
            pPainter.restore();
            continue;
        }
        penSet = false;
        if (const auto *shape = std::get_if<TRptShapeItem>(&entry)) {
            PaintShape(pPainter, *shape);
        } else if (const auto *line = std::get_if<TRptLineItem>(&entry)) {
            pPainter.setPen(QPen(QColor::fromRgba(line->Color), line->Width, Qt::SolidLine, Qt::FlatCap));
            pPainter.drawLine(line->Line);
        } else if (const auto *image = std::get_if<TRptImageItem>(&entry)) {
            pPainter.drawImage(image->Rect, image->Image);
        } else if (const auto *path = std::get_if<TRptPathItem>(&entry)) {
            pPainter.fillPath(path->Path, QColor::fromRgba(path->Color));
        } else if (const auto *drawing = std::get_if<TRptDrawingItem>(&entry)) {
            pPainter.save();
            drawing->Drawing->Paint(pPainter, drawing->Rect);
            pPainter.restore();
        }
    }
    pPainter.restore();
}
