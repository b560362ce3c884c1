#include "data/TDbSchema.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "support/TestDatabase.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using TestSupport::TestDatabase;

namespace {

class DbSchema : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FPath = TestDatabase::NewDatabase(); }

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

    QList<Variant> Column(const QString &pSql, const Variant &pParam = Variant())
    {
        TFbStatement statement(*FAttachment);
        statement.Prepare(*FTransaction, pSql);
        if (statement.ParamCount() > 0)
            statement.SetParam(0, pParam);
        QList<Variant> values;
        if (statement.OpensCursor()) {
            statement.Open(*FTransaction);
            while (statement.Fetch())
                values.append(statement.Value(0));
        } else {
            statement.Execute(*FTransaction);
            if (statement.HasRow())
                values.append(statement.Value(0));
        }
        return values;
    }

    static inline QString FPath;
    std::unique_ptr<TFbAttachment> FAttachment;
    std::unique_ptr<TFbTransaction> FTransaction;
};

TEST_F(DbSchema, GeneratorProcedureIsExecutableAndSelectable)
{
    const Variant first
        = Column(QStringLiteral("execute procedure SP_GET_GENERATOR(:N)"), "GEN_TERMINAL").value(0);
    EXPECT_EQ(first.Value().typeId(), QMetaType::Int);
    const QList<Variant> selected = Column(
        QStringLiteral("select RESULT from SP_GET_GENERATOR(:N)"), "gen_terminal"); // unquoted name folds
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].AsInteger(), first.AsInteger() + 1);
    const QList<Variant> wide
        = Column(QStringLiteral("select RESULT from SP_GET_GENERATOR_INT64(:N)"), " GEN_TERMINAL ");
    ASSERT_EQ(wide.size(), 1);
    EXPECT_EQ(wide[0].Value().typeId(), QMetaType::LongLong);
    EXPECT_EQ(wide[0].AsInt64(), first.AsInt64() + 2);
}

TEST_F(DbSchema, GeneratorProcedureRefusesAnythingButAGeneratorName)
{
    const QString current = QStringLiteral("select gen_id(GEN_TERMINAL, 0) from RDB$DATABASE");
    const qint64 before = Column(current).value(0).AsInt64();
    const char *names[] = { "GEN_NAO_EXISTE", "GEN_TERMINAL, 1000) from RDB$DATABASE --", "GEN_TERMINAL\"",
        "RDB$DATABASE", "" };
    for (const char *name : names) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Column(QStringLiteral("select RESULT from SP_GET_GENERATOR(:N)"), name), EFbError);
        EXPECT_THROW(Column(QStringLiteral("select RESULT from SP_GET_GENERATOR_INT64(:N)"), name), EFbError);
    }
    // The generator was not advanced by any of the refused calls.
    EXPECT_EQ(Column(current).value(0).AsInt64(), before);
}

TEST_F(DbSchema, IntegerSetBecomesRows)
{
    const struct {
        const char *List;
        QList<int> Rows;
    } cases[] = { { "1,2,3", { 1, 2, 3 } }, { " 10 , -4,,7 ", { 10, -4, 7 } }, { "", {} }, { "42", { 42 } } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.List);
        QList<int> rows;
        for (const Variant &value :
            Column(QStringLiteral("select RESULT from SP_GET_CONJUNTO_INTEIRO(:L)"), c.List))
            rows.append(value.AsInteger());
        EXPECT_EQ(rows, c.Rows);
    }
    EXPECT_THROW(Column(QStringLiteral("select RESULT from SP_GET_CONJUNTO_INTEIRO(:L)"), "1,x"), EFbError);
}

TEST_F(DbSchema, UserIdIsKeptForTheSession)
{
    Column(QStringLiteral("execute procedure SP_SET_USUARIO_ID(:ID)"), 77);
    FTransaction->Commit();
    FTransaction->Start();
    EXPECT_EQ(Column(QStringLiteral("select cast(RDB$GET_CONTEXT('USER_SESSION', 'USUARIO_ID') as integer) "
                                    "from RDB$DATABASE"))
                  .value(0)
                  .AsInteger(),
        77);
}

