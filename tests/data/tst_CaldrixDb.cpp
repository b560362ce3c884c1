#include "core/TPN_Criptografia.h"
#include "data/TDbSchema.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "support/TestDatabase.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using TestSupport::TestDatabase;

namespace {

// pInput is what is typed at the tool's questions; its input ends after it.
int runTool(const QStringList &pArguments, QString *pErrors = nullptr,
    const QProcessEnvironment &pEnvironment = QProcessEnvironment::systemEnvironment(),
    const QByteArray &pInput = {}, QString *pOutput = nullptr)
{
    QProcess tool;
    tool.setProcessEnvironment(pEnvironment);
    tool.start(QStringLiteral(CALDRIX_DB_TOOL), pArguments);
    tool.write(pInput);
    tool.closeWriteChannel();
    EXPECT_TRUE(tool.waitForFinished(120000));
    if (pErrors)
        *pErrors = QString::fromUtf8(tool.readAllStandardError());
    if (pOutput)
        *pOutput = QString::fromUtf8(tool.readAllStandardOutput());
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

// The own company's options of "create".
const QStringList kCompany = { QStringLiteral("--company"), QStringLiteral("Serra Azul Sistemas Ltda"),
    QStringLiteral("--cnpj"), QStringLiteral("11.444.777/0001-61") };

// "create" with the own company and the first administrator's password on the command line.
QStringList create(const QString &pTarget, const QStringList &pMore = {})
{
    const QStringList admin = { QStringLiteral("--admin-password"), QStringLiteral("Primeiro#Acesso1") };
    return QStringList { QStringLiteral("create"), pTarget } + admin + kCompany + pMore;
}

TEST(CaldrixDb, CreatesAnEmbeddedDatabaseWithTheSchema)
{
    const QString path = TestDatabase::WorkDir() + QStringLiteral("/tool.fdb");
    ASSERT_EQ(runTool(create(path)), 0);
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
    statement.Prepare(transaction, QStringLiteral("select count(*) from SYS_SCHEMA_SCRIPT"));
    statement.Open(transaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsInteger(),
        TDbSchema::SchemaFiles(qEnvironmentVariable("CALDRIX_SOURCE_DIR") + QStringLiteral("/schema")).size())
        << "the database records every script applied to it";
}

TEST(CaldrixDb, FailuresLeaveNoDatabaseBehind)
{
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/broken-schema");
    TestSupport::WriteFile(folder + QStringLiteral("/001_bad.sql"), "CREATE TABLE;\n");
    const QString path = TestDatabase::WorkDir() + QStringLiteral("/broken.fdb");
    QString errors;
    EXPECT_EQ(runTool(create(path, { QStringLiteral("--schema"), folder }), &errors), 1);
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

// The engine's own lock folder belongs to the firebird account; a desktop user's program locks
// in a folder of the user's own, unless FIREBIRD_LOCK names one.
TEST(CaldrixDb, TheEmbeddedEngineLocksInAFolderOfTheUsersOwn)
{
    const QString root = TestDatabase::WorkDir() + QStringLiteral("/lock-choice");
    const QString runtime = root + QStringLiteral("/runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    const struct {
        const char *Case;
        QString Lock, Runtime, Data, Expected;
    } cases[] = {
        { "FIREBIRD_LOCK respected", root + QStringLiteral("/named"), runtime,
            root + QStringLiteral("/data1"), root + QStringLiteral("/named") },
        { "the runtime folder", {}, runtime, root + QStringLiteral("/data2"),
            runtime + QStringLiteral("/caldrix-firebird") },
        { "a runtime folder that is not there: the data folder", {}, root + QStringLiteral("/gone"),
            root + QStringLiteral("/data3"), root + QStringLiteral("/data3/firebird-lock") },
    };
    int made = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("FIREBIRD_LOCK"));
        if (!c.Lock.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(c.Lock));
            environment.insert(QStringLiteral("FIREBIRD_LOCK"), c.Lock);
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), c.Runtime);
        environment.insert(QStringLiteral("CALDRIX_DATA"), c.Data);
        const QString path = root + QStringLiteral("/db%1.fdb").arg(++made);
        QString errors;
        ASSERT_EQ(runTool(create(path), &errors, environment), 0)
            << errors.toStdString();
        EXPECT_TRUE(QFile::exists(c.Expected + QStringLiteral("/fb_init"))) << c.Expected.toStdString();
        if (c.Lock.isEmpty())
            EXPECT_EQ(QFileInfo(c.Expected).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0)
                << "private to the user";
    }
}

