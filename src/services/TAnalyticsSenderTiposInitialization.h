#pragma once
// Start-up of the analytics sender: its token lock and location lock, and the cached token
// and location cleared. The sender itself comes with the background services.

class TAnalyticsSenderTiposInitialization {
public:
    static void INICIALIZAR();
};
