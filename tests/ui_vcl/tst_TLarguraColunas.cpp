// How columns that share a width are sized: every text whole while there is room, the design's
// widths kept while they fit, a column with spare giving it to a narrower one.

#include "ui_vcl/toolkit/TLarguraColunas.h"

#include <gtest/gtest.h>

namespace {

struct TCaso {
    const char *Caso;
    QList<int> Projetadas;
    QList<int> Necessarias;
    int Espaco;
    bool Caber;
    QList<int> Esperadas;
};

TEST(LarguraColunas, EachTextWholeWhileTheRoomAllows)
{
    const TCaso casos[] = {
        { "room without limit: a column widens to its text, the others keep their design", { 60, 110, 260 },
            { 40, 129, 150 }, 0, false, { 60, 129, 260 } },
        { "room enough: nothing is taken", { 60, 110, 260 }, { 40, 129, 150 }, 500, false, { 60, 129, 260 } },
        { "room short: the spare of the wider columns pays, down to their texts", { 60, 110, 260 },
            { 40, 129, 150 }, 430, false, { 41, 129, 260 } },
        { "room short by more than one column's spare: the next one pays too, and what none can pay passes",
            { 140, 85, 73 }, { 131, 80, 95 }, 298, false, { 131, 80, 95 } },
        { "the design alone passes the room: its widths stay", { 300, 300 }, { 100, 100 }, 400, false,
            { 300, 300 } },
        { "no spare anywhere: the widened column passes the room", { 100, 100 }, { 100, 150 }, 200, false,
            { 100, 150 } },
        { "made to fit: the widest column gives what is left", { 100, 100 }, { 100, 150 }, 200, true,
            { 100, 100 } },
        { "a column without text gives all it has above nothing", { 50, 200 }, { 0, 230 }, 250, false,
            { 20, 230 } },
    };
    for (const TCaso &caso : casos)
        EXPECT_EQ(TLarguraColunas::Distribuir(caso.Projetadas, caso.Necessarias, caso.Espaco, caso.Caber),
            caso.Esperadas)
            << caso.Caso;
}

} // namespace
