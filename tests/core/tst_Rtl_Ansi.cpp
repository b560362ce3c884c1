#include "core/Rtl_Ansi.h"

#include <gtest/gtest.h>

TEST(RtlAnsi, EveryByteRoundTripsThroughUnicode)
{
    AnsiString page;
    for (int byte = 0; byte < 256; ++byte)
        page.append(char(byte));
    const QString text = Rtl::FromAnsi(page);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Rtl::ToAnsi(text), page);
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(text.at(byte), Rtl::AnsiToChar(char(byte))) << byte;
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0x81), QChar(0x0081)); // undefined bytes keep their code point
}

TEST(RtlAnsi, TextsOutsideThePage)
{
    struct TCase {
        QString Text;
        QByteArray Ansi;
    };
    const TCase cases[] = {
        { QString(), QByteArray() },
        { QStringLiteral("plain ascii 123"), QByteArray("plain ascii 123") },
        { QString(QChar(0xD83D)) + QStringLiteral("x"), QByteArray("?x") }, // lone high surrogate
        { QString(QChar(0xDE00)), QByteArray("?") }, // lone low surrogate
        { QStringLiteral("\U0001F600\U0001F600"), QByteArray("??") },
        { QStringLiteral("ÿĀ"), QByteArray("\xFF?") },
    };
    for (const TCase &test : cases)
        EXPECT_EQ(Rtl::ToAnsi(test.Text), test.Ansi) << test.Text.toStdString();
}
