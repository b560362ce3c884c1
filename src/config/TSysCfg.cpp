#include "config/TSysCfg.h"

TSysCfgEmpresa &TSysCfg::Empresa(qint32 pEmpresaId)
{
    for (const auto &empresa : FEmpresas)
        if (empresa->EmpresaId == pEmpresaId)
            return *empresa;
    FEmpresas.push_back(std::make_unique<TSysCfgEmpresa>(pEmpresaId));
    return *FEmpresas.back();
}
