#include "core/Rtl_Format.h"
#include "core/Rtl_Variant.h"

#include <gtest/gtest.h>

using namespace Rtl;

namespace {

// Brazilian settings as the login applies them, without touching the process-wide ones.
TFormatSettings brazilian()
{
    TFormatSettings s = DefaultFormatSettings();
    s.DecimalSeparator = QLatin1Char(',');
    s.ThousandSeparator = QLatin1Char('.');
    s.CurrencyString = QStringLiteral("R$");
    return s;
}

} // namespace

TEST(RtlFormat, RoundIsHalfToEven)
{
    const struct {
        double in;
        qint64 out;
    } cases[] = { { 2.5, 2 }, { 3.5, 4 }, { -2.5, -2 }, { -3.5, -4 }, { 0.5, 0 }, { 1.5, 2 }, { 2.4999, 2 },
        { 127.5, 128 }, { -0.6, -1 } };
    for (const auto &c : cases)
        EXPECT_EQ(Round(c.in), c.out) << c.in;
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
}

TEST(RtlFormat, FloatToStrUsesFifteenSignificantDigits)
{
    const TFormatSettings br = brazilian();
    const struct {
        double in;
        const char *invariant;
        const char *pt;
    } cases[] = {
        { 0, "0", "0" },
        { 1234.5, "1234.5", "1234,5" },
        { 0.1 + 0.2, "0.3", "0,3" },
        { 1.005 * 100, "100.5", "100,5" },
        { -0.5, "-0.5", "-0,5" },
        { 100, "100", "100" },
        { 123456789012345.0, "123456789012345", "123456789012345" },
        { 1e15, "1E15", "1E15" },
        { 1.5e20, "1.5E20", "1,5E20" },
        { 0.0001, "0.0001", "0,0001" },
        { 0.00001, "1E-5", "1E-5" },
        { 1.0 / 3, "0.333333333333333", "0,333333333333333" },
        { 2.0 / 3, "0.666666666666667", "0,666666666666667" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FloatToStr(c.in, DefaultFormatSettings()), QString::fromLatin1(c.invariant)) << c.invariant;
        EXPECT_EQ(FloatToStr(c.in, br), QString::fromLatin1(c.pt)) << c.pt;
    }
}

TEST(RtlFormat, StrToFloatReadsTheSettingsSeparatorOnly)
{
    const TFormatSettings br = brazilian();
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral(" 1234,5 "), br), 1234.5);
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("-1,5E3"), br), -1500);
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral(",5"), br), 0.5);
    for (const char *bad : { "1.234,5", "1.5", "", "abc", "1,2,3", "1e" }) {
        double v = 0;
        EXPECT_FALSE(TryStrToFloat(QString::fromLatin1(bad), v, br)) << bad;
    }
    EXPECT_THROW(StrToFloat(QStringLiteral("x"), br), EConvertError);
}

