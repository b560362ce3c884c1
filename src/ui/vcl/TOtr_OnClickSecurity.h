#pragma once
// The click guard of screen buttons. For now only its text list exists, created empty at
// start-up; the guard itself comes with the form toolkit's set-up.

#include <QStringList>

class TOtr_OnClickSecurity {
public:
    // Creates the empty list.
    static void INICIALIZAR();

private:
    static QStringList FLista;
};
