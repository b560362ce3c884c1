#include "shell/TAlertCommon.h"

#include <QEvent>
#include <QGuiApplication>

TAlertCommon::TAlertCommon(QWidget *pOwner, bool pCentral)
    : TModalEscurecer(pOwner)
    , FCentral(pCentral)
{
    FHabilitarOverlayClicavel = FCentral;
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetBorderIcons(0);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowOpacity(1.0);
    FTimer.setSingleShot(true);
    FTimer.setInterval(10);
    connect(&FTimer, &QTimer::timeout, this, &TAlertCommon::OnTimer);
    // A central window goes away with the application's focus.
    if (FCentral)
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState pEstado) {
            if (pEstado != Qt::ApplicationActive && isVisible())
                Deactivate();
        });
}

void TAlertCommon::Animation(bool pFade)
{
    FFade = pFade;
    FTimer.start();
}

void TAlertCommon::OnTimer()
{
    FTimer.stop();
    if (FFade) {
        if (FCentral)
            Close();
        else
            SetInvisible();
        return;
    }
    if (TomaFoco()) {
        raise();
        activateWindow();
        // The focus goes back to the control that had it (the search popup's box), not to the
        // window itself, where the keys a person types would go nowhere.
        QWidget *foco = focusWidget();
        (foco ? foco : this)->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TAlertCommon::Deactivate()
{
    if (FCentral)
        Animation(true);
}

void TAlertCommon::changeEvent(QEvent *pEvento)
{
    TModalEscurecer::changeEvent(pEvento);
    if (pEvento->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        Deactivate();
}
