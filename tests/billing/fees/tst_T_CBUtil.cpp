#include "billing/fees/T_CBUtil.h"

#include "core/TExceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(T_CBUtil, DueDateFactorCountsDaysFromTheBaseDateAndRestartsAtTenThousand)
{
    const struct {
        int Ano, Mes, Dia;
        const char *Fator;
    } casos[]
        = { { 1997, 10, 7, "0" }, { 2000, 7, 3, "1000" }, { 2025, 2, 21, "9999" }, { 2025, 2, 22, "1000" } };
    for (const auto &caso : casos)
        EXPECT_EQ(T_CBUtil::CalcularFatorVencimento(Rtl::EncodeDate(caso.Ano, caso.Mes, caso.Dia)),
            QString::fromLatin1(caso.Fator))
            << caso.Dia << "/" << caso.Mes << "/" << caso.Ano;
    EXPECT_EQ(T_CBUtil::CalcularFatorVencimento(Rtl::EncodeDate(2000, 7, 3) + 0.99), u"1000"_s)
        << "the time of day is cut off";
}

TEST(T_CBUtil, CheckDigits)
{
    EXPECT_EQ(T_CBUtil::Modulo10(u"0"_s), u"0"_s);
    EXPECT_EQ(T_CBUtil::Modulo10(u"5"_s), u"9"_s) << "product 10 adds up to 1";
    EXPECT_EQ(T_CBUtil::Modulo10(u"261533"_s), u"4"_s);
    EXPECT_EQ(T_CBUtil::Modulo11(u"261533"_s, 9, false), u"9"_s);
    EXPECT_EQ(T_CBUtil::Modulo11(u"261533"_s, 9, true), u"2"_s);
    EXPECT_EQ(T_CBUtil::Modulo11(u"0"_s, 9, false), u"0"_s);
    EXPECT_EQ(T_CBUtil::Modulo11(u"0"_s, 9, true), u"0"_s);
    EXPECT_EQ(T_CBUtil::Modulo11(u"12345"_s, 7, false), u"5"_s);
    EXPECT_THROW(T_CBUtil::Modulo10(u"12A4"_s), EConvertError);
    EXPECT_THROW(T_CBUtil::Modulo11(u"12 4"_s, 9, false), EConvertError);
}

TEST(T_CBUtil, FixedWidthFields)
{
    const struct {
        QString Texto;
        int Tamanho;
        bool Direita;
        QChar Preenchimento;
        QString Esperado;
    } casos[] = {
        { u"ação"_s, 6, true, u'0', u"ACAO00"_s },
        { u"ação"_s, 6, false, u'0', u"00ACAO"_s },
        { u"ABCDEFGH"_s, 5, true, u' ', u"ABCDE"_s },
        { u"ABCDEFGH"_s, 5, false, u' ', u"DEFGH"_s },
        { u"  abc  "_s, 5, false, u'x', u"XXABC"_s },
        { u"AB"_s, 4, true, u'#', u"AB  "_s },
        { u"A?B"_s, 3, true, u'0', u"A B"_s },
        { u"Nº 5"_s, 4, true, u'0', u"N  5"_s },
        { u"R$ 1,00 (ok)"_s, 12, true, u'0', u"R$ 1,00 (OK)"_s },
        { u"AB"_s, 3, true, QChar(), u"AB "_s },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(
            T_CBUtil::Formatar(caso.Texto, caso.Tamanho, caso.Direita, caso.Preenchimento), caso.Esperado)
            << caso.Texto.toStdString();
}

TEST(T_CBUtil, TextThroughAnEditMask)
{
    EXPECT_EQ(T_CBUtil::FormatarComMascara(u"00.000-000;0;_"_s, u"88015200"_s), u"88.015-200"_s);
}

} // namespace
