#include "ui_vcl/toolkit/TPN_Botao.h"

#include "core/TExceptions.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QPointer>

void TPN_Botao::LigarClique(TPNButton *pBotao, QObject *pContexto, std::function<void()> pAcao)
{
    if (pBotao->OnClick)
        throw TExceptionErroInterno(
            QStringLiteral("O botão \"%1\" já tem uma ação ligada.").arg(pBotao->objectName()));
    pBotao->OnClick = [contexto = QPointer<QObject>(pContexto), acao = std::move(pAcao)](QObject *) {
        if (!contexto)
            return;
        try {
            acao();
        } catch (const std::exception &E) {
            TPN_Interface::ExceptionShow(contexto, E);
        }
    };
}
