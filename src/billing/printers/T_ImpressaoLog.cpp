#include "billing/printers/T_ImpressaoLog.h"

#include "billing/printers/TPrinter.h"
#include "billing/printers/T_PrinterFactory.h"

#include <memory>

void T_ImpressaoLog::Imprimir(const QStringList &pLinhas)
{
    const std::unique_ptr<TPrinter> impressora(
        T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_RDPrint, true));
    impressora->SetPreview(true);
    impressora->Abrir();
    for (qsizetype i = 0; i < pLinhas.size(); ++i)
        impressora->Imp(int(i) + 1, 1, pLinhas.at(i));
    impressora->Fechar();
}
