#include "reportengine/TRptChart.h"

#include "reportengine/TPN_Grafico.h"
#include "reportengine/TRptPipeline.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>
#include <memory>

namespace {

// Charts are laid out at screen resolution, where Qt Charts' fonts and margins are designed for.
constexpr double ChartDpi = 96.0;

} // namespace

TRptChart::TRptChart(TRptBand *pBand)
    : TRptComponent(pBand)
{
}

std::vector<TRptPipeline *> TRptChart::Pipelines() const
{
    std::vector<TRptPipeline *> pipelines;
    for (const TRptSeries &series : Series)
        pipelines.push_back(series.Pipeline);
    return pipelines;
}

// Twelve colours told apart at a glance, on paper and in grey print; Qt Charts' own themes
// repeat theirs from the sixth series on.
const QList<QColor> &TRptChart::Palette()
{
    static const QList<QColor> palette { QColor(0x1F77B4), QColor(0xFF7F0E), QColor(0x2CA02C),
        QColor(0xD62728), QColor(0x9467BD), QColor(0x8C564B), QColor(0xE377C2), QColor(0x7F7F7F),
        QColor(0xBCBD22), QColor(0x17BECF), QColor(0x000080), QColor(0x808000) };
    return palette;
}

QColor TRptChart::SeriesColor(size_t pIndex) const
{
    if (pIndex < Series.size() && Series[pIndex].Color.isValid())
        return Series[pIndex].Color;
    return Palette()[int(pIndex % size_t(Palette().size()))];
}

std::vector<std::pair<QString, double>> TRptChart::PointsOf(const TRptSeries &pSeries) const
{
    if (!pSeries.Pipeline)
        return pSeries.Points;
    std::vector<std::pair<QString, double>> points;
    TDataSet *dataSet = pSeries.Pipeline->DataSet();
    const int current = dataSet->RecNo();
    for (int row : pSeries.Pipeline->CurrentRows()) {
        pSeries.Pipeline->MoveTo(row);
        points.emplace_back(pSeries.Pipeline->FieldByName(pSeries.LabelField).DisplayText(),
            pSeries.Pipeline->FieldByName(pSeries.ValueField).AsFloat());
    }
    if (current > 0)
        dataSet->SetRecNo(current);
    return points;
}

namespace {

// What one print of a chart shows, kept by value; painted by building the chart anew into the
// target rectangle, so that every device draws vectors.
class TChartDrawing : public TRptDrawing {
public:
    struct TLine {
        QString Title;
        TRptSeriesKind Kind;
        QColor Color;
        double Width;
        bool SquarePoints;
        std::vector<double> Values; // per category
    };
    QString Title;
    bool ShowLegend = true;
    QString AxisXTitle;
    QString AxisYTitle;
    int AxisXLabelsAngle = 0;
    double AxisYIncrement = 0;
    QStringList Categories;
    std::vector<TLine> Lines;
    double Maximum = 0;

    // Where the legend stands, how the bottom axis' labels are turned and the share of their
    // size the legend's and the bottom axis' texts print in.
    struct TArrangement {
        Qt::Alignment Legend = Qt::AlignRight;
        int LabelsAngle = 0;
        double FontScale = 1;
    };
    TArrangement Arrangement;

    void Paint(QPainter &pPainter, const QRectF &pRect) const override
    {
        LaidOut(Arrangement, pRect.size(), [&](QGraphicsScene &pScene, const QSizeF &pSize) {
            pPainter.setRenderHint(QPainter::Antialiasing);
            pScene.render(&pPainter, pRect, QRectF(QPointF(0, 0), pSize));
        });
    }

    QStringList CutTexts(const QSizeF &pSizeDots) const override { return CutTexts(Arrangement, pSizeDots); }

