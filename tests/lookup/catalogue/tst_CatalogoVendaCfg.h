#pragma once
// The sales settings the order lookups read at every call, set for the lifetime of one case.

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"

namespace TestCatalogo {

// The two seller settings and the other-company returns of the point of sale.
class TVendaCfg {
public:
    TVendaCfg(bool pExterno, bool pObrigatorio,
        TPermiteDevolucaoEmpresa pEmpresas = TPermiteDevolucaoEmpresa::TPDE_Nao)
        : FExterno(Venda().VendedorExterno)
        , FObrigatorio(Venda().VendedorObrigatorio)
        , FEmpresas(Venda().PDV().PermiteDevolucaoOutraEmpresa)
    {
        Venda().VendedorExterno = pExterno;
        Venda().VendedorObrigatorio = pObrigatorio;
        Venda().PDV().PermiteDevolucaoOutraEmpresa = pEmpresas;
    }
    ~TVendaCfg()
    {
        Venda().VendedorExterno = FExterno;
        Venda().VendedorObrigatorio = FObrigatorio;
        Venda().PDV().PermiteDevolucaoOutraEmpresa = FEmpresas;
    }
    TVendaCfg(const TVendaCfg &) = delete;
    TVendaCfg &operator=(const TVendaCfg &) = delete;

private:
    static TSysCfgGeralVenda &Venda() { return GSysCfg().Geral.Venda(); }
    bool FExterno;
    bool FObrigatorio;
    TPermiteDevolucaoEmpresa FEmpresas;
};

} // namespace TestCatalogo
