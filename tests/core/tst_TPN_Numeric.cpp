#include "core/TPN_Numeric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Brazilian separators as after login; restored for the next test.
class BrazilianSettings {
public:
    BrazilianSettings()
        : FSaved(Rtl::FormatSettings())
    {
        Rtl::FormatSettings().DecimalSeparator = QLatin1Char(',');
        Rtl::FormatSettings().ThousandSeparator = QLatin1Char('.');
    }
    ~BrazilianSettings() { Rtl::FormatSettings() = FSaved; }

private:
    Rtl::TFormatSettings FSaved;
};

} // namespace

TEST(TPN_Numeric, PercentagesGiveZeroForZeroInputs)
{
    EXPECT_DOUBLE_EQ(TPN_Numeric::GetValor(200, 10), 20);
    EXPECT_DOUBLE_EQ(TPN_Numeric::GetValor(0, 10), 0);
    EXPECT_DOUBLE_EQ(TPN_Numeric::GetValor(200, 0), 0);
    EXPECT_DOUBLE_EQ(TPN_Numeric::GetPerc(200, 50), 25);
    EXPECT_DOUBLE_EQ(TPN_Numeric::GetPerc(0, 50), 0);
    EXPECT_DOUBLE_EQ(TPN_Numeric::GetPerc(200, 0), 0);
}

TEST(TPN_Numeric, ProfitAsMarkupAndAsMargin)
{
    EXPECT_DOUBLE_EQ(TPN_Numeric::GetLucro(150, 100, TPercentualTipo::PerTp_Normal), 50);
    EXPECT_DOUBLE_EQ(
        TPN_Numeric::GetLucro(150, 100, TPercentualTipo::PerTp_BaseadoPrecoVenda), 100 - 100.0 / 1.5);
    for (auto tipo : { TPercentualTipo::PerTp_Normal, TPercentualTipo::PerTp_BaseadoPrecoVenda }) {
        EXPECT_DOUBLE_EQ(TPN_Numeric::GetLucro(0, 100, tipo), 0);
        EXPECT_DOUBLE_EQ(TPN_Numeric::GetLucro(150, 0, tipo), 0);
    }
}

TEST(TPN_Numeric, SalePriceFromMarkupAndMargin)
{
    const struct {
        double custo, perc;
        TPercentualTipo tipo;
        double venda;
    } cases[] = {
        { 100, 50, TPercentualTipo::PerTp_Normal, 150 },
        { 100, 50, TPercentualTipo::PerTp_BaseadoPrecoVenda, 200 },
        { 100, 100, TPercentualTipo::PerTp_BaseadoPrecoVenda, 0 },
        { 100, 100, TPercentualTipo::PerTp_Normal, 200 },
        { 0, 50, TPercentualTipo::PerTp_Normal, 0 },
        { 0, 50, TPercentualTipo::PerTp_BaseadoPrecoVenda, 0 },
        // Regression: a zero markup or margin once priced the item at 0.
        { 100, 0, TPercentualTipo::PerTp_Normal, 100 },
        { 100, 0, TPercentualTipo::PerTp_BaseadoPrecoVenda, 100 },
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TPN_Numeric::GetValorVenda(c.custo, c.perc, c.tipo), c.venda)
            << c.custo << " " << c.perc << " " << static_cast<int>(c.tipo);
}

TEST(TPN_Numeric, IsIntegerFollowsThe32BitConversion)
{
    const struct {
        const char *text;
        bool isInteger;
    } cases[] = {
        { "12", true },
        { "-5", true },
        { "2147483647", true },
        { "2147483648", false },
        { "1.5", false },
        { "1,5", false },
        { "abc", false },
        { "", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_Numeric::IsInteger(QString::fromUtf8(c.text)), c.isInteger) << c.text;
}

TEST(TPN_Numeric, VariantConversionsFallBackToTheDefault)
{
    EXPECT_EQ(TPN_Numeric::VariantToInt(Variant::Null(), 7), 7);
    EXPECT_EQ(TPN_Numeric::VariantToInt(Variant("abc"), 7), 7);
    EXPECT_EQ(TPN_Numeric::VariantToInt(Variant(), 7), 0);
    EXPECT_EQ(TPN_Numeric::VariantToInt(Variant(42), 7), 42);
    EXPECT_EQ(TPN_Numeric::VariantToInt(Variant("42"), 7), 42);

    EXPECT_DOUBLE_EQ(TPN_Numeric::VariantToFloat(Variant::Null(), 1.5), 1.5);
    EXPECT_DOUBLE_EQ(TPN_Numeric::VariantToFloat(Variant("abc"), 1.5), 1.5);
    EXPECT_DOUBLE_EQ(TPN_Numeric::VariantToFloat(Variant(), 1.5), 0);
    EXPECT_DOUBLE_EQ(TPN_Numeric::VariantToFloat(Variant(2.25), 1.5), 2.25);
    EXPECT_DOUBLE_EQ(TPN_Numeric::VariantToFloat(Variant(3), 1.5), 3);
}

TEST(TPN_Numeric, VariantTextReadsWithTheDecimalComma)
{
    BrazilianSettings brazilian;
    EXPECT_DOUBLE_EQ(TPN_Numeric::VariantToFloat(Variant("2,5"), 0), 2.5);
}

TEST(TPN_Numeric, ParityIsDecidedByTheLastDigit)
{
    const struct {
        double nro;
        bool par;
    } cases[] = { { 10, true }, { 2, true }, { 0, true }, { 7, false }, { -3, false }, { 2.5, false },
        { 2.4, true } };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_Numeric::VerificarParidade(c.nro), c.par) << c.nro;
}