    // The first arrangement that shows every text whole at pSizeDots, else the one that cuts
    // fewest: a legend beside the plot takes up to a quarter of a narrow chart and cuts its own
    // long titles, and the categories' labels left to share the rest are cut short ("3.0...",
    // "SEGUND..."). Tried in order: the texts at their own size before smaller ones, the labels
    // as designed before turned half and then fully upwards, the legend beside before under.
    void Arrange(const QSizeF &pSizeDots)
    {
        std::vector<int> angles { AxisXLabelsAngle };
        for (const int angle : { -45, -90 })
            if (angle != AxisXLabelsAngle && (AxisXLabelsAngle == 0 || angle == -90))
                angles.push_back(angle);
        std::vector<Qt::Alignment> legends { Qt::AlignRight };
        if (ShowLegend)
            legends.push_back(Qt::AlignBottom);
        qsizetype fewest = -1;
        for (const double scale : { 1.0, 0.85, 0.7 })
            for (const int angle : angles)
                for (const Qt::Alignment legend : legends) {
                    const TArrangement arrangement { legend, angle, scale };
                    const qsizetype cut = CutTexts(arrangement, pSizeDots).size();
                    if (fewest < 0 || cut < fewest) {
                        fewest = cut;
                        Arrangement = arrangement;
                    }
                    if (cut == 0)
                        return;
                }
    }

private:
    // The chart built in pArrangement and laid out for a pSizeDots box, handed to pUse with its
    // size in the chart's own units.
    template <typename F>
    void LaidOut(const TArrangement &pArrangement, const QSizeF &pSizeDots, F pUse) const
    {
        // Laid out at screen resolution, which Qt Charts' fonts and margins are designed for.
        const QSizeF size = pSizeDots * (ChartDpi / TRptUnits::DotsPerInch);
        QChart chart;
        Build(chart, pArrangement);
        QGraphicsScene scene;
        scene.addItem(&chart);
        chart.setGeometry(QRectF(QPointF(0, 0), size));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (chart.layout())
            chart.layout()->activate();
        pUse(scene, size);
        scene.removeItem(&chart);
    }

    // Qt Charts ends a text it cuts short with three dots.
    QStringList CutTexts(const TArrangement &pArrangement, const QSizeF &pSizeDots) const
    {
        QStringList whole { Title, AxisXTitle, AxisYTitle };
        whole << Categories;
        for (const TLine &line : Lines)
            whole << line.Title;
        QStringList cut;
        LaidOut(pArrangement, pSizeDots, [&](QGraphicsScene &pScene, const QSizeF &) {
            for (const QGraphicsItem *item : pScene.items()) {
                const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
                if (!text || !text->isVisible())
                    continue;
                const QString shown = text->toPlainText();
                if ((shown.endsWith(QLatin1String("...")) || shown.endsWith(QChar(0x2026)))
                    && !whole.contains(shown))
                    cut << shown;
            }
        });
        return cut;
    }

    static void Attach(QAbstractSeries *pSeries, QAbstractAxis *pX, QAbstractAxis *pY)
    {
        pSeries->attachAxis(pX);
        pSeries->attachAxis(pY);
    }

    // Square marks on the points of pLine, in its colour and out of the legend.
    static QScatterSeries *Marks(QChart &pChart, const QLineSeries &pLine)
    {
        auto *marks = new QScatterSeries(&pChart);
        marks->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        marks->setMarkerSize(qMax(6.0, pLine.pen().widthF() * 3));
        marks->setColor(pLine.color());
        marks->setBorderColor(pLine.color());
        marks->append(pLine.points());
        pChart.addSeries(marks);
        for (QLegendMarker *marker : pChart.legend()->markers(marks))
            marker->setVisible(false);
        return marks;
    }

    static QFont Scaled(QFont pFont, double pScale)
    {
        if (pFont.pointSizeF() > 0)
            pFont.setPointSizeF(pFont.pointSizeF() * pScale);
        else
            pFont.setPixelSize(qMax(1, qRound(pFont.pixelSize() * pScale)));
        return pFont;
    }

