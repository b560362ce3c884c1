#include "core/IMainForm.h"

namespace {

IMainFormMenus *&MainFormInstalado()
{
    static IMainFormMenus *instalado = nullptr;
    return instalado;
}

} // namespace

void IMainFormMenus::Instalar(IMainFormMenus *pMainForm)
{
    MainFormInstalado() = pMainForm;
}

IMainFormMenus *IMainFormMenus::Instalado()
{
    return MainFormInstalado();
}
