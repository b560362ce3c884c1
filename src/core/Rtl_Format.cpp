#include "core/Rtl_Format.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace Rtl {

namespace {

TFormatSettings makeDefaults()
{
    TFormatSettings s;
    const QLocale locale = QLocale::system();
    for (int month = 1; month <= 12; ++month) {
        s.ShortMonthNames << locale.monthName(month, QLocale::ShortFormat);
        s.LongMonthNames << locale.monthName(month, QLocale::LongFormat);
    }
    // QLocale counts Monday as 1 and Sunday as 7; the settings list Sunday first.
    for (int day : { 7, 1, 2, 3, 4, 5, 6 }) {
        s.ShortDayNames << locale.dayName(day, QLocale::ShortFormat);
        s.LongDayNames << locale.dayName(day, QLocale::LongFormat);
    }
    return s;
}

// A finite double as its decimal digits (no leading or trailing zeros) and the position
// of the decimal point: value = 0.<digits> * 10^exponent.
struct DecimalDigits {
    bool negative = false;
    QByteArray digits; // empty for zero
    int exponent = 0;
};

DecimalDigits toDecimal(double pValue, int pSignificant)
{
    DecimalDigits d;
    d.negative = std::signbit(pValue) && pValue != 0.0;
    if (pValue == 0.0)
        return d;
    // to_chars gives printf's "%.*e" digit for digit, without printf's multiple-precision
    // arithmetic: reports format numbers by the hundred thousand.
    char buf[64];
    const std::to_chars_result end = std::to_chars(
        buf, buf + sizeof buf - 1, std::fabs(pValue), std::chars_format::scientific, pSignificant - 1);
    *end.ptr = '\0';
    char digits[64];
    int count = 0;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits[count++] = *p;
    d.exponent = std::atoi(p + 1) + 1;
    while (count > 0 && digits[count - 1] == '0')
        --count;
    d.digits = QByteArray(digits, count);
    return d;
}

// Rounds the digits half away from zero so that pDecimals digits remain after the point.
void roundToDecimals(DecimalDigits &pNumber, int pDecimals)
{
    const int keep = pNumber.exponent + pDecimals;
    if (keep >= pNumber.digits.size())
        return;
    if (keep < 0) {
        pNumber.digits.clear();
        return;
    }
    const bool up = pNumber.digits.at(keep) >= '5';
    pNumber.digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (pNumber.digits[i] == '9') {
                pNumber.digits[i] = '0';
            } else {
                ++pNumber.digits[i];
                break;
            }
        }
        if (i < 0) {
            pNumber.digits.prepend('1');
            ++pNumber.exponent;
        }
    }
    while (pNumber.digits.endsWith('0'))
        pNumber.digits.chop(1);
    if (pNumber.digits.isEmpty())
        pNumber.exponent = 0;
}

char digitAt(const DecimalDigits &pNumber, int pPowerOfTen)
{
    // Digit i (0-based) of the digits stands for 10^(exponent - 1 - i).
    const int index = pNumber.exponent - 1 - pPowerOfTen;
    if (index < 0 || index >= pNumber.digits.size())
        return '0';
    return pNumber.digits.at(index);
}

[[noreturn]] void raiseConvert(const QString &pFormat, const QString &pText)
{
    throw EConvertError(pFormat.arg(pText));
}

// Integer text as the original run-time reads it: leading blanks, a sign, then decimal
// digits or '$'/"0x" and hexadecimal digits. Hexadecimal may fill the whole width of the
// type (so "$FFFFFFFF" is -1 as a 32-bit value).
bool parseInteger(const QString &pText, qint64 &pValue, int pBits)
{
    qsizetype i = 0;
    while (i < pText.size() && pText.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < pText.size() && (pText.at(i) == QLatin1Char('-') || pText.at(i) == QLatin1Char('+')))
        negative = pText.at(i++) == QLatin1Char('-');
    int base = 10;
    if (i < pText.size() && pText.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (pText.mid(i, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        base = 16;
        i += 2;
    }
    if (i >= pText.size())
        return false;
    const quint64 limit = base == 16 ? (pBits == 64 ? ~0ull : (1ull << pBits) - 1)
                                     : (1ull << (pBits - 1)) - (negative ? 0 : 1);
    quint64 magnitude = 0;
    for (; i < pText.size(); ++i) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(pText.at(i).toLower());
        if (digit < 0 || digit >= base)
            return false;
        if (magnitude > (limit - digit) / base)
            return false;
        magnitude = magnitude * base + digit;
    }
    qint64 value = static_cast<qint64>(magnitude);
    if (base == 16 && pBits == 32)
        value = static_cast<qint32>(static_cast<quint32>(magnitude));
    if (negative && magnitude == (1ull << 63))
        pValue = std::numeric_limits<qint64>::min();
    else
        pValue = negative ? -value : value;
    return true;
}

} // namespace

