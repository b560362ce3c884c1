#include "billing/TOtr_GNREWebService.h"

TOtr_GNREWebService *TOtr_GNREWebService::FInstancia = nullptr;

void TOtr_GNREWebService::INICIALIZAR()
{
    FInstancia = nullptr;
}
