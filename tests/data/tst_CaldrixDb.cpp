#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "support/TestDatabase.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using TestSupport::TestDatabase;

namespace {

int runTool(const QStringList &pArguments, QString *pErrors = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral(CALDRIX_DB_TOOL), pArguments);
    EXPECT_TRUE(tool.waitForFinished(120000));
    if (pErrors)
        *pErrors = QString::fromUtf8(tool.readAllStandardError());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

TEST(CaldrixDb, CreatesAnEmbeddedDatabaseWithTheSchema)
{
    const QString path = TestDatabase::WorkDir() + QStringLiteral("/tool.fdb");
    ASSERT_EQ(runTool({ QStringLiteral("create"), path }), 0);
    auto attachment = TestDatabase::Connect(path);
    TFbTransaction transaction(*attachment);
    transaction.Start();
    TFbStatement statement(*attachment);
    statement.Prepare(transaction, QStringLiteral("select RESULT from SP_GET_GENERATOR('GEN_TERMINAL')"));
    statement.Open(transaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsInteger(), 1);
    statement.Prepare(transaction, QStringLiteral("select RDB$CHARACTER_SET_NAME from RDB$DATABASE"));
    statement.Open(transaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsString(), QStringLiteral("WIN1252"));
}

TEST(CaldrixDb, FailuresLeaveNoDatabaseBehind)
{
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/broken-schema");
    TestSupport::WriteFile(folder + QStringLiteral("/001_bad.sql"), "CREATE TABLE;\n");
    const QString path = TestDatabase::WorkDir() + QStringLiteral("/broken.fdb");
    QString errors;
    EXPECT_EQ(runTool({ QStringLiteral("create"), path, QStringLiteral("--schema"), folder }, &errors), 1);
    EXPECT_TRUE(errors.contains(QStringLiteral("001_bad.sql"))) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(runTool({ QStringLiteral("drop"), path }), 2); // unknown command: usage
}

TEST(CaldrixDb, DemoCreatesItsDatabaseAndIniOnceAndKeepsThem)
{
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/demo");
    ASSERT_EQ(runTool({ QStringLiteral("demo"), folder }), 0);
    const QString ini = folder + QStringLiteral("/Norvia.ini");
    const QString database = folder + QStringLiteral("/caldrix-demo.fdb");
    ASSERT_TRUE(QFile::exists(database));
    QFile iniFile(ini);
    ASSERT_TRUE(iniFile.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(iniFile.readAll());
    iniFile.close();
    EXPECT_TRUE(text.contains(QStringLiteral("DADOS_PATH=") + database)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("FIREBIRD_"))) << "no password is written";

    // A second run must not replace what the user may have changed.
    TestSupport::WriteFile(ini, "[GERAL]\nQTDE_BASE=1\n");
    ASSERT_EQ(runTool({ QStringLiteral("demo"), folder }), 0);
    ASSERT_TRUE(iniFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(iniFile.readAll(), QByteArray("[GERAL]\nQTDE_BASE=1\n"));
    TestDatabase::Connect(database)->Detach();
}

TEST(CaldrixDb, DemoTakesTheScriptsAddedSinceAndKeepsItsRows)
{
    const QString schema = TestDatabase::WorkDir() + QStringLiteral("/growing-schema");
    TestSupport::WriteFile(schema + QStringLiteral("/001_base.sql"), "CREATE TABLE CLIENTE (ID INTEGER);\n");
    TestSupport::WriteFile(
        schema + QStringLiteral("/demo/001_base.sql"), "INSERT INTO CLIENTE VALUES (1);\n");
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/growing-demo");
    const QStringList demo = { QStringLiteral("demo"), folder, QStringLiteral("--schema"), schema };
    ASSERT_EQ(runTool(demo), 0);

    TestSupport::WriteFile(
        schema + QStringLiteral("/002_nome.sql"), "ALTER TABLE CLIENTE ADD NOME VARCHAR(20);\n");
    TestSupport::WriteFile(
        schema + QStringLiteral("/demo/002_nome.sql"), "UPDATE CLIENTE SET NOME = 'Ana' WHERE ID = 1;\n");
    QString errors;
    ASSERT_EQ(runTool(demo, &errors), 0) << errors.toStdString();
    ASSERT_EQ(runTool(demo, &errors), 0) << "nothing left to apply: " << errors.toStdString();

    auto attachment = TestDatabase::Connect(folder + QStringLiteral("/caldrix-demo.fdb"));
    TFbTransaction transaction(*attachment);
    transaction.Start();
    TFbStatement statement(*attachment);
    statement.Prepare(transaction, QStringLiteral("select count(*), max(NOME) from CLIENTE"));
    statement.Open(transaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsInteger(), 1) << "the first rows are kept, not inserted again";
    EXPECT_EQ(statement.Value(1).AsString(), QStringLiteral("Ana"));
}

TEST(CaldrixDb, ADemoDatabaseWithoutItsScriptRecordIsMadeAgain)
{
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/old-demo");
    const QString database = folder + QStringLiteral("/caldrix-demo.fdb");
    TestSupport::WriteFile(database, "not a database");
    QString errors;
    ASSERT_EQ(runTool({ QStringLiteral("demo"), folder }, &errors), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("made again"))) << errors.toStdString();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/caldrix-demo.scripts")));
    TestDatabase::Connect(database)->Detach();
}

} // namespace
