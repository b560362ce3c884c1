#include "integrations/TOtr_GoogleEmailAPI.h"

std::unique_ptr<QMutex> TOtr_GoogleEmailAPI::FLock;

void TOtr_GoogleEmailAPI::INICIALIZAR()
{
    FLock = std::make_unique<QMutex>();
}
