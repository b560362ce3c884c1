#pragma once
// The one place that decides whether a user may use a module: open a screen, run a
// function, create, edit or delete records. The answer is allow or deny; where the stored
// value asks for it, another user who holds the permission, or an administrator, grants
// it on the spot through the secondary login. The values come from the user's permissions
// in the configuration of the calling thread, loaded after login.
//
// Stored values: 0 allowed, 1 denied, 2 allowed after an approving login, 3 not applicable
// (allowed); any other value, a missing row and a null column deny.
//
// A module missing from the user's loaded permissions denies. The first login after a version
// that brings new modules loads the permissions before the background registration of the
// modules has written them, so every menu entry and screen would report its own: the user is
// told once per loaded permissions, and not at all while the registration runs.

#include "core/TTipoComum.h"

#include <QList>
#include <QObject>

class TDataSet;
class TPNButtonEdit;

// The trace of the last check on this thread's default connection.
class TPermissaoUltima : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Created under the calling thread's default connection on first use.
    static TPermissaoUltima &getInstance();

    TSysModulo FModulo;
    int FUser = 0;
    TSysPermicao FResult = TSysPermicao::SysPerc_Nao;
    int FUserAdmin = 0; // the user whose secondary login granted the access
};

class TPN_ControleUsuario {
public:
    using TModulos = QList<TSysModulo>;

    TPN_ControleUsuario() = delete;

    // Never raises: an error is shown as a notice and denies.
    static bool Permissao(int pIDUsuario, const TSysModulo &pModulo, bool pPermicaoAdmin, bool pSuperAdmin,
        TPermissaoTipo pTipo);
    static bool Permissao(const TSysModulo &pModulo);
    static bool Permissao(const TSysModulo &pModulo, TPermissaoTipo pTipo);
    static bool Permissao(int pIDUsuario, const TSysModulo &pModulo);
    // A module missing from the list is shown in an error box and denies.
    static bool Permissao(const QString &pNomeModulo, const TModulos &pModulos);
    static bool Permissao(int pIDUsuario, const QString &pNomeModulo, const TModulos &pModulos);

    // The stored value itself (0 for an administrator, 1 when none); never asks for a login.
    static TSysPermicao PermissaoTipo(int pIDUsuario, const TSysModulo &pModulo, TPermissaoTipo pTipo);
    static TSysPermicao PermissaoTipo(const TSysModulo &pModulo);
    static TSysPermicao PermissaoTipo(const TSysModulo &pModulo, TPermissaoTipo pTipo);

    // Names are compared ignoring case, after the special-permission map.
    static bool ModuloExiste(const QString &pNomeModulo, const TModulos &pModulos);
    // Raises TExceptionRecursoNaoDisponivel when the name is missing; an empty list gives an
    // empty module.
    static TSysModulo ProcuraModulo(const QString &pNomeModulo, const TModulos &pModulos);
    // From SYS_MODULO, the name compared exactly after trimming; empty when there is none.
    static TSysModulo ProcuraModulo(const QString &pNomeModulo);

    // The super-administrator login. The credential is the installation's setting
    // "SUPER_ADMINISTRADOR" ("NAME:salt:hash" of the password scheme); without it nobody
    // passes and no window opens.
    static bool PermissaoAdministrador();
    // Screens that can change any data (the free-SQL console, the internal parameters) open
    // only for a logged-in administrator.
    static bool PermissaoUsuarioAdministrador();

    // A lookup field's state from the access value while pDataSet is editing or inserting.
    static void HabilitaButtonEditPermissao(
        TPNButtonEdit *pButtonEdit, TDataSet *pDataSet, const TSysModulo &pPermissao, bool pEnabled);

    // Registers the modules in SYS_MODULO, on the calling thread and its default connection,
    // or on a worker with a connection of its own.
    static bool VerificaModulos(const TModulos &pModulos, bool pInAnonymousThread);
    // True when the worker started; its failures go to the error tracker only.
    static bool VerificaModulosSegundoPlano(const TModulos *pModulos);
    // From the start of a background run until its worker ends.
    static bool SincronizandoModulos();
};
