#include "access/TLoginCredencialAutomatica.h"

namespace {

std::unique_ptr<TLoginCredencialAutomatica> &Instalada()
{
    static std::unique_ptr<TLoginCredencialAutomatica> credencial;
    return credencial;
}

} // namespace

void TLoginCredencialAutomatica::Instalar(std::unique_ptr<TLoginCredencialAutomatica> pCredencial)
{
    Instalada() = std::move(pCredencial);
}

TLoginCredencialAutomatica *TLoginCredencialAutomatica::Instancia()
{
    return Instalada().get();
}
