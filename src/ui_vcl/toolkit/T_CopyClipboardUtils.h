#pragma once
// Copies the text of a read-only or disabled field, a label or a combo box to the clipboard
// when the user double-clicks it, which those controls do not allow by themselves. It listens
// to the application's messages through the toolkit and never consumes the click.

class QEvent;
class QObject;
class QWidget;

class T_CopyClipboardUtils {
public:
    T_CopyClipboardUtils() = delete;

    // Always false: the double-click goes on to its control.
    static bool AppMessage(QObject *pObjeto, QEvent *pEvento);
    // Copies what a double-click on pControle copies; true when it copied something.
    static bool Copiar(QWidget *pControle);
};
