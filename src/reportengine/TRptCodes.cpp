#include "reportengine/TRptCodes.h"

#include "reportengine/TRptPipeline.h"

#include <memory>
#include <qrencode.h>
#include <zint.h>

namespace {

QString SourceText(const QString &pData, const TRptPipeline *pPipeline, const QString &pField)
{
    return pPipeline && !pField.isEmpty() ? pPipeline->FieldByName(pField).AsString() : pData;
}

int Symbology(TRptBarcodeType pType)
{
    switch (pType) {
    case TRptBarcodeType::EAN13:
        return BARCODE_EANX;
    case TRptBarcodeType::Code39:
        return BARCODE_CODE39;
    case TRptBarcodeType::Code128:
        return BARCODE_CODE128;
    case TRptBarcodeType::Interleaved2of5:
        return BARCODE_C25INTER;
    }
    return BARCODE_CODE128;
}

} // namespace

QPainterPath TRptCodes::QRCode(const QByteArray &pData, double pSide)
{
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(
            int(pData.size()), reinterpret_cast<const unsigned char *>(pData.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        throw ERptError(QStringLiteral("O texto não cabe em um QR code (%1 bytes).").arg(pData.size()));
    const int width = code->width;
    const double module = pSide / (width + 8);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            if (code->data[y * width + x] & 1)
                path.addRect((x + 4) * module, (y + 4) * module, module, module);
    return path;
}

QPainterPath TRptCodes::Barcode(
    TRptBarcodeType pType, const QString &pData, QSizeF pSize, const QString &pName)
{
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    symbol->symbology = Symbology(pType);
    symbol->show_hrt = 0;
    symbol->whitespace_width = 10; // quiet zone, in modules
    const QByteArray data = pData.toLatin1();
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()), 0);
    if (result >= ZINT_ERROR || !symbol->vector)
        throw ERptError(QStringLiteral("O código de barras \"%1\" não aceita \"%2\": %3")
                            .arg(pName, pData, QString::fromLatin1(symbol->errtxt)));
    const double sx = pSize.width() / symbol->vector->width;
    const double sy = pSize.height() / symbol->vector->height;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const zint_vector_rect *rect = symbol->vector->rectangles; rect; rect = rect->next)
        if (rect->colour == -1 || rect->colour == 7)
            path.addRect(rect->x * sx, rect->y * sy, rect->width * sx, rect->height * sy);
    return path;
}

TRptBarcode::TRptBarcode(TRptBand *pBand)
    : TRptComponent(pBand)
{
}

void TRptBarcode::Record(TRptOutput &pOut)
{
    const QRectF rect = GeometryDots();
    QPainterPath path
        = TRptCodes::Barcode(Type, SourceText(Data, Pipeline, FieldName), rect.size(), objectName());
    path.translate(rect.topLeft());
    pOut.Items.push_back(TRptPathItem { path, Color.rgba() });
}

TRptQRCode::TRptQRCode(TRptBand *pBand)
    : TRptComponent(pBand)
{
}

void TRptQRCode::Record(TRptOutput &pOut)
{
    const QRectF rect = GeometryDots();
    const double side = qMin(rect.width(), rect.height());
    QPainterPath path = TRptCodes::QRCode(SourceText(Data, Pipeline, FieldName).toUtf8(), side);
    path.translate(rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2);
    pOut.Items.push_back(TRptPathItem { path, Color.rgba() });
}
