#pragma once
// One generated page as a device-independent display list: what to draw, in drawing order, in
// reference dots from the page's top-left corner. Every device (viewer, printer, files) paints the
// same list, and the viewer's search reads the page's text index.

#include "reportengine/TRptTypes.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <memory>
#include <variant>
#include <vector>

class QPainter;

struct TRptTextItem {
    QRectF Rect;
    QString Text;
    QFont Font;
    QRgb Color = 0xFF000000;
    int Flags = 0; // Qt::Alignment; never word wrap, lines are broken at layout
    QString ObjectName; // the component that made it, for exports and tests
    bool Clip = false; // wider than Rect: painted cut at its left and right edges
    bool WordCut = false; // a line of a wrapped text that ends inside a word the next line goes on with
};

enum class TRptShapeKind : quint8 { Rectangle, RoundRect, Ellipse };

struct TRptShapeItem {
    QRectF Rect;
    TRptShapeKind Kind = TRptShapeKind::Rectangle;
    QColor Pen; // invalid: no outline
    double PenWidth = 0; // dots
    QColor Brush; // invalid: no fill
};

struct TRptLineItem {
    QLineF Line;
    QRgb Color = 0xFF000000;
    double Width = 1; // dots
};

struct TRptImageItem {
    QRectF Rect;
    QImage Image;
};

// Filled vector shapes (barcode bars, QR modules).
struct TRptPathItem {
    QPainterPath Path;
    QRgb Color = 0xFF000000;
};

// A vector drawing made from data recorded at generation (charts): painted afresh into any rectangle
// on any device. Immutable once recorded, so pages may share it.
class TRptDrawing {
public:
    virtual ~TRptDrawing() = default;
    virtual void Paint(QPainter &pPainter, const QRectF &pRect) const = 0;
    // The texts the drawing shows cut short when painted pSizeDots large, as shown.
    virtual QStringList CutTexts(const QSizeF &pSizeDots) const
    {
        (void)pSizeDots;
        return {};
    }
};

struct TRptDrawingItem {
    QRectF Rect;
    std::shared_ptr<const TRptDrawing> Drawing;
    QString ObjectName; // the component that made it, for tests
};

using TRptItem
    = std::variant<TRptTextItem, TRptShapeItem, TRptLineItem, TRptImageItem, TRptPathItem, TRptDrawingItem>;

// Moves an item by (pDx, pDy) dots.
void TRptTranslate(TRptItem &pItem, double pDx, double pDy);
// The item's bounding rectangle in dots.
QRectF TRptBounds(const TRptItem &pItem);

class TRptPage {
public:
    TRptPage(int pNumber, QSizeF pSizeDots);

    int Number() const { return FNumber; } // 1-based
    QSizeF SizeDots() const { return FSizeDots; }
    const std::vector<TRptItem> &Items() const { return FItems; }
    void Add(TRptItem pItem) { FItems.push_back(std::move(pItem)); }

    // Called once the page is complete: builds the text index.
    void Finish();
    // The index of the first text item at or after pFromItem that contains pText (case-insensitive),
    // -1 when none.
    int FindText(const QString &pText, int pFromItem) const;
    // All texts of the page in drawing order, one per line.
    const QString &Text() const { return FText; }
    // The texts made by the component named pObjectName, in drawing order.
    QStringList TextsOf(const QString &pObjectName) const;

private:
    int FNumber;
    QSizeF FSizeDots;
    std::vector<TRptItem> FItems;
    QString FText;
    std::vector<std::pair<int, int>> FTextStarts; // offset in FText, item index
};

namespace TRptPainter {
// Paints pPage with pScale device units per dot; the painter's own transformation is kept.
void Paint(QPainter &pPainter, const TRptPage &pPage, double pScale);
} // namespace TRptPainter
