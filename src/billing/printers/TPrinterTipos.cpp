#include "billing/printers/TPrinterTipos.h"

#include <array>

QString PrinterModeloTipoTexto(TPrinterModeloTipo pModelo)
{
    static const std::array<const char *, kPrinterModeloTipoQtde> textos = { "Epson", "Rima", "HP", "Grafico",
        "Personalizado", "Bobina (Padrão)", "Daruma", "Texto", "Pos Epson", "Bematech", "Esc Daruma", "Vox",
        "Diebold", "Epson P2", "Custom Pos", "Pos Star", "ZJiang", "GPrinter", "Datecs", "Sunmi" };
    const int ordinal = int(pModelo);
    if (ordinal < 0 || ordinal >= kPrinterModeloTipoQtde)
        return {};
    return QString::fromUtf8(textos[size_t(ordinal)]);
}
