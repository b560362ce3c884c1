#include "config/TSysCfg.h"

namespace {

// Linear search by key in list order; an absent key gets a new entry at the end.
template <typename TEntrada, typename TChave>
TEntrada &ObterOuCriar(std::vector<std::unique_ptr<TEntrada>> &pLista, TChave TEntrada::*pChave, int pValor)
{
    for (const auto &entrada : pLista)
        if ((*entrada).*pChave == pValor)
            return *entrada;
    pLista.push_back(std::make_unique<TEntrada>(pValor));
    return *pLista.back();
}

} // namespace

TSysCfgEmpresa::TSysCfgEmpresa(int pEmpresaId)
    : EmpresaId(pEmpresaId)
{
    FIdentificador = pEmpresaId;
}

TSysCfgTipoPedido::TSysCfgTipoPedido(int pTipoPedidoId)
    : TipoPedidoId(pTipoPedidoId)
{
    FIdentificador = pTipoPedidoId;
}

TSysCfgValorVenda::TSysCfgValorVenda(int pParametroValorVendaID)
    : ParametroValorVendaID(pParametroValorVendaID)
{
    FIdentificador = pParametroValorVendaID;
}

TSysCfgUsuarios::TSysCfgUsuarios(int pUsuarioId)
    : UsuarioId(pUsuarioId)
{
    FIdentificador = pUsuarioId;
}

TSysCfgEmpresa &TSysCfg::Empresa(int pEmpresaId)
{
    return ObterOuCriar(FEmpresas, &TSysCfgEmpresa::EmpresaId, pEmpresaId);
}

TSysCfgTipoPedido &TSysCfg::TipoPedido(int pTipoPedidoId)
{
    return ObterOuCriar(FTipoPedidos, &TSysCfgTipoPedido::TipoPedidoId, pTipoPedidoId);
}

TSysCfgValorVenda &TSysCfg::ValorVendaAtualiza(int pParametroValorVendaID)
{
    return ObterOuCriar(FValorVendaList, &TSysCfgValorVenda::ParametroValorVendaID, pParametroValorVendaID);
}

// A loader that raises leaves the entry unloaded in the list, so the next call retries.
TSysCfgUsuarios &TSysCfg::Usuario(int pUsuarioId)
{
    TSysCfgUsuarios &usuario = ObterOuCriar(FUsuarioList, &TSysCfgUsuarios::UsuarioId, pUsuarioId);
    if (!usuario.Loaded && onLoadUsuario) {
        onLoadUsuario(&usuario, pUsuarioId);
        usuario.Loaded = true;
    }
    return usuario;
}
