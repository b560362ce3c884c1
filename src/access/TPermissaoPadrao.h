#pragma once
// The default permission guard of record screens. For now it holds only the references to
// the module list and to the list of always-allowed screen classes, both empty until the
// program block hands them over after login; the guard itself comes with the permissions.

#include "core/TTipoComum.h"

#include <QList>
#include <QStringList>

class TPermissaoPadrao {
public:
    // Clears both references.
    static void INICIALIZAR();

private:
    static const QList<TSysModulo> *FModulos;
    static const QStringList *FClassesLiberadas;
};
