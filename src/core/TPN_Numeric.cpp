#include "core/TPN_Numeric.h"

#include <QRandomGenerator>
#include <QStringList>

#include <cmath>

namespace {

// Single precision on purpose, so that amounts keep rounding as they always have; exact up
// to 10^10.
double PowerOfTen(int pDecimals)
{
    return static_cast<float>(std::pow(10.0, pDecimals));
}

// Writing the product with 15 significant digits and reading it back drops the binary
// representation error, so that 1.005 * 100 is 100.5 and not 100.49999999999999.
double ScaledAndNormalised(double pValue, double pFactor)
{
    return Rtl::StrToFloat(Rtl::FloatToStr(pValue * pFactor));
}

const char *const Centenas[] = { "Cem", "Cento", "Duzentos", "Trezentos", "Quatrocentos", "Quinhentos",
    "Seiscentos", "Setecentos", "Oitocentos", "Novecentos" };
const char *const Dezenas[]
    = { "Vinte", "Trinta", "Quarenta", "Cinquenta", "Sessenta", "Setenta", "Oitenta", "Noventa" };
const char *const DezADezenove[] = { "Dez", "Onze", "Doze", "Treze", "Quatorze", "Quinze", "Dezesseis",
    "Dezessete", "Dezoito", "Dezenove" };
const char *const Unidades[] = { "Um", "Dois", "Tres", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove" };

// Words of one group of three digits. Within a group every word after the first is joined
// by " e ", as Portuguese writes "Cento e Onze" and "Duzentos e Cinco".
QString GroupInWords(int pGroup, const QString &pTextSoFar)
{
    if (pGroup == 100)
        return (pTextSoFar.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" e "))
            + QLatin1String(Centenas[0]);

    const int h = pGroup / 100;
    const int t = pGroup / 10 % 10;
    const int u = pGroup % 10;
    QStringList words;
    if (h > 0)
        words << QLatin1String(Centenas[h]);
    if (t >= 2) {
        words << QLatin1String(Dezenas[t - 2]);
        if (u > 0)
            words << QLatin1String(Unidades[u - 1]);
    } else if (t == 1)
        words << QLatin1String(DezADezenove[u]);
    else if (u > 0)
        words << QLatin1String(Unidades[u - 1]);
    return QLatin1Char(' ') + words.join(QStringLiteral(" e "));
}

int DigitsValue(const QString &pText, int pPosition, int pLength)
{
    return pText.mid(pPosition - 1, pLength).toInt();
}

QString ScaleWord(int pGroup, const char *pOne, const char *pMany)
{
    return QString::fromUtf8(pGroup == 1 ? pOne : pMany);
}

} // namespace

double TPN_Numeric::GetValor(double pValorTotal, double pPerc)
{
    if (pValorTotal == 0 || pPerc == 0)
        return 0;
    return pValorTotal * pPerc / 100;
}

double TPN_Numeric::GetPerc(double pValorTotal, double pValorPerc)
{
    if (pValorTotal == 0 || pValorPerc == 0)
        return 0;
    return pValorPerc * 100 / pValorTotal;
}

double TPN_Numeric::GetLucro(double pValorVenda, double pValorCusto, TPercentualTipo Tipo)
{
    if (pValorVenda == 0 || pValorCusto == 0)
        return 0;
    if (Tipo == TPercentualTipo::PerTp_BaseadoPrecoVenda)
        return 100 - pValorCusto * 100 / pValorVenda;
    return pValorVenda * 100 / pValorCusto - 100;
}

double TPN_Numeric::GetValorVenda(double pValorCusto, double pPerc, TPercentualTipo Tipo)
{
    if (pValorCusto == 0)
        return 0;
    // No markup sells at cost, whichever way the percentage is read.
    if (pPerc == 0)
        return pValorCusto;
    if (Tipo == TPercentualTipo::PerTp_BaseadoPrecoVenda)
        return pPerc == 100 ? 0 : pValorCusto * 100 / (100 - pPerc);
    return pValorCusto * (pPerc / 100 + 1);
}

bool TPN_Numeric::IsInteger(const QString &pValue)
{
    int value = 0;
    return Rtl::TryStrToInt(pValue, value);
}

