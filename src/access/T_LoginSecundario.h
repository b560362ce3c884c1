#pragma once
// A second login inside the running program, for an action that needs another user's
// approval. The window of the interface mode in use asks for a name and password (or access
// code) without touching the logged-in user, and is freed after each call.

#include "access/TfLoginSecundarioBase.h"

class T_LoginSecundario {
public:
    T_LoginSecundario() = delete;

    // The id of the active SYS_USUARIO user who logged in; 0 when cancelled.
    static int Execute(const QString &pCaption, const QString &pUsuario);
    // True when the typed credentials equal the required ones (texts compared trimmed and in
    // upper case); an empty required code never succeeds in code mode.
    static bool Execute(const QString &pCaption, const QString &pUsuarioRequerido,
        const QString &pSenhaRequerida, const QString &pCodigoRequerido);
    // The same with a check of its own, for credentials that are kept only as a hash.
    static bool Execute(const QString &pCaption, const QString &pUsuarioRequerido,
        TfLoginSecundarioBase::TVerificaCredencial pVerifica);
    // Like the user login, showing the module; 0 at once while a module login is on screen.
    static int Execute(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario);
};
