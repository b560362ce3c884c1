#pragma once
// Number work that is not database work: percentages, sale prices, safe reading of Variants,
// decimal rounding and truncation, the grid stripe test, random numbers for tokens and an
// amount in words with the currency words of the Real.
//
// Amounts are double: the original's 80-bit floating type has no portable C++ counterpart, so
// results carry double precision (about 15-16 significant digits).

#include "core/Rtl_Variant.h"
#include "core/TTipoComum.h"

#include <QString>

class TPN_Numeric {
public:
    TPN_Numeric() = delete;

    // A zero input gives 0 before any division, except that a zero markup or margin sells at cost.
    static double GetValor(double pValorTotal, double pPerc);
    static double GetPerc(double pValorTotal, double pValorPerc);
    static double GetLucro(double pValorVenda, double pValorCusto, TPercentualTipo Tipo);
    static double GetValorVenda(double pValorCusto, double pPerc, TPercentualTipo Tipo);

    static bool IsInteger(const QString &pValue);
    // Null or an unconvertible value gives pPadrao; an unassigned Variant gives 0.
    static double VariantToFloat(const Variant &pVariant, double pPadrao);
    static int VariantToInt(const Variant &pVariant, int pPadrao);

    // True unless the general float text of pNro ends in an odd digit.
    static bool VerificarParidade(double pNro);
    // Amounts from 0 up to (not including) 10^12; other amounts raise EConvertError. Words of a
    // group are joined by " e " ("Cento e Onze"), groups, scales and currency by one blank.
    static QString NroExtenso(double pValor);

    // pParaMais rounds halves away from zero, otherwise toward zero.
    static double Arredondar(double pValue, int pDecimals, bool pParaMais);
    static double Truncar(double pValue, int pDecimals);

    // Integer part below pMaxInteger, fraction digits below pCasasDecimais * 10 - 1.
    static double GetRandom(int pMaxInteger, int pCasasDecimais);
};
