// Colours as the classic toolkit writes them in stored settings: identifier names and "$"
// hexadecimal numbers, read back whatever the case.

#include "core/TColorTexto.h"
#include "core/TExceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TextoCor, NamesAndNumbersBothWays)
{
    struct TCaso {
        TColor Cor;
        const char *Texto;
    };
    for (const TCaso &caso : {
             TCaso { 0x008000, "clGreen" },
             TCaso { 0x000000, "clBlack" },
             TCaso { 0xFFFFFF, "clWhite" },
             TCaso { static_cast<TColor>(0xFF00000F), "clBtnFace" },
             TCaso { static_cast<TColor>(0xFF000008), "clWindowText" },
             TCaso { 0x1FFFFFFF, "clNone" },
             TCaso { 0x00A79700, "$00A79700" },
             TCaso { 0x00A1470D, "$00A1470D" },
         }) {
        EXPECT_EQ(ColorToString(caso.Cor), QString::fromLatin1(caso.Texto));
        EXPECT_EQ(StringToColor(QString::fromLatin1(caso.Texto).toUpper()), caso.Cor) << caso.Texto;
    }
    EXPECT_THROW(StringToColor(u"verde"_s), EConvertError);
    EXPECT_THROW(StringToColor(QString()), EConvertError);
}

} // namespace
