#include "data/TPN_DataBase.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failures; CR shown as \r.
void PrintTo(const QString &pText, std::ostream *pOut)
{
    *pOut << '"' << QString(pText).replace(QLatin1Char('\r'), QLatin1String("\\r")).toStdString() << '"';
}

namespace {

TAbsDefTabela Definicao(
    const QString &pTabela, const TDynamicStringArray &pFields, const TDynamicStringArray &pKeys)
{
    TAbsDefTabela def;
    def.TableName = pTabela;
    def.Fields = pFields;
    def.SetPrimaryKeys(pKeys);
    return def;
}

QString Linhas(const QStringList &pLinhas)
{
    return pLinhas.join(QLatin1Char('\r'));
}

} // namespace

TEST(TPN_DataBase_SQL, DefinitionTextsWithOneKey)
{
    const TAbsDefTabela def = Definicao(QStringLiteral("cliente"),
        { QStringLiteral("ID"), QStringLiteral("nome") }, { QStringLiteral("ID") });
    EXPECT_EQ(TPN_DataBase::GetSQLInsert(def),
        Linhas({ "insert into CLIENTE", "  ( ID, NOME)", "VALUES", "  (:ID,:NOME)" }));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(def),
        Linhas({ "update CLIENTE set", "  ID = :ID,", "  NOME = :NOME", " where (ID = :ID)" }));
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(def), Linhas({ "delete from CLIENTE", "where (ID = :ID)" }));
    EXPECT_EQ(TPN_DataBase::GetSQLFiltro(def), QStringLiteral("(ID = :ID)"));
    EXPECT_FALSE(TPN_DataBase::GetSQLInsert(def).contains(QLatin1Char('\n')));
}

TEST(TPN_DataBase_SQL, TwoKeysAreRepeatedInTheSetList)
{
    const TAbsDefTabela def = Definicao(QStringLiteral("CHAMADO_ANEXO"),
        { QStringLiteral("FK_CHAMADO"), QStringLiteral("ID"), QStringLiteral("ARQUIVO") },
        { QStringLiteral("FK_CHAMADO"), QStringLiteral("ID") });
    EXPECT_EQ(TPN_DataBase::GetSQLFiltro(def), QStringLiteral("(FK_CHAMADO = :FK_CHAMADO) and (ID = :ID)"));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(def),
        Linhas({ "update CHAMADO_ANEXO set", "  FK_CHAMADO = :FK_CHAMADO,", "  ID = :ID,",
            "  ARQUIVO = :ARQUIVO", " where (FK_CHAMADO = :FK_CHAMADO) and (ID = :ID)" }));
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(def),
        Linhas({ "delete from CHAMADO_ANEXO", "where (FK_CHAMADO = :FK_CHAMADO) and (ID = :ID)" }));
}

TEST(TPN_DataBase_SQL, KeyNamesStandAsGiven)
{
    const TAbsDefTabela def
        = Definicao(QStringLiteral("T"), { QStringLiteral("id") }, { QStringLiteral("id") });
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(def), Linhas({ "delete from T", "where (id = :id)" }));
}

TEST(TPN_DataBase_SQL, NoKeysNoColumns)
{
    const TAbsDefTabela semChave = Definicao(QStringLiteral("LOG"), { QStringLiteral("TEXTO") }, {});
    EXPECT_EQ(TPN_DataBase::GetSQLFiltro(semChave), QString());
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(semChave), Linhas({ "update LOG set", "  TEXTO = :TEXTO", "" }));
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(semChave), Linhas({ "delete from LOG", "" }));

    // A table with computed columns only.
    EXPECT_EQ(TPN_DataBase::GetSQLInsert(QStringLiteral("V"), {}),
        Linhas({ "insert into V", "  ()", "VALUES", "  ()" }));
}

