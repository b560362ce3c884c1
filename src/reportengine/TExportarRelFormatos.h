#pragma once
// The file formats of report windows and file runs (TExportarRel of core), one row per ordinal,
// and the device that writes each.

#include "core/TTipoComumEnums.h"
#include "reportengine/TRptReport.h"

#include <QString>
#include <array>
#include <memory>

struct TExportarRelFormato {
    QString Descricao; // format box text and save-dialog title
    QString Extensao; // without the dot
    QString DeviceType; // the engine's file-device name
    QString Filtro; // save-dialog filter
    QString MimeType;
};

// Indexed by the TExportarRel ordinal. The spreadsheet rows write real .xlsx workbooks, so they
// carry the xlsx extension, filter and MIME type.
const std::array<TExportarRelFormato, 8> &ExportarRelFormatos();
const TExportarRelFormato &ExportarRelFormato(TExportarRel pFormato);

namespace TRptDevices {
// The device of pFormato writing to pFileName.
std::unique_ptr<TRptDevice> ForFormat(TExportarRel pFormato, const QString &pFileName);
} // namespace TRptDevices
