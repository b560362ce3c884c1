#include "core/TTipoComum.h"

TCoresSistema &CoresSistema()
{
    static TCoresSistema cores;
    return cores;
}

TTeclasPadrao &Teclas()
{
    static TTeclasPadrao teclas;
    return teclas;
}