TEST(TPN_DataBase_SQL, ColumnListTexts)
{
    const TDynamicStringArray colunas { QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("OBS") };
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(QStringLiteral("produto"), colunas, QStringLiteral("%s")),
        Linhas({ "update PRODUTO set", "  ID = :ID,", "  NOME = :NOME,", "  OBS = :OBS", "where %s" }));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(QStringLiteral("PRODUTO"), colunas, QString()),
        Linhas({ "update PRODUTO set", "  ID = :ID,", "  NOME = :NOME,", "  OBS = :OBS", "" }));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdate(QStringLiteral("PRODUTO"), colunas, QStringLiteral("ID = :ID"),
                  { QStringLiteral("id"), QStringLiteral("OBS ") }),
        Linhas({ "update PRODUTO set", "  NOME = :NOME,", "  OBS = :OBS", "where ID = :ID" }));
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(QStringLiteral("produto"), QStringLiteral("%s")),
        Linhas({ "delete from PRODUTO", "where %s" }));
    EXPECT_EQ(TPN_DataBase::GetSQLDelete(QStringLiteral("PRODUTO"), QString()),
        Linhas({ "delete from PRODUTO", "" }));
    EXPECT_EQ(TPN_DataBase::GetSQLUpdateOrInsert(
                  QStringLiteral("produto"), { QStringLiteral("id"), QStringLiteral("NOME") }),
        Linhas({ "update or insert into PRODUTO", "  ( ID, NOME)", "values", "  (:ID,:NOME)" }));
}

TEST(TPN_DataBase_SQL, FloatToDBStrUsesADotUnderAnySettings)
{
    const Rtl::TFormatSettings salvo = Rtl::FormatSettings();
    const struct {
        double valor;
        const char *esperado;
    } cases[] = { { 1234.5, "1234.5" }, { 0.25, "0.25" }, { 10, "10" }, { -0.5, "-0.5" }, { 0, "0" },
        { 1234567.125, "1234567.125" }, { 1.0 / 3.0, "0.333333333333333" } };
    for (const QChar decimal : { QLatin1Char(','), QLatin1Char('.') }) {
        Rtl::FormatSettings().DecimalSeparator = decimal;
        Rtl::FormatSettings().ThousandSeparator
            = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        for (const auto &c : cases)
            EXPECT_EQ(TPN_DataBase::FloatToDBStr(c.valor), QString::fromUtf8(c.esperado)) << c.valor;
        EXPECT_FALSE(TPN_DataBase::FloatToDBStr(1e300).contains(QLatin1Char(',')));
    }
    Rtl::FormatSettings() = salvo;
}

TEST(TPN_DataBase_SQL, FieldValueValidByFamily)
{
    using F = TPN_DataBase::TFieldValidFamily;
    const struct {
        Variant valor;
        F familia;
        bool valido;
    } cases[] = {
        { Variant::Null(), F::Outro, false },
        { Variant::Null(), F::Texto, false },
        { Variant(true), F::Outro, true },
        { Variant(0), F::Numerico, false },
        { Variant(-3), F::Numerico, false },
        { Variant(0.01), F::Numerico, true },
        { Variant(qint64(5000000000)), F::Numerico, true },
        { Variant(QStringLiteral(" \t")), F::Texto, false },
        { Variant(QStringLiteral("a")), F::Texto, true },
        { Variant::DateTime(Rtl::EncodeDate(1899, 12, 31)), F::Data, false },
        { Variant::DateTime(Rtl::EncodeDate(1900, 1, 1)), F::Data, true },
        { Variant::DateTime(Rtl::EncodeDate(2100, 1, 1)), F::Data, true },
        { Variant::DateTime(Rtl::EncodeDateTime(2100, 12, 31, 23, 59, 59, 0)), F::Data, true },
        { Variant::DateTime(Rtl::EncodeDate(2101, 1, 1)), F::Data, false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TPN_DataBase::FieldValueValid(c.valor, c.familia), c.valido)
            << c.valor.AsString().toStdString();
}

TEST(TPN_DataBase_SQL, ExtendedFieldMasks)
{
    const struct {
        int casas;
        const char *edit;
        const char *display;
    } cases[]
        = { { 3, "0.000", ",0.000" }, { 1, "0.0", ",0.0" }, { 0, "0.00", ",0.00" }, { -2, "0.00", ",0.00" } };
    for (const auto &c : cases) {
        EXPECT_EQ(TPN_DataBase::ExtendedEditFormat(c.casas), QString::fromUtf8(c.edit));
        EXPECT_EQ(TPN_DataBase::ExtendedDisplayFormat(c.casas), QString::fromUtf8(c.display));
    }
}
