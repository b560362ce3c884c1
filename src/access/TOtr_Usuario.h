#pragma once
// Whether a name and password, or a personal access code, belong to an application user.
// SYS_USUARIO keeps passwords in the salted scheme (NEW_SALT, NEW_SENHA,
// NEW_CODIGO_VALIDACAO, NEW_TIPO_SENHA 1). The older reversible scheme (SENHA,
// CODIGO_VALIDACAO) is only read: such a user is moved to the salted scheme at the first
// successful login.
//
// Hashes are SHA-1 over UTF-8 as 40 lower-case hex digits: a password with the user's salt s
// is H(s + H(s + H(password))); every access code is hashed the same way with one code salt
// (TConstanteInitialization::GetSaltCodigoValidacao), so that a typed code can be looked up.

#include "core/Rtl_Ansi.h"
#include "core/TTipoComumEnums.h"

class TOtr_Usuario {
public:
    TOtr_Usuario() = delete;

    // On return (LgnTabela): pUsuario is the NOME of the user a valid code found; pSenha the
    // stored form of the password, or for an older-scheme user found by code the plain older
    // password; pUsuarioCodigo the stored code. Invalid gives false and pIDUsuario 0.
    static bool ValidaUsuario(AnsiString &pUsuario, AnsiString &pSenha, AnsiString &pUsuarioCodigo,
        int &pIDUsuario, TLoginTipo pLoginTipo);
    static bool ValidaUsuario(
        const AnsiString &pUsuario, const AnsiString &pSenha, int &pIDUsuario, TLoginTipo pLoginTipo);

    // STATUS of the user (0 active) for the types kept in SYS_USUARIO; 0 for the others.
    static int StatusUsuario(int pIDUsuario, TLoginTipo pLoginTipo);
    static TUsuarioTipo TipoUsuario(int pIDUsuario, TLoginTipo pLoginTipo);
    // Whether the logged-in user may open the module of that SYS_MODULO.CODIGO: an
    // administrator always, anyone else with an allowing access value; otherwise a notice.
    static bool AcessoUsuario(const QString &pFK_Modulo);

    static AnsiString HashSenha(const AnsiString &pSenha, const AnsiString &pSalt);
    static AnsiString HashCodigo(const AnsiString &pCodigo);
    // The check value of SYS_USUARIO.MODULO; every writer of the column feeds it the inputs
    // it has (the last-login stamp an empty older password).
    static AnsiString ValorVerificacao(const QString &pNome, const QString &pSenhaAntiga, int pTipo);
};
