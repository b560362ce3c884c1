#pragma once
// The "Equipe(s)" chips of the screens that search development work by team: the logged-in
// user's developer teams as chips, the team lookup on the chip button or F5, and a team id typed
// and confirmed with Enter. Both the tester's desk and the task console (with its picker) fill
// and extend their chips this way, so that the two lists are built from the same rows.
//
// Descriptions are read fresh, not through the lookup cache: a team renamed, deactivated or
// joined a minute ago is what the user sees at once.

class QWidget;
class TMultiSelect;

namespace TEquipesUsuario {

// What Enter does with the typed text when it names none of the user's teams.
enum class TDigitadaNaoEncontrada { ManterTexto, EsvaziarTexto };

// Empties pChips and adds one chip per team of the logged-in user, in the database's order
// (text DESCRICAO, key ID).
void Carregar(TMultiSelect &pChips);

// The team lookup for the logged-in user; the chosen team is added with its description when it
// is active, with an empty text when it was deactivated since the lookup showed it. False when
// nothing was chosen.
bool Pesquisar(TMultiSelect &pChips);

// The text of the chip edit read as a team id: one of the user's teams (any status) is added and
// the edit emptied. True when a team was added.
bool AdicionarDigitada(TMultiSelect &pChips, TDigitadaNaoEncontrada pNaoEncontrada);

// Makes pChips refuse a key twice, accept only digits in its edit and run Pesquisar on its button
// or F5 and AdicionarDigitada on Enter; errors are shown over pTela.
void Ligar(TMultiSelect &pChips, QWidget *pTela, TDigitadaNaoEncontrada pNaoEncontrada);

} // namespace TEquipesUsuario
