// Against a Firebird server that the test starts on 127.0.0.1 with its own configuration,
// security database and lock folder.

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TField.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "support/TestDatabase.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUuid>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using TestSupport::TestDatabase;

// One row that two programs edit at once through the server.
class TCad_TesteServidor : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        FDefTabela.SetPrimaryKeys({ QStringLiteral("ID") });
        FDefTabela.TableName = QStringLiteral("TST_SERVIDOR");
        FDefTabela.SQL_Select = QStringLiteral("select S.* from TST_SERVIDOR S where S.ID = :ID");
    }
};

namespace {

// What the second program is told: where the database is and what it changes in row 1.
const char *const FilhoPorta = "CALDRIX_TESTE_FILHO_PORTA"; // of the server on 127.0.0.1
const char *const FilhoBanco = "CALDRIX_TESTE_FILHO_BANCO";
const char *const FilhoSenha = "CALDRIX_TESTE_FILHO_SENHA";
const char *const FilhoColuna = "CALDRIX_TESTE_FILHO_COLUNA"; // empty: deletes the row
const char *const FilhoValor = "CALDRIX_TESTE_FILHO_VALOR";

std::unique_ptr<TCad_TesteServidor> CarregarLinha(TAbsDataBase &pDb)
{
    std::unique_ptr<TCad_TesteServidor> registro(TBaseSistema::Create<TCad_TesteServidor>(nullptr, &pDb));
    registro->LoadFromDB({ Variant(1) });
    return registro;
}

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

// One server for the whole program: started before the first test, stopped after the last.
class FbServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString libDir = firebirdLibDir();
        if (!QFile::exists(QString::fromLatin1(FirebirdServer)) || !QFile::exists(QString::fromLatin1(Isql))
            || libDir.isEmpty()) {
            FSkipReason = QStringLiteral(
                "Firebird 3 server not installed (packages firebird3.0-server, firebird3.0-utils)");
            return;
        }
        FRoot = TestDatabase::WorkDir() + QStringLiteral("/server");
        FPort = freePort();
        FPassword = QUuid::createUuid().toString(QUuid::Id128);
        FServer = std::make_unique<QProcess>();
        FSkipReason = WriteConfiguration(libDir);
        if (FSkipReason.isEmpty())
            FSkipReason = CreateSecurityDatabase();
        if (FSkipReason.isEmpty())
            FSkipReason = StartServer();
        if (!FSkipReason.isEmpty())
            FSkipReason = QStringLiteral("Firebird server could not start: ") + FSkipReason;
    }

    static void TearDownTestSuite()
    {
        if (FServer && FServer->state() != QProcess::NotRunning) {
            FServer->terminate();
            if (!FServer->waitForFinished(10000))
                FServer->kill();
        }
        FServer.reset();
    }

    void SetUp() override
    {
        if (!FSkipReason.isEmpty())
            GTEST_SKIP() << FSkipReason.toStdString();
    }

    static QProcessEnvironment ServerEnvironment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FIREBIRD"), FRoot);
        environment.insert(QStringLiteral("FIREBIRD_LOCK"), FRoot + QStringLiteral("/lock"));
        environment.insert(QStringLiteral("FIREBIRD_TMP"), FRoot);
        return environment;
    }

    static QString WriteConfiguration(const QString &pLibDir)
    {
        QDir().mkpath(FRoot + QStringLiteral("/lock"));
        QDir().mkpath(FRoot + QStringLiteral("/intl"));
        for (const char *name : { "firebird.msg", "plugins.conf" })
            QFile::link(pLibDir + QLatin1Char('/') + QLatin1String(name),
                FRoot + QLatin1Char('/') + QLatin1String(name));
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

    static QString RunIsql(const QStringList &pArguments, const QString &pInput)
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

    static QString CreateSecurityDatabase()
    {
        const QString security = FRoot + QStringLiteral("/security3.fdb");
        const QString created = RunIsql({}, QStringLiteral("create database '%1';\n").arg(security));
        if (!created.isEmpty())
            return created;
        return RunIsql({ QStringLiteral("-user"), QStringLiteral("SYSDBA"), security },
            QStringLiteral("create user SYSDBA password '%1' using plugin Srp;\ncommit;\n").arg(FPassword));
    }

    static QString StartServer()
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

    static TFbConnectParams Params(const QString &pFile)
    {
        TFbConnectParams params;
        params.Host = QStringLiteral("127.0.0.1");
        params.Port = FPort;
        params.Path = FRoot + QLatin1Char('/') + pFile;
        params.User = QStringLiteral("SYSDBA");
        params.Password = FPassword;
        return params;
    }

    static inline QString FSkipReason;
    static inline QString FRoot;
    static inline int FPort = 0;
    static inline QString FPassword;
    static inline std::unique_ptr<QProcess> FServer;
};

