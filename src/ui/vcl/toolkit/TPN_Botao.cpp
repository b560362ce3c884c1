#include "ui/vcl/toolkit/TPN_Botao.h"

#include "ui/vcl/toolkit/TPN_Interface.h"

void TPN_Botao::LigarClique(QAbstractButton *pBotao, QObject *pContexto, std::function<void()> pAcao)
{
    QObject::connect(pBotao, &QAbstractButton::clicked, pContexto, [pContexto, acao = std::move(pAcao)] {
        try {
            acao();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(pContexto, E);
        }
    });
}