    void Build(QChart &pChart, const TArrangement &pArrangement) const
    {
        pChart.setAnimationOptions(QChart::NoAnimation);
        pChart.setBackgroundVisible(false);
        // The report gives the chart its place: Qt Charts' own margins, meant for a window, would
        // leave a short chart's plot too low for its left axis' title, which is then cut short.
        pChart.setMargins(QMargins(2, 2, 2, 2));
        pChart.layout()->setContentsMargins(0, 0, 0, 0);
        pChart.setTitle(Title);
        pChart.legend()->setVisible(ShowLegend);
        // Beside the plot, one series a line, unless that leaves the categories too little room:
        // a row along the top cuts the texts short as soon as a few series share a narrow chart.
        pChart.legend()->setAlignment(pArrangement.Legend);
        if (pArrangement.FontScale != 1)
            pChart.legend()->setFont(Scaled(pChart.legend()->font(), pArrangement.FontScale));
        auto *axisX = new QBarCategoryAxis(&pChart);
        axisX->append(Categories);
        axisX->setTitleText(AxisXTitle);
        axisX->setLabelsAngle(pArrangement.LabelsAngle);
        if (pArrangement.FontScale != 1)
            axisX->setLabelsFont(Scaled(axisX->labelsFont(), pArrangement.FontScale));
        auto *axisY = new QValueAxis(&pChart);
        const double top = Maximum > 0 ? Maximum * 1.1 : 1;
        if (AxisYIncrement > 0) {
            axisY->setRange(0, std::ceil(top / AxisYIncrement) * AxisYIncrement);
            axisY->setTickType(QValueAxis::TicksDynamic);
            axisY->setTickAnchor(0);
            axisY->setTickInterval(AxisYIncrement);
        } else
            axisY->setRange(0, top);
        axisY->setTitleText(AxisYTitle);
        pChart.addAxis(axisX, Qt::AlignBottom);
        pChart.addAxis(axisY, Qt::AlignLeft);
        TPN_Grafico::LocalizarNumeros(pChart);
        QBarSeries *bars = nullptr;
        for (const TLine &line : Lines) {
            QAbstractSeries *added = nullptr;
            if (line.Kind == TRptSeriesKind::Bar) {
                if (!bars) {
                    bars = new QBarSeries(&pChart);
                    pChart.addSeries(bars);
                    added = bars;
                }
                auto *set = new QBarSet(line.Title, bars);
                for (double value : line.Values)
                    *set << value;
                set->setColor(line.Color);
                set->setBorderColor(line.Color);
                bars->append(set);
            } else {
                auto *series = new QLineSeries(&pChart);
                series->setName(line.Title);
                for (int x = 0; x < int(line.Values.size()); ++x)
                    series->append(x, line.Values[x]);
                series->setColor(line.Color);
                if (line.Width > 0) {
                    QPen pen = series->pen();
                    pen.setWidthF(line.Width);
                    series->setPen(pen);
                }
                pChart.addSeries(series);
                added = series;
                if (line.SquarePoints)
                    Attach(Marks(pChart, *series), axisX, axisY);
            }
            if (added)
                Attach(added, axisX, axisY);
        }
    }
};

} // namespace

void TRptChart::Record(TRptOutput &pOut)
{
    auto drawing = std::make_shared<TChartDrawing>();
    drawing->Title = Title;
    drawing->ShowLegend = ShowLegend;
    drawing->AxisXTitle = AxisXTitle;
    drawing->AxisYTitle = AxisYTitle;
    drawing->AxisXLabelsAngle = AxisXLabelsAngle;
    drawing->AxisYIncrement = AxisYIncrement;
    std::vector<std::vector<std::pair<QString, double>>> points;
    for (const TRptSeries &series : Series) {
        points.push_back(PointsOf(series));
        for (const auto &[label, value] : points.back()) {
            if (!drawing->Categories.contains(label))
                drawing->Categories << label;
            drawing->Maximum = qMax(drawing->Maximum, value);
        }
    }
    for (size_t i = 0; i < Series.size(); ++i) {
        TChartDrawing::TLine line { Series[i].Title, Series[i].Kind, SeriesColor(i), Series[i].LineWidth,
            Series[i].SquarePoints, std::vector<double>(drawing->Categories.size(), 0.0) };
        for (const auto &[label, value] : points[i])
            line.Values[drawing->Categories.indexOf(label)] = value;
        drawing->Lines.push_back(std::move(line));
    }
    // Only a drawn page needs the arrangement: it takes a few layouts of the chart.
    if (pOut.Keep == TRptKeep::Items)
        drawing->Arrange(GeometryDots().size());
    pOut.Items.push_back(TRptDrawingItem { GeometryDots(), std::move(drawing), objectName() });
}