TEST_F(FbServer, CreatesAndUsesADatabaseThroughTheNetwork)
{
    {
        auto attachment = TFbAttachment::CreateDatabase(Params(QStringLiteral("remote.fdb")));
        TFbTransaction transaction(*attachment);
        transaction.Start();
        attachment->ExecuteImmediate(transaction, QStringLiteral("create table NOMES (NOME varchar(20))"));
        transaction.Commit();
        attachment->Ping();
    }
    // The host may carry its own port, in which case the separate port is ignored.
    TFbConnectParams params = Params(QStringLiteral("remote.fdb"));
    params.Host = QStringLiteral("127.0.0.1/%1").arg(FPort);
    params.Port = 1;
    auto attachment = TFbAttachment::Connect(params);
    TFbTransaction transaction(*attachment);
    transaction.Start();
    TFbStatement statement(*attachment);
    statement.Prepare(transaction, QStringLiteral("insert into NOMES values (:N)"));
    statement.SetParam(QStringLiteral("N"), QStringLiteral("José"));
    statement.Execute(transaction);
    statement.Prepare(transaction,
        QStringLiteral("select N.NOME, A.MON$REMOTE_PROTOCOL from NOMES N, MON$ATTACHMENTS A "
                       "where A.MON$ATTACHMENT_ID = current_connection"));
    statement.Open(transaction);
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Value(0).AsString(), QStringLiteral("José"));
    EXPECT_EQ(statement.Value(1).AsString(), QStringLiteral("TCPv4"));
}

TEST_F(FbServer, WrongPasswordIsALoginError)
{
    TFbConnectParams params = Params(QStringLiteral("never.fdb"));
    params.Password = QStringLiteral("errada");
    try {
        TFbAttachment::CreateDatabase(params);
        FAIL() << "a wrong password was accepted";
    } catch (const EFbError &e) {
        EXPECT_TRUE(e.IsLoginError()) << e.what();
        EXPECT_FALSE(e.IsConnectionLost());
    }
}

TEST_F(FbServer, ToolCreatesTheSchemaOnTheServer)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ISC_PASSWORD"), FPassword);
    tool.setProcessEnvironment(environment);
    const QString target = QStringLiteral("127.0.0.1/%1:%2/tool.fdb").arg(FPort).arg(FRoot);
    tool.start(QStringLiteral(CALDRIX_DB_TOOL), { QStringLiteral("create"), target });
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    auto attachment = TFbAttachment::Connect(Params(QStringLiteral("tool.fdb")));
    TFbTransaction transaction(*attachment);
    transaction.Start();
    TFbStatement statement(*attachment);
    statement.Prepare(transaction, QStringLiteral("execute procedure SP_GET_GENERATOR('GEN_TERMINAL')"));
    statement.Execute(transaction);
    EXPECT_EQ(statement.Value(QStringLiteral("RESULT")).AsInteger(), 1);
}

