#include "app/TAcessoPrograma.h"

#include "access/TPN_ControleUsuario.h"
#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "core/TExceptions.h"

void TAcessoPrograma::Iniciar()
{
    TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
    TPN_ControleUsuario::VerificaModulos(T_ModulosSistema::Modulos(), true);
    if (!TPN_ControleUsuario::Permissao(T_ModulosSistema::ModuloAcesso(), T_ModulosSistema::Modulos()))
        throw TExceptionValidacao(QStringLiteral("ACESSO RESTRITO!"));
}
