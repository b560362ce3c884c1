#include "billing/printers/T_PrinterFactory.h"

#include "billing/printers/T_AcBrPosPrinterModelPrinter.h"
#include "billing/printers/T_VDOPrinterModelPrinter.h"

TPrinter *T_PrinterFactory::getPrinter(TPrinterModelo pPrinterModelo, bool pShowDialog)
{
    switch (pPrinterModelo) {
    case TPrinterModelo::TPrMd_RDPrint:
    case TPrinterModelo::TPrMd_VdoPrinter:
        return T_VDOPrinterModelPrinter::getInstance(pShowDialog);
    case TPrinterModelo::TPrMd_AcBrPosPrinter:
        return T_AcBrPosPrinterModelPrinter::getInstance(pShowDialog);
    }
    return nullptr;
}
