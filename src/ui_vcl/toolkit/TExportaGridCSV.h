#pragma once
// Saves what a grid shows as a CSV text (core/TTextoCSV): the column titles, then one line per
// row. UTF-8 with a byte-order mark, which spreadsheet programs take for UTF-8.

#include <QString>

class QAbstractItemView;

class TExportaGridCSV {
public:
    TExportaGridCSV() = delete;

    // False when the grid has no model or the file cannot be written.
    static bool Exportar(const QAbstractItemView &pGrid, const QString &pArquivo);
};
