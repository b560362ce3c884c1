#pragma once
// Number and text conversions with the behaviour the rest of the system was written
// against: process-wide format settings (switched to Brazilian use after login), banker's
// rounding, general float text with 15 significant digits and FormatFloat masks.

#include "core/TExceptions.h"

#include <QString>
#include <QStringList>

class Variant;

namespace Rtl {

struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('/');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString CurrencyString = QStringLiteral("$");
    // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
    int CurrencyFormat = 0;
    int CurrencyDecimals = 2;
    QStringList ShortMonthNames;
    QStringList LongMonthNames;
    QStringList ShortDayNames; // Sunday first
    QStringList LongDayNames; // Sunday first
};

// The process-wide settings. Change them on the main thread before workers format anything.
TFormatSettings &FormatSettings();
// The settings a fresh process starts with (invariant, English names).
TFormatSettings DefaultFormatSettings();

// Half to even, like the original run-time's Round: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
qint64 Round(double pValue);
qint64 Trunc(double pValue);
double Frac(double pValue);

QString IntToStr(qint64 pValue);
// Upper-case hexadecimal with at least pDigits digits.
QString IntToHex(qint64 pValue, int pDigits);
// Integer conversions accept an optional sign, decimal digits and a leading '$' or "0x" for
// hexadecimal, with blanks around; anything else raises EConvertError naming the text.
int StrToInt(const QString &pText);
qint64 StrToInt64(const QString &pText);
bool TryStrToInt(const QString &pText, int &pValue);
bool TryStrToInt64(const QString &pText, qint64 &pValue);
int StrToIntDef(const QString &pText, int pDefault);

// General format: at most 15 significant digits, no thousands separator, the decimal
// separator of the settings, exponent form only where the plain form would not fit.
QString FloatToStr(double pValue);
QString FloatToStr(double pValue, const TFormatSettings &pSettings);
// Reads a number written with the settings' decimal separator (no thousands separators).
double StrToFloat(const QString &pText);
double StrToFloat(const QString &pText, const TFormatSettings &pSettings);
bool TryStrToFloat(const QString &pText, double &pValue);
bool TryStrToFloat(const QString &pText, double &pValue, const TFormatSettings &pSettings);
double StrToFloatDef(const QString &pText, double pDefault);

// FormatFloat masks: '0' digit, '#' optional digit, '.' decimal point, ',' thousands
// separators, "E+"/"E-" exponent, quoted literals and ';' sections (positive;negative;zero).
// Output uses the settings' separators; rounding is half away from zero, as the original.
QString FormatFloat(const QString &pMask, double pValue);
QString FormatFloat(const QString &pMask, double pValue, const TFormatSettings &pSettings);
// Currency text with the settings' symbol, position and decimals.
QString CurrToStrF(double pValue);
QString CurrToStrF(double pValue, const TFormatSettings &pSettings);

// The run-time's Format: directives "%" [index ":"] ["-"] [width] ["." precision] type, with
// the types d u x e f g n m s, "*" taking a width or precision from the arguments and "%%" a
// percent sign. Numbers use the process-wide settings. A directive without a fitting
// argument raises EConvertError.
QString Format(const QString &pFormat, const QList<Variant> &pArgs);

// The run-time's FormatMaskText: pValue laid into an edit mask "mask;save literals;blank".
// Input positions are L l A a C c 0 9 #; ">" and "<" change the case of what follows, "<>"
// ends that, "\" makes the next character a literal, ":" and "/" are the settings'
// separators. With save literals "0" the value holds only the typed characters; positions
// the value does not reach become blanks.
QString FormatMaskText(const QString &pEditMask, const QString &pValue);

} // namespace Rtl
