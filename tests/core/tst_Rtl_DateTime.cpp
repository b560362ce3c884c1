#include "core/Rtl_DateTime.h"

#include <gtest/gtest.h>

using namespace Rtl;

namespace {

class RtlDateTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSaved = FormatSettings();
        FormatSettings().ShortDateFormat = QStringLiteral("dd/MM/yyyy");
        FormatSettings().LongTimeFormat = QStringLiteral("hh:nn:ss");
    }
    void TearDown() override { FormatSettings() = FSaved; }

private:
    TFormatSettings FSaved;
};

} // namespace

TEST_F(RtlDateTime, DaysCountFromTheEpoch)
{
    EXPECT_DOUBLE_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_DOUBLE_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_DOUBLE_EQ(EncodeDate(2024, 3, 5), 45356);
    EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 31, 12, 0, 0, 0), 1.5);
    // Before the epoch the fraction is still the time of day, counted away from zero.
    EXPECT_DOUBLE_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    int y, m, d, h, n, s, z;
    DecodeDate(-1.25, y, m, d);
    DecodeTime(-1.25, h, n, s, z);
    EXPECT_EQ(QDate(y, m, d), QDate(1899, 12, 29));
    EXPECT_EQ(h, 6);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST_F(RtlDateTime, QtRoundTripKeepsMilliseconds)
{
    const QDateTime when(QDate(2024, 8, 31), QTime(23, 59, 59, 999));
    const TDateTime value = FromQDateTime(when);
    EXPECT_EQ(ToQDateTime(value), when);
    EXPECT_EQ(MilliSecondOf(value), 999);
    EXPECT_EQ(DayOfWeek(value), 7); // Saturday, counted from Sunday
    EXPECT_EQ(DayOfTheWeek(value), 6); // Saturday, ISO
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 9, 1)), 1);
}

TEST_F(RtlDateTime, FormatDateTimeTokens)
{
    const TDateTime value = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
    const struct {
        const char *format;
        const char *out;
    } cases[] = {
        { "dd/mm/yyyy", "05/03/2024" },
        { "d/m/yy", "5/3/24" },
        { "yyyy-mm-dd hh:nn:ss.zzz", "2024-03-05 14:07:09.045" },
        { "hh:mm", "14:07" },
        { "yyyymmdd_hhnn", "20240305_1407" },
        { "h:nn am/pm", "2:07 pm" },
        { "'dia' dd", "dia 05" },
        { "ddddd", "05/03/2024" },
        { "c", "05/03/2024 14:07:09" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromLatin1(c.format), value), QString::fromLatin1(c.out))
            << c.format;
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
}

TEST_F(RtlDateTime, StrToDateFollowsTheShortDateOrder)
{
    EXPECT_DOUBLE_EQ(StrToDate(QStringLiteral("05/03/2024")), EncodeDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(StrToDate(QStringLiteral("5/3/2024")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(YearOf(StrToDate(QStringLiteral("5/3/24"))), 2024);
    EXPECT_DOUBLE_EQ(
        StrToDateTime(QStringLiteral("05/03/2024 14:07:09")), EncodeDateTime(2024, 3, 5, 14, 7, 9, 0));
    for (const char *bad : { "31/02/2024", "2024-03-05", "", "aa/bb/cccc", "05/03/2024 25:00" }) {
        TDateTime v = 0;
        EXPECT_FALSE(TryStrToDateTime(QString::fromLatin1(bad), v)) << bad;
    }
    try {
        StrToDate(QStringLiteral("99/99/9999"));
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'99/99/9999' is not a valid date"));
    }
}
