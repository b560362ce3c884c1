// Against a Firebird server that the test starts on 127.0.0.1 (TServidorFirebirdTeste).

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TField.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "support/TServidorFirebirdTeste.h"
#include "support/TestDatabase.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

using TestSupport::TestDatabase;
using TestSupport::TServidorFirebirdTeste;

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

// One server for the whole program: started before the first test, stopped after the last.
class FbServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FSkipReason = TServidorFirebirdTeste::Iniciar();
        FRoot = TServidorFirebirdTeste::Raiz();
        FPort = TServidorFirebirdTeste::Porta();
        FPassword = TServidorFirebirdTeste::Senha();
    }

    static void TearDownTestSuite() { TServidorFirebirdTeste::Parar(); }

    void SetUp() override
    {
        if (!FSkipReason.isEmpty())
            GTEST_SKIP() << FSkipReason.toStdString();
    }

    static TFbConnectParams Params(const QString &pFile) { return TServidorFirebirdTeste::Params(pFile); }

    static inline QString FSkipReason;
    static inline QString FRoot;
    static inline int FPort = 0;
    static inline QString FPassword;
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
    tool.start(QStringLiteral(CALDRIX_DB_TOOL),
        { QStringLiteral("create"), target, QStringLiteral("--admin-password"),
            QStringLiteral("Servidor#2026"), QStringLiteral("--company"), QStringLiteral("SERRA AZUL"),
            QStringLiteral("--cnpj"), QStringLiteral("11444777000161") });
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