TEST_F(DbSchema, YesNoDomainDefaultsToNo)
{
    FAttachment->ExecuteImmediate(
        *FTransaction, QStringLiteral("create table FLAGS (ID integer, ATIVO D_SIM_NAO)"));
    FTransaction->CommitRetaining();
    FAttachment->ExecuteImmediate(*FTransaction, QStringLiteral("insert into FLAGS (ID) values (1)"));
    EXPECT_EQ(Column(QStringLiteral("select ATIVO from FLAGS")).value(0).AsString(), QStringLiteral("N"));
    EXPECT_THROW(
        FAttachment->ExecuteImmediate(*FTransaction, QStringLiteral("insert into FLAGS values (2, 's')")),
        EFbError);
}

TEST_F(DbSchema, TablesIndexesAndGeneratorsAreMadeOnlyWhereMissing)
{
    const QString garantir = QStringLiteral("execute procedure SYS_GARANTIR_TABELA(:T, :C)");
    const auto ensure = [&](const char *pColumns) {
        TFbStatement statement(*FAttachment);
        statement.Prepare(*FTransaction, garantir);
        statement.SetParam(0, "garantida");
        statement.SetParam(1, pColumns);
        statement.Execute(*FTransaction);
        FTransaction->CommitRetaining();
    };
    const QString columns
        = QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                         "where RDB$RELATION_NAME = 'GARANTIDA' order by RDB$FIELD_POSITION");
    ensure("NOME VARCHAR(20); STATUS INTEGER DEFAULT 0");
    ensure("NOME VARCHAR(40);STATUS INTEGER DEFAULT 0; ATIVO CHAR(1) DEFAULT 'S'");
    QStringList names;
    for (const Variant &name : Column(columns))
        names << name.AsString();
    EXPECT_EQ(names, QStringList({ "ID", "NOME", "STATUS", "ATIVO" }))
        << "existing columns are kept as they are";
    FAttachment->ExecuteImmediate(*FTransaction, QStringLiteral("insert into GARANTIDA (ID) values (1)"));
    EXPECT_EQ(Column(QStringLiteral("select STATUS || ATIVO from GARANTIDA")).value(0).AsString(),
        QStringLiteral("0S"));
    EXPECT_EQ(
        Column(QStringLiteral("select gen_id(GEN_GARANTIDA, 1) from RDB$DATABASE")).value(0).AsInteger(), 1);

    const QString indice = QStringLiteral("execute procedure SYS_GARANTIR_INDICE(:I, :D)");
    for (int vez = 0; vez < 2; ++vez) {
        TFbStatement statement(*FAttachment);
        statement.Prepare(*FTransaction, indice);
        statement.SetParam(0, "IX_GARANTIDA_STATUS");
        statement.SetParam(1, "GARANTIDA (STATUS)");
        statement.Execute(*FTransaction);
        FTransaction->CommitRetaining();
    }
    EXPECT_EQ(Column(QStringLiteral(
                         "select count(*) from RDB$INDICES where RDB$INDEX_NAME = 'IX_GARANTIDA_STATUS'"))
                  .value(0)
                  .AsInteger(),
        1);
    Column(QStringLiteral(
        "execute procedure SYS_GARANTIR_INDICE('IX_GARANTIDA_RECENTES', 'GARANTIDA (ID)', 'S')"));
    const QString tipo
        = QStringLiteral("select coalesce(RDB$INDEX_TYPE, 0) from RDB$INDICES where RDB$INDEX_NAME = :I");
    EXPECT_EQ(Column(tipo, "IX_GARANTIDA_STATUS").value(0).AsInteger(), 0) << "ascending unless asked";
    EXPECT_EQ(Column(tipo, "IX_GARANTIDA_RECENTES").value(0).AsInteger(), 1) << "descending";
}

