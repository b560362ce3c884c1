#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "data/dataset/TDataSet.h"
#include "support/TestDatabase.h" // readable QString values in failure messages
#include "ui_vcl/layout/T_GridLayoutDinamico.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A record with values and one with nulls, read with Brazilian separators.
class FormatarCampo : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFormato = Rtl::FormatSettings();
        Rtl::FormatSettings().DecimalSeparator = u',';
        Rtl::FormatSettings().ThousandSeparator = u'.';
        FDados.FieldDefs().Add(u"NOME"_s, ftString, 20);
        FDados.FieldDefs().Add(u"QTD"_s, ftInteger);
        FDados.FieldDefs().Add(u"ATIVO"_s, ftBoolean);
        FDados.FieldDefs().Add(u"VALOR"_s, ftFloat);
        FDados.FieldDefs().Add(u"DATA"_s, ftDate);
        FDados.FieldDefs().Add(u"HORA"_s, ftTime);
        FDados.FieldDefs().Add(u"MOMENTO"_s, ftDateTime);
        FDados.CreateDataSet();
        FDados.Append();
        FDados.FieldByName(u"NOME"_s).SetAsString(u"  Caixa  "_s);
        FDados.FieldByName(u"QTD"_s).SetAsInteger(1234);
        FDados.FieldByName(u"ATIVO"_s).SetAsBoolean(true);
        FDados.FieldByName(u"VALOR"_s).SetAsFloat(1234.5);
        FDados.FieldByName(u"DATA"_s).SetAsDateTime(Rtl::EncodeDate(2024, 3, 9));
        FDados.FieldByName(u"HORA"_s).SetAsDateTime(Rtl::EncodeTime(8, 5, 7, 0));
        FDados.FieldByName(u"MOMENTO"_s)
            .SetAsDateTime(Rtl::EncodeDate(2024, 3, 9) + Rtl::EncodeTime(8, 5, 7, 0));
        FDados.Post();
        FDados.Append();
        FDados.FieldByName(u"ATIVO"_s).SetAsBoolean(false);
        FDados.FieldByName(u"DATA"_s).SetAsDateTime(0);
        FDados.Post();
    }
    void TearDown() override { Rtl::FormatSettings() = FFormato; }

    Rtl::TFormatSettings FFormato;
    TDataSet FDados;
};

TEST_F(FormatarCampo, EachKindHasItsTextAndNullDatesAndTimesAreEmpty)
{
    struct TCaso {
        int Registro;
        const char *Campo;
        TFieldType Tipo;
        QString Texto;
    };
    for (const TCaso &caso : std::initializer_list<TCaso> {
             { 1, "NOME", ftString, u"Caixa"_s }, { 1, "QTD", ftInteger, u"1234"_s },
             { 1, "QTD", ftFloat, u"1.234,00"_s }, // the kind asked for, not the field's
             { 1, "ATIVO", ftBoolean, u"Sim"_s }, { 2, "ATIVO", ftBoolean, u"Não"_s },
             { 1, "VALOR", ftFloat, u"1.234,50"_s }, { 1, "VALOR", ftCurrency, u"1.234,50"_s },
             { 2, "VALOR", ftFloat, u"0,00"_s }, { 1, "DATA", ftDate, u"09/03/2024"_s },
             { 2, "DATA", ftDate, QString() }, // zero
             { 2, "MOMENTO", ftDate, QString() }, // null
             { 1, "HORA", ftTime, u"08:05:07"_s }, { 2, "HORA", ftTime, QString() },
             { 1, "MOMENTO", ftDateTime, u"09/03/2024 08:05:07"_s }, { 2, "MOMENTO", ftTimeStamp, QString() },
             { 1, "NOME", ftBlob, u"  Caixa  "_s }, // any other kind: the field's text
         }) {
        FDados.SetRecNo(caso.Registro);
        EXPECT_EQ(T_GridLayoutDinamico::FormatarCampo(
                      &FDados.FieldByName(QString::fromLatin1(caso.Campo)), caso.Tipo),
            caso.Texto)
            << caso.Registro << " " << caso.Campo;
    }
}

} // namespace
