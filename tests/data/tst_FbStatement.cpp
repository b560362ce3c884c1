#include "core/Rtl_Ansi.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <limits>

using TestSupport::TestDatabase;

namespace {

class FbStatement : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FPath = TestDatabase::NewDatabase();
        auto attachment = TestDatabase::Connect(FPath);
        TFbTransaction transaction(*attachment);
        transaction.Start();
        attachment->ExecuteImmediate(transaction,
            QStringLiteral(
                "create table VALORES (ID integer not null primary key, N2 D_MONETARIO, N4 D_PERCENTUAL, "
                "N7 D_VALOR_EXTENDIDO_7, N9 numeric(9, 2), NS numeric(4, 1), BI bigint, SI smallint, I "
                "integer, "
                "DBL double precision, DT date, TM time, TS timestamp, B boolean, VC varchar(20), CH "
                "char(10), "
                "BT blob sub_type text, BB blob sub_type binary, SN D_SIM_NAO)"));
        transaction.Commit();
    }

    void SetUp() override
    {
        FAttachment = TestDatabase::Connect(FPath);
        FTransaction = std::make_unique<TFbTransaction>(*FAttachment);
        FTransaction->Start();
    }

    void TearDown() override
    {
        FTransaction.reset();
        FAttachment.reset();
    }

    // Stores pValue in column pColumn of a new row and reads it back.
    Variant RoundTrip(const QString &pColumn, const Variant &pValue)
    {
        TFbStatement insert(*FAttachment);
        insert.Prepare(
            *FTransaction, QStringLiteral("insert into VALORES (ID, %1) values (:ID, :V)").arg(pColumn));
        insert.SetParam(QStringLiteral("ID"), ++FNextId);
        insert.SetParam(QStringLiteral("V"), pValue);
        insert.Execute(*FTransaction);
        EXPECT_EQ(insert.RowsAffected(), 1);
        TFbStatement select(*FAttachment);
        select.Prepare(*FTransaction, QStringLiteral("select %1 from VALORES where ID = :ID").arg(pColumn));
        select.SetParam(QStringLiteral("id"), FNextId);
        select.Open(*FTransaction);
        EXPECT_TRUE(select.Fetch());
        return select.Value(0);
    }

    static inline QString FPath;
    std::unique_ptr<TFbAttachment> FAttachment;
    std::unique_ptr<TFbTransaction> FTransaction;
    int FNextId = 0;
};

struct TRoundTrip {
    const char *Column;
    Variant Input;
    Variant Expected;
};

