#pragma once
// The remembered credential of the login dialogs: whether one exists for this system, the
// automatic login with it and saving a new one. The credential store installs itself; while
// none is installed nothing is remembered and the dialogs hide their "Lembrar Senha" switch.

#include "core/TTipoComumEnums.h"

#include <QString>

#include <memory>

class TLoginCredencialAutomatica {
public:
    virtual ~TLoginCredencialAutomatica() = default;

    virtual bool CredencialExiste() = 0;
    // Logs in with the remembered credential on the given database entry.
    virtual bool LoginAuto(const QString &pAlias, int pIndex) = 0;
    // Raises TExceptionErroInterno when the credential cannot be saved.
    virtual void Salvar(
        const QString &pAlias, const QString &pUsuario, const QString &pSenha, TLoginTipoPass pTipoPass)
        = 0;

    static void Instalar(std::unique_ptr<TLoginCredencialAutomatica> pCredencial);
    // nullptr when none is installed.
    static TLoginCredencialAutomatica *Instancia();
};
