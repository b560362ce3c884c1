#include "integrations/TOtr_MicrosoftAPI.h"

std::unique_ptr<QMutex> TOtr_MicrosoftAPI::FLock;

void TOtr_MicrosoftAPI::INICIALIZAR()
{
    FLock = std::make_unique<QMutex>();
}
