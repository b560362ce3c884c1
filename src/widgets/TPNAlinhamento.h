#pragma once
// The original's alignment of a control within its parent. A control aligned to a side keeps
// its own height (top, bottom) or width (left, right) and spans the other direction; a client
// control fills the parent. Margins are kept from the parent's edges, and the control follows
// every resize of its parent. Aligned siblings do not stack on one another: a container that
// stacks its children places them itself.

#include <QMargins>

class QWidget;

// Stored order of the original's enumeration.
enum class TAlign : quint8 { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

// alNone and alCustom leave the control where it is and stop following the parent.
void Alinhar(QWidget *pControle, TAlign pAlign, const QMargins &pMargens = {});
TAlign AlinhamentoDe(const QWidget *pControle);
