#include "core/TContaGoogleSink.h"

namespace {

TContaGoogleSink::TOperacoes &Operacoes()
{
    static TContaGoogleSink::TOperacoes operacoes;
    return operacoes;
}

} // namespace

void TContaGoogleSink::Instalar(TOperacoes pOperacoes)
{
    Operacoes() = std::move(pOperacoes);
}

bool TContaGoogleSink::UsuarioVinculado(int pUsuario)
{
    return Operacoes().UsuarioVinculado && Operacoes().UsuarioVinculado(pUsuario);
}

bool TContaGoogleSink::Vincular(int pUsuario)
{
    return Operacoes().Vincular && Operacoes().Vincular(pUsuario);
}

bool TContaGoogleSink::LoadPerfil(TPerfilGoogle &pPerfil)
{
    return Operacoes().LoadPerfil && Operacoes().LoadPerfil(pPerfil);
}

void TContaGoogleSink::Deslogar()
{
    if (Operacoes().Deslogar)
        Operacoes().Deslogar();
}
