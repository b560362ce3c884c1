#pragma once
// The click guard of screen controls: a control's click handlers never run twice at the same
// time. A second click that arrives while the first handler still runs (for example while it
// shows a modal dialog) is ignored, and so are clicks on controls of a blocked screen.
//
// Owned by the guarded control under the name "ClickSecurty". Buttons get their click
// wrapped; labels, panels and images their click and double click; other controls nothing.
// The original kept the guard a further 5 ms after the handler; here it is released when the
// event loop next runs after those 5 ms, so clicks queued during the handler are still ignored.

#include "widgets/TPNComponente.h"

#include <QObject>
#include <QStringList>

class TPNForm;

class TOtr_OnClickSecurity : public QObject {
    Q_OBJECT
public:
    explicit TOtr_OnClickSecurity(QObject *AOwner);

    // Attaches the guard once, only to the guarded classes with a handler assigned.
    static void Proteger(QObject *pControle);

    void OnClickSecurity(QObject *Sender);
    void OnDblClickSecurity(QObject *Sender);

    // Creates the empty list of blocked screens.
    static void INICIALIZAR();
    static void AddFormBloqueado(TPNForm *pForm);
    static void RmvFormBloqueado(TPNForm *pForm);

    bool Flag = false;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

private:
    void Executar(QObject *Sender, const TNotifyEvent &pHandler);

    static QStringList FLista;
};
