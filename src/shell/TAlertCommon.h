#pragma once
// The base of the windows that pop up over the main window: the alert popups, the alert
// central and the two screen-search popups. A "central" window goes away one tick after it
// loses the focus (and darkens the main window with an overlay whose click closes it); a
// popup is only hidden, by its own timer. Showing and hiding happen one 10 ms tick after they
// are asked for, so that the click that asked has finished first.

#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QTimer>

class TAlertCommon : public TModalEscurecer {
    Q_OBJECT
public:
    TAlertCommon(QWidget *pOwner, bool pCentral);

    bool Central() const { return FCentral; }

    // pFade: hide or close on the next tick; otherwise take the focus (popups never do).
    virtual void Animation(bool pFade);
    // What a hide of a popup does; nothing in the base.
    virtual void SetInvisible() { }
    virtual void Deactivate();

protected:
    // Alert popups answer false: they never take the focus from the user's work.
    virtual bool TomaFoco() const { return true; }
    void changeEvent(QEvent *pEvento) override;

    bool FCentral = false;
    bool FFade = false;
    QTimer FTimer;

private:
    void OnTimer();
};
