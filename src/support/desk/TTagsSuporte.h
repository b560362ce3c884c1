#pragma once
// The tags of a ticket as chips. NEW_SUPORTE.TAG keeps the tag keys (SUPORTE_TAG.ID), each
// followed by "|" ("3|15|"); only active tags become chips, so a key whose tag went inactive
// or no longer exists leaves the ticket the next time it is saved from a screen. The chip
// editor takes digits; Enter adds the typed key, F5 or the picker's button the looked-up one.

#include <QString>

class QObject;
class TMultiSelect;

namespace TTagsSuporte {

// Empties the chips and adds each key of pTag.
void Carregar(TMultiSelect &pChips, const QString &pTag);
// Adds the active tag (any tag without pSomenteAtivas) of key pValor (a whole number other
// than 0) and clears the editor; false when nothing was added.
bool Adicionar(TMultiSelect &pChips, const QString &pValor, bool pSomenteAtivas = true);
// The chips' keys in order, each followed by "|"; empty without chips.
QString Texto(const TMultiSelect &pChips);
// The editor's keys and the lookup; errors shown with pContexto as sender.
void Ligar(TMultiSelect &pChips, QObject *pContexto, bool pSomenteAtivas = true);

} // namespace TTagsSuporte
