#pragma once
// What the layout editor needs to know of the kit's controls: the roles it tells apart, the
// tab position among siblings (Qt keeps a focus chain, not a number) and the members of the
// stored elements.

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

class QObject;
class QWidget;

namespace ManipulaLayout {

using TJson = nlohmann::ordered_json;

// The small icons the toolkit puts beside fields (tags -700 to -706): hidden while editing.
bool EhDecorador(const QObject *pComponente);
// The classes that take part in an edit.
bool EhEditavel(const QObject *pComponente);
// A control with a tab position: one the Tab key can reach (labels, pictures, panels have none).
bool EhJanela(const QObject *pComponente);
// Edits, memos and a picker's search edit: the ones whose data the user could change.
bool PossuiSomenteLeitura(const QObject *pComponente);
bool SomenteLeitura(const QObject *pComponente);
void SetSomenteLeitura(QObject *pComponente, bool pValor);
// Buttons, combo boxes and check boxes: edit mode keeps the mouse and keys from them.
bool BloqueiaEntradaNaEdicao(const QObject *pComponente);

// Position among the sibling controls with a tab position, 0 first.
int TabOrder(QWidget *pControle);
// Moves the control to that position (clamped) and chains the siblings in order.
void SetTabOrder(QWidget *pControle, int pOrdem);

// Member readers as the stored rows may be hand-made: a missing or mistyped member gives 0,
// false or empty text.
int Inteiro(const TJson &pElemento, const char *pMembro);
bool Booleano(const TJson &pElemento, const char *pMembro);
QString Texto(const TJson &pElemento, const char *pMembro);

} // namespace ManipulaLayout
