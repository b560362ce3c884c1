#pragma once
// A chart inside a report: bar and line series over categories, filled by code (OnPrint or before
// generation) or from a pipeline's rows, drawn with Qt Charts and recorded as vectors.

#include "reportengine/TRptComponents.h"

#include <QList>

enum class TRptSeriesKind : quint8 { Bar, Line };

struct TRptSeries {
    QString Title;
    TRptSeriesKind Kind = TRptSeriesKind::Bar;
    QColor Color; // invalid: the chart's palette colour of the series' place
    // Lines only: the pen's width in points (0: the theme's) and a square mark on each point.
    double LineWidth = 0;
    bool SquarePoints = false;
    // Filled by code...
    std::vector<std::pair<QString, double>> Points;
    // ...or, when Pipeline is set, from every row of the pipeline (for a detail pipeline, the rows
    // of the master's current row) at print time.
    QPointer<TRptPipeline> Pipeline;
    QString LabelField;
    QString ValueField;
};

class TRptChart : public TRptComponent {
    Q_OBJECT
public:
    explicit TRptChart(TRptBand *pBand);
    QString Title;
    bool ShowLegend = true;
    QString AxisXTitle;
    QString AxisYTitle;
    // The bottom axis' labels turned by this many degrees (-90 reads upwards).
    int AxisXLabelsAngle = 0;
    // A fixed step between the left axis' marks; 0 lets the chart choose.
    double AxisYIncrement = 0;
    std::vector<TRptSeries> Series;
    std::vector<TRptPipeline *> Pipelines() const override;

    // The colour series pIndex is drawn in: its own, or the palette's colour of its place, so
    // that no two series without a colour of their own look alike.
    QColor SeriesColor(size_t pIndex) const;
    // The colours a chart gives its series in turn.
    static const QList<QColor> &Palette();

protected:
    void Record(TRptOutput &pOut) override;

private:
    std::vector<std::pair<QString, double>> PointsOf(const TRptSeries &pSeries) const;
};
