#include "integrations/T_QuricolCode.h"

T_QuricolCode *T_QuricolCode::FInstancia = nullptr;

void T_QuricolCode::INICIALIZAR()
{
    FInstancia = nullptr;
}
