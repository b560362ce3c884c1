#pragma once
// The tax-guide web service. For now only its singleton reference exists, empty after
// start-up; the service comes with the tax guides.

class TOtr_GNREWebService {
public:
    // Clears the singleton reference.
    static void INICIALIZAR();

private:
    static TOtr_GNREWebService *FInstancia;
};