TEST_F(FbServer, TwoProgramsEditingOneRowNeverSilentlyOverwriteEachOther)
{
    {
        auto attachment = TFbAttachment::CreateDatabase(Params(QStringLiteral("concorrencia.fdb")));
        TFbTransaction transaction(*attachment);
        transaction.Start();
        attachment->ExecuteImmediate(transaction,
            QStringLiteral("create table TST_SERVIDOR (ID integer not null primary key, NOME varchar(20), "
                           "STATUS integer)"));
        transaction.Commit();
    }
    const struct {
        const char *Caso;
        const char *ColunaDoFilho; // empty: the other program deletes the row
        const char *ValorDoFilho;
        bool Recusado;
        const char *Final; // NOME || STATUS of row 1 afterwards, empty when gone
    } casos[] = {
        { "different columns", "STATUS", "1", false, "Pai|1" },
        { "the same column", "NOME", "Filho", true, "Filho|0" },
        { "a deleted row", "", "", true, "" },
    };
    auto conexao = TFbAttachment::Connect(Params(QStringLiteral("concorrencia.fdb")));
    auto executar = [&](const QString &pSql) {
        TFbTransaction transaction(*conexao);
        transaction.Start();
        conexao->ExecuteImmediate(transaction, pSql);
        transaction.Commit();
    };
    auto linha = [&] {
        TFbTransaction transaction(*conexao, TFbTransactionMode::ReadOnly);
        transaction.Start();
        TFbStatement statement(*conexao);
        statement.Prepare(
            transaction, QStringLiteral("select NOME || '|' || STATUS from TST_SERVIDOR where ID = 1"));
        statement.Open(transaction);
        const QString valor = statement.Fetch() ? statement.Value(0).AsString() : QString();
        statement.Unprepare();
        transaction.Commit();
        return valor;
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Caso);
        executar(QStringLiteral("update or insert into TST_SERVIDOR values (1, 'Ana', 0) matching (ID)"));
        TAbsDataBase db(nullptr);
        ASSERT_TRUE(
            db.Conectar(FPort, QStringLiteral("127.0.0.1"), FRoot + QStringLiteral("/concorrencia.fdb"),
                QStringLiteral("SYSDBA"), FPassword, QStringLiteral("WIN1252"), QStringLiteral("N")));
        auto registro = CarregarLinha(db);
        registro->Editar();
        registro->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Pai"));
        registro->Gravar();

        QProcess filho;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(FilhoPorta), QString::number(FPort));
        environment.insert(QString::fromLatin1(FilhoBanco), FRoot + QStringLiteral("/concorrencia.fdb"));
        environment.insert(QString::fromLatin1(FilhoSenha), FPassword);
        environment.insert(QString::fromLatin1(FilhoColuna), QString::fromLatin1(caso.ColunaDoFilho));
        environment.insert(QString::fromLatin1(FilhoValor), QString::fromLatin1(caso.ValorDoFilho));
        filho.setProcessEnvironment(environment);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        filho.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--gtest_filter=FbServerFilho.SavesOnce") });
        ASSERT_TRUE(filho.waitForFinished(120000));
        const QByteArray saida = filho.readAll();
        ASSERT_EQ(filho.exitCode(), 0) << saida.toStdString();
        ASSERT_TRUE(saida.contains("[       OK ] FbServerFilho.SavesOnce")) << saida.toStdString();

        QString recusa;
        try {
            registro->SendToDB();
        } catch (const TExceptionValidacao &E) {
            recusa = E.Message();
        }
        EXPECT_EQ(!recusa.isEmpty(), caso.Recusado) << recusa.toStdString();
        EXPECT_EQ(linha(), QString::fromLatin1(caso.Final));
        registro.reset();
        db.Desconectar(true);
    }
}

// The second program of the test above: one save of row 1, as told by its environment.
TEST(FbServerFilho, SavesOnce)
{
    const int porta = qEnvironmentVariableIntValue(FilhoPorta);
    if (porta == 0)
        GTEST_SKIP() << "run by TwoProgramsEditingOneRowNeverSilentlyOverwriteEachOther";
    TAbsDataBase db(nullptr);
    ASSERT_TRUE(db.Conectar(porta, QStringLiteral("127.0.0.1"), qEnvironmentVariable(FilhoBanco),
        QStringLiteral("SYSDBA"), qEnvironmentVariable(FilhoSenha), QStringLiteral("WIN1252"),
        QStringLiteral("N")));
    auto registro = CarregarLinha(db);
    const QString coluna = qEnvironmentVariable(FilhoColuna);
    if (coluna.isEmpty()) {
        registro->Excluir();
    } else {
        registro->Editar();
        registro->Campo(coluna)->SetAsString(qEnvironmentVariable(FilhoValor));
        registro->Gravar();
    }
    registro->SendToDB();
    registro.reset();
    db.Desconectar(true);
}

} // namespace

#include "tst_FbServer.moc"
