#include "core/TPN_Geral.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char *pText)
{
    return QString::fromUtf8(pText);
}

} // namespace

TEST(TPN_Geral, GetIndexOfAndContains)
{
    const TArrayOfString texts { u8("a"), u8("b"), u8("b") };
    EXPECT_EQ(TPN_Geral::GetIndexOf(u8("b"), texts), 1);
    EXPECT_EQ(TPN_Geral::GetIndexOf(u8("B"), texts), -1);
    EXPECT_EQ(TPN_Geral::GetIndexOf(u8("a"), TArrayOfString()), -1);

    const TArrayOfInteger numbers { 5, 3, 3 };
    EXPECT_EQ(TPN_Geral::GetIndexOf(3, numbers), 1);
    EXPECT_EQ(TPN_Geral::GetIndexOf(4, numbers), -1);
    EXPECT_EQ(TPN_Geral::GetIndexOf(0, TArrayOfInteger()), -1);
    EXPECT_TRUE(TPN_Geral::Contains(5, numbers));
    EXPECT_FALSE(TPN_Geral::Contains(4, numbers));
    EXPECT_FALSE(TPN_Geral::Contains(0, TArrayOfInteger()));
}

TEST(TPN_Geral, RecordLookUps)
{
    const QList<TRegistro> records { { 7, u8("Ana") }, { 9, u8("Bia") }, { 11, u8("Bia") } };
    EXPECT_EQ(TPN_Geral::GetIDOf(u8("Bia"), records), 9);
    EXPECT_EQ(TPN_Geral::GetIDOf(u8("bia"), records), -1);
    EXPECT_EQ(TPN_Geral::GetIDOf(u8("Ana"), QList<TRegistro>()), -1);
    EXPECT_EQ(TPN_Geral::GetNomeOf(7, records), u8("Ana"));
    EXPECT_EQ(TPN_Geral::GetNomeOf(8, records), QString());
    EXPECT_EQ(TPN_Geral::GetNomeOf(7, QList<TRegistro>()), QString());
}

TEST(TPN_Geral, VehicleCodeLookUpGivesThePosition)
{
    const QList<TRecordInformacoesVeiculos> records { { "01", u8("Automóvel") }, { "ÔNIBUS", u8("Ônibus") },
        { "01", u8("Repetido") } };
    EXPECT_EQ(TPN_Geral::GetIDOf(u8("01"), records), 0);
    EXPECT_EQ(TPN_Geral::GetIDOf(u8("ÔNIBUS"), records), 1);
    EXPECT_EQ(TPN_Geral::GetIDOf(u8("ônibus"), records), -1);
    EXPECT_EQ(TPN_Geral::GetIDOf(u8("01"), QList<TRecordInformacoesVeiculos>()), -1);
}

TEST(TPN_Geral, SeparaArrayGroupsWordsAtSeparators)
{
    const struct {
        TArrayOfString in;
        QList<TArrayOfString> out;
    } cases[] = {
        { { u8("  joão "), u8("silva"), u8("ou"), u8(""), u8("maria"), u8("OU") },
            { { u8("joão"), u8("silva") }, { u8("maria") } } },
        { { u8("OU"), u8(";") }, {} },
        { { u8("a"), u8(" ; "), u8("b"), u8("Ou"), u8("oU"), u8("c") },
            { { u8("a") }, { u8("b") }, { u8("c") } } },
        { { u8(" "), u8("\t") }, {} },
        { { u8("OUTRO"), u8("ou ") }, { { u8("OUTRO") } } },
        { {}, {} },
    };
    for (const auto &c : cases) {
        QList<TArrayOfString> out { { u8("left over") } };
        TPN_Geral::SeparaArray(c.in, out, u8("OU"), u8(";"), QString());
        EXPECT_EQ(out, c.out) << c.in.join(u'|').toStdString();
    }
}

TEST(TPN_Geral, SeparaArrayMatchesOnlyGivenSeparatorsFoldingAsciiCase)
{
    QList<TArrayOfString> out;
    // Only one separator given: the blank defaults never match, not even a blank word.
    TPN_Geral::SeparaArray({ u8("a"), u8(""), u8("e"), u8("b") }, out, u8("E"));
    EXPECT_EQ(out, (QList<TArrayOfString> { { u8("a") }, { u8("b") } }));

    TPN_Geral::SeparaArray({ u8("x"), u8("é"), u8("y") }, out, u8("É"));
    EXPECT_EQ(out, (QList<TArrayOfString> { { u8("x"), u8("é"), u8("y") } }));
}
