#include "data/T_DBLoaderDef.h"

#include "core/TExceptions.h"

#include <memory>

namespace {

std::unique_ptr<T_DBLoaderDef> &InstanciaUnica()
{
    static std::unique_ptr<T_DBLoaderDef> instancia;
    return instancia;
}

} // namespace

T_DBLoaderDef::T_DBLoaderDef(QObject *AOwner)
    : QObject(AOwner)
{
    if (InstanciaUnica())
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
}

T_DBLoaderDef::~T_DBLoaderDef() = default;

void T_DBLoaderDef::INICIALIZAR()
{
    auto instancia = std::make_unique<T_DBLoaderDef>();
    InstanciaUnica() = std::move(instancia);
}

T_DBLoaderDef *T_DBLoaderDef::Instancia()
{
    return InstanciaUnica().get();
}
