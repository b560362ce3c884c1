#pragma once
// Key presses simulated by the touch input (on-screen keyboard, side buttons, pickers): each
// is a key press and a key release, sent to the control that has the keyboard focus, so no
// key is ever left down. They reach this program's own controls only.

#include <QChar>
#include <QString>

class QWidget;

namespace TEntradaSimulada {

// The control that receives simulated keys; nullptr when nothing has the focus.
QWidget *Destino();
// A press and a release of a Qt key with its text.
void EnviarTecla(int pQtKey, Qt::KeyboardModifiers pModificadores = Qt::NoModifier, const QString &pTexto = {});
// A Windows virtual-key code; codes without a Qt key are not sent.
void EnviarTeclaVirtual(quint16 pVirtualKey, Qt::KeyboardModifiers pModificadores = Qt::NoModifier);
// A typed character; a capital letter is typed with Shift held around it.
void EnviarCaractere(QChar pCaractere);

} // namespace TEntradaSimulada
