#pragma once
// The static toolkit of the classic screens. For now it holds its start-up:
// - the list of application-message listeners, with ApplicationEventsMessage first, fed by
//   the toolkit's handler on the application object;
// - the install folder, and the house's four icon font files copied into it from the
//   executable's folder when missing there, then registered with the application;
// - the layout type of CoresSistema() from "Tema.ini" in the install folder (section "TEMA"):
//   the dashboard layout when this is the generic edition and "UTILIZA_DASHBOARD_2" is "S"
//   (the default), the classic layout otherwise, the dashboard layout after any error; and
//   the new touch look asked of the session when "UTILIZA_TOUCH_NEW" is "S".
// Screen creation, set-up, binding and the keyboard protocol come with the form toolkit.

#include <QList>
#include <QStringList>

#include <functional>

class QEvent;
class QObject;

class TPN_Interface {
public:
    // A listener returns true when it consumed the event, which then reaches nobody else.
    using TApplicationMessageListener = std::function<bool(QObject *pObjeto, QEvent *pEvento)>;

    TPN_Interface() = delete;

    // Needs the session object and the install folder constants.
    static void INICIALIZAR();

    // Ctrl+Tab, Ctrl+F4 and Ctrl+F6 would switch or close child windows behind the
    // screen's back, so they are consumed.
    static bool ApplicationEventsMessage(QObject *pObjeto, QEvent *pEvento);

    static QList<TApplicationMessageListener> &ApplicationMessageListeners();

    // The icon font files, in the order they are registered.
    static const QStringList &ArquivosFontesIcones();
};
