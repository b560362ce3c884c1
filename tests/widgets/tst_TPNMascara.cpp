#include "widgets/TPNControles.h"
#include "widgets/TPNMascara.h"
#include "support/TestDatabase.h" // readable QString values in failure messages

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TCasoMascara {
    QString Mascara;
    QString Qt;
    QString Digitado;
    QString TextoVazio;
    QString TextoPreenchido;
};

} // namespace

// The original's masks in Qt's language, and the text read back as the original gives it:
// literals and blanks when the mask keeps the literals, the filled places otherwise.
TEST(Mascara, TranslatesAndReadsBackAsTheOriginal)
{
    const QList<TCasoMascara> casos = {
        { u"999.999.999-99;1; "_s, u"000.000.000-00; "_s, u"12345678901"_s, u"   .   .   -  "_s,
            u"123.456.789-01"_s },
        { u"!AA.AAA.AAA/AAAA-AA;1; "_s, u"NN.NNN.NNN/NNNN-NN; "_s, u"12345678000199"_s,
            u"  .   .   /    -  "_s, u"12.345.678/0001-99"_s },
        { u"!AA.AAA.AAA/AAAA-AA;0;"_s, u"NN.NNN.NNN/NNNN-NN;_"_s, u"12345678000199"_s, u""_s,
            u"12345678000199"_s },
        { u"99/99/9999;1; "_s, u"00/00/0000; "_s, u"01022026"_s, u"  /  /    "_s, u"01/02/2026"_s },
        { u"!(99) 9999-9999;1; "_s, u"(00) 0000-0000; "_s, u"6132221111"_s, u"(  )     -    "_s,
            u"(61) 3222-1111"_s },
        { u"LLL-0000;0;_"_s, u"AAA-9999;_"_s, u"ABC12"_s, u""_s, u"ABC12"_s },
        { u"\\A99;1;_"_s, u"\\A00;_"_s, u"7"_s, u"A__"_s, u"A7_"_s },
    };
    for (const TCasoMascara &caso : casos) {
        SCOPED_TRACE(caso.Mascara.toStdString());
        EXPECT_EQ(TPNMascara::ParaQt(caso.Mascara), caso.Qt);
        TPNMaskEdit edit;
        edit.AplicarMascara(caso.Mascara);
        EXPECT_EQ(edit.TextoMascarado(), caso.TextoVazio);
        edit.setFocus();
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, caso.Digitado);
        EXPECT_EQ(edit.TextoMascarado(), caso.TextoPreenchido);
    }
}

TEST(Mascara, AnEmptyMaskLeavesFreeText)
{
    TPNMaskEdit edit;
    edit.AplicarMascara(u"99;1; "_s);
    edit.AplicarMascara(QString());
    EXPECT_TRUE(edit.inputMask().isEmpty());
    QTest::keyClicks(&edit, u"livre 1"_s);
    EXPECT_EQ(edit.TextoMascarado(), u"livre 1"_s);
}
