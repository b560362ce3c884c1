#include "core/TPN_Date.h"

#include <gtest/gtest.h>

namespace {

QString Text(TDateTime pValue)
{
    return Rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"), pValue);
}

TDateTime Dia(int pYear, int pMonth, int pDay)
{
    return Rtl::EncodeDate(pYear, pMonth, pDay);
}

} // namespace

TEST(TPN_Date, LeapYears)
{
    EXPECT_TRUE(TPN_Date::AnoBissexto(2000));
    EXPECT_TRUE(TPN_Date::AnoBissexto(2024));
    EXPECT_FALSE(TPN_Date::AnoBissexto(1900));
    EXPECT_FALSE(TPN_Date::AnoBissexto(2023));
}

TEST(TPN_Date, FirstDayOfMonthMovesOffTheWeekendToMonday)
{
    const struct {
        int month;
        const char *plain, *business;
    } cases[] = {
        { 6, "01/06/2024 10:30:00.000", "03/06/2024 10:30:00.000" }, // 1 June was a Saturday
        { 9, "01/09/2024 10:30:00.000", "02/09/2024 10:30:00.000" }, // 1 September was a Sunday
        { 7, "01/07/2024 10:30:00.000", "01/07/2024 10:30:00.000" }, // a Monday stays
    };
    for (const auto &c : cases)
        for (int day = 1; day <= Rtl::DaysInAMonth(2024, c.month); ++day) {
            const TDateTime data = Rtl::EncodeDateTime(2024, c.month, day, 10, 30, 0, 0);
            EXPECT_EQ(Text(TPN_Date::FirstDayOfMonth(data, false)), QLatin1String(c.plain)) << day;
            EXPECT_EQ(Text(TPN_Date::FirstDayOfMonth(data, true)), QLatin1String(c.business)) << day;
        }
}

TEST(TPN_Date, LastDayOfMonthMovesOffTheWeekendToFriday)
{
    const struct {
        int month;
        const char *plain, *business;
    } cases[] = {
        { 8, "31/08/2024 23:59:59.999", "30/08/2024 23:59:59.999" }, // 31 August was a Saturday
        { 6, "30/06/2024 23:59:59.999", "28/06/2024 23:59:59.999" }, // 30 June was a Sunday
        { 7, "31/07/2024 23:59:59.999", "31/07/2024 23:59:59.999" }, // a Wednesday stays
    };
    for (const auto &c : cases)
        for (int day = 1; day <= Rtl::DaysInAMonth(2024, c.month); ++day) {
            const TDateTime data = Rtl::EncodeDateTime(2024, c.month, day, 8, 0, 0, 0);
            EXPECT_EQ(Text(TPN_Date::LastDayOfMonth(data, false)), QLatin1String(c.plain)) << day;
            EXPECT_EQ(Text(TPN_Date::LastDayOfMonth(data, true)), QLatin1String(c.business)) << day;
        }
}

TEST(TPN_Date, DaysInTheMonth)
{
    EXPECT_EQ(TPN_Date::MesQtdeDias(Dia(2024, 2, 10)), 29);
    EXPECT_EQ(TPN_Date::MesQtdeDias(Dia(2023, 2, 10)), 28);
    EXPECT_EQ(TPN_Date::MesQtdeDias(Dia(2023, 4, 30)), 30);
    EXPECT_EQ(TPN_Date::MesQtdeDias(Dia(2023, 12, 1)), 31);
}

TEST(TPN_Date, PeriodLengthTruncatesTowardZero)
{
    const TDateTime ini = Dia(2024, 6, 3);
    EXPECT_EQ(TPN_Date::PeriodoQtdeDias(ini, ini + 1.9), 1);
    EXPECT_EQ(TPN_Date::PeriodoQtdeDias(ini + 1.9, ini), -1);
    EXPECT_EQ(TPN_Date::PeriodoQtdeDias(ini, ini + 0.5), 0);
    EXPECT_EQ(TPN_Date::PeriodoQtdeDias(ini, Dia(2024, 7, 3)), 30);
}

