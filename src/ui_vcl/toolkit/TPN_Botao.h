#pragma once
// Buttons of the classic screens.

#include <functional>

class QObject;
class TPNButton;

namespace TPN_Botao {

// pAcao becomes the button's OnClick, the one path that a mouse click, the key protocol's
// shortcut and any other press of the button take: a guard that takes the button's OnClick
// over (the permission guard, the layout editor) then sits in front of the action on all of
// them. It runs while pContexto lives; what it raises goes to the toolkit's exception display
// with pContexto as sender. A button is wired once, before any guard takes it over: a button
// that already has an OnClick is an internal error.
void LigarClique(TPNButton *pBotao, QObject *pContexto, std::function<void()> pAcao);

} // namespace TPN_Botao
