#pragma once

// Start-up of the shared vocabulary, run once by the collective initializer.
class TTipoComumInitialization {
public:
    // Short date format "dd/mm/yyyy" and the keys of the common keyboard protocol.
    static void INICIALIZAR();
};
