#include "data/TPN_JSON.h"

#include "core/Rtl_Ansi.h"
#include "core/Rtl_DateTime.h"
#include "data/dataset/TDataSet.h"

#include <gtest/gtest.h>

using nlohmann::ordered_json;

// Readable failures.
void PrintTo(const Variant &pValue, std::ostream *pOut)
{
    *pOut << (pValue.IsNullOrEmpty() ? std::string("<null>") : pValue.AsString().toStdString());
}

namespace {

// Functions, not constants: the date routines are not ready during static initialisation.
TDateTime kDia()
{
    return Rtl::EncodeDate(2024, 5, 17);
}

TDateTime kHora()
{
    return Rtl::EncodeTime(14, 3, 9, 45);
}
const QByteArray kBytes("\x01\x02 bytes \xe9\x81\xff", 11);

// One field per kind: the value it holds and the member the writers give for it.
struct TKindCase {
    const char *name;
    TFieldType type;
    int size;
    Variant value;
    ordered_json member;
};

const QList<TKindCase> &KindCases()
{
    static const QList<TKindCase> cases = {
        { "TEXTO", ftString, 20, Variant("Olá \"mundo\" \\ /"), "Olá \"mundo\" \\ /" },
        { "FIXO", ftFixedChar, 3, Variant("ABC"), "ABC" },
        { "LARGO", ftWideString, 10, Variant("ação"), "ação" },
        { "LARGOFIXO", ftFixedWideChar, 2, Variant("çã"), "çã" },
        { "MEMO", ftMemo, 0, Variant("linha 1\r\nlinha 2"), "linha 1\r\nlinha 2" },
        { "FMTMEMO", ftFmtMemo, 0, Variant("{\\rtf1}"), "{\\rtf1}" },
        { "WIDEMEMO", ftWideMemo, 0, Variant("€ ☃"), "€ ☃" },
        { "GUID", ftGuid, 38, Variant("{0F8FAD5B-D9CB-469F-A165-70867728950E}"),
            "{0F8FAD5B-D9CB-469F-A165-70867728950E}" },
        { "PEQUENO", ftSmallint, 0, Variant(-12), -12 },
        { "INTEIRO", ftInteger, 0, Variant(123456), 123456 },
        { "PALAVRA", ftWord, 0, Variant(65535), "65535" },
        { "AUTO", ftAutoInc, 0, Variant(7), "7" },
        { "CURTO", ftShortint, 0, Variant(-5), "-5" },
        { "BYTE", ftByte, 0, Variant(200), "200" },
        { "GRANDE", ftLargeint, 0, Variant(qint64(9007199254740993)), "9007199254740993" },
        { "LONGWORD", ftLongWord, 0, Variant(qint64(4000000000)), "4000000000" },
        { "LOGICO", ftBoolean, 0, Variant(true), "True" },
        { "REAL", ftFloat, 0, Variant(1234.5), "1234.5" },
        { "SIMPLES", ftSingle, 0, Variant(0.5), "0.5" },
        { "EXTENDIDO", ftExtended, 0, Variant(-2.25), "-2.25" },
        { "MOEDA", ftCurrency, 0, Variant(10.25), "10.25" },
        { "DECIMAL", ftBCD, 2, Variant(3.75), "3.75" },
        { "FMTBCD", ftFMTBcd, 4, Variant(0.125), "0.125" },
        { "DATA", ftDate, 0, Variant::DateTime(kDia()), "2024\\05\\17" },
        { "HORA", ftTime, 0, Variant::DateTime(kHora()), "14:03:09.045" },
        { "DATAHORA", ftDateTime, 0, Variant::DateTime(kDia() + kHora()), "2024\\05\\17 14:03:09.045" },
        { "CARIMBO", ftTimeStamp, 0, Variant::DateTime(kDia()), "2024\\05\\17 00:00:00.000" },
        { "BLOB", ftBlob, 0, Variant(kBytes), Rtl::FromAnsi(kBytes).toStdString() },
        { "GRAFICO", ftGraphic, 0, Variant(kBytes), Rtl::FromAnsi(kBytes).toStdString() },
        { "BYTES", ftBytes, 4, Variant(QByteArray("\x01\x02\x03\x04", 4)), "\x01\x02\x03\x04" },
        { "VARBYTES", ftVarBytes, 8, Variant(QByteArray("abc")), "abc" },
    };
    return cases;
}

void DefineKindFields(TDataSet &pDataSet)
{
    for (const TKindCase &c : KindCases())
        pDataSet.FieldDefs().Add(c.name, c.type, c.size);
    pDataSet.CreateDataSet();
}

void AppendKindRow(TDataSet &pDataSet)
{
    pDataSet.Append();
    for (const TKindCase &c : KindCases())
        pDataSet.FieldByName(c.name).SetAsVariant(c.value);
    pDataSet.Post();
}

// A dataset of "Id" (integer) and "Nome" (text) rows.
void FillPeople(TDataSet &pDataSet, const QList<QPair<int, QString>> &pRows)
{
    pDataSet.FieldDefs().Add("Id", ftInteger);
    pDataSet.FieldDefs().Add("Nome", ftString, 30);
    pDataSet.CreateDataSet();
    for (const auto &[id, nome] : pRows) {
        pDataSet.Append();
        pDataSet.FieldByName("Id").SetAsInteger(id);
        pDataSet.FieldByName("Nome").SetAsString(nome);
        pDataSet.Post();
    }
}

void OpenOneField(TDataSet &pDataSet, TFieldType pType, int pSize = 0)
{
    pDataSet.FieldDefs().Add("CAMPO", pType, pSize);
    pDataSet.CreateDataSet();
}

// The message a field gives when it refuses a text, as the readers must pass it on.
QString RefusalOf(TFieldType pType, const QString &pText)
{
    TDataSet dataSet;
    OpenOneField(dataSet, pType);
    dataSet.Append();
    try {
        dataSet.FieldByName("CAMPO").SetAsString(pText);
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}

} // namespace

// ---- writers ---------------------------------------------------------------------------------

TEST(TPN_JSON, WritersGiveOneMemberPerFieldByKind)
{
    TDataSet dataSet;
    DefineKindFields(dataSet);
    AppendKindRow(dataSet);

    const TJSONPair pair = TPN_JSON::DataSetToJSON(dataSet, {});
    ASSERT_EQ(pair.JsonValue.size(), 1u);
    const ordered_json &row = pair.JsonValue[0];
    ASSERT_EQ(row.size(), size_t(KindCases().size()));
    int position = 0;
    for (const auto &member : row.items()) {
        const TKindCase &c = KindCases()[position++];
        EXPECT_EQ(member.key(), c.name);
        EXPECT_EQ(member.value(), c.member) << c.name << ": " << member.value().dump();
    }
    EXPECT_EQ(TPN_JSON::DataSetToNeslibJSON(dataSet, {}, "json", true), pair.JsonValue);
}

TEST(TPN_JSON, WritersGiveNullFieldsAsEmptyTextZeroOrTheZeroDate)
{
    const struct {
        TFieldType type;
        ordered_json member;
    } cases[] = {
        { ftString, "" },
        { ftMemo, "" },
        { ftSmallint, 0 },
        { ftInteger, 0 },
        { ftLargeint, "" },
        { ftFloat, "" },
        { ftBCD, "" },
        { ftBoolean, "" },
        { ftBlob, "" },
        { ftDate, "1899\\12\\30" },
        { ftTime, "00:00:00.000" },
        { ftDateTime, "1899\\12\\30 00:00:00.000" },
    };
    for (const auto &c : cases) {
        TDataSet dataSet;
        OpenOneField(dataSet, c.type, c.type == ftBCD ? 2 : 0);
        dataSet.Append();
        dataSet.Post();
        EXPECT_EQ(TPN_JSON::DataSetToJSON(dataSet, {}).JsonValue[0]["CAMPO"], c.member) << int(c.type);
    }
}

TEST(TPN_JSON, WritersTakeEveryRowInOrderWhereverTheCursorIs)
{
    TDataSet dataSet;
    FillPeople(dataSet, { { 1, "Ana" }, { 2, "Bia" }, { 3, "Caio" } });
    dataSet.First();
    dataSet.Next();

    const ordered_json expected
        = ordered_json::parse(R"([{"Id":1,"Nome":"Ana"},{"Id":2,"Nome":"Bia"},{"Id":3,"Nome":"Caio"}])");
    EXPECT_EQ(TPN_JSON::DataSetToJSON(dataSet, {}).JsonValue, expected);
    EXPECT_TRUE(dataSet.Eof());
    dataSet.First();
    dataSet.Next();
    EXPECT_EQ(TPN_JSON::DataSetToNeslibJSON(dataSet, {}, "json", true), expected);
}

TEST(TPN_JSON, WritersLeaveOutFieldsWhoseUpperCaseNameIsListed)
{
    const struct {
        QStringList naoCopia;
        const char *expected;
    } cases[] = {
        { {}, R"({"Id":5,"Nome":"Ana"})" },
        { { "ID" }, R"({"Nome":"Ana"})" },
        // The comparison is exact: the names to leave out are written in upper case.
        { { "id" }, R"({"Id":5,"Nome":"Ana"})" },
        { { "Id" }, R"({"Id":5,"Nome":"Ana"})" },
        { { "NOME", "ID" }, R"({})" },
        { { "OUTRO" }, R"({"Id":5,"Nome":"Ana"})" },
    };
    for (const auto &c : cases) {
        TDataSet dataSet;
        FillPeople(dataSet, { { 5, "Ana" } });
        const ordered_json expected = ordered_json::parse(c.expected);
        EXPECT_EQ(TPN_JSON::DataSetToJSON(dataSet, c.naoCopia).JsonValue[0], expected) << c.expected;
        EXPECT_EQ(TPN_JSON::DataSetToNeslibJSON(dataSet, c.naoCopia, "", true)[0], expected) << c.expected;
    }
}

TEST(TPN_JSON, DataSetToJSONNamesThePairAndGivesAnEmptyArrayForNoRows)
{
    const struct {
        QString nome;
        const char *expected;
    } cases[] = {
        { "json", "json" },
        { "", "json" },
        { "clientes", "clientes" },
    };
    for (const auto &c : cases) {
        TDataSet dataSet;
        FillPeople(dataSet, {});
        const TJSONPair pair = TPN_JSON::DataSetToJSON(dataSet, {}, c.nome);
        EXPECT_EQ(pair.JsonString, c.expected);
        EXPECT_EQ(pair.JsonValue, ordered_json::array());
    }
    TDataSet dataSet;
    FillPeople(dataSet, {});
    EXPECT_EQ(TPN_JSON::DataSetToJSON(dataSet, {}).JsonString, "json");
}

TEST(TPN_JSON, DataSetToNeslibJSONRootIsTheArrayOrADictionaryHoldingIt)
{
    const struct {
        QString nome;
        bool arraySemNome;
        const char *expected;
    } cases[] = {
        { "json", true, R"([{"Id":1,"Nome":"Ana"}])" },
        { "itens", true, R"([{"Id":1,"Nome":"Ana"}])" },
        { "itens", false, R"({"itens":[{"Id":1,"Nome":"Ana"}]})" },
        { "", false, R"({"json":[{"Id":1,"Nome":"Ana"}]})" },
    };
    for (const auto &c : cases) {
        TDataSet dataSet;
        FillPeople(dataSet, { { 1, "Ana" } });
        EXPECT_EQ(TPN_JSON::DataSetToNeslibJSON(dataSet, {}, c.nome, c.arraySemNome).dump(), c.expected);
    }
    TDataSet empty;
    FillPeople(empty, {});
    EXPECT_EQ(TPN_JSON::DataSetToNeslibJSON(empty, {}, "", false).dump(), R"({"json":[]})");
    EXPECT_EQ(TPN_JSON::DataSetToNeslibJSON(empty, {}, "", true).dump(), "[]");
}

TEST(TPN_JSON, WritersPassTheDataSetsOwnErrors)
{
    TDataSet closed;
    closed.FieldDefs().Add("Id", ftInteger);
    EXPECT_THROW(TPN_JSON::DataSetToJSON(closed, {}), EDatabaseError);
    EXPECT_THROW(TPN_JSON::DataSetToNeslibJSON(closed, {}, "", true), EDatabaseError);
}

// ---- readers ---------------------------------------------------------------------------------

TEST(TPN_JSON, ReadersSetFieldsFromMemberValues)
{
    const struct {
        const char *member;
        TFieldType type;
        Variant expected;
    } cases[] = {
        { "12.5", ftFloat, Variant(12.5) },
        { "7", ftInteger, Variant(7) },
        { "7", ftFloat, Variant(7.0) },
        { "7", ftString, Variant("7") },
        { "12.5", ftString, Variant("12.5") },
        // Whole numbers keep every digit.
        { "9007199254740993", ftLargeint, Variant(qint64(9007199254740993)) },
        { "true", ftBoolean, Variant(true) },
        { "false", ftBoolean, Variant(false) },
        { "true", ftString, Variant("True") },
        { "null", ftString, Variant::Null() },
        { "null", ftInteger, Variant::Null() },
        { "\"NULL\"", ftString, Variant::Null() },
        { "\"null\"", ftString, Variant::Null() },
        { "\"Null\"", ftInteger, Variant::Null() },
        { "\"NULLO\"", ftString, Variant("NULLO") },
        { "\" NULL\"", ftString, Variant(" NULL") },
        { "\"a|b\"", ftString, Variant("a\\b") },
        { "\"|x||\"", ftString, Variant("\\x\\\\") },
        { "\"a\\\\b\"", ftString, Variant("a\\b") },
        { "\"\"", ftString, Variant("") },
        { "\"\"", ftInteger, Variant::Null() },
        { "\"42\"", ftInteger, Variant(42) },
        { "\"12.5\"", ftFloat, Variant(12.5) },
        { "\"True\"", ftBoolean, Variant(true) },
        { "{\"x\":1}", ftString, Variant("") },
        { "[1,2]", ftString, Variant("") },
        { "[]", ftInteger, Variant::Null() },
        // The writers' date texts, with backslashes or bars.
        { "\"2024\\\\05\\\\17\"", ftDate, Variant::DateTime(kDia()) },
        { "\"2024|05|17\"", ftDate, Variant::DateTime(kDia()) },
        { "\"14:03:09.045\"", ftTime, Variant::DateTime(kHora()) },
        { "\"2024\\\\05\\\\17 14:03:09.045\"", ftDateTime, Variant::DateTime(kDia() + kHora()) },
        { "\"2024|05|17 00:00:00.000\"", ftTimeStamp, Variant::DateTime(kDia()) },
        // Any other date text is the field's own conversion.
        { "\"17/05/2024\"", ftDate, Variant::DateTime(kDia()) },
        { "\"\"", ftDate, Variant::Null() },
        { "\"NULL\"", ftDate, Variant::Null() },
    };
    for (const auto &c : cases) {
        TDataSet dataSet;
        OpenOneField(dataSet, c.type, 20);
        ordered_json object = ordered_json::object();
        object["CAMPO"] = ordered_json::parse(c.member);
        TPN_JSON::JsonToDataSet(object, dataSet);
        const Variant value = dataSet.FieldByName("CAMPO").AsVariant();
        EXPECT_EQ(value.State(), c.expected.State()) << c.member;
        if (!c.expected.IsNullOrEmpty()) {
            EXPECT_EQ(value, c.expected) << c.member;
        }
    }
}

TEST(TPN_JSON, JsonToDataSetLeavesTheNewRowForTheCallerToPost)
{
    TDataSet dataSet;
    FillPeople(dataSet, { { 1, "Ana" } });
    TPN_JSON::JsonToDataSet(ordered_json::parse(R"({"Nome":"Bia","Id":2})"), dataSet);
    EXPECT_EQ(dataSet.State(), dsInsert);
    EXPECT_EQ(dataSet.FieldByName("Id").AsInteger(), 2);
    EXPECT_EQ(dataSet.FieldByName("Nome").AsString(), "Bia");
    dataSet.Post();
    EXPECT_EQ(dataSet.RecordCount(), 2);

    TPN_JSON::JsonToDataSet(ordered_json::object(), dataSet);
    EXPECT_EQ(dataSet.State(), dsInsert);
    dataSet.Cancel();
    EXPECT_EQ(dataSet.RecordCount(), 2);
}

TEST(TPN_JSON, NeslibJsonToDataSetPostsOneRowPerElementInOrder)
{
    TDataSet dataSet;
    FillPeople(dataSet, { { 1, "Ana" } });
    TPN_JSON::NeslibJsonToDataSet(ordered_json::parse(R"([{"Id":2,"Nome":"Bia"},{"Id":3},{}])"), dataSet);
    EXPECT_EQ(dataSet.State(), dsBrowse);
    ASSERT_EQ(dataSet.RecordCount(), 4);
    QStringList rows;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        rows << dataSet.FieldByName("Id").AsString() + ":" + dataSet.FieldByName("Nome").AsString();
    EXPECT_EQ(rows, QStringList({ "1:Ana", "2:Bia", "3:", ":" }));

    TPN_JSON::NeslibJsonToDataSet(ordered_json::array(), dataSet);
    EXPECT_EQ(dataSet.RecordCount(), 4);
}

TEST(TPN_JSON, ReadersRaiseFillingErrorsAsValidationWithTheSameMessage)
{
    const struct {
        const char *json;
        QString message;
        int rowsKept; // also the position of the failing element
    } cases[] = {
        { R"([{"Id":1,"OUTRO":2}])", "Field 'OUTRO' not found", 0 },
        { R"([{"Id":"abc"}])", RefusalOf(ftInteger, "abc"), 0 },
        // Rows posted before the failing one stay; the failing one is not kept.
        { R"([{"Id":1},{"Id":2},{"Nome":"x","Falta":1},{"Id":4}])", "Field 'Falta' not found", 2 },
    };
    for (const auto &c : cases) {
        ASSERT_FALSE(c.message.isEmpty());
        const ordered_json json = ordered_json::parse(c.json);
        {
            TDataSet dataSet;
            FillPeople(dataSet, {});
            try {
                TPN_JSON::NeslibJsonToDataSet(json, dataSet);
                ADD_FAILURE() << c.json;
            } catch (const TExceptionValidacao &e) {
                EXPECT_EQ(e.Message(), c.message);
            }
            EXPECT_EQ(dataSet.State(), dsBrowse);
            EXPECT_EQ(dataSet.RecordCount(), c.rowsKept) << c.json;
        }
        {
            TDataSet dataSet;
            FillPeople(dataSet, {});
            const ordered_json &failing = json[c.rowsKept];
            try {
                TPN_JSON::JsonToDataSet(failing, dataSet);
                ADD_FAILURE() << c.json;
            } catch (const TExceptionValidacao &e) {
                EXPECT_EQ(e.Message(), c.message);
            }
            EXPECT_EQ(dataSet.State(), dsBrowse);
            EXPECT_EQ(dataSet.RecordCount(), 0);
        }
    }
}

TEST(TPN_JSON, ReadersRaiseValidationWhenThePostIsRefused)
{
    TDataSet dataSet;
    dataSet.FieldDefs().Add("Id", ftInteger, 0, true);
    dataSet.CreateDataSet();
    QString message;
    dataSet.Append();
    try {
        dataSet.Post();
    } catch (const Exception &e) {
        message = e.Message();
    }
    dataSet.Cancel();
    ASSERT_FALSE(message.isEmpty());

    try {
        TPN_JSON::NeslibJsonToDataSet(ordered_json::parse(R"([{"Id":1},{"Id":null}])"), dataSet);
        ADD_FAILURE();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), message);
    }
    EXPECT_EQ(dataSet.State(), dsBrowse);
    EXPECT_EQ(dataSet.RecordCount(), 1);
}

