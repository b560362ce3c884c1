#include "support/TServidorFirebirdTeste.h"

#include "support/TestDatabase.h"
#include "support/TestSupport.h"

#include "data/TAbsDataBase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUuid>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

namespace {

const char *const FirebirdServer = "/usr/sbin/firebird";
const char *const Isql = "/usr/bin/isql-fb";

QString firebirdLibDir()
{
    for (const char *dir : { "/usr/lib/x86_64-linux-gnu/firebird/3.0",
             "/usr/lib/aarch64-linux-gnu/firebird/3.0", "/usr/lib/firebird/3.0" })
        if (QFile::exists(QString::fromLatin1(dir) + QStringLiteral("/plugins")))
            return QString::fromLatin1(dir);
    return QString();
}

sockaddr_in loopback(int pPort)
{
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(pPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int freePort()
{
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && getsockname(socketFd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(socketFd);
    return port;
}

bool accepts(int pPort)
{
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(pPort);
    const bool connected = ::connect(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(socketFd);
    return connected;
}

QString FRoot;
int FPort = 0;
QString FPassword;
std::unique_ptr<QProcess> FServer;
bool FIniciado = false;
QString FMotivo;

QProcessEnvironment ServerEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD"), FRoot);
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), FRoot + QStringLiteral("/lock"));
    environment.insert(QStringLiteral("FIREBIRD_TMP"), FRoot);
    return environment;
}

QString WriteConfiguration(const QString &pLibDir)
{
    QDir().mkpath(FRoot + QStringLiteral("/lock"));
    QDir().mkpath(FRoot + QStringLiteral("/intl"));
    for (const char *name : { "firebird.msg", "plugins.conf" })
        QFile::link(
            pLibDir + QLatin1Char('/') + QLatin1String(name), FRoot + QLatin1Char('/') + QLatin1String(name));
    // The engine refuses a character-set module reached through a link to another folder.
    const QString intl = QStringLiteral("/intl/libfbintl.so");
    if (!QFile::copy(pLibDir + intl, FRoot + intl))
        return QStringLiteral("cannot copy ") + pLibDir + intl;
    TestSupport::WriteFile(FRoot + QStringLiteral("/databases.conf"), QByteArray());
    TestSupport::WriteFile(FRoot + QStringLiteral("/firebird.conf"),
        QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                       "SecurityDatabase = %2/security3.fdb\nAuthServer = Srp\n"
                       "UserManager = Srp\n")
            .arg(FPort)
            .arg(FRoot)
            .toUtf8());
    return QString();
}

QString RunIsql(const QStringList &pArguments, const QString &pInput)
{
    QProcess isql;
    isql.setProcessEnvironment(ServerEnvironment());
    isql.start(QString::fromLatin1(Isql), QStringList { QStringLiteral("-q") } + pArguments);
    isql.write(pInput.toUtf8());
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60000) || isql.exitCode() != 0)
        return QStringLiteral("isql failed: ") + QString::fromUtf8(isql.readAllStandardError());
    return QString();
}

QString CreateSecurityDatabase()
{
    const QString security = FRoot + QStringLiteral("/security3.fdb");
    const QString created = RunIsql({}, QStringLiteral("create database '%1';\n").arg(security));
    if (!created.isEmpty())
        return created;
    return RunIsql({ QStringLiteral("-user"), QStringLiteral("SYSDBA"), security },
        QStringLiteral("create user SYSDBA password '%1' using plugin Srp;\ncommit;\n").arg(FPassword));
}

QString StartServer()
{
    FServer->setProcessEnvironment(ServerEnvironment());
    FServer->setProcessChannelMode(QProcess::MergedChannels);
    FServer->start(QString::fromLatin1(FirebirdServer), {});
    if (!FServer->waitForStarted(10000))
        return FServer->errorString();
    // The server signals nothing when it listens; its port is the only sign.
    const QDeadlineTimer deadline(20000);
    while (!accepts(FPort)) {
        if (FServer->state() == QProcess::NotRunning)
            return QStringLiteral("exited: ") + QString::fromUtf8(FServer->readAll());
        if (deadline.hasExpired())
            return QStringLiteral("not listening on port %1").arg(FPort);
        QThread::msleep(20);
    }
    return QString();
}

} // namespace

QString TServidorFirebirdTeste::Iniciar()
{
    if (FIniciado)
        return FMotivo;
    FIniciado = true;
    const QString libDir = firebirdLibDir();
    if (!QFile::exists(QString::fromLatin1(FirebirdServer)) || !QFile::exists(QString::fromLatin1(Isql))
        || libDir.isEmpty()) {
        FMotivo = QStringLiteral(
            "Firebird 3 server not installed (packages firebird3.0-server, firebird3.0-utils)");
        return FMotivo;
    }
    FRoot = TestDatabase::WorkDir() + QStringLiteral("/server");
    FPort = freePort();
    FPassword = QUuid::createUuid().toString(QUuid::Id128);
    FServer = std::make_unique<QProcess>();
    FMotivo = WriteConfiguration(libDir);
    if (FMotivo.isEmpty())
        FMotivo = CreateSecurityDatabase();
    if (FMotivo.isEmpty())
        FMotivo = StartServer();
    if (!FMotivo.isEmpty())
        FMotivo = QStringLiteral("Firebird server could not start: ") + FMotivo;
    return FMotivo;
}

