#include "services/TTrd_Alert.h"

TTrd_Alert *TTrd_Alert::FInstancia = nullptr;
std::unique_ptr<QMutex> TTrd_Alert::FLockFila;

void TTrd_Alert::INICIALIZAR()
{
    FInstancia = nullptr;
    FLockFila = std::make_unique<QMutex>();
}