TEST(TPN_JSON, ReadersRefuseValuesOfTheWrongShapeBeforeTouchingRows)
{
    for (const char *json :
        { R"({"json":[{"Id":1}]})", "[{\"Id\":1}, 2]", "[[]]", "3", "null", "\"texto\"" }) {
        TDataSet dataSet;
        FillPeople(dataSet, {});
        try {
            TPN_JSON::NeslibJsonToDataSet(ordered_json::parse(json), dataSet);
            ADD_FAILURE() << json;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), "O JSON informado não é uma lista de objetos.");
        }
        EXPECT_EQ(dataSet.RecordCount(), 0) << json;
    }
    for (const char *json : { R"([{"Id":1}])", "3", "null" }) {
        TDataSet dataSet;
        FillPeople(dataSet, {});
        try {
            TPN_JSON::JsonToDataSet(ordered_json::parse(json), dataSet);
            ADD_FAILURE() << json;
        } catch (const TExceptionValidacao &e) {
            EXPECT_EQ(e.Message(), "O JSON informado não é um objeto.");
        }
        EXPECT_EQ(dataSet.State(), dsBrowse) << json;
    }
}

// Row-state record sets mark new rows in their new-record hook; the readers go through it.
TEST(TPN_JSON, ReadersRunTheNewRecordHook)
{
    TDataSet dataSet;
    dataSet.FieldDefs().Add("Id", ftInteger);
    dataSet.FieldDefs().Add("RegSt", ftInteger);
    dataSet.CreateDataSet();
    dataSet.OnNewRecord = [](TDataSet *pDataSet) { pDataSet->FieldByName("RegSt").SetAsInteger(1); };
    TPN_JSON::NeslibJsonToDataSet(ordered_json::parse(R"([{"Id":1},{"Id":2}])"), dataSet);
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        EXPECT_EQ(dataSet.FieldByName("RegSt").AsInteger(), 1);
}

