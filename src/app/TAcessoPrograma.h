#pragma once
// The program block's permission steps after login: the default permission guard receives
// the built-in modules and the always-allowed screens, a worker registers the modules in
// SYS_MODULO, and the logged-in user must hold this program's access module.

class TAcessoPrograma {
public:
    TAcessoPrograma() = delete;

    // Raises TExceptionValidacao "ACESSO RESTRITO!" for a user without the access module;
    // the program then ends.
    static void Iniciar();
};