TEST(DbSchemaRunner, AppliesFilesInOrderWithTheirOwnTerminators)
{
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/schema-runner");
    TestSupport::WriteFile(folder + QStringLiteral("/002_proc.sql"),
        "/* a procedure needs its own terminator */\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE SP_DOBRO (A INTEGER) RETURNS (B INTEGER) AS\n"
        "BEGIN\n  B = A * 2; -- twice; really\n  SUSPEND;\nEND^\n"
        "SET TERM ; ^\n"
        "INSERT INTO DOBROS SELECT B FROM SP_DOBRO(21);\n");
    TestSupport::WriteFile(folder + QStringLiteral("/001_table.sql"), "CREATE TABLE DOBROS (V INTEGER);\n");
    TestSupport::WriteFile(folder + QStringLiteral("/notes.sql"), "this is not a schema file");
    EXPECT_EQ(TDbSchema::SchemaFiles(folder).size(), 2);

    const QString path = TestDatabase::WorkDir() + QStringLiteral("/runner.fdb");
    auto attachment = TFbAttachment::CreateDatabase(TestDatabase::Params(path));
    TDbSchema::ApplyFolder(*attachment, folder);
    TFbTransaction transaction(*attachment);
    transaction.Start();
    TFbStatement statement(*attachment);
    statement.Prepare(transaction, QStringLiteral("select V from DOBROS"));
    statement.Open(transaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsInteger(), 42);
    transaction.Commit();

    TestSupport::WriteFile(
        folder + QStringLiteral("/003_bad.sql"), "CREATE TABLE X (A INTEGER);\nCREATE TABLE;\n");
    try {
        TDbSchema::ApplyFile(*attachment, folder + QStringLiteral("/003_bad.sql"));
        FAIL() << "a broken script was applied";
    } catch (const EFbError &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("003_bad.sql: "))) << e.what();
    }
    transaction.Start();
    statement.Prepare(
        transaction, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'X'"));
    statement.Open(transaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsInteger(), 0); // the failed file left nothing behind
    transaction.Commit();
    attachment->Drop();
    EXPECT_FALSE(QFile::exists(path));
}

// Each script and its line in the database's record commit together: a script that fails is
// neither applied nor recorded, and the next run applies it; a recorded one is never run again.
TEST(DbSchemaRecord, AScriptIsRecordedInTheTransactionThatAppliesIt)
{
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/recorded-schema");
    TestSupport::WriteFile(folder + QStringLiteral("/001_table.sql"), "CREATE TABLE CONTA (V INTEGER);\n");
    TestSupport::WriteFile(
        folder + QStringLiteral("/002_rows.sql"), "INSERT INTO CONTA VALUES (1);\nBROKEN;\n");
    const QString path = TestDatabase::WorkDir() + QStringLiteral("/recorded.fdb");
    auto attachment = TFbAttachment::CreateDatabase(TestDatabase::Params(path));
    EXPECT_FALSE(TDbSchema::HasRecord(*attachment));
    TDbSchema::CreateRecord(*attachment);
    ASSERT_TRUE(TDbSchema::HasRecord(*attachment));

    EXPECT_THROW(TDbSchema::ApplyMissing(*attachment, folder, TDbSchema::SchemaFiles(folder)), EFbError);
    EXPECT_EQ(TDbSchema::AppliedScripts(*attachment), QStringList({ "001_table.sql" }));

    TestSupport::WriteFile(folder + QStringLiteral("/002_rows.sql"), "INSERT INTO CONTA VALUES (2);\n");
    TDbSchema::ApplyMissing(*attachment, folder, TDbSchema::SchemaFiles(folder));
    TDbSchema::ApplyMissing(*attachment, folder, TDbSchema::SchemaFiles(folder));
    EXPECT_EQ(TDbSchema::AppliedScripts(*attachment), QStringList({ "001_table.sql", "002_rows.sql" }));
    TFbTransaction transaction(*attachment);
    transaction.Start();
    TFbStatement statement(*attachment);
    statement.Prepare(transaction, QStringLiteral("select count(*), max(V) from CONTA"));
    statement.Open(transaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsInteger(), 1) << "the failed run wrote no row, the second none again";
    EXPECT_EQ(statement.Value(1).AsInteger(), 2);
    statement.CloseCursor();
    transaction.Commit();
    attachment->Drop();
}

// A list taken over from elsewhere may repeat a name; the record holds it once. A record
// that cannot be filled does not stay behind half made.
TEST(DbSchemaRecord, ARecordIsCreatedWithItsListOrNotAtAll)
{
    const QString path = TestDatabase::WorkDir() + QStringLiteral("/taken-over.fdb");
    auto attachment = TFbAttachment::CreateDatabase(TestDatabase::Params(path));
    TDbSchema::CreateRecord(*attachment, { "001_a.sql", "demo/001_a.sql", "001_a.sql" });
    EXPECT_EQ(TDbSchema::AppliedScripts(*attachment), QStringList({ "001_a.sql", "demo/001_a.sql" }));
    attachment->Drop();

    attachment = TFbAttachment::CreateDatabase(TestDatabase::Params(path));
    EXPECT_THROW(TDbSchema::CreateRecord(*attachment, { QString(300, u'x') }), EFbError);
    EXPECT_FALSE(TDbSchema::HasRecord(*attachment));
    attachment->Drop();
}

} // namespace
