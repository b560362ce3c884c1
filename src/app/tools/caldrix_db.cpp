// caldrix-db: creates a database of the system from the schema folder.
//   caldrix-db create <path>                      embedded engine, a local file
//   caldrix-db create <host>[/<port>]:<path>      through a Firebird server
//   caldrix-db demo <folder>                      the demonstration database and its
//                                                 "Norvia.ini" in <folder> when missing; an
//                                                 existing one gets the scripts added since

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Process.h"
#include "core/TPN_Sistema.h"
#include "data/TDbSchema.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// "host/port:path" or "host:path" names a server; anything else is a local file. A
// one-letter prefix ("C:") is a drive, not a host.
TFbConnectParams parseTarget(const QString &pTarget)
{
    TFbConnectParams params;
    const int colon = pTarget.indexOf(QLatin1Char(':'));
    if (colon > 1) {
        params.Host = pTarget.left(colon);
        params.Path = pTarget.mid(colon + 1);
    } else {
        params.Path = pTarget;
    }
    return params;
}

const QString kDemoDatabase = QStringLiteral("caldrix-demo.fdb");
// The scripts applied to the demonstration database, one per line, relative to the schema.
const QString kDemoRecord = QStringLiteral("caldrix-demo.scripts");

// The demonstration rows live beside the schema, one NNN_*.sql file per area.
QString demoFolder(const QString &pSchema)
{
    return QDir(pSchema).filePath(QStringLiteral("demo"));
}

TFbConnectParams connectParams(const QString &pTarget, const QCommandLineParser &pParser,
    const QCommandLineOption &pUser, const QCommandLineOption &pPassword)
{
    TFbConnectParams params = parseTarget(pTarget);
    params.User = pParser.isSet(pUser) ? pParser.value(pUser)
                                       : qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA"));
    params.Password = pParser.isSet(pPassword)
        ? pParser.value(pPassword)
        : qEnvironmentVariable("ISC_PASSWORD",
            TInstallSettings::Get(QStringLiteral("FIREBIRD_SENHA_PADRAO"), QStringLiteral("masterkey")));
    return params;
}

QString schemaFolder(const QCommandLineParser &pParser, const QCommandLineOption &pSchema)
{
    return pParser.isSet(pSchema) ? pParser.value(pSchema) : QStringLiteral(CALDRIX_SCHEMA_DIR);
}

// The schema files, then with pDemoRows the demonstration rows, in the order they apply.
QStringList scriptsToApply(const QString &pSchema, bool pDemoRows)
{
    QStringList files = TDbSchema::SchemaFiles(pSchema);
    if (pDemoRows)
        files << TDbSchema::SchemaFiles(demoFolder(pSchema));
    return files;
}

// Applies the scripts of pSchema not in pApplied, adding each one to it as it succeeds.
void applyMissing(TFbAttachment &pAttachment, const QString &pSchema, bool pDemoRows, QStringList &pApplied)
{
    for (const QString &file : scriptsToApply(pSchema, pDemoRows)) {
        const QString name = QDir(pSchema).relativeFilePath(file);
        if (pApplied.contains(name))
            continue;
        TDbSchema::ApplyFile(pAttachment, file);
        pApplied << name;
    }
}

QStringList create(const QString &pTarget, const QCommandLineParser &pParser, const QCommandLineOption &pUser,
    const QCommandLineOption &pPassword, const QCommandLineOption &pSchema, bool pDemoRows = false)
{
    std::unique_ptr<TFbAttachment> attachment
        = TFbAttachment::CreateDatabase(connectParams(pTarget, pParser, pUser, pPassword));
    QStringList applied;
    try {
        applyMissing(*attachment, schemaFolder(pParser, pSchema), pDemoRows, applied);
    } catch (...) {
        // A half-built database is of no use; the next attempt starts from scratch.
        attachment->Drop();
        throw;
    }
    attachment->Detach();
    return applied;
}

// "Norvia.ini" for the demonstration database: one embedded database, chosen by default.
// No password is written; the installation's default applies.
void writeDemoIni(const QString &pIniPath, const QString &pDatabasePath)
{
    QFile ini(pIniPath);
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Text))
        throw CannotCreateFile(pIniPath, ini.errorString());
    QTextStream out(&ini);
    out << "[GERAL]\n"
        << "QTDE_BASE=1\n"
        << "BASE_DEFAULT=1\n"
        << "EMPRESA_DEFAULT=1\n"
        << "\n[BASE_01]\n"
        << "DADOS_ALIAS=Demonstracao\n"
        << "DADOS_IP=\n"
        << "DADOS_PATH=" << pDatabasePath << "\n";
}

