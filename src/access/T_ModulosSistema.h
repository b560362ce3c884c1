#pragma once
// The program's own permission modules: every screen, report and guarded function whose use
// can be refused, and the module of access to the program itself. The program block hands
// them to the default permission guard and registers them in SYS_MODULO; the main windows
// look screens up in them by class name.
//
// Beside them, the screen classes that open without any permission check, and those that
// only an administrator may open.

#include "core/TTipoComum.h"

#include <QList>
#include <QStringList>

class T_ModulosSistema {
public:
    T_ModulosSistema() = delete;

    // The name of the module of access to this program.
    static QString ModuloAcesso();
    // Built on first use, never changed afterwards.
    static const QList<TSysModulo> &Modulos();
    static const QStringList &ModulosExcecoes();
    // The free-SQL console and the internal-parameters screen can change or delete any data.
    static const QStringList &ModulosAdministrador();
};
