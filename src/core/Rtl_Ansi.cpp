#include "core/Rtl_Ansi.h"

#include <array>

namespace {

// Code points of bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHighPage = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020,
    0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C,
    0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

constexpr std::array<char16_t, 256> MakeCodePage()
{
    std::array<char16_t, 256> page {};
    for (size_t byte = 0; byte < page.size(); ++byte)
        page[byte] = byte >= 0x80 && byte <= 0x9F ? kHighPage[byte - 0x80] : char16_t(byte);
    return page;
}

constexpr std::array<char16_t, 256> kCodePage = MakeCodePage();

AnsiChar HighPageByte(char16_t pCode)
{
    for (size_t i = 0; i < kHighPage.size(); ++i)
        if (kHighPage[i] == pCode)
            return static_cast<AnsiChar>(0x80 + i);
    return '?';
}

} // namespace

namespace Rtl {

QChar AnsiToChar(AnsiChar pChar)
{
    return QChar(kCodePage[static_cast<unsigned char>(pChar)]);
}

AnsiChar CharToAnsi(QChar pChar)
{
    const char16_t code = pChar.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<AnsiChar>(code);
    return HighPageByte(code);
}

bool CabeEmAnsi(const QString &pText)
{
    for (const QChar caracter : pText)
        if (caracter.isSurrogate() || (caracter.unicode() >= 0x80 && CharToAnsi(caracter) == '?'))
            return false;
    return true;
}

// Written into a buffer sized up front: the text of a whole table passes through here.
AnsiString ToAnsi(const QString &pText)
{
    AnsiString result(pText.size(), Qt::Uninitialized);
    char *out = result.data();
    const char16_t *in = reinterpret_cast<const char16_t *>(pText.utf16());
    const qsizetype size = pText.size();
    qsizetype written = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t code = in[i];
        if (code < 0x80) {
            out[written++] = static_cast<AnsiChar>(code);
            continue;
        }
        // A surrogate pair is one character outside the page: one '?', not two.
        if (QChar::isHighSurrogate(code) && i + 1 < size && QChar::isLowSurrogate(in[i + 1]))
            ++i;
        out[written++] = CharToAnsi(QChar(code));
    }
    result.truncate(written);
    return result;
}

QString FromAnsi(const AnsiString &pText)
{
    QString result;
    FromAnsi(QByteArrayView(pText), result);
    return result;
}

void FromAnsi(QByteArrayView pBytes, QString &pText)
{
    pText.resize(pBytes.size());
    char16_t *out = reinterpret_cast<char16_t *>(pText.data());
    for (const char byte : pBytes)
        *out++ = kCodePage[static_cast<unsigned char>(byte)];
}

} // namespace Rtl
