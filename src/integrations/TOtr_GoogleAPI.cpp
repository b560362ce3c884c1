#include "integrations/TOtr_GoogleAPI.h"

TOtr_GoogleAPI *TOtr_GoogleAPI::FInstancia = nullptr;
std::unique_ptr<QMutex> TOtr_GoogleAPI::FLock;

void TOtr_GoogleAPI::INICIALIZAR()
{
    FInstancia = nullptr;
    FLock = std::make_unique<QMutex>();
}
