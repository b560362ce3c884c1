#pragma once
// The small computations of bank-collection documents and similar codes: the due-date factor,
// the modulo-10 and modulo-11 check digits and fixed-width text fields. Every function takes
// and returns text, as the codes they build are text.

#include "core/Rtl_DateTime.h"

#include <QString>

class T_CBUtil {
public:
    T_CBUtil() = delete;

    // Whole days from 07/10/1997 to pDataDesejada; from 10000 on the count restarts at 1000.
    static QString CalcularFatorVencimento(TDateTime pDataDesejada);
    // Weights 2, 1, 2, … from the right, the digits of the products added up. A character that
    // is no digit raises EConvertError.
    static QString Modulo10(const QString &pValor);
    // Weights 2 … pBase from the right, cycling; with pResto the remainder of 11 itself (0 to
    // 10), else the check digit (10 and 11 give 0). A character that is no digit raises
    // EConvertError.
    static QString Modulo11(const QString &pValor, int pBase, bool pResto);
    // pTexto upper-cased, trimmed, its accented letters made plain and other unusual signs
    // blanks, cut or filled to pTamanhoDesejado with pCaracterAcrescentar (a blank unless it is
    // a digit or a letter) on the right or on the left.
    static QString Formatar(
        const QString &pTexto, int pTamanhoDesejado, bool pAcrescentarADireita, QChar pCaracterAcrescentar);
    // pTexto laid into the edit mask pStringFormato.
    static QString FormatarComMascara(const QString &pStringFormato, const QString &pTexto);
};
