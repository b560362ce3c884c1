#include "integrations/T_Navegador.h"

void T_Navegador::INICIALIZAR() { }