TEST(TPN_Date, PeriodIsValidWithBothDatesInOrder)
{
    const TDate d = Dia(2024, 6, 3);
    EXPECT_FALSE(TPN_Date::PeriodoValido(0, d));
    EXPECT_FALSE(TPN_Date::PeriodoValido(d, 0));
    EXPECT_FALSE(TPN_Date::PeriodoValido(d + 1, d));
    EXPECT_TRUE(TPN_Date::PeriodoValido(d, d));
    EXPECT_TRUE(TPN_Date::PeriodoValido(d, d + 1));
}

TEST(TPN_Date, ReturnedDateUsesTheShortDateFormat)
{
    EXPECT_EQ(TPN_Date::RetornoData(Dia(2024, 1, 1), 31), QStringLiteral("01/02/2024"));
    EXPECT_EQ(TPN_Date::RetornoData(Dia(2024, 3, 1), -1), QStringLiteral("29/02/2024"));
}

TEST(TPN_Date, WeekdaysStartOnSunday)
{
    // 2 June 2024 was a Sunday.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(static_cast<int>(TPN_Date::GetDiaDaSemana(Dia(2024, 6, 2 + i) + 0.75)), i);
    EXPECT_EQ(TPN_Date::GetDiaDaSemana(Dia(2024, 6, 2)), TDiaSemana::TDsm_Domingo);
    EXPECT_EQ(TPN_Date::GetDiaDaSemana(Dia(2024, 6, 3)), TDiaSemana::TDsm_Segunda);

    EXPECT_TRUE(TPN_Date::FinalDeSemana(Dia(2024, 6, 1)));
    EXPECT_TRUE(TPN_Date::FinalDeSemana(Dia(2024, 6, 2) + 0.99));
    EXPECT_FALSE(TPN_Date::FinalDeSemana(Dia(2024, 6, 3)));
    EXPECT_FALSE(TPN_Date::FinalDeSemana(Dia(2024, 6, 7)));
}

TEST(TPN_Date, WorkingDaysIncludeBothEnds)
{
    const struct {
        TDate ini, fim;
        bool sabadoUtil;
        int dias;
    } cases[] = {
        { Dia(2024, 6, 3), Dia(2024, 6, 10), false, 6 }, // Monday to Monday
        { Dia(2024, 6, 3), Dia(2024, 6, 10), true, 7 },
        { Dia(2024, 6, 7), Dia(2024, 6, 10), false, 2 }, // Friday to Monday
        { Dia(2024, 6, 7), Dia(2024, 6, 10), true, 3 },
        { Dia(2024, 6, 1), Dia(2024, 6, 2), true, 1 }, // Saturday and Sunday
        { Dia(2024, 6, 3), Dia(2024, 6, 3), false, 0 }, // a day to itself
        { Dia(2024, 6, 10), Dia(2024, 6, 3), false, 0 }, // reversed
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_Date::DiasUteis(c.ini, c.fim, c.sabadoUtil), c.dias)
            << Text(c.ini).toStdString() << " " << Text(c.fim).toStdString() << " " << c.sabadoUtil;
}

TEST(TPN_Date, DurationsInHoursBeyondADay)
{
    const struct {
        TDateTime valor;
        const char *texto;
    } cases[] = {
        { 1.5, "36:00:00" },
        { Rtl::EncodeTime(2, 5, 0, 0), "2:05:00" },
        { 1 + Rtl::EncodeTime(1, 30, 0, 0), "25:30:00" },
        { 3 + Rtl::EncodeTime(0, 0, 7, 0), "72:00:07" },
        { 0, "0:00:00" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_Date::FormatarTime(c.valor), QLatin1String(c.texto)) << c.texto;
}

TEST(TPN_Date, MillisecondsSinceTheEpochRoundTrip)
{
    const TDateTime day1 = Dia(1899, 12, 31);
    EXPECT_EQ(TPN_Date::DateTimeToBigInt(day1), 86400000);
    EXPECT_EQ(TPN_Date::BigIntToDateTime(86400000), day1);
    EXPECT_EQ(TPN_Date::BigIntToDateTime(-86400000), day1);
    EXPECT_EQ(TPN_Date::DateTimeToBigInt(0), 0);

    const TDateTime moment = Rtl::EncodeDateTime(2024, 6, 3, 10, 30, 15, 250);
    EXPECT_EQ(Text(TPN_Date::BigIntToDateTime(TPN_Date::DateTimeToBigInt(moment))), Text(moment));
}
