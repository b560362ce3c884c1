#pragma once
// Saves what a grid shows as a CSV text: the column titles, then one line per row, fields
// separated by ";" and quoted when they hold a separator, a quote or a line break. UTF-8 with
// a byte-order mark, which spreadsheet programs take for UTF-8.

#include <QString>

class QAbstractItemView;

class TExportaGridCSV {
public:
    TExportaGridCSV() = delete;

    // False when the grid has no model or the file cannot be written.
    static bool Exportar(const QAbstractItemView &pGrid, const QString &pArquivo);
};
