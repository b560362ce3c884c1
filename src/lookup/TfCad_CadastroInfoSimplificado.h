#pragma once
// The quick-add form of the simple tables. For now only its shared reference exists, empty
// after start-up; the form comes with the quick-add screens.

class TfCad_CadastroInfoSimplificado {
public:
    // Clears the reference to the form.
    static void INICIALIZAR();

private:
    static TfCad_CadastroInfoSimplificado *FInstancia;
};
