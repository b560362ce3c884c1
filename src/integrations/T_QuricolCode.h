#pragma once
// The QR-code generator. For now only its singleton reference exists, empty after
// start-up; the generator comes with the integrations.

class T_QuricolCode {
public:
    // Clears the singleton reference.
    static void INICIALIZAR();

private:
    static T_QuricolCode *FInstancia;
};