TEST_F(FbStatement, ValuesComeBackAsTheyWereStored)
{
    const TDateTime moment = Rtl::EncodeDateTime(2024, 2, 29, 13, 45, 30, 123);
    const TRoundTrip cases[] = {
        { "N2", 12.34, 12.34 },
        { "N2", QStringLiteral("-7.005"), -7.01 }, // half away from zero, as the text reads
        { "N2", 1.005, 1.01 },
        { "N2", -2.675, -2.68 },
        { "N2", 0.004999, 0.0 },
        { "N2", 1e-300, 0.0 },
        { "N2", 123456789012.345, 123456789012.35 },
        { "N2", -9999999999999.99, -9999999999999.99 }, // fifteen digits, the most a double reads back
        { "N2", 0.1 + 0.2, 0.3 }, // not a decimal of two places: its fifteen digits decide
        { "N2", QStringLiteral(" 0012.5e1 "), 125.0 },
        { "N2", 42, 42.0 },
        { "N4", 0.1235, 0.1235 },
        { "N7", 1.2345678, 1.2345678 },
        { "N9", 1234567.89, 1234567.89 },
        { "NS", -12.3, -12.3 },
        { "BI", qint64(9007199254740993LL), qint64(9007199254740993LL) },
        { "SI", -32768, -32768 },
        { "I", QStringLiteral("17"), 17 },
        { "DBL", 3.25, 3.25 },
        { "B", true, true },
        { "B", false, false },
        { "VC", QStringLiteral("Ação"), QStringLiteral("Ação") },
        { "VC", QString(), QString() }, // empty text stays empty, not Null
        { "VC", Rtl::ToAnsi(QStringLiteral("pé")), QStringLiteral("pé") },
        { "CH", QStringLiteral("ab"), QStringLiteral("ab") }, // CHAR padding trimmed
        { "BT", QStringLiteral("Texto longo com acentuação: ç"),
            QStringLiteral("Texto longo com acentuação: ç") },
        { "BB", QByteArray("\x00\x01\xFF\x80", 4), QByteArray("\x00\x01\xFF\x80", 4) },
        { "I", Variant::Null(), Variant::Null() },
        { "VC", Variant(), Variant::Null() },
        { "BT", Variant::Null(), Variant::Null() },
        { "DT", Variant::DateTime(moment), Variant::DateTime(Rtl::DateOf(moment)) },
        { "TS", Variant::DateTime(moment), Variant::DateTime(moment) },
        { "TS", QDateTime(QDate(1850, 1, 2), QTime(6, 0)),
            Variant(QDateTime(QDate(1850, 1, 2), QTime(6, 0))) },
        { "TM", Variant::DateTime(moment), Variant::DateTime(Rtl::TimeOf(moment)) },
        // The ends of the range, and days the Julian calendar would count otherwise.
        { "DT", Variant::DateTime(Rtl::EncodeDate(1, 1, 1)), Variant::DateTime(Rtl::EncodeDate(1, 1, 1)) },
        { "DT", Variant::DateTime(Rtl::EncodeDate(1582, 10, 10)),
            Variant::DateTime(Rtl::EncodeDate(1582, 10, 10)) },
        { "DT", Variant::DateTime(Rtl::EncodeDate(9999, 12, 31)),
            Variant::DateTime(Rtl::EncodeDate(9999, 12, 31)) },
        { "TS", Variant::DateTime(Rtl::EncodeDateTime(1899, 12, 29, 23, 59, 59, 999)),
            Variant::DateTime(Rtl::EncodeDateTime(1899, 12, 29, 23, 59, 59, 999)) },
        { "TM", Variant::DateTime(Rtl::EncodeTime(23, 59, 59, 999)),
            Variant::DateTime(Rtl::EncodeTime(23, 59, 59, 999)) },
    };
    for (const TRoundTrip &c : cases) {
        SCOPED_TRACE(std::string(c.Column) + " " + c.Input.Value().toString().toStdString());
        const Variant actual = RoundTrip(QString::fromLatin1(c.Column), c.Input);
        ASSERT_EQ(actual.State(), c.Expected.State());
        if (c.Expected.IsDateTime()) {
            EXPECT_TRUE(actual.IsDateTime());
            EXPECT_NEAR(actual.AsDateTime(), c.Expected.AsDateTime(), 1e-9);
        } else if (!c.Expected.IsNull()) {
            EXPECT_EQ(actual.Value().typeId(), c.Expected.Value().typeId());
            EXPECT_EQ(actual.Value(), c.Expected.Value());
        }
    }
}