// The embedded engine opens a file for one program only: a second instance is told so plainly,
// with the way several workstations share a database, and caldrix-db ends with its own code so
// that the launcher still starts the program, which says the same in its window.
TEST(CaldrixDb, ADemoOpenInAnotherInstanceIsToldPlainly)
{
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/demo-in-use");
    ASSERT_EQ(runTool({ QStringLiteral("demo"), folder }), 0);
    const QString database = folder + QStringLiteral("/caldrix-demo.fdb");
    auto other = TestDatabase::Connect(database);
    QString errors;
    EXPECT_EQ(runTool({ QStringLiteral("demo"), folder }, &errors), 3);
    EXPECT_TRUE(errors.contains(QStringLiteral("já está aberto em outra instância do Caldrix")))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("servidor Firebird"))) << errors.toStdString();
    EXPECT_FALSE(errors.contains(QStringLiteral("I/O error"))) << errors.toStdString();
    other->Detach();
    EXPECT_EQ(runTool({ QStringLiteral("demo"), folder }), 0) << "free again once the other one closed";
}

// Demonstration rows given keys by hand must leave their table's generator past them, or the
// first record a user saves there takes a key that exists.
TEST(CaldrixDb, TheDemoLeavesEveryGeneratorPastTheKeysOfItsTable)
{
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/demo-generators");
    ASSERT_EQ(runTool({ QStringLiteral("demo"), folder }), 0);
    auto attachment = TestDatabase::Connect(folder + QStringLiteral("/caldrix-demo.fdb"));
    TFbTransaction transaction(*attachment);
    transaction.Start();
    // A generator GEN_<table> or GEN_<table>_ID beside an integer ID column of that table; where
    // both exist, the records take the second (the first is the old one).
    TFbStatement pairs(*attachment);
    pairs.Prepare(transaction,
        QStringLiteral(
            "select trim(G.RDB$GENERATOR_NAME), trim(R.RDB$RELATION_NAME) from RDB$GENERATORS G "
            "join RDB$RELATIONS R on trim(G.RDB$GENERATOR_NAME) in ('GEN_' || trim(R.RDB$RELATION_NAME), "
            "'GEN_' || trim(R.RDB$RELATION_NAME) || '_ID') "
            "join RDB$RELATION_FIELDS F on F.RDB$RELATION_NAME = R.RDB$RELATION_NAME "
            "and F.RDB$FIELD_NAME = 'ID' join RDB$FIELDS T on T.RDB$FIELD_NAME = F.RDB$FIELD_SOURCE "
            "and T.RDB$FIELD_TYPE in (7, 8, 16) and T.RDB$FIELD_SCALE = 0 "
            "where coalesce(G.RDB$SYSTEM_FLAG, 0) = 0 and R.RDB$VIEW_BLR is null and not exists "
            "(select 1 from RDB$GENERATORS N where trim(N.RDB$GENERATOR_NAME) = "
            "trim(G.RDB$GENERATOR_NAME) || '_ID')"));
    pairs.Open(transaction);
    QList<std::pair<QString, QString>> lista;
    while (pairs.Fetch())
        lista.append({ pairs.Value(0).AsString(), pairs.Value(1).AsString() });
    pairs.CloseCursor();
    ASSERT_GT(lista.size(), 20);
    QStringList atras;
    TFbStatement valores(*attachment);
    for (const auto &[gerador, tabela] : lista) {
        valores.Prepare(transaction,
            QStringLiteral("select gen_id(%1, 0), (select coalesce(max(ID), 0) from %2) from RDB$DATABASE")
                .arg(gerador, tabela));
        valores.Open(transaction);
        ASSERT_TRUE(valores.Fetch());
        if (valores.IntegerValue(0) < valores.IntegerValue(1))
            atras << QStringLiteral("%1 at %2, %3 up to %4")
                         .arg(gerador)
                         .arg(valores.IntegerValue(0))
                         .arg(tabela)
                         .arg(valores.IntegerValue(1));
        valores.CloseCursor();
    }
    transaction.Commit();
    EXPECT_TRUE(atras.isEmpty()) << atras.join(QStringLiteral("; ")).toStdString();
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

// The integer the statement's single row holds.
qint64 scalar(const QString &pDatabase, const QString &pSql)
{
    auto attachment = TestDatabase::Connect(pDatabase);
    TFbTransaction transaction(*attachment);
    transaction.Start();
    TFbStatement statement(*attachment);
    statement.Prepare(transaction, pSql);
    statement.Open(transaction);
    EXPECT_TRUE(statement.Fetch()) << pSql.toStdString();
    const qint64 value = statement.IntegerValue(0);
    statement.CloseCursor();
    transaction.Commit();
    return value;
}

QByteArray contentOf(const QString &pPath)
{
    QFile file(pPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small schema of two scripts, each with its demonstration rows.
QString twoScriptSchema(const QString &pName)
{
    const QString schema = TestDatabase::WorkDir() + u'/' + pName + QStringLiteral("-schema");
    TestSupport::WriteFile(schema + QStringLiteral("/001_base.sql"), "CREATE TABLE CLIENTE (ID INTEGER);\n");
    TestSupport::WriteFile(
        schema + QStringLiteral("/demo/001_base.sql"), "INSERT INTO CLIENTE (ID) VALUES (1);\n");
    TestSupport::WriteFile(
        schema + QStringLiteral("/002_nome.sql"), "ALTER TABLE CLIENTE ADD NOME VARCHAR(20);\n");
    TestSupport::WriteFile(
        schema + QStringLiteral("/demo/002_nome.sql"), "UPDATE CLIENTE SET NOME = 'Ana' WHERE ID = 1;\n");
    return schema;
}

// A demonstration database as builds before the record moved inside it left it: the first
// script and its rows applied, plus one row the user entered.
void makeOldDemo(const QString &pDatabase, const QString &pSchema, bool pDemoRows = true)
{
    QDir().mkpath(QFileInfo(pDatabase).absolutePath());
    auto attachment = TFbAttachment::CreateDatabase(TestDatabase::Params(pDatabase));
    TDbSchema::ApplyFile(*attachment, pSchema + QStringLiteral("/001_base.sql"));
    if (pDemoRows)
        TDbSchema::ApplyFile(*attachment, pSchema + QStringLiteral("/demo/001_base.sql"));
    TFbTransaction transaction(*attachment);
    transaction.Start();
    attachment->ExecuteImmediate(transaction, QStringLiteral("INSERT INTO CLIENTE (ID) VALUES (2)"));
    transaction.Commit();
    attachment->Detach();
}

// An existing database is never deleted. One whose applied scripts can be told (the record
// inside it, or the list file of earlier builds, which moves inside once) gets what is
// missing; any other is refused with its content untouched.
TEST(CaldrixDb, DemoOnAnExistingDatabaseKeepsItsData)
{
    enum class Kind { OldWithList, OldWithoutList, ForeignDatabase, NotADatabase };
    const struct {
        const char *name;
        Kind kind;
        int exitCode;
        const char *message; // expected on stderr when refused
    } cases[] = {
        { "old demo with its list file", Kind::OldWithList, 0, "" },
        { "old demo whose list file is lost", Kind::OldWithoutList, 1,
            "holds no record of the schema scripts" },
        { "another program's database", Kind::ForeignDatabase, 1, "holds no record of the schema scripts" },
        { "a file that is no database", Kind::NotADatabase, 1, "cannot be opened as a database" },
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QStringLiteral("existing-%1").arg(++n);
        const QString schema = twoScriptSchema(name);
        const QString folder = TestDatabase::WorkDir() + u'/' + name;
        const QString database = folder + QStringLiteral("/caldrix-demo.fdb");
        const QString list = folder + QStringLiteral("/caldrix-demo.scripts");
        switch (c.kind) {
        case Kind::OldWithList:
            makeOldDemo(database, schema);
            TestSupport::WriteFile(list, "001_base.sql\ndemo/001_base.sql\n");
            break;
        case Kind::OldWithoutList:
            makeOldDemo(database, schema);
            break;
        case Kind::ForeignDatabase:
            makeOldDemo(database, schema, false);
            break;
        case Kind::NotADatabase:
            TestSupport::WriteFile(database, "not a database");
            break;
        }
        const QByteArray before = contentOf(database);
        const qint64 rows = c.kind == Kind::NotADatabase
            ? 0
            : scalar(database, QStringLiteral("select count(*) from CLIENTE"));

        QString errors;
        EXPECT_EQ(runTool({ QStringLiteral("demo"), folder, QStringLiteral("--schema"), schema }, &errors),
            c.exitCode)
            << errors.toStdString();
        EXPECT_TRUE(QFile::exists(database));
        if (c.exitCode != 0) {
            EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message))) << errors.toStdString();
            EXPECT_TRUE(errors.contains(QStringLiteral("left as it is"))) << errors.toStdString();
            if (c.kind == Kind::NotADatabase) {
                EXPECT_EQ(contentOf(database), before) << "the refused file is not touched";
            } else {
                EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from CLIENTE")), rows);
                EXPECT_EQ(scalar(database,
                              QStringLiteral("select count(*) from RDB$RELATIONS "
                                             "where RDB$RELATION_NAME = 'SYS_SCHEMA_SCRIPT'")),
                    0)
                    << "no record is made up";
            }
            EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Norvia.ini")));
            continue;
        }
        EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from CLIENTE")), 2)
            << "the rows are kept, the first script's rows not inserted again";
        EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from CLIENTE where NOME = 'Ana'")), 1);
        EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from SYS_SCHEMA_SCRIPT")), 4);
        EXPECT_FALSE(QFile::exists(list)) << "the list now lives in the database";
        // Later runs read the record inside the database.
        EXPECT_EQ(runTool({ QStringLiteral("demo"), folder, QStringLiteral("--schema"), schema }, &errors), 0)
            << errors.toStdString();
        EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from CLIENTE")), 2);
    }
}

