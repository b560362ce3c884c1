#include "reports/TOtr_RelatorioDinamico.h"

TOtr_RelatorioDinamico *TOtr_RelatorioDinamico::FInstancia = nullptr;

void TOtr_RelatorioDinamico::INICIALIZAR()
{
    FInstancia = nullptr;
}