void TServidorFirebirdTeste::Parar()
{
    if (FServer && FServer->state() != QProcess::NotRunning) {
        FServer->terminate();
        if (!FServer->waitForFinished(10000)) {
            FServer->kill();
            FServer->waitForFinished(10000);
        }
    }
    FServer.reset();
}

QString TServidorFirebirdTeste::Raiz()
{
    return FRoot;
}

int TServidorFirebirdTeste::Porta()
{
    return FPort;
}

qint64 TServidorFirebirdTeste::ProcessoId()
{
    return FServer ? FServer->processId() : 0;
}

QString TServidorFirebirdTeste::Senha()
{
    return FPassword;
}

TFbConnectParams TServidorFirebirdTeste::Params(const QString &pArquivo)
{
    TFbConnectParams params;
    params.Host = QStringLiteral("127.0.0.1");
    params.Port = FPort;
    params.Path = FRoot + QLatin1Char('/') + pArquivo;
    params.User = QStringLiteral("SYSDBA");
    params.Password = FPassword;
    return params;
}

namespace {

const QString kFilho = QStringLiteral("CALDRIX_TESTE_FILHO_");

QString VariavelDoFilho(const QString &pNome)
{
    return kFilho + pNome;
}

} // namespace

QString TFilhoServidor::Parametro(const QString &pNome) const
{
    return qEnvironmentVariable(VariavelDoFilho(pNome).toLatin1().constData());
}

bool TFilhoServidor::Conectar(TAbsDataBase &pBase) const
{
    return pBase.Conectar(Porta, QStringLiteral("127.0.0.1"), Banco, QStringLiteral("SYSDBA"), Senha,
        QStringLiteral("WIN1252"), QStringLiteral("N"));
}

std::unique_ptr<QProcess> TServidorFirebirdTeste::IniciarFilho(
    const QString &pTeste, const QString &pBanco, const QList<QPair<QString, QString>> &pParametros)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(VariavelDoFilho(QStringLiteral("PORTA")), QString::number(FPort));
    ambiente.insert(VariavelDoFilho(QStringLiteral("BANCO")), pBanco);
    ambiente.insert(VariavelDoFilho(QStringLiteral("SENHA")), FPassword);
    for (const auto &[nome, valor] : pParametros)
        ambiente.insert(VariavelDoFilho(nome), valor);
    auto filho = std::make_unique<QProcess>();
    filho->setProcessEnvironment(ambiente);
    filho->setProcessChannelMode(QProcess::MergedChannels);
    filho->start(QCoreApplication::applicationFilePath(), { QStringLiteral("--gtest_filter=") + pTeste });
    return filho;
}

TFilhoServidor TServidorFirebirdTeste::Filho()
{
    TFilhoServidor filho;
    filho.Porta
        = qEnvironmentVariableIntValue(VariavelDoFilho(QStringLiteral("PORTA")).toLatin1().constData());
    filho.Banco = filho.Parametro(QStringLiteral("BANCO"));
    filho.Senha = filho.Parametro(QStringLiteral("SENHA"));
    return filho;
}

::testing::AssertionResult TServidorFirebirdTeste::FilhoPassou(
    QProcess &pFilho, const QString &pTeste, QString &pSaida, int pEsperaMs)
{
    const bool terminou = pFilho.waitForFinished(pEsperaMs);
    pSaida += QString::fromUtf8(pFilho.readAll());
    if (!terminou)
        return ::testing::AssertionFailure() << "still running after " << pEsperaMs << " ms:\n"
                                             << pSaida.toStdString();
    if (pFilho.exitCode() != 0 || !pSaida.contains(QStringLiteral("[       OK ] ") + pTeste))
        return ::testing::AssertionFailure() << "exit code " << pFilho.exitCode() << ":\n"
                                             << pSaida.toStdString();
    return ::testing::AssertionSuccess();
}

std::optional<QString> TServidorFirebirdTeste::LinhaDoFilho(
    QProcess &pFilho, const QString &pPrefixo, QString &pSaida)
{
    for (;;) {
        while (pFilho.canReadLine()) {
            const QString linha = QString::fromUtf8(pFilho.readLine());
            pSaida += linha;
            if (linha.startsWith(pPrefixo))
                return linha.mid(pPrefixo.size()).chopped(1);
        }
        if (!pFilho.waitForReadyRead(30000))
            return std::nullopt;
    }
}

} // namespace TestSupport
