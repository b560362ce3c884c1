#include "lookup/TConsultaGenerica.h"

TConsultaGenerica::TPoolDialogos TConsultaGenerica::FPoolGenerica;
TConsultaGenerica::TPoolDialogos TConsultaGenerica::FPoolGenericaTouch;
TConsultaGenerica::TPoolDialogos TConsultaGenerica::FPoolGenericaTouchFMX;

void TConsultaGenerica::INICIALIZAR()
{
    FPoolGenerica = TPoolDialogos();
    FPoolGenericaTouch = TPoolDialogos();
    FPoolGenericaTouchFMX = TPoolDialogos();
}
