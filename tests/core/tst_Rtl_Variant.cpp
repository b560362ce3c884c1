#include "core/Rtl_Ansi.h"
#include "core/Rtl_Variant.h"

#include <gtest/gtest.h>

TEST(RtlVariant, EmptyNullAndValueAreThreeStates)
{
    const Variant empty;
    const Variant null = Variant::Null();
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(empty == null);
    // Unassigned converts to zero values; Null refuses every conversion.
    EXPECT_EQ(empty.AsInteger(), 0);
    EXPECT_EQ(empty.AsString(), QString());
    EXPECT_THROW(null.AsInteger(), EConvertError);
    EXPECT_THROW(null.AsString(), EConvertError);
    EXPECT_TRUE(Variant::FromQVariant(QVariant(QMetaType::fromType<int>())).IsNull());
    EXPECT_TRUE(Variant::FromQVariant(QVariant()).IsEmpty());
}

TEST(RtlVariant, ConversionsFollowTheRunTime)
{
    EXPECT_EQ(Variant(2.5).AsInteger(), 2);
    EXPECT_EQ(Variant(QStringLiteral("42")).AsInteger(), 42);
    EXPECT_THROW(Variant(QStringLiteral("abc")).AsInteger(), EConvertError);
    EXPECT_EQ(Variant(true).AsString(), QStringLiteral("True"));
    EXPECT_EQ(Variant(1234.5).AsString(), Rtl::FloatToStr(1234.5));
    EXPECT_TRUE(Variant(QStringLiteral("true")).AsBoolean());
    EXPECT_DOUBLE_EQ(Variant(QDate(1899, 12, 31)).AsDateTime(), 1.0);
    EXPECT_TRUE(Variant(3) == Variant(3.0));
}

TEST(RtlAnsi, Windows1252RoundTrip)
{
    const QString text = QStringLiteral("Ação € “ok” ½");
    const AnsiString bytes = Rtl::ToAnsi(text);
    EXPECT_EQ(bytes, QByteArray("A\xE7\xE3o \x80 \x93ok\x94 \xBD"));
    EXPECT_EQ(Rtl::FromAnsi(bytes), text);
    // Outside the page: one '?', also for a character beyond the basic plane.
    EXPECT_EQ(Rtl::ToAnsi(QStringLiteral("a\u4E2Db\U0001F600")), QByteArray("a?b?"));
}