TFormatSettings DefaultFormatSettings()
{
    static const TFormatSettings defaults = makeDefaults();
    return defaults;
}

TFormatSettings &FormatSettings()
{
    static TFormatSettings settings = DefaultFormatSettings();
    return settings;
}

qint64 Round(double pValue)
{
    return static_cast<qint64>(std::nearbyint(pValue));
}

qint64 Trunc(double pValue)
{
    return static_cast<qint64>(std::trunc(pValue));
}

double Frac(double pValue)
{
    return pValue - std::trunc(pValue);
}

QString IntToStr(qint64 pValue)
{
    return QString::number(pValue);
}

QString IntToHex(qint64 pValue, int pDigits)
{
    return QString::number(static_cast<quint64>(pValue), 16)
        .toUpper()
        .rightJustified(pDigits, QLatin1Char('0'));
}

bool TryStrToInt64(const QString &pText, qint64 &pValue)
{
    return parseInteger(pText, pValue, 64);
}

bool TryStrToInt(const QString &pText, int &pValue)
{
    qint64 value = 0;
    if (!parseInteger(pText, value, 32))
        return false;
    pValue = static_cast<int>(value);
    return true;
}

int StrToInt(const QString &pText)
{
    int value = 0;
    if (!TryStrToInt(pText, value))
        raiseConvert(QStringLiteral("'%1' is not a valid integer value"), pText);
    return value;
}

qint64 StrToInt64(const QString &pText)
{
    qint64 value = 0;
    if (!TryStrToInt64(pText, value))
        raiseConvert(QStringLiteral("'%1' is not a valid integer value"), pText);
    return value;
}

int StrToIntDef(const QString &pText, int pDefault)
{
    int value = 0;
    return TryStrToInt(pText, value) ? value : pDefault;
}

QString FloatToStr(double pValue)
{
    return FloatToStr(pValue, FormatSettings());
}

QString FloatToStr(double pValue, const TFormatSettings &pSettings)
{
    if (std::isnan(pValue))
        return QStringLiteral("NAN");
    if (std::isinf(pValue))
        return pValue > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const DecimalDigits d = toDecimal(pValue, 15);
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    QString result = d.negative ? QStringLiteral("-") : QString();
    const QString digits = QString::fromLatin1(d.digits);
    if (d.exponent > 15 || d.exponent < -3) {
        result += digits.at(0);
        if (digits.size() > 1)
            result += pSettings.DecimalSeparator + digits.mid(1);
        result += QLatin1Char('E') + QString::number(d.exponent - 1);
        return result;
    }
    if (d.exponent <= 0)
        return result + QLatin1Char('0') + pSettings.DecimalSeparator + QString(-d.exponent, QLatin1Char('0'))
            + digits;
    if (digits.size() <= d.exponent)
        return result + digits + QString(d.exponent - digits.size(), QLatin1Char('0'));
    return result + digits.left(d.exponent) + pSettings.DecimalSeparator + digits.mid(d.exponent);
}

