#include "data/T_ControleTBaseRegistro.h"

#include "core/TExceptions.h"
#include "core/TPN_Geral.h"

#include <memory>

namespace {

std::unique_ptr<T_ControleTBaseRegistro> &InstanciaUnica()
{
    static std::unique_ptr<T_ControleTBaseRegistro> instancia;
    return instancia;
}

} // namespace

T_ControleTBaseRegistro::T_ControleTBaseRegistro(QObject *AOwner)
    : QObject(AOwner)
{
    if (InstanciaUnica())
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
}

T_ControleTBaseRegistro::~T_ControleTBaseRegistro() = default;

void T_ControleTBaseRegistro::INICIALIZAR()
{
    auto instancia = std::make_unique<T_ControleTBaseRegistro>();
    InstanciaUnica() = std::move(instancia);
}

T_ControleTBaseRegistro *T_ControleTBaseRegistro::Instancia()
{
    return InstanciaUnica().get();
}

bool T_ControleTBaseRegistro::RegistroTBaseLocalizado(const QString &pClassName, const Variant &pValue) const
{
    if (!TPN_Geral::IsMainThread())
        return false;
    const auto entrada = FListTbaseRegistros.constFind(pClassName);
    return entrada != FListTbaseRegistros.constEnd() && entrada.value() == pValue;
}

void T_ControleTBaseRegistro::AddRegistroTBase(const QString &pClassName, const Variant &pValue)
{
    if (!TPN_Geral::IsMainThread())
        return;
    if (FListTbaseRegistros.contains(pClassName))
        throw TExceptionErroInterno(QStringLiteral("Duplicates not allowed"));
    FListTbaseRegistros.insert(pClassName, pValue);
}

void T_ControleTBaseRegistro::RemoveRegistroTBase(const QString &pClassName, const Variant &pValue)
{
    if (RegistroTBaseLocalizado(pClassName, pValue))
        FListTbaseRegistros.remove(pClassName);
}
