#include "ui/fmx/TPN_InterfaceTouch.h"

#include "platform/widgets/TPNIcones.h"

void TPN_InterfaceTouch::INICIALIZAR()
{
    Listeners() = QHash<QString, TTouchEventListener>();
}

QHash<QString, TPN_InterfaceTouch::TTouchEventListener> &TPN_InterfaceTouch::Listeners()
{
    static QHash<QString, TTouchEventListener> ouvintes;
    return ouvintes;
}

QPixmap TPN_InterfaceTouch::GetKeyBoardIcons(QWidget *, int pIndex)
{
    constexpr int kTamanho = 32;
    switch (pIndex) {
    case 3:
        return TPNIcones::Icone(TPNIcone::Confirmar, Qt::black, kTamanho).pixmap(kTamanho);
    case 4:
        return TPNIcones::Icone(TPNIcone::Fechar, Qt::black, kTamanho).pixmap(kTamanho);
    default:
        return QPixmap();
    }
}
