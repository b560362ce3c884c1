#pragma once
// The colour a user chose for a legend swatch on a screen, kept in SYS_ATUALIZACAO: the
// parameter is the key "[XSHP]" + FORM + "|#|" + SHAPE (both trimmed and upper-cased), the
// UUID the MD5 text of that key without its prefix, the value the colour as a decimal
// integer, the user the logged-in one.

#include "core/TColorTypes.h"

#include <QString>

class TAbsTransaction;

class TPN_CorPadrao {
public:
    TPN_CorPadrao() = delete;

    // "[XShp]" + the upper-cased trimmed form name, "|#|" and trimmed shape name. Raises
    // "Formulario deve ser informado." / "Shape deve ser informado." for a blank name.
    static QString Chave(const QString &pForm, const QString &pShape);
    static QString UUID(const QString &pForm, const QString &pShape);

    // The colour remembered by the logged-in user, else pCorPadrao.
    static TColor Get(const QString &pForm, const QString &pShape, TColor pCorPadrao,
        TAbsTransaction *pTransaction = nullptr);
    // The ID of the row written.
    static int SetValor(
        const QString &pForm, const QString &pShape, TColor pValor, TAbsTransaction *pTransaction = nullptr);
};
