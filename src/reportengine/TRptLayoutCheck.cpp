#include "reportengine/TRptLayoutCheck.h"

#include "reportengine/TRptPage.h"
#include "reportengine/TRptReport.h"

#include <algorithm>

namespace {

// Edges that touch, or cross by less than a printer's dot, are not an overlap.
constexpr double kFolgaMm = 0.05;

std::vector<const TRptBand *> Bands(const TRptReport &pReport)
{
    std::vector<const TRptBand *> bands;
    for (TRptBandKind kind : { TRptBandKind::Title, TRptBandKind::PageHeader, TRptBandKind::Detail,
             TRptBandKind::Summary, TRptBandKind::PageFooter })
        if (const TRptBand *band = pReport.FindBand(kind))
            bands.push_back(band);
    for (const TRptGroup *group : pReport.Groups())
        bands.insert(bands.end(), { group->Header(), group->Footer() });
    return bands;
}

QString BandName(const TRptBand &pBand)
{
    static const char *const kNames[]
        = { "title", "page header", "group header", "detail", "group footer", "summary", "page footer" };
    QString name = QString::fromLatin1(kNames[int(pBand.Kind())]);
    if (pBand.Group())
        name += QLatin1Char(' ') + pBand.Group()->objectName();
    return pBand.Report()->objectName() + QLatin1Char('/') + name;
}

// Shapes and lines are drawn under or between the texts on purpose (zebra rows, frames).
bool Covers(const TRptComponent &pComponent)
{
    return pComponent.Visible && !qobject_cast<const TRptShape *>(&pComponent)
        && !qobject_cast<const TRptLine *>(&pComponent);
}

bool Overlap(const QRectF &pA, const QRectF &pB)
{
    const QRectF common = pA.intersected(pB);
    return common.width() > kFolgaMm && common.height() > kFolgaMm;
}

double BodyWidthMm(const TRptPageSetup &pSetup)
{
    return pSetup.PageSizeMm().width() - pSetup.MarginsMm.left() - pSetup.MarginsMm.right();
}

// What one detail of pReport has across, when pWidthMm is what its frame gives it.
double ColumnWidthMm(const TRptReport &pReport, double pWidthMm)
{
    const int columns = qMax(1, pReport.PageSetup.Columns);
    return (pWidthMm - (columns - 1) * pReport.PageSetup.ColumnGapMm) / columns;
}

void CheckReport(const TRptReport &pReport, double pWidthMm, double pRootWidthMm, QStringList &pFaults);

void CheckBand(const TRptBand &pBand, double pWidthMm, double pRootWidthMm, QStringList &pFaults)
{
    const std::vector<TRptComponent *> &components = pBand.Components();
    // The detail band of a report printed in columns has one column across.
    const double width
        = pBand.Kind() == TRptBandKind::Detail ? ColumnWidthMm(*pBand.Report(), pWidthMm) : pWidthMm;
    for (size_t i = 0; i < components.size(); ++i) {
        const TRptComponent &a = *components[i];
        if (!Covers(a))
            continue;
        if (const double right = a.GeometryMm().right(); right > width + kFolgaMm)
            pFaults << QStringLiteral("%1: %2 ends %3 mm past the body's %4 mm")
                           .arg(BandName(pBand), a.objectName())
                           .arg(right - width, 0, 'f', 1)
                           .arg(width, 0, 'f', 1);
        for (size_t j = i + 1; j < components.size(); ++j)
            if (Covers(*components[j]) && Overlap(a.GeometryMm(), components[j]->GeometryMm()))
                pFaults << QStringLiteral("%1: %2 overlaps %3")
                               .arg(BandName(pBand), a.objectName(), components[j]->objectName());
        if (const auto *label = qobject_cast<const TRptLabel *>(&a); label && !label->WordWrap) {
            const double width = TRptTextWidth(label->Caption, label->Font.ToQFont());
            if (width > label->GeometryDots().width())
                pFaults << QStringLiteral("%1: %2 \"%3\" needs %4 mm, its box is %5 mm")
                               .arg(BandName(pBand), a.objectName(), label->Caption)
                               .arg(TRptUnits::DotsToMm(width), 0, 'f', 1)
                               .arg(a.GeometryMm().width(), 0, 'f', 1);
        }
        // A section prints on pages of its own, across the whole body; any other sub-report
        // within its own box.
        if (const auto *sub = qobject_cast<const TRptSubReport *>(&a))
            CheckReport(sub->Child(),
                sub->Kind == TRptSubReportKind::Section ? pRootWidthMm : a.GeometryMm().width(), pRootWidthMm,
                pFaults);
    }
}

} // namespace

// The page header prints first on every page and the title after it on the first one; a page
// header kept off the first page leaves the title on top there.
void CheckTitle(const TRptReport &pReport, QStringList &pFaults)
{
    const TRptBand *title = pReport.FindBand(TRptBandKind::Title);
    const TRptBand *header = pReport.FindBand(TRptBandKind::PageHeader);
    if (!title || !header || !title->Visible || !header->Visible || !header->PrintOnFirstPage)
        return;
    const auto shown = [](const TRptBand &pBand) {
        const auto &components = pBand.Components();
        const auto found = std::find_if(components.begin(), components.end(), [](const TRptComponent *pC) {
            return pC->Visible && qobject_cast<const TRptText *>(pC);
        });
        return found == components.end() ? nullptr : *found;
    };
    if (const TRptComponent *first = shown(*header); first && shown(*title))
        pFaults << QStringLiteral("%1: the title prints below the page header's %2")
                       .arg(pReport.objectName(), first->objectName());
}

namespace {

void CheckReport(const TRptReport &pReport, double pWidthMm, double pRootWidthMm, QStringList &pFaults)
{
    CheckTitle(pReport, pFaults);
    for (const TRptBand *band : Bands(pReport))
        CheckBand(*band, pWidthMm, pRootWidthMm, pFaults);
}

} // namespace

QStringList TRptLayoutCheck::Layout(const TRptReport &pReport)
{
    QStringList faults;
    const double width = BodyWidthMm(pReport.PageSetup);
    CheckReport(pReport, width, width, faults);
    return faults;
}

QStringList TRptLayoutCheck::Page(const TRptPage &pPage)
{
    QStringList faults;
    for (const TRptItem &item : pPage.Items()) {
        if (const auto *text = std::get_if<TRptTextItem>(&item); text && text->Clip)
            faults << QStringLiteral("page %1: %2 \"%3\" needs %4 mm, its box is %5 mm")
                          .arg(pPage.Number())
                          .arg(text->ObjectName, text->Text)
                          .arg(TRptUnits::DotsToMm(TRptTextWidth(text->Text, text->Font)), 0, 'f', 1)
                          .arg(TRptUnits::DotsToMm(text->Rect.width()), 0, 'f', 1);
        else if (text && text->WordCut)
            faults << QStringLiteral("page %1: %2 breaks a word after \"%3\" in its %4 mm box")
                          .arg(pPage.Number())
                          .arg(text->ObjectName, text->Text)
                          .arg(TRptUnits::DotsToMm(text->Rect.width()), 0, 'f', 1);
        else if (const auto *drawing = std::get_if<TRptDrawingItem>(&item))
            for (const QString &cut : drawing->Drawing->CutTexts(drawing->Rect.size()))
                faults << QStringLiteral("page %1: %2 shows \"%3\" cut short")
                              .arg(pPage.Number())
                              .arg(drawing->ObjectName, cut);
    }
    return faults;
}
