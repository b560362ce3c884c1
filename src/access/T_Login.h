#pragma once
// The login sequence. For now only its start-up part exists: a random choice from 0 to 3
// kept for the login, which comes with the login screens.

class T_Login {
public:
    // Draws the choice from the process-wide generator.
    static void INICIALIZAR();
    static int EscolhaAleatoria() { return FEscolhaAleatoria; }

private:
    static int FEscolhaAleatoria;
};
