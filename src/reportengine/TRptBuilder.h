#pragma once
// Layouts written in code: a column table makes a list's header captions and detail texts in one
// call, and short helpers place the other usual components.

#include "reportengine/TRptReport.h"

struct TRptColumn {
    QString Caption;
    QString FieldName;
    double WidthMm = 20;
    Qt::Alignment Alignment = Qt::AlignLeft;
    QString DisplayFormat;
};

class TRptBuilder {
public:
    explicit TRptBuilder(TRptReport &pReport)
        : FReport(pReport)
    {
    }

    // Left to right from pLeftMm: a caption "ppLbl_" + field at pHeaderTopMm of pHeader (when given)
    // and a text "ppDBText_" + field at the top of pDetail, both pHeightMm high.
    std::vector<TRptDBText *> Columns(TRptBand *pHeader, TRptBand *pDetail, TRptPipeline *pPipeline,
        const std::vector<TRptColumn> &pColumns, double pHeaderTopMm = 0, double pHeightMm = 5,
        double pLeftMm = 0);

    TRptLabel *Label(TRptBand *pBand, const QString &pName, const QString &pCaption, const QRectF &pMm);
    // A caption wider than its box on one line breaks into lines and stretches its band, pushing
    // down what lies below, instead of being cut; one that fits keeps its line and alignment.
    // Called again after a change of font.
    static void WrapWhenWider(TRptLabel &pLabel);
    // A value that may be longer than its column breaks into lines and stretches its band.
    static TRptText &Wrap(TRptText &pText);
    TRptDBText *DBText(TRptBand *pBand, const QString &pName, TRptPipeline *pPipeline, const QString &pField,
        const QRectF &pMm, const QString &pDisplayFormat = QString());
    TRptDBCalc *DBCalc(TRptBand *pBand, const QString &pName, TRptPipeline *pPipeline, const QString &pField,
        TRptCalcFunction pFunction, const QRectF &pMm, TRptGroup *pResetGroup = nullptr);
    TRptSystemVariable *SystemVariable(
        TRptBand *pBand, const QString &pName, TRptSystemVariableKind pKind, const QRectF &pMm);

private:
    TRptReport &FReport;
};
