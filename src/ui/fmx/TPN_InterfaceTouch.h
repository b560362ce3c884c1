#pragma once
// Touch mode of the classic screens. For now it holds the registry (text key to listener) of
// the touch-mode event listeners of classic screens, empty after start-up, and the keyboard's
// confirm and cancel pictures; the on-screen keyboard comes with the touch screens.

#include <QHash>
#include <QPixmap>
#include <QString>

#include <functional>

class QWidget;

class TPN_InterfaceTouch {
public:
    using TTouchEventListener = std::function<void(QWidget *pForm)>;

    TPN_InterfaceTouch() = delete;

    // Creates the empty listener registry.
    static void INICIALIZAR();
    static QHash<QString, TTouchEventListener> &Listeners();

    // Picture pIndex of the keyboard's icons, sized for the touch buttons: 3 confirms, 4
    // cancels; any other index gives a null picture. pSender is accepted and not used.
    static QPixmap GetKeyBoardIcons(QWidget *pSender, int pIndex);
};
