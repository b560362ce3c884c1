#pragma once
// The fixed places of the program and the money display mask.
//
// The install folder is "NORVIA" under the folder named by the environment variable
// CALDRIX_ROOT, the user's home folder when it is unset or empty. Every path below ends in,
// or hangs off, that folder; PastaBase keeps its trailing separator.

#include <QString>

extern QString PastaBase;
extern QString ArquivoPesquisaIni;
extern QString ArquivoLog;
extern QString MascaraValor;

class TConstanteInitialization {
public:
    TConstanteInitialization() = delete;

    // Sets the four globals above; touches no file.
    static void INICIALIZAR();
    // The install folder as it is now configured, with a trailing separator.
    static QString GetPastaInstalacao();
    // Salt of the users' validation-code hash (installation setting "SALT_CODIGO_VALIDACAO").
    // Every installation that shares a database must use the same value.
    static QString GetSaltCodigoValidacao();
};
