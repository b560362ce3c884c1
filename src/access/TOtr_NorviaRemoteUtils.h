#pragma once
// The remote-application switch. For now only its single object exists, created at
// start-up; the switch itself comes with the login.

#include <QObject>

class TOtr_NorviaRemoteUtils : public QObject {
    Q_OBJECT

public:
    explicit TOtr_NorviaRemoteUtils(QObject *AOwner = nullptr);

    // Creates the single object (no owner).
    static void INICIALIZAR();
    // nullptr before INICIALIZAR.
    static TOtr_NorviaRemoteUtils *Instancia();
};
