#include "services/TAnalyticsSenderTiposInitialization.h"

#include <QMutex>
#include <QString>

#include <memory>

namespace {

struct TEstadoAnalytics {
    std::unique_ptr<QMutex> LockToken;
    std::unique_ptr<QMutex> LockLocalizacao;
    QString Token;
    QString Localizacao;
};

TEstadoAnalytics &Estado()
{
    static TEstadoAnalytics estado;
    return estado;
}

} // namespace

void TAnalyticsSenderTiposInitialization::INICIALIZAR()
{
    TEstadoAnalytics &estado = Estado();
    estado.LockToken = std::make_unique<QMutex>();
    estado.LockLocalizacao = std::make_unique<QMutex>();
    estado.Token.clear();
    estado.Localizacao.clear();
}