bool TryStrToFloat(const QString &pText, double &pValue, const TFormatSettings &pSettings)
{
    const QString text = pText.trimmed();
    const QString sep = QRegularExpression::escape(QString(pSettings.DecimalSeparator));
    static thread_local QString cachedSep;
    static thread_local QRegularExpression pattern;
    if (cachedSep != sep) {
        cachedSep = sep;
        pattern
            = QRegularExpression(QStringLiteral("^[+-]?(\\d+(%1\\d*)?|%1\\d+)([eE][+-]?\\d+)?$").arg(sep));
    }
    if (!pattern.match(text).hasMatch())
        return false;
    QString plain = text;
    plain.replace(pSettings.DecimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return false;
    pValue = value;
    return true;
}

bool TryStrToFloat(const QString &pText, double &pValue)
{
    return TryStrToFloat(pText, pValue, FormatSettings());
}

double StrToFloat(const QString &pText, const TFormatSettings &pSettings)
{
    double value = 0;
    if (!TryStrToFloat(pText, value, pSettings))
        raiseConvert(QStringLiteral("'%1' is not a valid floating point value"), pText);
    return value;
}

double StrToFloat(const QString &pText)
{
    return StrToFloat(pText, FormatSettings());
}

double StrToFloatDef(const QString &pText, double pDefault)
{
    double value = 0;
    return TryStrToFloat(pText, value) ? value : pDefault;
}

namespace {

// One section of a FormatFloat mask, parsed once.
struct MaskSection {
    QString text;
    int intPlaceholders = 0; // '0' and '#' before the decimal point
    int intZeros = 0; // placeholders from the first '0' to the decimal point
    int minDecimals = 0; // '0' after the point
    int maxDecimals = 0; // '0' and '#' after the point
    bool hasPoint = false;
    bool thousands = false;
    bool scientific = false;
    bool exponentPlus = false;
    int exponentDigits = 0;
};

QStringList splitSections(const QString &pMask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : pMask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

MaskSection parseSection(const QString &pText)
{
    MaskSection s;
    s.text = pText;
    QChar quote;
    bool afterPoint = false;
    bool seenZero = false;
    for (qsizetype i = 0; i < pText.size(); ++i) {
        const QChar c = pText.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (s.scientific) {
            continue;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < pText.size()
            && (pText.at(i + 1) == QLatin1Char('+') || pText.at(i + 1) == QLatin1Char('-'))) {
            s.scientific = true;
            s.exponentPlus = pText.at(i + 1) == QLatin1Char('+');
            for (qsizetype j = i + 2; j < pText.size() && pText.at(j) == QLatin1Char('0'); ++j)
                ++s.exponentDigits;
        } else if (c == QLatin1Char('.')) {
            if (!afterPoint)
                s.hasPoint = afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            s.thousands = true;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (afterPoint) {
                ++s.maxDecimals;
                if (c == QLatin1Char('0'))
                    s.minDecimals = s.maxDecimals;
            } else {
                ++s.intPlaceholders;
                if (c == QLatin1Char('0'))
                    seenZero = true;
                if (seenZero)
                    ++s.intZeros;
            }
        }
    }
    return s;
}

QString formatSection(
    const MaskSection &pSection, DecimalDigits number, bool pNegative, const TFormatSettings &pSettings)
{
    int exponentValue = 0;
    if (pSection.scientific && !number.digits.isEmpty()) {
        const int intDigits = std::max(1, pSection.intPlaceholders);
        exponentValue = number.exponent - intDigits;
        number.exponent = intDigits;
    }
    roundToDecimals(number, pSection.maxDecimals);
    if (pSection.scientific && number.exponent > std::max(1, pSection.intPlaceholders)) {
        ++exponentValue;
        --number.exponent;
    }

    // Integer digits as they will be placed, most significant first.
    const int significantInt = number.digits.isEmpty() ? 0 : std::max(0, number.exponent);
    const int intCount = std::max(significantInt, pSection.intZeros);
    QString intDigits;
    for (int power = intCount - 1; power >= 0; --power)
        intDigits += QLatin1Char(digitAt(number, power));

    QString decimals;
    for (int i = 1; i <= pSection.maxDecimals; ++i)
        decimals += QLatin1Char(digitAt(number, -i));
    while (decimals.size() > pSection.minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);

    auto groupedFrom = [&](int pFromIndex) {
        // Emits intDigits[pFromIndex] with a thousands separator before it when due.
        QString out;
        const int remaining = intDigits.size() - pFromIndex;
        if (pSection.thousands && pFromIndex > 0 && remaining % 3 == 0)
            out += pSettings.ThousandSeparator;
        out += intDigits.at(pFromIndex);
        return out;
    };

    QString result;
    if (pNegative)
        result += QLatin1Char('-');
    QChar quote;
    int placeholderIndex = 0; // integer placeholders met so far
    int nextDigit = 0; // next digit of intDigits to emit
    int decimalIndex = 0;
    bool afterPoint = false;
    const int extra = intDigits.size() - pSection.intPlaceholders; // digits beyond the placeholders
    const QString text = pSection.text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                result += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && pSection.scientific
            && i + 1 < text.size()
            && (text.at(i + 1) == QLatin1Char('+') || text.at(i + 1) == QLatin1Char('-'))) {
            result += c;
            if (exponentValue < 0)
                result += QLatin1Char('-');
            else if (pSection.exponentPlus)
                result += QLatin1Char('+');
            result += QString::number(std::abs(exponentValue))
                          .rightJustified(pSection.exponentDigits, QLatin1Char('0'));
            i += 1 + pSection.exponentDigits;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (afterPoint) {
                if (decimalIndex < decimals.size())
                    result += decimals.at(decimalIndex);
                ++decimalIndex;
                continue;
            }
            // The first placeholder takes the digits that have no placeholder of their own.
            int take = placeholderIndex == 0 ? 1 + std::max(0, extra) : 1;
            const int slotsBeforeDigits = -std::min(0, extra);
            if (placeholderIndex < slotsBeforeDigits)
                take = 0;
            for (int k = 0; k < take && nextDigit < intDigits.size(); ++k)
                result += groupedFrom(nextDigit++);
            ++placeholderIndex;
        } else if (c == QLatin1Char('.')) {
            if (!afterPoint) {
                afterPoint = true;
                if (!decimals.isEmpty())
                    result += pSettings.DecimalSeparator;
            }
        } else if (c == QLatin1Char(',')) {
            continue;
        } else {
            result += c;
        }
    }
    return result;
}

// A mask's sections for positive, negative and zero values; the last two only when given.
struct ParsedMask {
    QString mask;
    MaskSection positive;
    std::optional<MaskSection> negative;
    std::optional<MaskSection> zero;
};

// A report formats every row with the same few masks: the last one stays parsed.
const ParsedMask &parsedMask(const QString &pMask)
{
    static thread_local std::optional<ParsedMask> last;
    if (last && last->mask == pMask)
        return *last;
    const QStringList sections = splitSections(pMask);
    last = ParsedMask { pMask, parseSection(sections.at(0)), std::nullopt, std::nullopt };
    if (sections.size() > 1 && !sections.at(1).isEmpty())
        last->negative = parseSection(sections.at(1));
    if (sections.size() > 2 && !sections.at(2).isEmpty())
        last->zero = parseSection(sections.at(2));
    return *last;
}

} // namespace