// The typed reads a fetch into a dataset uses must give what Value gives, kind by kind.
TEST_F(FbStatement, TypedReadsGiveWhatValueGives)
{
    TFbStatement insert(*FAttachment);
    insert.Prepare(*FTransaction,
        QStringLiteral("insert into VALORES (ID, N2, N9, NS, BI, SI, I, DBL, DT, TM, TS, B, VC, CH, BT, SN) "
                       "values (900, -12.34, 1234567.89, -12.3, 9007199254740993, -32768, 7, 3.25, "
                       "'2024-02-29', '13:45:30.1230', '2024-02-29 13:45:30.1230', true, :VC, :CH, :BT, 'S')"));
    insert.SetParam(QStringLiteral("VC"), QStringLiteral("Ação €  "));
    insert.SetParam(QStringLiteral("CH"), QStringLiteral("pé"));
    insert.SetParam(QStringLiteral("BT"), QStringLiteral("memo — ç"));
    insert.Execute(*FTransaction);
    TFbStatement select(*FAttachment);
    select.Prepare(*FTransaction,
        QStringLiteral("select N2, N9, NS, BI, SI, I, DBL, DT, TM, TS, B, VC, CH, BT, SN from VALORES "
                       "where ID = 900"));
    select.Open(*FTransaction);
    ASSERT_TRUE(select.Fetch());

    enum class TKind { Integer, Float, DateTime, Boolean, Text };
    const struct {
        int Column;
        TKind Kind;
    } cases[] = { { 0, TKind::Float }, { 1, TKind::Float }, { 2, TKind::Float }, { 3, TKind::Integer },
        { 4, TKind::Integer }, { 5, TKind::Integer }, { 6, TKind::Float }, { 7, TKind::DateTime },
        { 8, TKind::DateTime }, { 9, TKind::DateTime }, { 10, TKind::Boolean }, { 11, TKind::Text },
        { 12, TKind::Text }, { 13, TKind::Text }, { 14, TKind::Text } };
    QString text = QStringLiteral("a longer text left in the buffer by an earlier value");
    for (const auto &c : cases) {
        SCOPED_TRACE(select.Column(c.Column).Alias.toStdString());
        const Variant expected = select.Value(c.Column);
        switch (c.Kind) {
        case TKind::Integer:
            EXPECT_EQ(select.IntegerValue(c.Column), expected.AsInt64());
            EXPECT_THROW(select.DateTimeValue(c.Column), EFbError);
            break;
        case TKind::Float:
            EXPECT_EQ(select.FloatValue(c.Column), expected.AsFloat());
            EXPECT_THROW(select.TextValue(c.Column, text), EFbError);
            break;
        case TKind::DateTime:
            EXPECT_EQ(select.DateTimeValue(c.Column), expected.AsDateTime());
            EXPECT_THROW(select.IntegerValue(c.Column), EFbError);
            break;
        case TKind::Boolean:
            EXPECT_EQ(select.BooleanValue(c.Column), expected.AsBoolean());
            EXPECT_THROW(select.FloatValue(c.Column), EFbError);
            break;
        case TKind::Text:
            select.TextValue(c.Column, text);
            EXPECT_EQ(text, expected.AsString());
            EXPECT_THROW(select.BooleanValue(c.Column), EFbError);
            break;
        }
    }
    EXPECT_EQ(select.Value(11).AsString(), QStringLiteral("Ação €  ")); // VARCHAR keeps its blanks
    EXPECT_EQ(select.Value(12).AsString(), QStringLiteral("pé"));
    EXPECT_EQ(select.Value(13).AsString(), QStringLiteral("memo — ç")); // the code page's upper half

    EXPECT_FALSE(select.Fetch());
    EXPECT_THROW(select.IntegerValue(3), EFbError); // no current row
    EXPECT_THROW(select.TextValue(11, text), EFbError);
}

TEST_F(FbStatement, BlobsLargerThanOneSegment)
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("ação%1;").arg(i % 10);
    EXPECT_EQ(RoundTrip(QStringLiteral("BT"), text).AsString(), text);
    QByteArray bytes(200000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    EXPECT_EQ(RoundTrip(QStringLiteral("BB"), bytes).Value().toByteArray(), bytes);
}

