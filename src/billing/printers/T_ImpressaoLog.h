#pragma once
// The log window's "Imprimir" on the character-grid printer, with its preview.

#include <QStringList>

class T_ImpressaoLog {
public:
    T_ImpressaoLog() = delete;

    // Line n of pLinhas (from 0) at line n + 1, column 1.
    static void Imprimir(const QStringList &pLinhas);
};
