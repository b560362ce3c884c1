#pragma once
// The internet probe. For now only its start-up state exists: the process-wide internet flag
// (online at start), its lock and the registry of listeners; the start-up hook and the probe
// thread that keep the flag current come with the background services.

#include <QHash>
#include <QString>

#include <functional>

class QObject;

using TOnChangeInternet = std::function<void(QObject *pSender, bool pEnabled)>;

class T_SysControlledInicializationInternetStatus {
public:
    // Sets the flag online and creates its lock and the empty listener registry.
    static void INICIALIZAR();
};

// The flag, read under its lock; raises TExceptionErroInterno before INICIALIZAR.
bool GetGInternetStatus();
// What the probe found; the same lock.
void SetGInternetStatus(bool pOnline);
