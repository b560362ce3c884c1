#pragma once
// The alert service. For now only its singleton reference exists, empty after start-up, so
// the alert system counts as off; the service comes with the alerts.

class TOtr_GlobalAlert {
public:
    // Clears the singleton reference.
    static void INICIALIZAR();
    // True when the single instance exists; no side effect.
    static bool isEnabled();

private:
    static TOtr_GlobalAlert *FInstancia;
};
