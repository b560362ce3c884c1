#include "ui/fmx/TPN_InterfaceTouch.h"

void TPN_InterfaceTouch::INICIALIZAR()
{
    Listeners() = QHash<QString, TTouchEventListener>();
}

QHash<QString, TPN_InterfaceTouch::TTouchEventListener> &TPN_InterfaceTouch::Listeners()
{
    static QHash<QString, TTouchEventListener> ouvintes;
    return ouvintes;
}
