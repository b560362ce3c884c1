#include "integrations/T_EMail.h"

std::unique_ptr<QMutex> T_EMail::FLock;

void T_EMail::INICIALIZAR()
{
    FLock = std::make_unique<QMutex>();
}