// A list left beside a database that is gone describes nothing: a new database is made and
// the list does not stay to mislead.
TEST(CaldrixDb, DemoWithAListButNoDatabaseMakesANewOne)
{
    const QString schema = twoScriptSchema(QStringLiteral("list-only"));
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/list-only");
    TestSupport::WriteFile(folder + QStringLiteral("/caldrix-demo.scripts"), "001_base.sql\n002_nome.sql\n");
    QString errors;
    ASSERT_EQ(runTool({ QStringLiteral("demo"), folder, QStringLiteral("--schema"), schema }, &errors), 0)
        << errors.toStdString();
    const QString database = folder + QStringLiteral("/caldrix-demo.fdb");
    EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from CLIENTE where NOME = 'Ana'")), 1);
    EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from SYS_SCHEMA_SCRIPT")), 4);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/caldrix-demo.scripts")));
}

// A copy of the project's schema as an earlier build had it: the files numbered up to pLast.
QString schemaUpTo(const QString &pName, int pLast)
{
    const QString copy = TestDatabase::WorkDir() + u'/' + pName;
    QDir().mkpath(copy);
    for (const QString &file : TDbSchema::SchemaFiles(TestDatabase::SchemaDir()))
        if (QFileInfo(file).fileName().left(3).toInt() <= pLast)
            QFile::copy(file, QDir(copy).filePath(QFileInfo(file).fileName()));
    return copy;
}

