#include "services/TOtr_GlobalAlert.h"

TOtr_GlobalAlert *TOtr_GlobalAlert::FInstancia = nullptr;

void TOtr_GlobalAlert::INICIALIZAR()
{
    FInstancia = nullptr;
}

bool TOtr_GlobalAlert::isEnabled()
{
    return FInstancia != nullptr;
}