QStringList readLines(const QString &pPath)
{
    QFile file(pPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void writeLines(const QString &pPath, const QStringList &pLines)
{
    QFile file(pPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw CannotCreateFile(pPath, file.errorString());
    file.write((pLines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// The demonstration database follows the schema: scripts added since it was made are applied
// to it, keeping what the user entered. A database without the record of its scripts comes
// from a build that kept none and is made again.
void bringDemoUpToDate(const QString &pDatabase, const QString &pRecord, const QCommandLineParser &pParser,
    const QCommandLineOption &pUser, const QCommandLineOption &pPassword, const QCommandLineOption &pSchema)
{
    if (QFile::exists(pDatabase) && !QFile::exists(pRecord)) {
        QTextStream(stderr) << "The demonstration database predates the schema record and is made again.\n";
        QFile::remove(pDatabase);
    }
    if (!QFile::exists(pDatabase)) {
        writeLines(pRecord, create(pDatabase, pParser, pUser, pPassword, pSchema, true));
        return;
    }
    QStringList applied = readLines(pRecord);
    std::unique_ptr<TFbAttachment> attachment
        = TFbAttachment::Connect(connectParams(pDatabase, pParser, pUser, pPassword));
    try {
        applyMissing(*attachment, schemaFolder(pParser, pSchema), true, applied);
    } catch (...) {
        writeLines(pRecord, applied);
        throw;
    }
    writeLines(pRecord, applied);
    attachment->Detach();
}

// The demonstration rows register the administrator's alerts on a placeholder machine; it
// becomes this one, so that the program started here finds them waiting.
void claimDemoAlerts(const QString &pDatabase, const QCommandLineParser &pParser,
    const QCommandLineOption &pUser, const QCommandLineOption &pPassword)
{
    std::unique_ptr<TFbAttachment> attachment
        = TFbAttachment::Connect(connectParams(pDatabase, pParser, pUser, pPassword));
    TFbTransaction transaction(*attachment);
    transaction.Start();
    TFbStatement claim(*attachment);
    // A schema without alerts has nothing to claim.
    claim.Prepare(transaction,
        QStringLiteral("EXECUTE BLOCK (MAQUINA VARCHAR(100) = :MAQUINA) AS BEGIN "
                       "IF (EXISTS(SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ALRT_REGISTRO')) THEN "
                       "EXECUTE STATEMENT ('UPDATE ALRT_REGISTRO SET MAQUINA = :M WHERE MAQUINA = ''DEMONSTRACAO''') "
                       "(M := :MAQUINA); END"));
    claim.SetParam(QStringLiteral("MAQUINA"), Variant(TPN_Sistema::GetIdentificadorMaquina()));
    claim.Execute(transaction);
    claim.Unprepare();
    transaction.Commit();
    attachment->Detach();
}

int demo(const QString &pFolder, const QCommandLineParser &pParser, const QCommandLineOption &pUser,
    const QCommandLineOption &pPassword, const QCommandLineOption &pSchema)
{
    QDir folder(pFolder);
    if (!folder.mkpath(QStringLiteral(".")))
        throw CannotCreateFile(pFolder, QStringLiteral("folder"));
    const QString database = folder.absoluteFilePath(kDemoDatabase);
    bringDemoUpToDate(database, folder.absoluteFilePath(kDemoRecord), pParser, pUser, pPassword, pSchema);
    claimDemoAlerts(database, pParser, pUser, pPassword);
    const QString ini = folder.absoluteFilePath(QStringLiteral("Norvia.ini"));
    if (!QFile::exists(ini))
        writeDemoIni(ini, database);
    QTextStream(stdout) << ini << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("caldrix-db"));
    TPN_Process::SetProgramKind(TProgramKind::Console);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates a Caldrix database from the schema folder."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("create | demo"));
    parser.addPositionalArgument(
        QStringLiteral("target"), QStringLiteral("create: <path> or <host>[/<port>]:<path>; demo: <folder>"));
    const QCommandLineOption user({ QStringLiteral("u"), QStringLiteral("user") },
        QStringLiteral("Database user (default $ISC_USER or SYSDBA)."), QStringLiteral("user"));
    const QCommandLineOption password({ QStringLiteral("p"), QStringLiteral("password") },
        QStringLiteral("Password (default $ISC_PASSWORD or the installation's)."),
        QStringLiteral("password"));
    const QCommandLineOption schema(
        QStringLiteral("schema"), QStringLiteral("Schema folder."), QStringLiteral("folder"));
    parser.addOptions({ user, password, schema });
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    QTextStream err(stderr);
    const QString command = arguments.value(0);
    if (arguments.size() != 2 || (command != QLatin1String("create") && command != QLatin1String("demo"))) {
        err << parser.helpText();
        return 2;
    }
    try {
        if (command == QLatin1String("demo"))
            return demo(arguments[1], parser, user, password, schema);
        create(arguments[1], parser, user, password, schema);
        return 0;
    } catch (const Exception &e) {
        err << e.Message() << Qt::endl;
        return 1;
    }
}