TEST(RtlFormat, StrToIntAcceptsSignsAndHexOnly)
{
    const struct {
        const char *in;
        bool ok;
        int out;
    } cases[] = {
        { "12", true, 12 },
        { "  -7", true, -7 },
        { "+3", true, 3 },
        { "$FF", true, 255 },
        { "0x10", true, 16 },
        { "$FFFFFFFF", true, -1 },
        { "2147483647", true, 2147483647 },
        { "-2147483648", true, -2147483647 - 1 },
        { "2147483648", false, 0 },
        { "12 ", false, 0 },
        { "1.5", false, 0 },
        { "", false, 0 },
        { "abc", false, 0 },
    };
    for (const auto &c : cases) {
        int v = 0;
        EXPECT_EQ(TryStrToInt(QString::fromLatin1(c.in), v), c.ok) << c.in;
        if (c.ok) {
            EXPECT_EQ(v, c.out) << c.in;
        }
    }
    try {
        StrToInt(QStringLiteral("abc"));
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' is not a valid integer value"));
    }
    EXPECT_EQ(StrToInt64(QStringLiteral("9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(IntToHex(255, 4), QStringLiteral("00FF"));
}

TEST(RtlFormat, FormatFloatMasks)
{
    const TFormatSettings br = brazilian();
    const struct {
        const char *mask;
        double value;
        const char *out;
    } cases[] = {
        { ",0.00", 1234.5, "1.234,50" },
        { "#,##0.00", 1234567.891, "1.234.567,89" },
        { "#,##0.00", 0.5, "0,50" },
        { "0.00", 1.005, "1,01" },
        { "0.00", 2.675, "2,68" },
        { "0.00", -1.5, "-1,50" },
        { "0.00", -0.001, "0,00" },
        { "0", 2.5, "3" },
        { "0.##", 1.5, "1,5" },
        { "0.##", 2, "2" },
        { "000000000000.00", 1234.56, "000000001234,56" },
        { "#", 0, "" },
        { "#.##", 0.25, ",25" },
        { "00-00", 1234, "12-34" },
        { "0", 12345, "12345" },
        { "R$ ,0.00", 10, "R$ 10,00" },
        { "0.00;(0.00)", -3, "(3,00)" },
        { "0.00;(0.00)", 3, "3,00" },
        { "0.00;-0.00;'zero'", 0, "zero" },
        { "0.00;-0.00;'zero'", -0.001, "zero" },
        { "0.00E+00", 12345, "1,23E+04" },
        { "0.0E-0", 0.00123, "1,2E-3" },
        { "\"Total: \"0", 7, "Total: 7" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.mask), c.value, br), QString::fromUtf8(c.out))
            << c.mask << " " << c.value;
}

TEST(RtlFormat, FormatDirectives)
{
    const TFormatSettings antes = FormatSettings();
    FormatSettings() = brazilian();
    const struct {
        const char *format;
        QList<Variant> args;
        const char *out;
    } cases[] = {
        { "Excluir %s?", { "o cliente" }, "Excluir o cliente?" },
        { "%d itens, %d%%", { 3, 50 }, "3 itens, 50%" },
        { "[%5d|%-5d|%.4d]", { 42, 42, -7 }, "[   42|42   |-0007]" },
        { "%x %.4x", { 255, 10 }, "FF 000A" },
        { "%f %.3f %.0f", { 2.675, 1.0005, 2.5 }, "2,68 1,001 3" },
        { "%n", { 1234567.891 }, "1.234.567,89" },
        { "%m", { -10.5 }, "-R$10,50" },
        { "%e", { 1234.5 }, "1,23450000000000E+003" },
        { "%g %.3g", { 0.1, 12.345 }, "0,1 12,3" },
        { "%1:s %0:s %s", { "a", "b" }, "b a b" },
        { "%*d|%.*f", { 4, 7, 1, 2.25 }, "   7|2,3" },
        { "%.3s", { "abcdef" }, "abc" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.format), c.args), QString::fromUtf8(c.out)) << c.format;

    for (const auto &[format, args] : std::initializer_list<std::pair<const char *, QList<Variant>>> {
             { "%d", { "texto" } }, { "%s", { 1 } }, { "%d %d", { 1 } }, { "%k", { 1 } }, { "%", {} } })
        EXPECT_THROW(Format(QString::fromLatin1(format), args), EConvertError) << format;
    FormatSettings() = antes;
}

TEST(RtlFormat, FormatMaskTextLaysTheValueIntoTheMask)
{
    const TFormatSettings antes = FormatSettings();
    FormatSettings() = brazilian();
    const struct {
        const char *mask;
        const char *value;
        const char *out;
    } cases[] = {
        { "000.000.000-00;0;_", "12345678901", "123.456.789-01" },
        { "00.000.000/0000-00;0;_", "12345678000195", "12.345.678/0001-95" },
        { "00000-000;0;_", "01310", "01310-   " }, // short value: the rest stays blank
        { "!(99)0000-0000;0;_", "33334444", "(  )3333-4444" }, // "!" fills from the right
        { ">LL-0000;0;_", "ab1234", "AB-1234" },
        { ">L<ll;0;_", "aBC", "Abc" },
        { "\\A-000;0;_", "123", "A-123" },
        { "00/00/0000;1;_", "12/03/2024", "12/03/2024" }, // literals kept in the value
        { "00:00;0;_", "1230", "12:30" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatMaskText(QString::fromLatin1(c.mask), QString::fromLatin1(c.value)),
            QString::fromLatin1(c.out))
            << c.mask << " " << c.value;
    FormatSettings() = antes;
}