void execute(const QString &pDatabase, const QStringList &pStatements)
{
    auto attachment = TestDatabase::Connect(pDatabase);
    TFbTransaction transaction(*attachment);
    transaction.Start();
    for (const QString &statement : pStatements)
        attachment->ExecuteImmediate(transaction, statement);
    transaction.Commit();
}

qint64 indexes(const QString &pDatabase, const QString &pName)
{
    return scalar(pDatabase,
        QStringLiteral("select count(*) from RDB$INDICES where RDB$UNIQUE_FLAG = 1 and RDB$INDEX_NAME = '%1'")
            .arg(pName));
}

// An installation made before the cost centres' codes were unique, holding repeated codes and
// repeated time-clock codes: each upgrade stops before the unique index that the rows would
// break, names them and changes nothing of the failing script; once they are fixed the same
// command goes on from there, and a last run has nothing left to do.
TEST(CaldrixDb, AnUpgradeStopsBeforeAUniqueIndexThatRowsBreakAndGoesOnOnceTheyAreFixed)
{
    const QString database = TestDatabase::WorkDir() + QStringLiteral("/installation.fdb");
    QString errors;
    ASSERT_EQ(runTool(create(database, { QStringLiteral("--schema"), schemaUpTo(QStringLiteral("before-078"), 77) }),
                  &errors),
        0)
        << errors.toStdString();
    execute(database,
        { QStringLiteral("insert into CAD_CONTAS_ITEM (ID, CODIGO, FK_CAD_CONTAS) values (1, 5, 1)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, CODIGO, FK_CAD_CONTAS) values (2, 5, 1)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, CODIGO, FK_CAD_CONTAS) values (3, 5, 2)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, CODIGO, FK_CAD_CONTAS) values (4, 7, 1)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, CODIGO, FK_CAD_CONTAS) values (5, 7, 1)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, CODIGO, FK_CAD_CONTAS) values (6, null, 1)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, CODIGO, FK_CAD_CONTAS) values (7, null, 1)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, CODIGO, FK_CAD_CONTAS) values (8, null, null)"),
            QStringLiteral("insert into CAD_CONTAS_ITEM (ID, CODIGO, FK_CAD_CONTAS) values (9, null, null)"),
            QStringLiteral("insert into TOKEN_MOBILE_PONTO (ID, TOKEN) values (1, 'abc12')"),
            QStringLiteral("insert into TOKEN_MOBILE_PONTO (ID, TOKEN) values (2, 'abc12')"),
            QStringLiteral("insert into TOKEN_MOBILE_PONTO (ID, TOKEN) values (3, 'zz999')") });
    const QStringList upgrade = { QStringLiteral("upgrade"), database };
    const qint64 allScripts = TDbSchema::SchemaFiles(TestDatabase::SchemaDir()).size();
    const struct {
        const char *step;
        const char *fix; // run before the upgrade
        int exitCode;
        const char *index; // the one refused
        QStringList named; // the rows and values the message gives
        QStringList notNamed;
    } steps[] = {
        { "repeated cost-centre codes", "", 1, "UX_CAD_CONTAS_ITEM_CODIGO",
            { QStringLiteral("ID 1, 2 (1, 5)"), QStringLiteral("ID 4, 5 (1, 7)"),
                QStringLiteral("ID 6, 7 (1, null)") },
            { QStringLiteral("ID 3"), QStringLiteral("ID 8") } },
        { "repeated time-clock codes",
            "update CAD_CONTAS_ITEM set CODIGO = 6 where ID = 2; "
            "delete from CAD_CONTAS_ITEM where ID in (5, 7)",
            1, "UX_TOKEN_MOBILE_PONTO_TOKEN", { QStringLiteral("ID 1, 2 (abc12)") },
            { QStringLiteral("zz999") } },
        { "fixed", "update TOKEN_MOBILE_PONTO set TOKEN = 'abc13' where ID = 2", 0, "", {}, {} },
        { "nothing left", "", 0, "", {}, {} },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        for (const QString &fix : QString::fromLatin1(step.fix).split(u';', Qt::SkipEmptyParts))
            execute(database, { fix.trimmed() });
        EXPECT_EQ(runTool(upgrade, &errors), step.exitCode) << errors.toStdString();
        if (step.exitCode == 0) {
            EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from SYS_SCHEMA_SCRIPT")), allScripts);
            EXPECT_EQ(indexes(database, QStringLiteral("UX_CAD_CONTAS_ITEM_CODIGO")), 1);
            EXPECT_EQ(indexes(database, QStringLiteral("UX_TOKEN_MOBILE_PONTO_TOKEN")), 1);
            EXPECT_EQ(indexes(database, QStringLiteral("UX_TOKEN_KIOSK_CLIENTE_CNPJ")), 1);
            continue;
        }
        EXPECT_TRUE(errors.contains(QStringLiteral("115_indices_unicos.sql"))) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QString::fromLatin1(step.index))) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("run the upgrade again"))) << errors.toStdString();
        for (const QString &named : step.named)
            EXPECT_TRUE(errors.contains(named)) << named.toStdString() << " in " << errors.toStdString();
        for (const QString &notNamed : step.notNamed)
            EXPECT_FALSE(errors.contains(notNamed))
                << notNamed.toStdString() << " in " << errors.toStdString();
        EXPECT_EQ(scalar(database,
                      QStringLiteral(
                          "select count(*) from SYS_SCHEMA_SCRIPT where NOME = '115_indices_unicos.sql'")),
            0);
        EXPECT_EQ(scalar(database,
                      QStringLiteral("select count(*) from SYS_SCHEMA_SCRIPT where NOME = "
                                     "'114_indices_unicos_verificados.sql'")),
            1)
            << "the scripts before it are applied";
        EXPECT_EQ(indexes(database, QStringLiteral("UX_CADASTRO_TOKEN_KIOSK_TOKEN")), 0)
            << "the failing script leaves none of its indexes behind";
    }
    EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from CAD_CONTAS_ITEM")), 7);

    // A database caldrix-db did not make is left alone.
    const QString foreign = TestDatabase::WorkDir() + QStringLiteral("/foreign.fdb");
    TFbAttachment::CreateDatabase(TestDatabase::Params(foreign))->Detach();
    EXPECT_EQ(runTool({ QStringLiteral("upgrade"), foreign }, &errors), 1);
    EXPECT_TRUE(errors.contains(QStringLiteral("holds no record of the schema scripts")))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("left as it is"))) << errors.toStdString();
}

