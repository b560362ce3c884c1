#pragma once
// Touch mode of the classic screens. For now it holds only the registry (text key to
// listener) of the touch-mode event listeners of classic screens, empty after start-up; the
// on-screen keyboard and its icons come with the touch screens.

#include <QHash>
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
};
