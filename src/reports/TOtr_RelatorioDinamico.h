#pragma once
// The dynamic reports. For now only the singleton reference exists, empty after start-up;
// the reports come with their own screens.

class TOtr_RelatorioDinamico {
public:
    // Clears the singleton reference.
    static void INICIALIZAR();

private:
    static TOtr_RelatorioDinamico *FInstancia;
};