// A demonstration database whose list file, kept by the builds before the record, misses
// scripts of those builds that it holds (their last run stopped before writing it): the new
// run finds those scripts there, records them without adding anything twice, and later runs
// have nothing left to do.
TEST(CaldrixDb, ADemoWhoseListMissesScriptsItHoldsReachesTheSchema)
{
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/legacy-demo");
    QString errors;
    ASSERT_EQ(runTool({ QStringLiteral("demo"), folder }, &errors), 0) << errors.toStdString();
    const QString database = folder + QStringLiteral("/caldrix-demo.fdb");
    const QString list = folder + QStringLiteral("/caldrix-demo.scripts");
    const QStringList unlisted = { QStringLiteral("012_usuarios.sql"), QStringLiteral("013_impressao.sql"),
        QStringLiteral("demo/012_usuarios.sql"), QStringLiteral("demo/013_impressao.sql") };
    QStringList listed;
    {
        auto attachment = TestDatabase::Connect(database);
        for (const QString &name : TDbSchema::AppliedScripts(*attachment))
            if (!unlisted.contains(name))
                listed << name;
        attachment->Detach();
    }
    execute(database, { QStringLiteral("drop table SYS_SCHEMA_SCRIPT") });
    TestSupport::WriteFile(list, (listed.join(u'\n') + u'\n').toUtf8());
    const qint64 users = scalar(database, QStringLiteral("select count(*) from SYS_USUARIO"));
    const qint64 layouts = scalar(database, QStringLiteral("select count(*) from LAYOUT"));

    QProcess tool;
    tool.start(QStringLiteral(CALDRIX_DB_TOOL), { QStringLiteral("demo"), folder });
    ASSERT_TRUE(tool.waitForFinished(300000));
    const QString output = QString::fromUtf8(tool.readAllStandardOutput());
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    for (const QString &name : unlisted)
        EXPECT_TRUE(output.contains(name + QStringLiteral(" was already applied by an earlier build")))
            << output.toStdString();
    EXPECT_FALSE(QFile::exists(list)) << "the database has reached the schema";
    const QString schema = TestDatabase::SchemaDir();
    EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from SYS_SCHEMA_SCRIPT")),
        TDbSchema::SchemaFiles(schema).size()
            + TDbSchema::SchemaFiles(schema + QStringLiteral("/demo")).size());
    EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from SYS_USUARIO")), users);
    EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from LAYOUT")), layouts);
    EXPECT_EQ(runTool({ QStringLiteral("demo"), folder }, &errors), 0) << errors.toStdString();
}

