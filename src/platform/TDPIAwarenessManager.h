#pragma once
// Process and thread DPI awareness. Qt scales every window itself and there is no awareness
// context to switch, so each switch reports what a refused switch reports: false. Callers
// ignore the result, as they must where the platform lacks the facility.

class TDPIAwarenessManager {
public:
    static bool SetProcessDpiAwarenessUnaware();
    static bool SetProcessDpiAwarenessAware();
    static bool SetProcessDpiAwarenessAwarePerMonitor();
    static bool SetProcessDpiAwarenessAwarePerMonitorV2();
    static bool SetProcessDpiAwarenessUnawareGDI();
    static bool SetThreadDpiAwarenessUnaware();
    static bool SetThreadDpiAwarenessAware();
    static bool SetThreadDpiAwarenessAwarePerMonitor();
    static bool SetThreadDpiAwarenessAwarePerMonitorV2();
    static bool SetThreadDpiAwarenessUnawareGDI();
};

class TDPIAwarenessInitialization {
public:
    // Sets the process to the unaware, scaled mode, which here leaves scaling to Qt.
    static void INICIALIZAR();
};
