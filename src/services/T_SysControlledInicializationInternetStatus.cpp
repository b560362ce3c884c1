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

namespace {

QMutex &Trava()
{
    TEstadoInternet &estado = Estado();
    if (!estado.Lock)
        throw TExceptionErroInterno::CreateErroInterno(TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel);
    return *estado.Lock;
}

} // namespace

bool GetGInternetStatus()
{
    QMutexLocker locker(&Trava());
    return Estado().Online;
}

void SetGInternetStatus(bool pOnline)
{
    QMutexLocker locker(&Trava());
    Estado().Online = pOnline;
}
