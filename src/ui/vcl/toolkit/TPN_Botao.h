#pragma once
// Buttons of the classic screens.

#include <QAbstractButton>

#include <functional>

namespace TPN_Botao {

// Runs pAcao on every click of pBotao while pContexto lives; what it raises goes to the
// toolkit's exception display with pContexto as sender.
void LigarClique(QAbstractButton *pBotao, QObject *pContexto, std::function<void()> pAcao);

} // namespace TPN_Botao