// One statement run again and again, as a save runs it: small blobs travel inside the
// message, larger ones and those past the message's room as blobs, in any order.
TEST_F(FbStatement, BlobValuesOfEverySizeThroughOneStatement)
{
    const QString longText = QString(9000, QChar(0x00E7)); // past what the message carries
    const QByteArray longBytes(70000, '\x80');
    const Variant texts[] = { QStringLiteral("ação"), Variant::Null(), longText, QStringLiteral("curto"),
        QString(), QString(300, QLatin1Char('y')), QStringLiteral("fim") };
    const Variant bytes[] = { QByteArray("\x00\x01\xFF", 3), longBytes, Variant(), QByteArray(),
        QByteArray(100, '\x7F'), Variant::Null(), QByteArray("z") };
    TFbStatement insert(*FAttachment);
    insert.Prepare(*FTransaction, QStringLiteral("insert into VALORES (ID, BT, BB) values (:ID, :BT, :BB)"));
    for (int i = 0; i < 7; ++i) {
        insert.SetParam(QStringLiteral("ID"), 700 + i);
        insert.SetParam(QStringLiteral("BT"), texts[i]);
        insert.SetParam(QStringLiteral("BB"), bytes[i]);
        insert.Execute(*FTransaction);
    }
    // Ten blobs of 7,000 bytes in one message: more than it holds, so some go as blobs.
    QStringList declarations, inserts;
    for (int i = 0; i < 10; ++i) {
        declarations << QStringLiteral("I%1 integer = ?, T%1 type of column VALORES.BT = ?").arg(i);
        inserts << QStringLiteral("insert into VALORES (ID, BT) values (:I%1, :T%1);").arg(i);
    }
    TFbStatement block(*FAttachment);
    block.Prepare(*FTransaction,
        QStringLiteral("execute block (%1) as begin %2 end")
            .arg(declarations.join(QStringLiteral(", ")), inserts.join(QLatin1Char(' '))),
        TFbParamStyle::Positional);
    for (int i = 0; i < 10; ++i) {
        block.SetParam(2 * i, 720 + i);
        block.SetParam(2 * i + 1, QString(7000, QChar(u'a' + i)));
    }
    block.Execute(*FTransaction);

    TFbStatement select(*FAttachment);
    select.Prepare(*FTransaction, QStringLiteral("select BT, BB from VALORES where ID = :ID"));
    auto read = [&](int pId, int pColumn) {
        select.SetParam(QStringLiteral("ID"), pId);
        select.Open(*FTransaction);
        EXPECT_TRUE(select.Fetch());
        return select.Value(pColumn);
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const Variant text = read(700 + i, 0);
        ASSERT_EQ(text.IsNull(), texts[i].IsNullOrEmpty());
        if (!text.IsNull())
            EXPECT_EQ(text.AsString(), texts[i].AsString());
        const Variant binary = read(700 + i, 1);
        ASSERT_EQ(binary.IsNull(), bytes[i].IsNullOrEmpty());
        if (!binary.IsNull())
            EXPECT_EQ(binary.Value().toByteArray(), bytes[i].Value().toByteArray());
    }
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(read(720 + i, 0).AsString(), QString(7000, QChar(u'a' + i))) << i;
}

TEST_F(FbStatement, ValuesTheColumnCannotHoldAreRefused)
{
    EXPECT_THROW(
        RoundTrip(QStringLiteral("VC"), QString(21, QLatin1Char('x'))), EFbError); // server truncation error
    EXPECT_THROW(RoundTrip(QStringLiteral("SI"), 40000), EConvertError);
    EXPECT_THROW(RoundTrip(QStringLiteral("N9"), 1e12), EConvertError);
    for (const double value :
        { 1e300, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity() })
        EXPECT_THROW(RoundTrip(QStringLiteral("N2"), value), EConvertError) << value;
    EXPECT_THROW(RoundTrip(QStringLiteral("I"), QStringLiteral("doze")), EConvertError);
    EXPECT_THROW(RoundTrip(QStringLiteral("SN"), QStringLiteral("X")), EFbError); // domain check
}

TEST_F(FbStatement, Utf8AttachmentPassesUnicodeThrough)
{
    auto utf8 = TestDatabase::Connect(FPath, QStringLiteral("UTF8"));
    EXPECT_EQ(utf8->CharSet(), QStringLiteral("UTF8"));
    TFbTransaction transaction(*utf8);
    transaction.Start();
    TFbStatement statement(*utf8);
    statement.Prepare(
        transaction, QStringLiteral("insert into VALORES (ID, VC, CH, BT) values (1000, :V, :V, :V)"));
    statement.SetParam(QStringLiteral("V"), QStringLiteral("maçã"));
    statement.Execute(transaction);
    statement.Prepare(transaction, QStringLiteral("select VC, CH, BT from VALORES where ID = 1000"));
    statement.Open(transaction);
    ASSERT_TRUE(statement.Fetch());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(statement.Value(i).AsString(), QStringLiteral("maçã"));
}

