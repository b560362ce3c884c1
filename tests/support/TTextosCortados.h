#pragma once
// What a person cannot read whole on a window: every visible label, button, box (line edit,
// combo), column title and visible cell of a table whose text does not fit the room its widget
// draws it in, measured with the widget's own font and style as Qt draws it (a caption's frame
// and indent, a button's icon and border, a box's arrow and margins, a title's sort arrow, a
// cell's icon and margins; a bold title where the style bolds the selected columns). A text
// that wraps onto lines that fit is whole; a word wider than its line, a line past the bottom,
// or a text the view would elide is cut. A widget scrolled or folded out of sight is not read.
// A widget that paints its own texts is read through its TextosPintados(): the texts it paints
// in sight, each with its room, font and alignment.

#include <QStringList>

class QWidget;

namespace TestSupport {

// One line per cut text: the widget, its text, and the room it needs against the room it has.
QStringList TextosCortados(const QWidget &pJanela);

} // namespace TestSupport