// ---- round trips ------------------------------------------------------------------------------

TEST(TPN_JSON, EveryFieldKindSurvivesARoundTripThroughText)
{
    TDataSet source;
    DefineKindFields(source);
    AppendKindRow(source);
    AppendKindRow(source);

    const auto expectSameRows = [&source](TDataSet &pCopy, const char *pHow) {
        ASSERT_EQ(pCopy.RecordCount(), source.RecordCount()) << pHow;
        for (source.First(), pCopy.First(); !source.Eof(); source.Next(), pCopy.Next()) {
            for (const TKindCase &c : KindCases()) {
                EXPECT_EQ(pCopy.FieldByName(c.name).AsVariant(), source.FieldByName(c.name).AsVariant())
                    << pHow << " " << c.name << ": " << pCopy.FieldByName(c.name).AsString().toStdString();
            }
        }
    };

    TDataSet viaPairs;
    DefineKindFields(viaPairs);
    const std::string pairText = TPN_JSON::DataSetToJSON(source, {}).JsonValue.dump();
    for (const ordered_json &row : ordered_json::parse(pairText)) {
        TPN_JSON::JsonToDataSet(row, viaPairs);
        viaPairs.Post();
    }
    expectSameRows(viaPairs, "pair");

    TDataSet viaDocument;
    DefineKindFields(viaDocument);
    const std::string documentText = TPN_JSON::DataSetToNeslibJSON(source, {}, "", false).dump();
    TPN_JSON::NeslibJsonToDataSet(ordered_json::parse(documentText)["json"], viaDocument);
    expectSameRows(viaDocument, "document");
}