TEST_F(FbStatement, ColumnsDescribeTheResult)
{
    TFbStatement statement(*FAttachment);
    statement.Prepare(*FTransaction, QStringLiteral("select V.N2, V.CH as CODIGO, 1 + 1 from VALORES V"));
    ASSERT_EQ(statement.ColumnCount(), 3);
    const TFbColumn &money = statement.Column(0);
    EXPECT_EQ(money.FieldName, QStringLiteral("N2"));
    EXPECT_EQ(money.Alias, QStringLiteral("N2"));
    EXPECT_EQ(money.Relation, QStringLiteral("VALORES"));
    EXPECT_EQ(money.Scale, -2);
    EXPECT_TRUE(money.Nullable);
    EXPECT_EQ(statement.Column(1).FieldName, QStringLiteral("CH"));
    EXPECT_TRUE(statement.Column(1).IsText());
    EXPECT_EQ(statement.ColumnIndex(QStringLiteral("codigo")), 1);
    EXPECT_EQ(statement.ColumnIndex(QStringLiteral("NADA")), -1);
    EXPECT_TRUE(statement.Column(2).Relation.isEmpty());
    EXPECT_THROW(statement.Value(QStringLiteral("NADA")), EFbError);
}

TEST_F(FbStatement, NamedAndPositionalParameters)
{
    TFbStatement statement(*FAttachment);
    statement.Prepare(*FTransaction,
        QStringLiteral("select cast(:A as integer) + cast(:B as integer) + cast(:A as integer) "
                       "from RDB$DATABASE"));
    EXPECT_EQ(statement.ParamCount(), 3);
    EXPECT_EQ(statement.ParamNames(), (QStringList { QStringLiteral("A"), QStringLiteral("B") }));
    statement.SetParam(QStringLiteral("a"), 10);
    statement.SetParam(QStringLiteral("B"), 1);
    statement.Open(*FTransaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsInteger(), 21);
    EXPECT_FALSE(statement.Fetch());
    EXPECT_FALSE(statement.IsOpen());
    EXPECT_THROW(statement.SetParam(QStringLiteral("C"), 1), EFbError);

    statement.Prepare(*FTransaction,
        QStringLiteral("select cast(? as integer) - cast(? as integer) from RDB$DATABASE"),
        TFbParamStyle::Positional);
    EXPECT_TRUE(statement.ParamNames().isEmpty());
    statement.SetParam(0, 10);
    statement.SetParam(1, 3);
    statement.Open(*FTransaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsInteger(), 7);
    EXPECT_THROW(statement.SetParam(2, 1), EFbError);
}

TEST_F(FbStatement, NullParameterInAnIsNullTest)
{
    TFbStatement statement(*FAttachment);
    statement.Prepare(*FTransaction, QStringLiteral("select count(*) from RDB$DATABASE where :P is null"));
    statement.SetParam(QStringLiteral("P"), Variant::Null());
    statement.Open(*FTransaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsInteger(), 1);
    statement.SetParam(QStringLiteral("P"), 5);
    statement.Open(*FTransaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsInteger(), 0);
}

struct TKindCase {
    const char *Sql;
    TFbStatementKind Kind;
    bool OpensCursor;
};

TEST_F(FbStatement, KindOfEachStatement)
{
    const TKindCase cases[] = {
        { "select * from VALORES", TFbStatementKind::Select, true },
        { "select * from VALORES with lock", TFbStatementKind::Select, true },
        { "select * from VALORES for update", TFbStatementKind::SelectForUpdate, true },
        { "insert into VALORES (ID) values (:ID)", TFbStatementKind::Insert, false },
        { "update VALORES set I = 1", TFbStatementKind::Update, false },
        { "delete from VALORES", TFbStatementKind::Delete, false },
        { "create table X (A integer)", TFbStatementKind::Ddl, false },
        { "execute procedure SP_SET_USUARIO_ID(1)", TFbStatementKind::ExecProcedure, false },
        { "select * from SP_GET_CONJUNTO_INTEIRO('1')", TFbStatementKind::Select, true },
        { "execute block as begin end", TFbStatementKind::ExecProcedure, false },
        { "  /* x */ EXECUTE BLOCK returns (A integer) as begin A = 1; suspend; end",
            TFbStatementKind::Select, true },
        { "execute block returns (A integer) as begin A = 1; end", TFbStatementKind::Select, true },
        { "execute procedure SP_GET_GENERATOR('GEN_TERMINAL')", TFbStatementKind::ExecProcedure, false },
        { "set generator GEN_TERMINAL to 5", TFbStatementKind::SetGenerator, false },
        { "savepoint S1", TFbStatementKind::Savepoint, false },
    };
    TFbStatement statement(*FAttachment);
    for (const TKindCase &c : cases) {
        SCOPED_TRACE(c.Sql);
        statement.Prepare(*FTransaction, QString::fromUtf8(c.Sql));
        EXPECT_EQ(statement.Kind(), c.Kind);
        EXPECT_EQ(statement.OpensCursor(), c.OpensCursor);
    }
}

