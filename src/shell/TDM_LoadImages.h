#pragma once
// The shared image module of the screens. For now it is created at start-up and holds no
// images yet; its image lists come with the screens that show them.

#include <QObject>

class TDM_LoadImages : public QObject {
    Q_OBJECT

public:
    explicit TDM_LoadImages(QObject *AOwner = nullptr);
    ~TDM_LoadImages() override;

    // Creates the module; a creation that raises is tried once more, and a second failure
    // propagates.
    static void INICIALIZAR();
    // nullptr before INICIALIZAR.
    static TDM_LoadImages *Instancia();
};