// A script the list misses whose new run fails for another reason cannot be told applied: the
// run stops saying how to fix the list, stops the same way until it is fixed, and goes on once
// the list names the script.
TEST(CaldrixDb, ALegacyListMissingAScriptThatCannotRunAgainStopsUntilItNamesIt)
{
    const QString schema = TestDatabase::WorkDir() + QStringLiteral("/dropping-schema");
    TestSupport::WriteFile(
        schema + QStringLiteral("/001_base.sql"), "CREATE TABLE CLIENTE (ID INTEGER, NOME VARCHAR(20));\n");
    TestSupport::WriteFile(schema + QStringLiteral("/002_sem_nome.sql"), "ALTER TABLE CLIENTE DROP NOME;\n");
    TestSupport::WriteFile(
        schema + QStringLiteral("/003_email.sql"), "ALTER TABLE CLIENTE ADD EMAIL VARCHAR(80);\n");
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/dropping-demo");
    const QString database = folder + QStringLiteral("/caldrix-demo.fdb");
    QDir().mkpath(folder);
    {
        auto attachment = TFbAttachment::CreateDatabase(TestDatabase::Params(database));
        TDbSchema::ApplyFile(*attachment, schema + QStringLiteral("/001_base.sql"));
        TDbSchema::ApplyFile(*attachment, schema + QStringLiteral("/002_sem_nome.sql"));
        attachment->Detach();
    }
    const QString list = folder + QStringLiteral("/caldrix-demo.scripts");
    TestSupport::WriteFile(list, "001_base.sql\n");
    const QStringList demo = { QStringLiteral("demo"), folder, QStringLiteral("--schema"), schema };
    QString errors;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(runTool(demo, &errors), 1);
        EXPECT_TRUE(errors.contains(QStringLiteral("002_sem_nome.sql"))) << errors.toStdString();
        EXPECT_TRUE(errors.contains(list + QStringLiteral(", kept by an earlier build, may miss scripts")))
            << errors.toStdString();
        EXPECT_TRUE(QFile::exists(list)) << "the list stays until the database reaches the schema";
    }
    TestSupport::WriteFile(list, "001_base.sql\n002_sem_nome.sql\n");
    ASSERT_EQ(runTool(demo, &errors), 0) << errors.toStdString();
    EXPECT_EQ(scalar(database, QStringLiteral("select count(*) from SYS_SCHEMA_SCRIPT")), 3);
    EXPECT_EQ(
        scalar(database,
            QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'CLIENTE' "
                           "and RDB$FIELD_NAME = 'EMAIL'")),
        1);
    EXPECT_FALSE(QFile::exists(list));
}

// A new installation's database has its first administrator, with the password asked for (or
// given) and no other: the salted hash of the password as the login window sends it (in upper
// case), every right as an administrator. No password, an empty one, two different ones or one
// the login window's rules refuse make nothing.
TEST(CaldrixDb, CreateMakesTheFirstAdministratorWithThePasswordGivenOrAskedFor)
{
    const struct {
        const char *Case;
        QStringList Options;
        QByteArray Typed;
        int Exit;
        QString Name, Password; // of the administrator made, as kept; empty when none is
        QString Message; // on the standard error when refused
    } cases[] = {
        { "on the command line", { QStringLiteral("--admin-password"), QStringLiteral("Servidor#2026") }, {},
            0, QStringLiteral("ADMIN"), QStringLiteral("SERVIDOR#2026"), {} },
        { "asked for, with a name of his own", { QStringLiteral("--admin"), QStringLiteral("MARIANA") },
            "Senha com espaco\nSenha com espaco\n", 0, QStringLiteral("MARIANA"),
            QStringLiteral("SENHA COM ESPACO"), {} },
        { "in upper case already", { QStringLiteral("--admin-password"), QStringLiteral("GUI5ADMIN") }, {}, 0,
            QStringLiteral("ADMIN"), QStringLiteral("GUI5ADMIN"), {} },
        { "nothing typed", {}, {}, 1, {}, {}, QStringLiteral("No password was given") },
        { "an empty password", {}, "   \n   \n", 1, {}, {}, QStringLiteral("may not be empty") },
        { "two different ones", {}, "Gui5Admin\nGui5Admim\n", 1, {}, {},
            QStringLiteral("The two passwords differ") },
        { "too short for the login window", { QStringLiteral("--admin-password"), QStringLiteral("abc12") },
            {}, 1, {}, {}, QStringLiteral("6 to 30 characters") },
        { "one character repeated", { QStringLiteral("--admin-password"), QStringLiteral("aaaaaaaa") }, {}, 1,
            {}, {}, QStringLiteral("one character repeated") },
    };
    int made = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        const QString path = TestDatabase::WorkDir() + QStringLiteral("/admin%1.fdb").arg(++made);
        QString errors, output;
        EXPECT_EQ(runTool(QStringList { QStringLiteral("create"), path } + kCompany + c.Options, &errors,
                      QProcessEnvironment::systemEnvironment(), c.Typed, &output),
            c.Exit)
            << errors.toStdString();
        if (c.Exit != 0) {
            EXPECT_FALSE(QFile::exists(path)) << "nothing is made";
            EXPECT_TRUE(errors.contains(c.Message)) << errors.toStdString();
            EXPECT_TRUE(errors.contains(QStringLiteral("nothing was created"))) << errors.toStdString();
            continue;
        }
        EXPECT_TRUE(output.contains(QStringLiteral("administrator %1; log in as %1").arg(c.Name)))
            << output.toStdString();
        EXPECT_EQ(output.contains(QStringLiteral("kept in upper case")), c.Password != c.Options.value(1))
            << output.toStdString();
        EXPECT_FALSE(output.contains(c.Password, Qt::CaseInsensitive)
            || errors.contains(c.Password, Qt::CaseInsensitive))
            << "the password is not shown";
        auto attachment = TestDatabase::Connect(path);
        TFbTransaction transaction(*attachment);
        transaction.Start();
        TFbStatement users(*attachment);
        users.Prepare(transaction,
            QStringLiteral("select NOME, TIPO, STATUS, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA, SENHA from SYS_USUARIO"));
        users.Open(transaction);
        ASSERT_TRUE(users.Fetch());
        EXPECT_EQ(users.Value(0).AsString(), c.Name);
        EXPECT_EQ(users.Value(1).AsInteger(), 1) << "an administrator";
        EXPECT_EQ(users.Value(2).AsInteger(), 0) << "active";
        EXPECT_EQ(users.Value(3).AsInteger(), 1) << "the salted scheme";
        const QString salt = users.Value(4).AsString();
        EXPECT_EQ(salt.size(), 9);
        EXPECT_EQ(users.Value(5).AsString(),
            Rtl::FromAnsi(TPN_Criptografia::CriptografarSenha(Rtl::ToAnsi(c.Password), Rtl::ToAnsi(salt))));
        EXPECT_TRUE(users.Value(6).IsNull()) << "nothing reversible is kept";
        EXPECT_FALSE(users.Fetch()) << "one user only";
        users.Unprepare();
        transaction.Commit();
    }
}

