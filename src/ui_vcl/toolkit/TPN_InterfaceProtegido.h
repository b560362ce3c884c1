#pragma once
// Runs a handler that Qt's event delivery calls (a menu item, a timer, a filtered event) so that
// its exception ends in the toolkit's exception display instead of crossing Qt's event loop.

#include <functional>

class QObject;

void ExecutarProtegido(QObject *pSender, const std::function<void()> &pAcao);
