// caldrix-db: creates a database of the system from the schema folder.
//   caldrix-db create <path>                      embedded engine, a local file
//   caldrix-db create <host>[/<port>]:<path>      through a Firebird server
//                                                 with the own company (--company, --cnpj) and
//                                                 its first administrator (--admin, ADMIN by
//                                                 default), whose password is asked for on
//                                                 the terminal unless --admin-password gives it;
//                                                 what is not given is asked for
//   caldrix-db upgrade <path> | <host>[/<port>]:<path>
//                                                 an existing database gets the schema scripts
//                                                 added since it was made, and the parameter
//                                                 rows a created database starts with where
//                                                 they are missing
//   caldrix-db demo <folder>                      the demonstration database and its
//                                                 "Norvia.ini" in <folder> when missing; an
//                                                 existing one gets the scripts added since
// With --progress-window and a display, a window shows how far the scripts are (the first start
// of the program waits for the demonstration database).
// Exit codes: 0 done, 1 failed, 2 bad arguments, 3 the embedded database is open in another
// instance (the message says so).
// Every database made here records the scripts applied to it inside itself. An existing
// database is never deleted: one that holds no such record is refused. A script that cannot
// apply changes nothing and stops the run with its message (rows to fix, say); the next run
// starts from that script.

#include "access/TRegraSenha.h"
#include "app/tools/TEmpresaInicial.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Process.h"
#include "core/TPN_Sistema.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TDbSchema.h"
#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbClient.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTextStream>
#include <QVBoxLayout>

#include <ibase.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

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
// The exit code when the database is open in another instance, so that a launcher can still
// start the program, which says so in its own window.
constexpr int kExitInUse = 3;
// Earlier builds kept the scripts applied to the demonstration database in this file beside
// it, one per line, relative to the schema; it is moved into the database once, and removed
// when the database has reached the schema. Until then the list may miss scripts that were
// applied (it was written at the end of each run).
const QString kDemoRecord = QStringLiteral("caldrix-demo.scripts");

