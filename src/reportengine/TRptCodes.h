#pragma once
// Barcodes (through libzint's vector output) and QR codes (through libqrencode), recorded as filled
// vector shapes so that every device prints them sharp.

#include "reportengine/TRptComponents.h"

enum class TRptBarcodeType : quint8 { EAN13, Code39, Code128, Interleaved2of5 };

class TRptBarcode : public TRptComponent {
    Q_OBJECT
public:
    explicit TRptBarcode(TRptBand *pBand);
    TRptBarcodeType Type = TRptBarcodeType::Code128;
    QString Data; // or the field's text when Pipeline and FieldName are set
    QPointer<TRptPipeline> Pipeline;
    std::vector<TRptPipeline *> Pipelines() const override { return { Pipeline }; }
    QString FieldName;
    QColor Color = Qt::black;

protected:
    void Record(TRptOutput &pOut) override;
};

class TRptQRCode : public TRptComponent {
    Q_OBJECT
public:
    explicit TRptQRCode(TRptBand *pBand);
    QString Data; // UTF-8 encoded; or the field's text when Pipeline and FieldName are set
    QPointer<TRptPipeline> Pipeline;
    std::vector<TRptPipeline *> Pipelines() const override { return { Pipeline }; }
    QString FieldName;
    QColor Color = Qt::black;

protected:
    void Record(TRptOutput &pOut) override;
};

namespace TRptCodes {
// The dark modules of pData's QR code (error correction M) in a square of pSide units with a
// four-module quiet zone, origin at the top-left. ERptError when pData cannot be encoded.
QPainterPath QRCode(const QByteArray &pData, double pSide);
// The bars of a barcode scaled into pSize (quiet zone included). ERptError naming pName for data
// the symbology refuses.
QPainterPath Barcode(TRptBarcodeType pType, const QString &pData, QSizeF pSize, const QString &pName);
} // namespace TRptCodes
