#pragma once
// The remembered credential of the login dialogs. "prefer.dat" in the install folder holds,
// enciphered, one entry per system of the house on this computer; the per-user store keeps
// a token under "Software\Norvia Sistemas\LoginAutomatico\" + system name that must match
// the entry's "UUID". Both are readable by their owner only.
//
// Installation settings: "CREDENCIAL_AUTOMATICA_CHAVE" (the passphrase, the same for every
// program that shares the file) and "CREDENCIAL_AUTOMATICA_DIAS" (days an entry stays valid
// after it was saved, 30 by default).

#include "core/TTipoComumEnums.h"

#include <QString>

class TLoginCredencialAutomatica {
public:
    TLoginCredencialAutomatica() = delete;

    static bool CredencialExiste();
    // Logs in with this system's entry on the selected database entry. Any mismatch, an
    // expired entry or a refused login deletes the credential and answers false.
    static bool LoginAuto(const QString &pAlias, int pIndex);
    // Replaces this system's entry and token; raises TExceptionErroInterno on failure.
    static bool Salvar(
        const QString &pAliasBase, const QString &pUsuario, const QString &pSenha, TLoginTipoPass pTipoLogin);
    // Deletes this system's entry and token; never fails.
    static void Excluir();

    static QString ArquivoCredencial();
    static QString ChaveRegistro();
};
