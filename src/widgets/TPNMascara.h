#pragma once
// The original's edit masks ("999.999.999-99;1; ": the mask, whether the text keeps the
// literals, the blank character) on Qt's input masks. The two languages differ in letters
// (the original's 9 is an optional digit, Qt's 0; its A is a letter or digit, Qt's N), so a
// mask is translated; and the text a screen reads back is the original's: literals kept (or
// dropped when the mask says 0) and every unfilled place shown as the blank character, which
// the screens compare (".   .   -" is an empty CPF). A mask that drops the literals gives
// the filled places only, without the unfilled ones at its far end.

#include <QString>

class QLineEdit;

namespace TPNMascara {

// The mask in Qt's language, its blank character after the ";".
QString ParaQt(const QString &pMascara);

// The text of pEdit, which carries the Qt form of pMascara, as the original's masked edit
// gives it.
QString Texto(const QLineEdit &pEdit, const QString &pMascara);

} // namespace TPNMascara
