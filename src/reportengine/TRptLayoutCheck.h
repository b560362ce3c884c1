#pragma once
// What a reader of a printed page would see as a fault of its layout: two boxes of one band
// covering each other, and a text wider than its box (which the page then cuts). Each fault is a
// line naming the report, the band and the components, for a person to fix the layout by.

#include <QStringList>

class TRptPage;
class TRptReport;

namespace TRptLayoutCheck {

// The layout as designed, in every band of pReport and of its sub-reports: visible text, image,
// chart and sub-report boxes of one band that overlap, boxes that end past the body (the page
// between its margins, a sub-report's box, one column of a report in columns), and labels whose
// caption on one line is wider than their box (a label that wraps breaks its lines instead); and
// a title band beside a page header with texts, since the header prints first and the title
// would come below it.
QStringList Layout(const TRptReport &pReport);
// What a printed page shows cut: texts wider than their boxes (captions, and data as it
// printed), wrapped texts broken inside a word, and the texts of charts cut short.
QStringList Page(const TRptPage &pPage);

} // namespace TRptLayoutCheck
