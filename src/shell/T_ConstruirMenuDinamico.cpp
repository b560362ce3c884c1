#include "shell/T_ConstruirMenuDinamico.h"

T_ConstruirMenuDinamico *T_ConstruirMenuDinamico::FInstancia = nullptr;
T_ConstruirMenuDinamico *T_ConstruirMenuDinamico::FInstanciaDashboard = nullptr;

void T_ConstruirMenuDinamico::INICIALIZAR()
{
    FInstancia = nullptr;
    FInstanciaDashboard = nullptr;
}
