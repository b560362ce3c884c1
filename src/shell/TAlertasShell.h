#pragma once
// What the main windows need of the alert service, which lives above the shell: binding the
// bell counter and starting the service. The service installs both at start-up; without it
// the windows show no counter and start nothing.

#include <functional>

class QLabel;
class QObject;
class QWidget;

struct TAlertasShell {
    std::function<void(QLabel *pLabel, QWidget *pShape)> SetDisplay;
    std::function<void()> Inicializa;

    // Binds the counter when the service is installed.
    static void VincularContador(QLabel *pLabel, QWidget *pShape);
    // Starts the service; an error is shown as any other error of the window pSender.
    static void IniciarAlertas(QObject *pSender);
};

TAlertasShell &AlertasShell();
