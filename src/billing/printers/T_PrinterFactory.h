#pragma once
// Hands out the printer implementation of a family: the character-grid printer for the
// RDPrint and VDO families, the receipt printer for the ACBr POS one.

#include "billing/printers/TPrinterTipos.h"

class TPrinter;

class T_PrinterFactory {
public:
    T_PrinterFactory() = delete;

    // The family's singleton; the caller frees it when done.
    static TPrinter *getPrinter(TPrinterModelo pPrinterModelo, bool pShowDialog);
};
