#pragma once
// Check digits of the state tax registrations, one rule per state as each state's tax
// authority publishes it. Works on digits only; reading the text a user typed (separators,
// the written exemption) is the caller's part.

#include <QString>

class TInscricaoEstadual {
public:
    // pDigitos: the registration reduced to digits. pProdutorRural: the registration was written
    // with the leading "P" of São Paulo's rural producers (ignored for the other states).
    // False for an unknown state code and for a length the state does not use.
    static bool Valida(const QString &pDigitos, const QString &pUF, bool pProdutorRural = false);
};
