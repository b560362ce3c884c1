#pragma once
// CSV text as the system writes it: fields separated by ";" and quoted when they hold a separator,
// a quote or a line break (inner quotes doubled), lines ended by CR LF.
//
// A value that a spreadsheet would take for a formula (starting with "=", "+", "-", "@", a tab or
// a carriage return, other than a plain negative number) gets a leading apostrophe, so that data
// from the database can never run as a formula on the reader's machine.

#include <QString>
#include <QStringList>

class TTextoCSV {
public:
    TTextoCSV() = delete;

    // One value as a CSV cell: quoted when pSempreEntreAspas and it is not empty, or when it needs
    // quotes; guarded against formulas either way.
    static QString Celula(const QString &pTexto, bool pSempreEntreAspas);
    // The cells joined by ";" and ended by CR LF.
    static QString Linha(const QStringList &pCampos, bool pSempreEntreAspas);
    // The guard alone.
    static QString SemFormula(const QString &pTexto);
    // What starts a UTF-8 CSV file, so that spreadsheet programs read it as UTF-8.
    static QByteArray MarcaUtf8() { return QByteArrayLiteral("\xEF\xBB\xBF"); }
};
