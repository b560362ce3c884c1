#pragma once
// The global screen search. For now only its singleton reference exists, empty after
// start-up; the search comes with the main windows.

class TOtr_GlobalSearchMenu {
public:
    // Clears the singleton reference.
    static void INICIALIZAR();

private:
    static TOtr_GlobalSearchMenu *FInstancia;
};
