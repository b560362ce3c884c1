#include "reportengine/TExportarRelFormatos.h"

#include "reportengine/TRptDevices.h"

const std::array<TExportarRelFormato, 8> &ExportarRelFormatos()
{
    static const std::array<TExportarRelFormato, 8> formatos { {
        { QStringLiteral("PDF"), QStringLiteral("pdf"), QStringLiteral("PDF"),
            QStringLiteral("Pdf (*.pdf)|*.pdf"), QStringLiteral("application/pdf") },
        { QStringLiteral("DOC (Word)"), QStringLiteral("doc"), QStringLiteral("DOC"),
            QStringLiteral("txt (*.doc)|*.doc"), QStringLiteral("application/msword") },
        { QStringLiteral("Excel (Data)"), QStringLiteral("xlsx"), QStringLiteral("XLSData"),
            QStringLiteral("xlsx (*.xlsx)|*.xlsx"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet") },
        { QStringLiteral("RTF"), QStringLiteral("RTF"), QStringLiteral("RTFFile"),
            QStringLiteral("rtf (*.rtf)|*.rtf"), QStringLiteral("application/rtf") },
        { QStringLiteral("HTML"), QStringLiteral("html"), QStringLiteral("HTMLFile"),
            QStringLiteral("html (*.html)|*.html"), QStringLiteral("text/html") },
        { QStringLiteral("JPEG"), QStringLiteral("jpg"), QStringLiteral("JPEG"),
            QStringLiteral("bmp (*.jpg)|*.jpg"), QStringLiteral("image/jpeg") },
        { QStringLiteral("Text"), QStringLiteral("txt"), QStringLiteral("TextFile"),
            QStringLiteral("txt (*.txt)|*.txt"), QStringLiteral("text/plain") },
        { QStringLiteral("Excel"), QStringLiteral("xlsx"), QStringLiteral("XLSReport"),
            QStringLiteral("xlsx (*.xlsx)|*.xlsx"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet") },
    } };
    return formatos;
}

const TExportarRelFormato &ExportarRelFormato(TExportarRel pFormato)
{
    return ExportarRelFormatos().at(static_cast<size_t>(pFormato));
}

std::unique_ptr<TRptDevice> TRptDevices::ForFormat(TExportarRel pFormato, const QString &pFileName)
{
    switch (pFormato) {
    case TExportarRel::ExpRel_Pdf:
        return std::make_unique<TRptPdfDevice>(pFileName);
    case TExportarRel::ExpRel_BMP:
        return std::make_unique<TRptJpegDevice>(pFileName);
    case TExportarRel::ExpRel_Word:
    case TExportarRel::ExpRel_RTF:
        return std::make_unique<TRptRtfDevice>(pFileName);
    case TExportarRel::ExpRel_Html:
        return std::make_unique<TRptHtmlDevice>(pFileName);
    case TExportarRel::ExpRel_Text:
        return std::make_unique<TRptTextDataDevice>(pFileName);
    case TExportarRel::ExpRel_ExcelData:
        return std::make_unique<TRptXlsDataDevice>(pFileName);
    case TExportarRel::ExpRel_Excel:
        return std::make_unique<TRptXlsReportDevice>(pFileName);
    }
    throw ERptError(QStringLiteral("Formato de exportação desconhecido (%1).").arg(int(pFormato)));
}