TEST(TPN_Numeric, RoundingHalvesBothWays)
{
    const struct {
        double value;
        int decimals;
        bool paraMais;
        double expected;
    } cases[] = {
        { 1.005, 2, true, 1.01 },
        { 1.005, 2, false, 1.0 },
        { -1.005, 2, true, -1.01 },
        { 2.5, 0, false, 2 },
        { 2.5, 0, true, 3 },
        { -2.5, 0, false, -2 },
        { -2.5, 0, true, -3 },
        { 2.51, 0, false, 3 },
        { -2.51, 0, false, -3 },
        { 2.675, 2, true, 2.68 },
        { 1.2345, 3, true, 1.235 },
        { 1.2344, 3, true, 1.234 },
        { 123.456, 0, true, 123 },
        { 7, 2, false, 7 },
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TPN_Numeric::Arredondar(c.value, c.decimals, c.paraMais), c.expected)
            << c.value << " " << c.decimals << " " << c.paraMais;
}

TEST(TPN_Numeric, TruncationDropsRepresentationError)
{
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        { 1.999, 2, 1.99 },
        { -1.999, 2, -1.99 },
        { 1.13, 2, 1.13 },
        { 0.29, 2, 0.29 },
        { 5, 0, 5 },
        { 5.9, 0, 5 },
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TPN_Numeric::Truncar(c.value, c.decimals), c.expected)
            << c.value << " " << c.decimals;
}

TEST(TPN_Numeric, RoundingIsTheSameWithBrazilianSeparators)
{
    BrazilianSettings brazilian;
    EXPECT_DOUBLE_EQ(TPN_Numeric::Arredondar(1.005, 2, true), 1.01);
    EXPECT_DOUBLE_EQ(TPN_Numeric::Truncar(1.13, 2), 1.13);
}

TEST(TPN_Numeric, RandomTokenNumbersAreWholeAndBelowTheMaximum)
{
    for (int i = 0; i < 500; ++i) {
        const double value = TPN_Numeric::GetRandom(34, 0);
        EXPECT_EQ(value, std::trunc(value));
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 33);
    }
    EXPECT_EQ(TPN_Numeric::GetRandom(0, 0), 0);
}

TEST(TPN_Numeric, RandomFractionDigitsUseTheDecimalSeparator)
{
    BrazilianSettings brazilian;
    for (int i = 0; i < 200; ++i) {
        // Integer part 0, fraction digit 0 to 8.
        const double tenths = TPN_Numeric::GetRandom(1, 1) * 10;
        EXPECT_NEAR(tenths, std::round(tenths), 1e-9);
        EXPECT_GE(tenths, 0);
        EXPECT_LE(tenths, 8.0 + 1e-9);
    }
}

TEST(TPN_Numeric, AmountsInWords)
{
    const struct {
        double valor;
        const char *extenso;
    } cases[] = {
        { 0, "" },
        { 1, "Um Real" },
        { 15, "Quinze Reais" },
        { 100, "Cem Reais" },
        { 111, "Cento e Onze Reais" },
        { 205, "Duzentos e Cinco Reais" },
        { 999, "Novecentos e Noventa e Nove Reais" },
        { 1000, "Um mil Reais" },
        { 1100, "Um mil e Cem Reais" },
        { 1005, "Um mil Cinco Reais" },
        { 2000000, "Dois milhões Reais" },
        { 1000000000, "Um bilhão Reais" },
        { 3001000000, "Tres bilhões Um milhão Reais" },
        { 0.01, "Um Centavo" },
        { 0.5, "Cinquenta Centavos" },
        { 1.01, "Um Real e Um Centavo" },
        { 1234.56, "Um mil Duzentos e Trinta e Quatro Reais e Cinquenta e Seis Centavos" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_Numeric::NroExtenso(c.valor), QString::fromUtf8(c.extenso)) << c.valor;
}

TEST(TPN_Numeric, AmountsInWordsDoNotDependOnTheSeparator)
{
    BrazilianSettings brazilian;
    EXPECT_EQ(TPN_Numeric::NroExtenso(1234.56),
        QStringLiteral("Um mil Duzentos e Trinta e Quatro Reais e Cinquenta e Seis Centavos"));
}

TEST(TPN_Numeric, AmountsInWordsRefuseWhatTwelveDigitsCannotHold)
{
    EXPECT_THROW(TPN_Numeric::NroExtenso(-1), EConvertError);
    EXPECT_THROW(TPN_Numeric::NroExtenso(1e12), EConvertError);
    EXPECT_NO_THROW(TPN_Numeric::NroExtenso(999999999999.99));
}