TEST(TPN_JSON, RoundTripFollowsTheProcessFormatSettings)
{
    Rtl::TFormatSettings &settings = Rtl::FormatSettings();
    const Rtl::TFormatSettings saved = settings;
    settings.DecimalSeparator = QLatin1Char(',');
    settings.ThousandSeparator = QLatin1Char('.');

    TDataSet source;
    source.FieldDefs().Add("VALOR", ftFloat);
    source.FieldDefs().Add("DATA", ftDate);
    source.CreateDataSet();
    source.Append();
    source.FieldByName("VALOR").SetAsFloat(1234.5);
    source.FieldByName("DATA").SetAsDateTime(kDia());
    source.Post();
    const ordered_json json = TPN_JSON::DataSetToNeslibJSON(source, {}, "", true);

    TDataSet copy;
    copy.CopyStructure(source);
    copy.CreateDataSet();
    TPN_JSON::NeslibJsonToDataSet(json, copy);
    settings = saved;

    EXPECT_EQ(json[0]["VALOR"], "1234,5");
    EXPECT_EQ(json[0]["DATA"], "2024\\05\\17");
    EXPECT_EQ(copy.FieldByName("VALOR").AsFloat(), 1234.5);
    EXPECT_EQ(copy.FieldByName("DATA").AsDateTime(), kDia());
}