double TPN_Numeric::VariantToFloat(const Variant &pVariant, double pPadrao)
{
    if (pVariant.IsNull())
        return pPadrao;
    try {
        return pVariant.AsFloat();
    } catch (const Exception &) {
        return pPadrao;
    }
}

int TPN_Numeric::VariantToInt(const Variant &pVariant, int pPadrao)
{
    if (pVariant.IsNull())
        return pPadrao;
    try {
        return pVariant.AsInteger();
    } catch (const Exception &) {
        return pPadrao;
    }
}

bool TPN_Numeric::VerificarParidade(double pNro)
{
    const QString text = Rtl::FloatToStr(pNro);
    return !QStringLiteral("13579").contains(text.back());
}

QString TPN_Numeric::NroExtenso(double pValor)
{
    // Twelve integer digits, the separator, two rounded decimals.
    const QString digits = Rtl::FormatFloat(QStringLiteral("000000000000.00"), pValor);
    if (pValor < 0 || digits.size() != 15)
        throw EConvertError(
            QString::fromUtf8("Valor inválido para o extenso: %1").arg(Rtl::FloatToStr(pValor)));

    const int bilhoes = DigitsValue(digits, 1, 3);
    const int milhoes = DigitsValue(digits, 4, 3);
    const int milhares = DigitsValue(digits, 7, 3);
    const int unidades = DigitsValue(digits, 10, 3);
    const int centavos = DigitsValue(digits, 14, 2);
    const qint64 inteiro = digits.left(12).toLongLong();

    QString result;
    const auto addGroup = [&result](int pGroup, const QString &pScale) {
        if (pGroup != 0)
            result += GroupInWords(pGroup, result) + pScale;
    };
    addGroup(bilhoes, QLatin1Char(' ') + ScaleWord(bilhoes, "bilhão", "bilhões") + QLatin1Char(' '));
    addGroup(milhoes, QLatin1Char(' ') + ScaleWord(milhoes, "milhão", "milhões") + QLatin1Char(' '));
    addGroup(milhares, QStringLiteral(" mil "));
    addGroup(unidades, QString());

    if (inteiro == 1)
        result += QStringLiteral(" Real");
    else if (inteiro > 1)
        result += QStringLiteral(" Reais");

    if (centavos != 0) {
        result += inteiro > 0 ? QStringLiteral(" e ") : QStringLiteral(" ");
        result += GroupInWords(centavos, result);
        result += centavos == 1 ? QStringLiteral(" Centavo") : QStringLiteral(" Centavos");
    }
    return result.simplified();
}

double TPN_Numeric::Arredondar(double pValue, int pDecimals, bool pParaMais)
{
    const double factor = PowerOfTen(pDecimals);
    const double x = ScaledAndNormalised(pValue, factor);
    const double whole = std::trunc(x);
    const double fraction = x - whole;
    double rounded = whole;
    if (pParaMais) {
        if (fraction >= 0.5)
            rounded = whole + 1;
        else if (fraction <= -0.5)
            rounded = whole - 1;
    } else {
        if (fraction > 0.5)
            rounded = whole + 1;
        else if (fraction < -0.5)
            rounded = whole - 1;
    }
    return rounded / factor;
}

double TPN_Numeric::Truncar(double pValue, int pDecimals)
{
    const double factor = PowerOfTen(pDecimals);
    return std::trunc(ScaledAndNormalised(pValue, factor)) / factor;
}

double TPN_Numeric::GetRandom(int pMaxInteger, int pCasasDecimais)
{
    // One process-wide generator, seeded once by the system; nothing here reseeds it.
    QRandomGenerator &generator = *QRandomGenerator::global();
    const int inteiro = pMaxInteger > 0 ? generator.bounded(pMaxInteger) : 0;
    const int fracaoLimite = pCasasDecimais * 10 - 1;
    const int fracao = fracaoLimite > 0 ? generator.bounded(fracaoLimite) : 0;
    return Rtl::StrToFloat(
        Rtl::IntToStr(inteiro) + Rtl::FormatSettings().DecimalSeparator + Rtl::IntToStr(fracao));
}