QString FormatFloat(const QString &pMask, double pValue, const TFormatSettings &pSettings)
{
    if (pMask.isEmpty())
        return FloatToStr(pValue, pSettings);
    const ParsedMask &mask = parsedMask(pMask);
    const bool negative = pValue < 0;
    const MaskSection &chosen = negative && mask.negative ? *mask.negative : mask.positive;
    bool showMinus = negative && !mask.negative;
    const DecimalDigits digits = toDecimal(std::fabs(pValue), 15);
    // A value that rounds to zero takes the zero section, and never shows a minus.
    DecimalDigits probe = digits;
    roundToDecimals(probe, chosen.maxDecimals);
    if (probe.digits.isEmpty() && !chosen.scientific) {
        showMinus = false;
        if (mask.zero)
            return formatSection(*mask.zero, DecimalDigits(), false, pSettings);
    }
    return formatSection(chosen, digits, showMinus, pSettings);
}

QString FormatFloat(const QString &pMask, double pValue)
{
    return FormatFloat(pMask, pValue, FormatSettings());
}

QString CurrToStrF(double pValue)
{
    return CurrToStrF(pValue, FormatSettings());
}

QString CurrToStrF(double pValue, const TFormatSettings &s)
{
    const QString mask = QStringLiteral(",0.") + QString(s.CurrencyDecimals, QLatin1Char('0'));
    QString amount = FormatFloat(s.CurrencyDecimals > 0 ? mask : QStringLiteral(",0"), std::fabs(pValue), s);
    QString text;
    switch (s.CurrencyFormat) {
    case 1:
        text = amount + s.CurrencyString;
        break;
    case 2:
        text = s.CurrencyString + QLatin1Char(' ') + amount;
        break;
    case 3:
        text = amount + QLatin1Char(' ') + s.CurrencyString;
        break;
    default:
        text = s.CurrencyString + amount;
        break;
    }
    return pValue < 0 && amount != FormatFloat(mask, 0.0, s) ? QLatin1Char('-') + text : text;
}

} // namespace Rtl
