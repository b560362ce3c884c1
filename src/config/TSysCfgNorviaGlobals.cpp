#include "config/TSysCfgNorviaGlobals.h"

#include "config/TSysCfgNorvia.h"
#include "config/TSysCfgNorviaLoader.h"
#include "core/TExceptions.h"

#include <memory>

namespace {

struct TEstado {
    std::unique_ptr<TSysCfgNorvia> SysCfg;
    std::unique_ptr<TSysCfgNorviaLoader> Loader;
};

TEstado &Estado()
{
    static TEstado estado;
    return estado;
}

template <typename T> T &Criado(const std::unique_ptr<T> &pObjeto)
{
    if (!pObjeto)
        throw TExceptionErroInterno::CreateErroInterno(TErroInternoMsg::ErrIntMsg_RecursoNaoDisponivel);
    return *pObjeto;
}

} // namespace

void TSysCfgNorviaGlobals::INICIALIZAR()
{
    Estado().SysCfg = std::make_unique<TSysCfgNorvia>();
    Estado().Loader = std::make_unique<TSysCfgNorviaLoader>();
}

TSysCfgNorvia &GSysCfgNorvia()
{
    return Criado(Estado().SysCfg);
}

TSysCfgNorviaLoader &GSysCfgNorviaLoader()
{
    return Criado(Estado().Loader);
}
