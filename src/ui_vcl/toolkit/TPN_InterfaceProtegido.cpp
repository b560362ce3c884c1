#include "ui_vcl/toolkit/TPN_InterfaceProtegido.h"

#include "ui_vcl/toolkit/TPN_Interface.h"

#include <exception>

void ExecutarProtegido(QObject *pSender, const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const std::exception &erro) {
        TPN_Interface::ExceptionShow(pSender, erro);
    }
}
