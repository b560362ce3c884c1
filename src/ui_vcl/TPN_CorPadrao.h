#pragma once
// The colour a user chose for a legend swatch on a screen, kept in SYS_ATUALIZACAO: the
// parameter is the key "[XSHP]" + FORM + "|#|" + SHAPE (both trimmed and upper-cased), the
// UUID the MD5 text of that key without its prefix, the value the colour as a decimal
// integer, the user the logged-in one. Reads go through the per-user colour cache.

#include "core/TColorTypes.h"

#include <QString>

class QObject;
class TAbsTransaction;
class TPNShape;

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
    // The ID of the row written; the cache follows.
    static int SetValor(
        const QString &pForm, const QString &pShape, TColor pValor, TAbsTransaction *pTransaction = nullptr);

    // The legend's colour choice: the picker with the shape's colour; another colour is stored
    // for the user, screen and shape and painted.
    static void ShapeOnClick(QObject *pSender);
    // Paints the shape with the logged user's stored colour; errors leave it as it is.
    static void AplicarCor(TPNShape *pShape);
    // Installs both as the legend links' handlers (start-up does).
    static void INICIALIZAR();
    // The screen name a shape's colour is stored under: its form's name, else its class name.
    static QString NomeForm(const QObject *pShape);
};