// A created database holds what the program reads to start: the own company with its fiscal
// profile, the parameter row naming it with the values a new row starts with, its printing
// parameters, the everyday order types, and the administrator as the company's employee.
TEST(CaldrixDb, ACreatedDatabaseHoldsTheOwnCompanyItsParametersAndTheAdministratorAsItsEmployee)
{
    const QString path = TestDatabase::WorkDir() + QStringLiteral("/company.fdb");
    QString errors, output;
    // The company asked for at the tool's questions, before the password.
    ASSERT_EQ(runTool({ QStringLiteral("create"), path }, &errors, QProcessEnvironment::systemEnvironment(),
                  "  Serra Azul   Sistemas Ltda \n11444777000161\nGui5Admin\nGui5Admin\n", &output),
        0)
        << errors.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("for SERRA AZUL SISTEMAS LTDA (11.444.777/0001-61)")))
        << output.toStdString();
    const auto texto = [&path](const QString &pSql) {
        auto attachment = TestDatabase::Connect(path);
        TFbTransaction transaction(*attachment);
        transaction.Start();
        TFbStatement statement(*attachment);
        statement.Prepare(transaction, pSql);
        statement.Open(transaction);
        QStringList linhas;
        while (statement.Fetch()) {
            QStringList valores;
            for (int i = 0; i < statement.ColumnCount(); ++i)
                valores << (statement.Value(i).IsNull() ? QStringLiteral("null")
                                                        : statement.Value(i).AsString().trimmed());
            linhas << valores.join(u'|');
        }
        statement.CloseCursor();
        transaction.Commit();
        return linhas.join(u';');
    };
    const QString empresa = texto(QStringLiteral("select ID from CADASTRO where CHK_EMPRESA = 'S'"));
    EXPECT_EQ(
        texto(QStringLiteral("select CNPJ_CPF, RAZAO_SOCIAL, STATUS from CADASTRO where CHK_EMPRESA = 'S'")),
        QStringLiteral("11.444.777/0001-61|SERRA AZUL SISTEMAS LTDA|1"));
    EXPECT_EQ(
        texto(QStringLiteral("select count(*) from CADASTRO_FISCAL where FK_CADASTRO = %1").arg(empresa)),
        QStringLiteral("1"));
    EXPECT_EQ(
        texto(QStringLiteral("select ID, FK_EMPRESA, PDV_TROCA_TIPO, GERA_CREDITO_DEVOLUCAO_VENDA, "
                             "CONTROLA_LIMITE_DESCONTO, MULTI_EMPRESA, PS_PREFIX_ANTIGO from PARAMETROS")),
        QStringLiteral("1|%1|0|S|3|N|[Q]").arg(empresa));
    EXPECT_EQ(texto(QStringLiteral("select FK_EMPRESA, NFE_VERSAO, GNRE_LAYOUT, ENCOMENDA_TIPOIMP, "
                                   "IMPRIME_DANFE_IMPORTACAO from PARAMETROS_IMPRESSO")),
        QStringLiteral("%1|3|1|1|S").arg(empresa));
    EXPECT_EQ(texto(QStringLiteral("select TIPO, DESCRICAO from TIPO_PEDIDO order by TIPO")),
        QStringLiteral("0|VENDA;1|COMPRA;8|ORÇAMENTO DE VENDA"));
    EXPECT_EQ(
        texto(QStringLiteral("select U.NOME, U.FK_EMPRESA, C.RAZAO_SOCIAL, C.CHK_FUNCIONARIO, C.FK_EMPRESA "
                             "from SYS_USUARIO U join CADASTRO C on C.ID = U.FK_FUNCIONARIO")),
        QStringLiteral("ADMIN|%1|ADMIN|S|%1").arg(empresa));
    EXPECT_EQ(texto(QStringLiteral("select gen_id(GEN_CADASTRO_ID, 0) - max(ID) from CADASTRO")),
        QStringLiteral("0"))
        << "the next party saved takes a free key";
}

