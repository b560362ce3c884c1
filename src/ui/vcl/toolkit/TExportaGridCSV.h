#pragma once
// Saves what a grid shows as a CSV text: the column titles, then one line per row, fields
// separated by ";" and quoted when they hold a separator, a quote or a line break. UTF-8 with
// a byte-order mark, which spreadsheet programs take for UTF-8.
//
// A value that a spreadsheet would take for a formula (starting with "=", "+", "-", "@", a tab
// or a carriage return, other than a plain negative number) gets a leading apostrophe, so that
// data from the database can never run as a formula on the reader's machine.

#include <QString>
#include <QStringList>

class QAbstractItemView;

class TExportaGridCSV {
public:
    TExportaGridCSV() = delete;

    // False when the grid has no model or the file cannot be written.
    static bool Exportar(const QAbstractItemView &pGrid, const QString &pArquivo);

    // One value as a CSV cell: quoted (inner quotes doubled) when pSempreEntreAspas and it is
    // not empty, or when it needs quotes; guarded against formulas either way.
    static QString Celula(const QString &pTexto, bool pSempreEntreAspas);
    // The cells joined by ";" and ended by CR LF.
    static QString Linha(const QStringList &pCampos, bool pSempreEntreAspas);
    // The guard alone.
    static QString SemFormula(const QString &pTexto);
};
