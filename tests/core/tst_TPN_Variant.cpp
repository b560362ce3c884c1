#include "core/TPN_Variant.h"

#include <gtest/gtest.h>

TEST(TPN_Variant, EmptyMeansUnassignedNullOrEmptyText)
{
    const struct {
        const char *label;
        Variant value;
        bool empty;
    } cases[] = {
        { "unassigned", Variant(), true },
        { "null", Variant::Null(), true },
        { "empty text", Variant(QString()), true },
        { "empty ansi text", Variant(QByteArray()), true },
        { "one blank", Variant(QStringLiteral(" ")), false },
        { "zero", Variant(0), false },
        { "zero float", Variant(0.0), false },
        { "false", Variant(false), false },
        { "text", Variant(QStringLiteral("a")), false },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TPN_Variant::IsEmptyOrNull(c.value), c.empty) << c.label;
        EXPECT_EQ(TPN_Variant::IsNotEmptyOrNotNull(c.value), !c.empty) << c.label;
    }
}
