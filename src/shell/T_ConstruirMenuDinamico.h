#pragma once
// The dynamic-menu builders. For now only their two singleton references exist (the classic
// builder and the dashboard one), empty after start-up; the builders come with the main
// windows.

class T_ConstruirMenuDinamico {
public:
    // Clears both references.
    static void INICIALIZAR();

private:
    static T_ConstruirMenuDinamico *FInstancia;
    static T_ConstruirMenuDinamico *FInstanciaDashboard;
};
