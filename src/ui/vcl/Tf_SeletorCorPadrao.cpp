#include "ui/vcl/Tf_SeletorCorPadrao.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>

namespace {

using TCoresDoUsuario = QHash<QString, int>;

struct TCacheCores {
    std::unique_ptr<QMutex> Lock;
    std::unique_ptr<QHash<int, TCoresDoUsuario>> Cores;
};

TCacheCores &CacheCores()
{
    static TCacheCores cache;
    return cache;
}

} // namespace

void IniciarCacheCores()
{
    TCacheCores &cache = CacheCores();
    if (!cache.Lock)
        cache.Lock = std::make_unique<QMutex>();
    if (!cache.Cores)
        cache.Cores = std::make_unique<QHash<int, TCoresDoUsuario>>();
}
