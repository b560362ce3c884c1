#include "reportengine/TRptBuilder.h"

std::vector<TRptDBText *> TRptBuilder::Columns(TRptBand *pHeader, TRptBand *pDetail, TRptPipeline *pPipeline,
    const std::vector<TRptColumn> &pColumns, double pHeaderTopMm, double pHeightMm, double pLeftMm)
{
    std::vector<TRptDBText *> texts;
    double left = pLeftMm;
    for (const TRptColumn &column : pColumns) {
        const QRectF rect(left, 0, column.WidthMm, pHeightMm);
        const Qt::Alignment alignment = (column.Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        if (pHeader) {
            TRptLabel *caption = Label(pHeader, QStringLiteral("ppLbl_") + column.FieldName, column.Caption,
                rect.translated(0, pHeaderTopMm));
            caption->Alignment = alignment;
            caption->Font.Bold = true;
            WrapWhenWider(*caption);
        }
        TRptDBText *text = DBText(pDetail, QStringLiteral("ppDBText_") + column.FieldName, pPipeline,
            column.FieldName, rect, column.DisplayFormat);
        text->Alignment = alignment;
        texts.push_back(text);
        left += column.WidthMm;
    }
    return texts;
}

TRptLabel *TRptBuilder::Label(
    TRptBand *pBand, const QString &pName, const QString &pCaption, const QRectF &pMm)
{
    auto *label = pBand->Add<TRptLabel>(pName, pMm.left(), pMm.top(), pMm.width(), pMm.height());
    label->Caption = pCaption;
    return label;
}

void TRptBuilder::WrapWhenWider(TRptLabel &pLabel)
{
    const bool wider = TRptTextWidth(pLabel.Caption, pLabel.Font.ToQFont()) > pLabel.GeometryDots().width();
    pLabel.WordWrap = wider;
    pLabel.Stretch = wider;
}

TRptText &TRptBuilder::Wrap(TRptText &pText)
{
    pText.WordWrap = true;
    pText.Stretch = true;
    return pText;
}

TRptDBText *TRptBuilder::DBText(TRptBand *pBand, const QString &pName, TRptPipeline *pPipeline,
    const QString &pField, const QRectF &pMm, const QString &pDisplayFormat)
{
    auto *text = pBand->Add<TRptDBText>(pName, pMm.left(), pMm.top(), pMm.width(), pMm.height());
    text->Pipeline = pPipeline;
    text->FieldName = pField;
    text->DisplayFormat = pDisplayFormat;
    return text;
}

TRptDBCalc *TRptBuilder::DBCalc(TRptBand *pBand, const QString &pName, TRptPipeline *pPipeline,
    const QString &pField, TRptCalcFunction pFunction, const QRectF &pMm, TRptGroup *pResetGroup)
{
    auto *calc = pBand->Add<TRptDBCalc>(pName, pMm.left(), pMm.top(), pMm.width(), pMm.height());
    calc->Pipeline = pPipeline ? pPipeline : FReport.DataPipeline();
    calc->FieldName = pField;
    calc->Function = pFunction;
    if (pResetGroup) {
        calc->ResetOn = TRptResetOn::Group;
        calc->ResetGroup = pResetGroup;
    }
    return calc;
}

TRptSystemVariable *TRptBuilder::SystemVariable(
    TRptBand *pBand, const QString &pName, TRptSystemVariableKind pKind, const QRectF &pMm)
{
    auto *variable = pBand->Add<TRptSystemVariable>(pName, pMm.left(), pMm.top(), pMm.width(), pMm.height());
    variable->Kind = pKind;
    return variable;
}