// Bad input of create and upgrade: a plain message, a non-zero exit and nothing made or changed.
TEST(CaldrixDb, CreateAndUpgradeRefuseBadInputPlainlyAndLeaveNothingHalfMade)
{
    const QString work = TestDatabase::WorkDir() + QStringLiteral("/bad-input");
    QDir().mkpath(work);
    const QString existing = work + QStringLiteral("/existing.fdb");
    TestSupport::WriteFile(existing, "someone's file");
    const QString free = work + QStringLiteral("/free.fdb");
    const struct {
        const char *Case;
        QStringList Arguments;
        QString Message;
        QString Untouched; // a file that must stay as it was; empty when none
    } cases[] = {
        { "an existing file", create(existing), QStringLiteral("already exists; it was left as it is"),
            existing },
        { "a folder that does not exist", create(work + QStringLiteral("/none/caldrix.fdb")),
            QStringLiteral("does not exist; nothing was created"), {} },
        { "an unreachable server", create(QStringLiteral("127.0.0.1/9:") + free),
            QStringLiteral("cannot be reached"), {} },
        { "an invalid CNPJ",
            { QStringLiteral("create"), free, QStringLiteral("--admin-password"),
                QStringLiteral("Primeiro#Acesso1"), QStringLiteral("--company"), QStringLiteral("SERRA AZUL"),
                QStringLiteral("--cnpj"), QStringLiteral("11.444.777/0001-62") },
            QStringLiteral("is not a valid CNPJ"), {} },
        { "a company without a name",
            { QStringLiteral("create"), free, QStringLiteral("--admin-password"),
                QStringLiteral("Primeiro#Acesso1"), QStringLiteral("--company"), QStringLiteral("  "),
                QStringLiteral("--cnpj"), QStringLiteral("11.444.777/0001-61") },
            QStringLiteral("The company needs a name"), {} },
        { "upgrade of a file that is not there", { QStringLiteral("upgrade"), free },
            QStringLiteral("does not exist; nothing was changed"), {} },
        { "upgrade on an unreachable server",
            { QStringLiteral("upgrade"), QStringLiteral("127.0.0.1/9:") + free },
            QStringLiteral("cannot be reached"), {} },
        { "upgrade of a file that is no database", { QStringLiteral("upgrade"), existing },
            QStringLiteral("cannot be opened as a database"), existing },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        const QByteArray before = c.Untouched.isEmpty() ? QByteArray() : contentOf(c.Untouched);
        QString errors, output;
        EXPECT_EQ(runTool(c.Arguments, &errors, QProcessEnvironment::systemEnvironment(), {}, &output), 1)
            << errors.toStdString();
        EXPECT_TRUE(errors.contains(c.Message)) << errors.toStdString();
        EXPECT_FALSE(errors.contains(QStringLiteral("I/O error")) || errors.contains(QStringLiteral("gds")))
            << "no engine text: " << errors.toStdString();
        EXPECT_FALSE(QFile::exists(free));
        if (!c.Untouched.isEmpty())
            EXPECT_EQ(contentOf(c.Untouched), before);
    }
}

// The first start of the program waits for the demonstration database behind a window that
// shows the scripts' progress; the database it makes is the same.
TEST(CaldrixDb, TheDemoMadeBehindTheProgressWindowIsComplete)
{
    const QString folder = TestDatabase::WorkDir() + QStringLiteral("/demo-window");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QString errors;
    ASSERT_EQ(runTool({ QStringLiteral("--progress-window"), QStringLiteral("demo"), folder }, &errors, environment),
        0)
        << errors.toStdString();
    const QString schema = TestDatabase::SchemaDir();
    EXPECT_EQ(scalar(folder + QStringLiteral("/caldrix-demo.fdb"), QStringLiteral("select count(*) from SYS_SCHEMA_SCRIPT")),
        TDbSchema::SchemaFiles(schema).size() + TDbSchema::SchemaFiles(schema + QStringLiteral("/demo")).size());
}

} // namespace
