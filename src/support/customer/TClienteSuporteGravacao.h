#pragma once
// The save and cancel the pages of the support customer screen share. Each page puts the
// records it edits into edit with its own button; saving posts them and writes them in one
// transaction, and a save that fails puts the records that were in edit back into edit, so
// the page stays in its editing state with nothing of what was typed lost.

#include <QList>

class TBaseSistema;

namespace TClienteSuporteGravacao {

// pRegistros are roots on one transaction, written in the order given.
void Salvar(const QList<TBaseSistema *> &pRegistros);

} // namespace TClienteSuporteGravacao
