#include "core/Rtl_Ansi.h"

#include <array>

namespace {

// Code points of bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHighPage = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020,
    0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C,
    0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

} // namespace

namespace Rtl {

QChar AnsiToChar(AnsiChar pChar)
{
    const auto byte = static_cast<unsigned char>(pChar);
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighPage[byte - 0x80]);
    return QChar(byte);
}

AnsiChar CharToAnsi(QChar pChar)
{
    const char16_t code = pChar.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<AnsiChar>(code);
    for (size_t i = 0; i < kHighPage.size(); ++i)
        if (kHighPage[i] == code)
            return static_cast<AnsiChar>(0x80 + i);
    return '?';
}

AnsiString ToAnsi(const QString &pText)
{
    AnsiString result;
    result.reserve(pText.size());
    for (qsizetype i = 0; i < pText.size(); ++i) {
        const QChar c = pText.at(i);
        // A surrogate pair is one character outside the page: one '?', not two.
        if (c.isHighSurrogate() && i + 1 < pText.size() && pText.at(i + 1).isLowSurrogate())
            ++i;
        result.append(CharToAnsi(c));
    }
    return result;
}

QString FromAnsi(const AnsiString &pText)
{
    QString result;
    result.reserve(pText.size());
    for (const char byte : pText)
        result.append(AnsiToChar(byte));
    return result;
}

} // namespace Rtl
