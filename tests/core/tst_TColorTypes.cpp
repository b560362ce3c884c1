// The shared row and legend colours: each stored integer paints the red, green and blue a
// person sees, and each named colour carries the classic toolkit's name.

#include "core/TColorTexto.h"
#include "core/TColorTypes.h"

#include <QPalette>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(CoresCompartilhadas, EachColourPaintsItsRedGreenAndBlue)
{
    struct TCaso {
        TColor Cor;
        QString Nome; // empty: a number, not a named colour
        QColor Esperada;
    };
    for (const TCaso &caso : {
             TCaso { clMoneyGreen, u"clMoneyGreen"_s, QColor(192, 220, 192) },
             TCaso { clSkyBlue, u"clSkyBlue"_s, QColor(166, 202, 240) },
             TCaso { clSilver, u"clSilver"_s, QColor(192, 192, 192) },
             TCaso { clGray, u"clGray"_s, QColor(128, 128, 128) },
             TCaso { kCorAguardandoReanalise, QString(), QColor(154, 235, 252) },
             TCaso { kCorClienteNegativado, QString(), QColor(255, 149, 149) },
         }) {
        EXPECT_EQ(ColorToQColor(caso.Cor), caso.Esperada) << caso.Cor;
        if (!caso.Nome.isEmpty())
            EXPECT_EQ(ColorToString(caso.Cor), caso.Nome);
    }
    // The button face is the palette's, whatever the theme makes of it.
    EXPECT_EQ(ColorToString(clBtnFace), u"clBtnFace"_s);
    EXPECT_EQ(ColorToQColor(clBtnFace), QPalette().color(QPalette::Active, QPalette::Button));
}

} // namespace
