#pragma once
// Units and vocabulary of the report engine. Layouts are designed in millimetres; pages are laid
// out and recorded in dots of one reference resolution, so that page breaks do not depend on the
// device a page is later painted on.

#include "core/TExceptions.h"

#include <QFont>
#include <QString>

namespace TRptUnits {
constexpr double DotsPerInch = 1200.0;
constexpr double DotsPerMm = DotsPerInch / 25.4;
inline double MmToDots(double pMm)
{
    return pMm * DotsPerMm;
}
inline double DotsToMm(double pDots)
{
    return pDots / DotsPerMm;
}
} // namespace TRptUnits

// A failure of the engine or of an output device (unknown printer, unwritable file, bad layout).
CALDRIX_EXCEPTION_CLASS(ERptError, Exception)

// The font of a text component as designed: family and size in points.
struct TRptFont {
    QString Family = QStringLiteral("DejaVu Sans");
    double SizePt = 9.0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const TRptFont &) const = default;
    // The font sized in reference dots, as the page records and measures it.
    QFont ToQFont() const;
};
