#include "shell/TAlertasShell.h"

#include "ui_vcl/toolkit/TPN_Interface.h"

TAlertasShell &AlertasShell()
{
    static TAlertasShell servico;
    return servico;
}

void TAlertasShell::VincularContador(QLabel *pLabel, QWidget *pShape)
{
    if (AlertasShell().SetDisplay)
        AlertasShell().SetDisplay(pLabel, pShape);
}

void TAlertasShell::IniciarAlertas(QObject *pSender)
{
    if (!AlertasShell().Inicializa)
        return;
    try {
        AlertasShell().Inicializa();
    } catch (const std::exception &E) {
        TPN_Interface::ExceptionShow(pSender, E);
    }
}

bool TAlertasShell::MostrarCentral(const TLinksCentral &pLinks)
{
    if (!AlertasShell().AbrirCentral)
        return false;
    AlertasShell().AbrirCentral(pLinks);
    return true;
}
