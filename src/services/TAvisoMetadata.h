#pragma once
// The JSON text a notice of the notice board carries with its alert: "tipo", "assunto",
// "mensagem" and, for an image or a link, "dados", in that order and without blanks, so that
// the history of received notifications can read the kind as the one character after
// "tipo": in the stored text. Texts are escaped by the house's own rules: the five control
// letters (\b \t \n \f \r), a backslash before '"', '/' and '\', any other character below 32
// as \u with four upper-case hex digits, every other character (accents too) unchanged.

#include "services/TAlertTipo.h"

#include <QString>

class TAvisoMetadata {
public:
    TAvisoMetadata() = delete;

    static QString Escapar(const QString &pTexto);
    // pDados is left out for a text notice.
    static QString Montar(
        TAlertTipoEnvio pTipo, const QString &pAssunto, const QString &pMensagem, const QString &pDados);
};
