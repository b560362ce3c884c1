#pragma once
// The one rule for the line ends of texts. A stored text keeps its lines apart with a carriage
// return alone, as the program's own texts do (templates, appended notes, messages); what a
// person types in a memo bound to a field, or in a visit's confirmation note, is stored so too.
// Shown, any line end (CR, CR LF or LF) breaks the line: a memo or label shows it as a new line,
// a list's one-line cell as a separator between the lines, so that they are never glued together.

#include <QString>

namespace TFimDeLinha {

// The line end of stored texts.
inline constexpr QChar kGravado = u'\r';
// What a one-line cell shows between two lines.
inline const QString kSeparadorNumaLinha = QStringLiteral(" · ");

// pTexto with every CR LF and LF turned into CR.
QString Gravavel(const QString &pTexto);
// pTexto with every line end turned into LF, the line end of Qt's text widgets.
QString ParaMostrar(const QString &pTexto);
// The non-blank lines of pTexto on one line, kSeparadorNumaLinha between them; a text of one
// line comes back as it is.
QString NumaLinha(const QString &pTexto);
bool TemQuebra(const QString &pTexto);

} // namespace TFimDeLinha