// The window of --progress-window: the first start of the program waits here while the
// demonstration database is made, so the person sees what is being done instead of nothing.
class TJanelaProgresso : public QWidget {
public:
    TJanelaProgresso()
    {
        setWindowTitle(QStringLiteral("Caldrix"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(
            QStringLiteral("Preparando o banco de dados de demonstração para o primeiro uso do Caldrix…"),
            this));
        FBarra = new QProgressBar(this);
        FBarra->setFormat(QStringLiteral("%v de %m scripts"));
        layout->addWidget(FBarra);
        setMinimumWidth(480);
    }
    void Mostrar(int pFeitos, int pTotal)
    {
        FBarra->setMaximum(pTotal);
        FBarra->setValue(pFeitos);
        if (!isVisible())
            show();
        QCoreApplication::processEvents();
    }

private:
    QProgressBar *FBarra = nullptr;
};

// Set while the progress window is shown.
TJanelaProgresso *&janelaProgresso()
{
    static TJanelaProgresso *janela = nullptr;
    return janela;
}

// The scripts pFiles misses, applied one by one so that the window follows them; without the
// window, in one call.
void applyMissing(TFbAttachment &pAttachment, const QString &pSchema, const QStringList &pFiles)
{
    TJanelaProgresso *janela = janelaProgresso();
    if (!janela) {
        TDbSchema::ApplyMissing(pAttachment, pSchema, pFiles);
        return;
    }
    const QStringList applied = TDbSchema::AppliedScripts(pAttachment);
    QStringList missing;
    for (const QString &file : pFiles)
        if (!applied.contains(QDir(pSchema).relativeFilePath(file)))
            missing << file;
    for (int i = 0; i < missing.size(); ++i) {
        janela->Mostrar(i, int(missing.size()));
        TDbSchema::ApplyMissing(pAttachment, pSchema, { missing[i] });
    }
    if (!missing.isEmpty())
        janela->Mostrar(int(missing.size()), int(missing.size()));
}

// A window needs a display; the option alone does not make one.
bool progressWindowAsked(int argc, char **argv)
{
    const bool asked = std::any_of(argv + 1, argv + argc,
        [](const char *pArgument) { return qstrcmp(pArgument, "--progress-window") == 0; });
    return asked
        && (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
            || qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}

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

// One line of the standard input; with pSecret, on a terminal, it is not echoed. pMissing says
// what was not given when the input has ended.
QString readLine(const QString &pPrompt, const QString &pMissing, bool pSecret = false)
{
    QTextStream(stderr) << pPrompt << Qt::flush;
    termios saved {};
    const bool silent = pSecret && isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (silent) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool read = bool(std::getline(std::cin, line));
    if (silent) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        QTextStream(stderr) << "" << Qt::endl;
    }
    if (!read)
        throw TExceptionValidacao(pMissing + QStringLiteral("; nothing was created."));
    return QString::fromLocal8Bit(line.data(), qsizetype(line.size())).remove(QLatin1Char('\r'));
}

// The login window types every password in upper case, so a password with lower-case letters
// is kept as the window will send it; one the window's rules refuse is refused here too.
QString administratorPassword(const QString &pTyped, const QString &pConfirmation)
{
    const QString password = pTyped.toUpper();
    if (pTyped.trimmed().isEmpty())
        throw TExceptionValidacao(
            QStringLiteral("The administrator's password may not be empty; nothing was created."));
    switch (TRegraSenha::Verificar(password, pConfirmation.toUpper())) {
    case TFalhaSenha::Nenhuma:
        break;
    case TFalhaSenha::Confirmacao:
        throw TExceptionValidacao(QStringLiteral("The two passwords differ; nothing was created."));
    case TFalhaSenha::Tamanho:
        throw TExceptionValidacao(QStringLiteral("The administrator's password needs 6 to 30 characters, as "
                                                 "the login window asks; nothing was created."));
    case TFalhaSenha::Repetida:
        throw TExceptionValidacao(QStringLiteral(
            "The administrator's password may not be one character repeated; nothing was created."));
    case TFalhaSenha::Caracteres:
        throw TExceptionValidacao(QStringLiteral(
            "The administrator's password has characters the login window cannot send (use letters, digits "
            "and the keyboard's symbols); nothing was created."));
    }
    if (password != pTyped)
        QTextStream(stdout) << "The login window types passwords in upper case, so the administrator's "
                               "password is kept in upper case; he logs in with the same letters, typed "
                               "in any case."
                            << Qt::endl;
    return password;
}

// Asked before the database is made, so that a wrong answer leaves nothing behind. The password
// is typed twice.
TAdministradorInicial administrator(
    const QCommandLineParser &pParser, const QCommandLineOption &pName, const QCommandLineOption &pPassword)
{
    TAdministradorInicial admin { pParser.value(pName).trimmed().toUpper(), QString() };
    if (admin.Nome.isEmpty())
        throw TExceptionValidacao(QStringLiteral("The administrator needs a name."));
    if (pParser.isSet(pPassword)) {
        admin.Senha = administratorPassword(pParser.value(pPassword), pParser.value(pPassword));
        return admin;
    }
    const QString missing = QStringLiteral("No password was given for the administrator");
    const QString typed
        = readLine(QStringLiteral("Password of the administrator %1: ").arg(admin.Nome), missing, true);
    const QString again = readLine(QStringLiteral("The same password again: "), missing, true);
    admin.Senha = administratorPassword(typed, again);
    return admin;
}

// The own company, from the options or asked for; validated before anything is made.
TEmpresaPropria company(
    const QCommandLineParser &pParser, const QCommandLineOption &pName, const QCommandLineOption &pCnpj)
{
    const QString name = pParser.isSet(pName) ? pParser.value(pName)
                                              : readLine(QStringLiteral("Name of the company: "),
                                                  QStringLiteral("No name was given for the company"));
    const QString cnpj = pParser.isSet(pCnpj) ? pParser.value(pCnpj)
                                              : readLine(QStringLiteral("CNPJ of the company: "),
                                                  QStringLiteral("No CNPJ was given for the company"));
    return EmpresaInicial::Validar(name, cnpj);
}

// A local file is checked before the engine is asked, so that its answer cannot touch a file
// that exists.
void checkLocalTarget(const TFbConnectParams &pParams, const QString &pTarget)
{
    if (!pParams.Host.isEmpty())
        return;
    const QFileInfo file(pParams.Path);
    if (file.exists())
        throw TExceptionValidacao(
            QStringLiteral("%1 already exists; it was left as it is and nothing was created.").arg(pTarget));
    if (!file.absoluteDir().exists())
        throw TExceptionValidacao(
            QStringLiteral("The folder %1 does not exist; nothing was created.").arg(file.absolutePath()));
}

// The engine's answer when the database cannot be made or reached, as the person at the
// terminal can act on it.
QString plainConnectFailure(const EFbError &pError, const TFbConnectParams &pParams, const QString &pTarget)
{
    const QString text = pError.Message();
    if (pError.IsLoginError())
        return QStringLiteral("The server refused the user %1 with the password given (ISC_PASSWORD, "
                              "--password or the installation's FIREBIRD_SENHA_PADRAO).")
            .arg(pParams.User);
    if (pError.HasCode(isc_network_error) || pError.HasCode(isc_net_connect_err)
        || pError.HasCode(isc_net_lookup_err) || pError.HasCode(isc_connect_reject))
        return QStringLiteral("The Firebird server %1 cannot be reached (is it running, and is the port "
                              "right?).")
            .arg(pParams.Host + (pParams.Port ? QStringLiteral("/%1").arg(pParams.Port) : QString()));
    if (pError.HasCode(isc_bad_db_format) || pError.HasCode(isc_io_read_err)
        || text.contains(QLatin1String("File size is less than expected")))
        return QStringLiteral("The file is not a Firebird database.");
    if (text.contains(QLatin1String("File exists")))
        return QStringLiteral("%1 already exists; it was left as it is.").arg(pTarget);
    if (text.contains(QLatin1String("No such file or directory")))
        return QStringLiteral("The folder of %1 does not exist on the server.").arg(pTarget);
    if (text.contains(QLatin1String("Permission denied")))
        return QStringLiteral("The server may not write the folder of %1.").arg(pTarget);
    return text;
}

// What a created database starts with beside the schema; none for the demonstration, whose
// rows bring their own.
struct TSetUp {
    TEmpresaPropria Company;
    TAdministradorInicial Administrator;
};

void create(const QString &pTarget, const QCommandLineParser &pParser, const QCommandLineOption &pUser,
    const QCommandLineOption &pPassword, const QCommandLineOption &pSchema, bool pDemoRows = false,
    const TSetUp *pSetUp = nullptr)
{
    const TFbConnectParams params = connectParams(pTarget, pParser, pUser, pPassword);
    checkLocalTarget(params, pTarget);
    std::unique_ptr<TFbAttachment> attachment;
    try {
        attachment = TFbAttachment::CreateDatabase(params);
    } catch (const EFbError &e) {
        throw TExceptionValidacao(
            plainConnectFailure(e, params, pTarget) + QStringLiteral(" Nothing was created."));
    }
    try {
        const QString schema = schemaFolder(pParser, pSchema);
        TDbSchema::CreateRecord(*attachment);
        applyMissing(*attachment, schema, scriptsToApply(schema, pDemoRows));
        if (pSetUp)
            EmpresaInicial::Preparar(*attachment, pSetUp->Company, pSetUp->Administrator);
    } catch (...) {
        // A half-built database is of no use and holds nothing yet; the next attempt starts
        // from scratch.
        attachment->Drop();
        throw;
    }
    attachment->Detach();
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
        throw CannotOpenFile(pPath, file.errorString());
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

std::unique_ptr<TFbAttachment> connectExisting(const QString &pDatabase, const QCommandLineParser &pParser,
    const QCommandLineOption &pUser, const QCommandLineOption &pPassword)
{
    const TFbConnectParams params = connectParams(pDatabase, pParser, pUser, pPassword);
    if (params.Host.isEmpty() && !QFile::exists(params.Path))
        throw EFOpenError(QStringLiteral("%1 does not exist; nothing was changed.").arg(pDatabase));
    try {
        return TFbAttachment::Connect(params);
    } catch (const Exception &e) {
        // Open in another instance: its own message says so and what to do.
        if (const auto *engine = dynamic_cast<const EFbError *>(&e);
            engine && TFbClient::IsFileInUse(*engine))
            throw;
        const auto *engine = dynamic_cast<const EFbError *>(&e);
        throw EFOpenError(
            QStringLiteral("%1 cannot be opened as a database; it was left as it is.\n%2")
                .arg(pDatabase, engine ? plainConnectFailure(*engine, params, pDatabase) : e.Message()));
    }
}

TExceptionValidacao noRecord(const QString &pDatabase, const QString &pWhatToDo)
{
    return TExceptionValidacao(QStringLiteral("%1 holds no record of the schema scripts applied to it, so it "
                                              "was not made by caldrix-db or it predates that record. It was "
                                              "left as it is; %2")
                                   .arg(pDatabase, pWhatToDo));
}

// A database made before the record moved inside it gets one, which its file's list fills.
// Without either, what was applied cannot be told, and applying scripts again could break or
// duplicate what the database holds.
void takeOverRecord(TFbAttachment &pAttachment, const QString &pDatabase, const QString &pRecord)
{
    if (TDbSchema::HasRecord(pAttachment))
        return;
    if (!QFile::exists(pRecord))
        throw noRecord(pDatabase, QStringLiteral("move it away to have a new one made."));
    TDbSchema::CreateRecord(pAttachment);
}

// The builds that kept the list knew no script numbered past this one, so only these can have
// been applied without the list naming them.
bool knownToListBuilds(const QString &pName)
{
    return QFileInfo(pName).fileName().left(3).toInt() <= 18;
}

void reportFoundApplied(const QStringList &pScripts)
{
    for (const QString &script : pScripts)
        QTextStream(stdout) << script
                            << " was already applied by an earlier build; it is recorded as applied."
                            << Qt::endl;
}

// The demonstration database follows the schema: scripts added since it was made are applied
// to it, keeping what the user entered.
void bringDemoUpToDate(const QString &pDatabase, const QString &pRecord, const QCommandLineParser &pParser,
    const QCommandLineOption &pUser, const QCommandLineOption &pPassword, const QCommandLineOption &pSchema)
{
    if (!QFile::exists(pDatabase)) {
        create(pDatabase, pParser, pUser, pPassword, pSchema, true);
        // A list left from a database that is gone describes nothing.
        QFile::remove(pRecord);
        return;
    }
    std::unique_ptr<TFbAttachment> attachment = connectExisting(pDatabase, pParser, pUser, pPassword);
    takeOverRecord(*attachment, pDatabase, pRecord);
    const QString schema = schemaFolder(pParser, pSchema);
    if (!QFile::exists(pRecord)) {
        applyMissing(*attachment, schema, scriptsToApply(schema, true));
        attachment->Detach();
        return;
    }
    // The list's names, with any a person added since the last run, knowing them applied.
    TDbSchema::Record(*attachment, readLines(pRecord));
    try {
        reportFoundApplied(
            TDbSchema::ApplyMissing(*attachment, schema, scriptsToApply(schema, true), knownToListBuilds));
    } catch (const Exception &e) {
        throw TExceptionValidacao(
            QStringLiteral("%1\n%2, kept by an earlier build, may miss scripts that build applied; "
                           "if the script named above is one of them, add its name to that list, "
                           "as the list writes it, and run again.")
                .arg(e.Message(), pRecord));
    }
    QFile::remove(pRecord);
    attachment->Detach();
}

// An installation's database follows the schema: the scripts it has not applied yet, without
// the demonstration rows; then the rows a created database starts with, where a database made
// before they were part of it lacks them (its own company only when one is given or typed).
void upgrade(const QString &pTarget, const QCommandLineParser &pParser, const QCommandLineOption &pUser,
    const QCommandLineOption &pPassword, const QCommandLineOption &pSchema,
    const QCommandLineOption &pCompany, const QCommandLineOption &pCnpj)
{
    std::unique_ptr<TFbAttachment> attachment = connectExisting(pTarget, pParser, pUser, pPassword);
    if (!TDbSchema::HasRecord(*attachment))
        throw noRecord(pTarget, QStringLiteral("no script was applied."));
    const QString schema = schemaFolder(pParser, pSchema);
    TDbSchema::ApplyMissing(*attachment, schema, scriptsToApply(schema, false));
    if (EmpresaInicial::TemTabelas(*attachment)) {
        if (EmpresaInicial::SemEmpresa(*attachment)) {
            if (pParser.isSet(pCompany) || pParser.isSet(pCnpj) || isatty(STDIN_FILENO))
                EmpresaInicial::IncluirEmpresa(*attachment, company(pParser, pCompany, pCnpj));
            else
                QTextStream(stdout)
                    << "The database has no own company; run the upgrade again with --company "
                       "and --cnpj to add it."
                    << Qt::endl;
        }
        for (const QString &added : EmpresaInicial::Completar(*attachment))
            QTextStream(stdout) << "Added " << added << "." << Qt::endl;
    }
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
        QStringLiteral(
            "EXECUTE BLOCK (MAQUINA VARCHAR(100) = :MAQUINA) AS BEGIN "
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
    const bool window = progressWindowAsked(argc, argv);
    const std::unique_ptr<QCoreApplication> app = window ? std::make_unique<QApplication>(argc, argv)
                                                         : std::make_unique<QCoreApplication>(argc, argv);
    std::unique_ptr<TJanelaProgresso> progressWindow;
    if (window) {
        progressWindow = std::make_unique<TJanelaProgresso>();
        janelaProgresso() = progressWindow.get();
    }
    QCoreApplication::setApplicationName(QStringLiteral("caldrix-db"));
    TPN_Process::SetProgramKind(TProgramKind::Console);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates a Caldrix database from the schema folder."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("create | upgrade | demo"));
    parser.addPositionalArgument(QStringLiteral("target"),
        QStringLiteral("create, upgrade: <path> or <host>[/<port>]:<path>; demo: <folder>"));
    const QCommandLineOption user({ QStringLiteral("u"), QStringLiteral("user") },
        QStringLiteral("Database user (default $ISC_USER or SYSDBA)."), QStringLiteral("user"));
    const QCommandLineOption password({ QStringLiteral("p"), QStringLiteral("password") },
        QStringLiteral("Password (default $ISC_PASSWORD or the installation's)."),
        QStringLiteral("password"));
    const QCommandLineOption schema(
        QStringLiteral("schema"), QStringLiteral("Schema folder."), QStringLiteral("folder"));
    const QCommandLineOption adminName(QStringLiteral("admin"),
        QStringLiteral("create: name of the first administrator (default ADMIN)."), QStringLiteral("name"),
        QStringLiteral("ADMIN"));
    const QCommandLineOption adminPassword(QStringLiteral("admin-password"),
        QStringLiteral("create: his password (asked for on the terminal when not given)."),
        QStringLiteral("password"));
    const QCommandLineOption companyName(QStringLiteral("company"),
        QStringLiteral("create, upgrade: name of the own company (asked for when not given)."),
        QStringLiteral("name"));
    const QCommandLineOption companyCnpj(QStringLiteral("cnpj"),
        QStringLiteral("create, upgrade: CNPJ of the own company (asked for when not given)."),
        QStringLiteral("cnpj"));
    parser.addOptions({ user, password, schema, adminName, adminPassword, companyName, companyCnpj });
    const QCommandLineOption progress(QStringLiteral("progress-window"),
        QStringLiteral("demo, create: a window shows the scripts' progress (when there is a display)."));
    parser.addOption(progress);
    parser.process(*app);
    // The installation's default database password, as the program reads it.
    TInstallSettings::Carregar(TInstallSettings::ArquivoDaInstalacao(GetArquivoConfiguracaoIni()));
    const QStringList arguments = parser.positionalArguments();
    QTextStream err(stderr);
    const QString command = arguments.value(0);
    const QStringList commands
        = { QStringLiteral("create"), QStringLiteral("upgrade"), QStringLiteral("demo") };
    if (arguments.size() != 2 || !commands.contains(command)) {
        err << parser.helpText();
        return 2;
    }
    try {
        if (command == QLatin1String("demo"))
            return demo(arguments[1], parser, user, password, schema);
        if (command == QLatin1String("upgrade")) {
            upgrade(arguments[1], parser, user, password, schema, companyName, companyCnpj);
            return 0;
        }
        const TEmpresaPropria own = company(parser, companyName, companyCnpj);
        const TSetUp setUp { own, administrator(parser, adminName, adminPassword) };
        create(arguments[1], parser, user, password, schema, false, &setUp);
        const QString admin = setUp.Administrator.Nome;
        QTextStream(stdout) << "The database " << arguments[1] << " was created for " << own.Nome << " ("
                            << own.CNPJ << ") with the administrator " << admin << "; log in as " << admin
                            << " with the password given, then register the other employees in "
                               "\"Cadastro\" > \"Clientes\" (\"Funcionário\" ticked), their users in "
                               "\"Cadastro\" > \"Usuário\" and their rights there."
                            << Qt::endl;
        return 0;
    } catch (const EFbError &e) {
        err << e.Message() << Qt::endl;
        return TFbClient::IsFileInUse(e) ? kExitInUse : 1;
    } catch (const Exception &e) {
        err << e.Message() << Qt::endl;
        return 1;
    }
}