TEST_F(FbStatement, ExecuteBlockWithReturnsDeliversRows)
{
    TFbStatement statement(*FAttachment);
    statement.Prepare(*FTransaction,
        QStringLiteral("execute block (N integer = :N) returns (I integer) as\n"
                       "begin\n  I = 0;\n  while (I < :N) do\n  begin\n"
                       "    I = I + 1;\n    suspend;\n  end\nend"));
    ASSERT_TRUE(statement.OpensCursor());
    statement.SetParam(QStringLiteral("N"), 3);
    statement.Open(*FTransaction);
    QList<int> rows;
    while (statement.Fetch())
        rows.append(statement.Value(QStringLiteral("I")).AsInteger());
    EXPECT_EQ(rows, (QList<int> { 1, 2, 3 }));
}

TEST_F(FbStatement, ExecutedStatementsReturnTheirValues)
{
    TFbStatement statement(*FAttachment);
    statement.Prepare(
        *FTransaction, QStringLiteral("insert into VALORES (ID, VC) values (:ID, 'x') returning ID, VC"));
    statement.SetParam(QStringLiteral("ID"), 500);
    statement.Execute(*FTransaction);
    ASSERT_TRUE(statement.HasRow());
    EXPECT_EQ(statement.Value(QStringLiteral("ID")).AsInteger(), 500);
    EXPECT_EQ(statement.Value(QStringLiteral("VC")).AsString(), QStringLiteral("x"));

    statement.Prepare(*FTransaction, QStringLiteral("update VALORES set I = 1 where ID >= 500"));
    statement.Execute(*FTransaction);
    EXPECT_FALSE(statement.HasRow());
    EXPECT_EQ(statement.RowsAffected(), 1);
}

// Status objects are reused from call to call: a failure must not reach the calls after it.
TEST_F(FbStatement, AFailureLeavesNothingBehindForTheNextCalls)
{
    TFbStatement statement(*FAttachment);
    EXPECT_THROW(statement.Prepare(*FTransaction, QStringLiteral("select * from NAO_EXISTE")), EFbError);
    statement.Prepare(*FTransaction, QStringLiteral("select count(*) from VALORES"));
    statement.Open(*FTransaction);
    EXPECT_TRUE(statement.Fetch());
    try {
        statement.Prepare(*FTransaction, QStringLiteral("select OUTRA_COLUNA from VALORES"));
        FAIL() << "no error";
    } catch (const EFbError &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("OUTRA_COLUNA"))) << e.what();
        EXPECT_FALSE(e.Message().contains(QStringLiteral("NAO_EXISTE"))) << e.what();
    }
}

TEST_F(FbStatement, ServerErrorsCarryTheirCode)
{
    TFbStatement statement(*FAttachment);
    try {
        statement.Prepare(*FTransaction, QStringLiteral("select * from NAO_EXISTE"));
        FAIL() << "no error";
    } catch (const EFbError &e) {
        EXPECT_NE(e.ErrorCode(), 0);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("NAO_EXISTE"))) << e.what();
        EXPECT_FALSE(e.IsConnectionLost());
        EXPECT_FALSE(e.IsLoginError());
    }
    EXPECT_FALSE(statement.IsPrepared());
}

} // namespace
