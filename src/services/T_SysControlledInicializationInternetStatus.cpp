#include "services/T_SysControlledInicializationInternetStatus.h"

#include "core/TExceptions.h"

#include <QMutex>

#include <memory>

namespace {

struct TEstadoInternet {
    bool Online = false;
    std::unique_ptr<QMutex> Lock;
    QHash<QString, TOnChangeInternet> Listeners;
};

TEstadoInternet &Estado()
{
    static TEstadoInternet estado;
    return estado;
}

} // namespace

void T_SysControlledInicializationInternetStatus::INICIALIZAR()
{
    TEstadoInternet &estado = Estado();
    estado.Online = true;
    estado.Lock = std::make_unique<QMutex>();
    estado.Listeners.clear();
}

bool GetGInternetStatus()
{
    TEstadoInternet &estado = Estado();
    if (!estado.Lock)
        throw TExceptionErroInterno::CreateErroInterno(TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel);
    QMutexLocker locker(estado.Lock.get());
    return estado.Online;
}
