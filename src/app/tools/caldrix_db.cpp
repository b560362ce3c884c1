// caldrix-db: creates a database of the system from the schema folder.
//   caldrix-db create <path>                      embedded engine, a local file
//   caldrix-db create <host>[/<port>]:<path>      through a Firebird server

#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TDbSchema.h"
#include "data/fb/TFbAttachment.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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

int create(const QString &pTarget, const QCommandLineParser &pParser, const QCommandLineOption &pUser,
    const QCommandLineOption &pPassword, const QCommandLineOption &pSchema)
{
    TFbConnectParams params = parseTarget(pTarget);
    params.User = pParser.isSet(pUser) ? pParser.value(pUser)
                                       : qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA"));
    params.Password = pParser.isSet(pPassword)
        ? pParser.value(pPassword)
        : qEnvironmentVariable("ISC_PASSWORD",
            TInstallSettings::Get(QStringLiteral("FIREBIRD_SENHA_PADRAO"), QStringLiteral("masterkey")));
    const QString schema
        = pParser.isSet(pSchema) ? pParser.value(pSchema) : QStringLiteral(CALDRIX_SCHEMA_DIR);
    std::unique_ptr<TFbAttachment> attachment = TFbAttachment::CreateDatabase(params);
    try {
        TDbSchema::ApplyFolder(*attachment, schema);
    } catch (...) {
        // A half-built database is of no use; the next attempt starts from scratch.
        attachment->Drop();
        throw;
    }
    attachment->Detach();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("caldrix-db"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates a Caldrix database from the schema folder."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("create"));
    parser.addPositionalArgument(
        QStringLiteral("target"), QStringLiteral("<path> or <host>[/<port>]:<path>"));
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
    if (arguments.size() != 2 || arguments[0] != QLatin1String("create")) {
        err << parser.helpText();
        return 2;
    }
    try {
        return create(arguments[1], parser, user, password, schema);
    } catch (const Exception &e) {
        err << e.Message() << Qt::endl;
        return 1;
    }
}
