#include "access/TPN_TraducaoErro.h"

#include "../data/tst_TAbsHelpers.h"
#include "core/TExceptions.h"
#include "data/fb/EFbError.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <ibase.h>

#include <cerrno>

namespace {

using TestSupport::TObservador;

// Tables named as the rows name them, so the server itself writes the violations.
class TraducaoErroBanco : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FBanco = std::make_unique<TObservador>(TestSupport::TestDatabase::NewDatabase());
        for (const char *ddl : {
                 "alter table SYS_USUARIO add CODIGO integer",
                 "create unique index IND_SYS_USUARIO_5 on SYS_USUARIO (CODIGO)",
                 // The schema has the service users and the sales limit; the test gives them the
                 // constraints whose violations it translates.
                 "alter table SYS_USER_SERVICE add constraint UNQ_SYS_USER_SERVICE_2 unique (LOGIN)",
                 "alter table PARAMETROS_IMPRESSO add FK_LAYOUT integer",
                 "alter table PARAMETROS_IMPRESSO add constraint FK_PARAMETROS_IMPRESSO_2"
                 " foreign key (FK_LAYOUT) references LAYOUT (ID)",
                 // The schema makes PRODUTO_FISCAL; the column the row names is added here.
                 "alter table PRODUTO_FISCAL add BC_SUBS_TRIBUTARIA numeric(15,2) not null",
                 "create domain D_LIMITE numeric(18,2) check (value >= 0)",
                 "alter table CADASTRO alter LIMITE_VENDA_VALOR type D_LIMITE",
             })
            FBanco->Executar(QString::fromLatin1(ddl));
        for (const char *dado : { "insert into CADASTRO_GRUPO (ID) values (1)",
                 "insert into SYS_USUARIO (ID, FK_CADASTRO_GRUPO, CODIGO) values (1, 1, 10)",
                 "insert into SYS_USER_SERVICE (ID, LOGIN) values (1, 'ANA')",
                 "insert into LAYOUT (ID) values (1)", "insert into CADASTRO (ID) values (1)",
                 "insert into PARAMETROS_IMPRESSO (FK_EMPRESA, FK_LAYOUT) values (1, 1)" })
            FBanco->Executar(QString::fromLatin1(dado));
    }
    static void TearDownTestSuite() { FBanco.reset(); }

    static std::optional<EFbError> Falha(const char *pSql)
    {
        try {
            FBanco->Executar(QString::fromLatin1(pSql));
        } catch (const EFbError &E) {
            return E;
        }
        return std::nullopt;
    }

    static inline std::unique_ptr<TObservador> FBanco;
};

TEST_F(TraducaoErroBanco, RealViolationsGiveTheirRowsSentence)
{
    const struct {
        const char *Sql;
        int Linha;
        const char *Mensagem;
    } casos[] = {
        // A unique index, reported as a duplicate value: the wording of the key-constraint rows
        // never matches it; the code and the index name do, and the first such row is 22.
        { "insert into SYS_USUARIO (ID, FK_CADASTRO_GRUPO, CODIGO) values (2, 1, 11)", 22,
            "Esse grupo de empresa já possui um usuário!" },
        { "insert into SYS_USUARIO (ID, FK_CADASTRO_GRUPO, CODIGO) values (3, null, 10)", 78,
            "Este Código de Usuário já foi cadastrado em outro usuário, por favor, insira um novo!" },
        { "insert into SYS_USER_SERVICE (ID, SERVICO, LOGIN) values (2, 1, 'ANA')", 88,
            "Login de usuário já cadastrado!" },
        { "delete from LAYOUT", 21,
            "Esse layout não pode ser excluído, pois está vinculada à um parametro por empresa!" },
        { "update PARAMETROS_IMPRESSO set FK_LAYOUT = 99", 21,
            "Esse layout não pode ser excluído, pois está vinculada à um parametro por empresa!" },
        { "insert into PRODUTO_FISCAL (ID) values (1)", 118,
            "Por favor, preencha o valor da Base de Cálculo Substituição Tributária!" },
        { "insert into CADASTRO (ID, LIMITE_VENDA_VALOR) values (2, -1)", 63,
            "O Valor Limite de Venda tem que ser maior ou igual a zero!" },
    };
    for (const auto &caso : casos) {
        const std::optional<EFbError> erro = Falha(caso.Sql);
        ASSERT_TRUE(erro) << caso.Sql;
        EXPECT_EQ(TPN_TraducaoErro::Linha(*erro), caso.Linha) << caso.Sql << "\n"
                                                              << erro->Message().toStdString();
        EXPECT_EQ(TPN_TraducaoErro::Traduzir(*erro), QString::fromUtf8(caso.Mensagem)) << caso.Sql;
    }
}

TEST_F(TraducaoErroBanco, TheServersTextIsPassedThroughAndMatchesTheTextPatterns)
{
    const std::optional<EFbError> chave
        = Falha("insert into SYS_USER_SERVICE (ID, SERVICO, LOGIN) values (3, 1, 'ANA')");
    ASSERT_TRUE(chave);
    EXPECT_EQ(TPN_TraducaoErro::Linha(chave->Message()), 88);
    const std::optional<EFbError> estrangeira = Falha("update PARAMETROS_IMPRESSO set FK_LAYOUT = 98");
    ASSERT_TRUE(estrangeira);
    EXPECT_EQ(TPN_TraducaoErro::Linha(estrangeira->Message()), 21);
    EXPECT_TRUE(estrangeira->Arguments().contains(QStringLiteral("FK_PARAMETROS_IMPRESSO_2")));
    const std::optional<EFbError> nula = Falha("insert into PRODUTO_FISCAL (ID) values (2)");
    ASSERT_TRUE(nula);
    EXPECT_EQ(TPN_TraducaoErro::Linha(nula->Message()), 118);
}

const QString RegistroRepetido = QStringLiteral(
    "Este registro já foi gravado por outro usuário ou por uma gravação anterior. Atualize a tela e confira "
    "antes de gravar novamente.");

// The system's own unique indexes that the table does not name have sentences of their own; a
// primary key, which no one types, gets one sentence for all.
TEST_F(TraducaoErroBanco, UniqueIndexesOfTheSchemaAndPrimaryKeysAreWordedForTheUser)
{
    FBanco->Executar(QStringLiteral(
        "insert into CONTINGENCIA_NOTA_FISCAL (ID, UF, MODELO, STATUS) values (1, 'SP', 0, 1)"));
    FBanco->Executar(
        QStringLiteral("insert into SYS_USER_SERVICE (ID, SERVICO, LOGIN) values (10, 0, 'tablet.sul')"));
    const struct {
        const char *Sql;
        QString Mensagem;
    } casos[] = {
        { "insert into CONTINGENCIA_NOTA_FISCAL (ID, UF, MODELO, STATUS) values (2, 'SP', 0, 1)",
            QStringLiteral("Já existe uma contingência ativa para este estado e modelo de nota fiscal! Outro "
                           "usuário acabou de gravá-la.") },
        { "insert into SYS_USER_SERVICE (ID, SERVICO, LOGIN) values (11, 0, 'TABLET.SUL')",
            QStringLiteral("Já existe um usuário de serviço com este login para este serviço!") },
        { "insert into CADASTRO_GRUPO (ID) values (1)", RegistroRepetido },
    };
    for (const auto &caso : casos) {
        const std::optional<EFbError> erro = Falha(caso.Sql);
        ASSERT_TRUE(erro) << caso.Sql;
        EXPECT_EQ(TPN_TraducaoErro::Traduzir(*erro), caso.Mensagem) << erro->Message().toStdString();
    }
    // Not a repeat: an inactive contingency beside the active one, the login in another service.
    EXPECT_FALSE(
        Falha("insert into CONTINGENCIA_NOTA_FISCAL (ID, UF, MODELO, STATUS) values (3, 'SP', 0, 0)"));
    EXPECT_FALSE(Falha("insert into SYS_USER_SERVICE (ID, SERVICO, LOGIN) values (12, 3, 'Tablet.Sul')"));
}

// Read from the catalogue of a new database, so that an index a later script adds without its
// sentence is caught here.
TEST(TraducaoErro, EveryUniqueIndexOfTheSchemaHasItsSentence)
{
    TObservador banco(TestSupport::TestDatabase::NewDatabase());
    const QString indices
        = banco
              .Valor(
                  QStringLiteral("select cast(list(trim(I.RDB$INDEX_NAME), ',') as varchar(8000)) from "
                                 "RDB$INDICES I left join RDB$RELATION_CONSTRAINTS RC on RC.RDB$INDEX_NAME "
                                 "= I.RDB$INDEX_NAME where I.RDB$UNIQUE_FLAG = 1 and "
                                 "coalesce(I.RDB$SYSTEM_FLAG, 0) = 0 and RC.RDB$CONSTRAINT_TYPE is "
                                 "distinct from 'PRIMARY KEY'"))
              .AsString();
    const QStringList todos = indices.split(u',', Qt::SkipEmptyParts);
    ASSERT_TRUE(todos.contains(QStringLiteral("UNQ_CONTINGENCIA_NF_ATIVA"))) << indices.toStdString();
    ASSERT_TRUE(todos.contains(QStringLiteral("UX_SYS_USER_SERVICE_LOGIN"))) << indices.toStdString();
    QStringList semFrase;
    for (const QString &indice : todos)
        if (!TPN_TraducaoErro::TemMensagemIndiceUnico(indice))
            semFrase << indice;
    EXPECT_EQ(semFrase, QStringList());
}

// A wrong database path in the settings: the server's I/O error names the file in Portuguese.
TEST(TraducaoErro, ADatabaseFileTheServerCannotOpenIsNamed)
{
    const QString caminho = TestSupport::TestDatabase::WorkDir() + QStringLiteral("/nao_existe/banco.fdb");
    try {
        TestSupport::TestDatabase::Connect(caminho);
        FAIL() << "the file does not exist";
    } catch (const EFbError &E) {
        EXPECT_EQ(TPN_TraducaoErro::Traduzir(E),
            QStringLiteral("Não foi possível abrir o banco de dados \"%1\". Verifique o caminho do banco de "
                           "dados (DADOS_PATH e DADOS_IP) no \"Norvia.ini\" e se o servidor tem acesso ao "
                           "arquivo.")
                .arg(caminho))
            << E.Message().toStdString();
    }
}

const QString LinhaOcupada = QStringLiteral("O registro está sendo alterado por outro usuário neste momento. "
                                            "Aguarde alguns instantes e tente novamente.");
const QString ConexaoPerdida = QStringLiteral(
    "A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente no sistema.");

// What a statement of a second attachment raises.
std::optional<EFbError> FalhaDe(TFbAttachment &pConexao, const char *pSql)
{
    try {
        TFbTransaction transacao(pConexao);
        transacao.Start();
        pConexao.ExecuteImmediate(transacao, QString::fromLatin1(pSql));
        transacao.Commit();
    } catch (const EFbError &E) {
        return E;
    }
    return std::nullopt;
}

TEST_F(TraducaoErroBanco, ARowHeldByAnotherWorkstationAndALostConnectionAreTranslated)
{
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    TObservador observador(caminho);
    observador.Executar(
        QStringLiteral("create table TST_LINHA (ID integer not null primary key, N integer)"));
    observador.Executar(QStringLiteral("insert into TST_LINHA values (1, 0)"));
    auto primeira = TestSupport::TestDatabase::Connect(caminho);
    auto segunda = TestSupport::TestDatabase::Connect(caminho);
    TFbTransaction aberta(*primeira);
    aberta.Start();
    primeira->ExecuteImmediate(aberta, QStringLiteral("update TST_LINHA set N = 1 where ID = 1"));

    for (const char *sql :
        { "update TST_LINHA set N = 2 where ID = 1", "delete from TST_LINHA where ID = 1" }) {
        const std::optional<EFbError> conflito = FalhaDe(*segunda, sql);
        ASSERT_TRUE(conflito) << sql;
        EXPECT_EQ(TPN_TraducaoErro::Traduzir(*conflito), LinhaOcupada) << conflito->Message().toStdString();
        EXPECT_EQ(TPN_TraducaoErro::Linha(*conflito), -1);
    }
    aberta.Rollback();

    TFbTransaction leitura(*segunda);
    leitura.Start();
    TFbStatement id(*segunda);
    id.Prepare(leitura, QStringLiteral("select current_connection from RDB$DATABASE"));
    id.Open(leitura);
    ASSERT_TRUE(id.Fetch());
    const qint64 conexao = id.Value(0).AsInt64();
    id.Unprepare();
    leitura.Commit();
    observador.Executar(
        QStringLiteral("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = %1").arg(conexao));
    const std::optional<EFbError> perdida = FalhaDe(*segunda, "update TST_LINHA set N = 3 where ID = 1");
    ASSERT_TRUE(perdida);
    EXPECT_EQ(TPN_TraducaoErro::Traduzir(*perdida), ConexaoPerdida) << perdida->Message().toStdString();
}

const QString BancoDesligado
    = QStringLiteral("O banco de dados foi desligado pelo seu administrador. Entre "
                     "novamente no sistema quando o administrador voltar a liberá-lo.");

// A write the disk had no room for is told as a full disk (the server's, through a server), not
// as a file the server cannot open; another I/O error still names the file. The operating
// system's number comes with the error, whatever the wording.
TEST(TraducaoErro, AFullDiskIsToldAsTheFullDiskOfItsMachine)
{
    const QString local = QStringLiteral("O disco onde fica o banco de dados está cheio: nada foi gravado. "
                                         "Libere espaço nesse disco e grave novamente.");
    const QString servidor
        = QStringLiteral("O disco do servidor do banco de dados está cheio: nada foi gravado. "
                         "Peça ao responsável pelo servidor que libere espaço nesse disco e "
                         "grave novamente.");
    const QString arquivo = QStringLiteral("/dados/norvia.fdb");
    const struct {
        QList<qint64> Codigos;
        int Sistema;
        bool PeloServidor;
        QString Frase;
    } casos[] = {
        { { isc_io_error, isc_io_write_err }, ENOSPC, false, local },
        { { isc_io_error, isc_io_write_err }, ENOSPC, true, servidor },
        { { isc_io_error, isc_io_write_err }, EDQUOT, false, local },
        { { isc_out_of_temp_space }, 0, true, servidor },
        { { isc_io_error, isc_io_open_err }, ENOENT, false,
            QStringLiteral("Não foi possível abrir o banco de dados") },
    };
    for (const auto &caso : casos) {
        EFbError erro(QStringLiteral("I/O error during \"write\" operation for file \"%1\"").arg(arquivo),
            caso.Codigos, { QStringLiteral("write"), arquivo }, caso.Sistema);
        erro.SetThroughServer(caso.PeloServidor);
        const std::optional<QString> frase = TPN_TraducaoErro::Traduzir(erro);
        ASSERT_TRUE(frase) << caso.Sistema;
        EXPECT_TRUE(frase->startsWith(caso.Frase)) << frase->toStdString();
    }
}

// A commit cut off by the administrator's shutdown says so, and that its outcome is unknown.
TEST(TraducaoErro, ACommitCutOffByAShutdownNamesTheShutdown)
{
    EFbError erro(QStringLiteral("database /db.fdb shutdown"), { isc_shutdown });
    erro.SetCommitOutcomeUnknown();
    EXPECT_EQ(TPN_TraducaoErro::Traduzir(erro),
        QStringLiteral("O banco de dados foi desligado pelo seu administrador enquanto a gravação era "
                       "confirmada. O registro pode ter sido gravado ou não: ao gravar de novo, o sistema "
                       "confere primeiro o que o banco de dados guardou e não envia nada duas vezes."));
}

// The codes decide, whatever the wording; only database errors carry them.
TEST(TraducaoErro, ServerConditionsByTheirCodes)
{
    const struct {
        QList<qint64> Codigos;
        const char *Texto;
        std::optional<QString> Frase;
    } casos[] = {
        { { isc_deadlock, isc_update_conflict, isc_concurrent_transaction },
            "deadlock\n-update conflicts with concurrent update\n-concurrent transaction number is 42",
            LinhaOcupada },
        { { isc_lock_conflict, isc_deadlock }, "lock conflict on no wait transaction\n-deadlock",
            LinhaOcupada },
        { { isc_lock_timeout }, "lock time-out on wait transaction", LinhaOcupada },
        { { isc_deadlock }, "deadlock", LinhaOcupada },
        { { isc_network_error }, "Unable to complete network request to host \"srv\"", ConexaoPerdida },
        { { isc_net_read_err }, "Error reading data from the connection.", ConexaoPerdida },
        { { isc_net_write_err }, "Error writing data to the connection.", ConexaoPerdida },
        { { isc_conn_lost }, "Connection lost to database", ConexaoPerdida },
        { { isc_att_shutdown }, "connection shutdown", ConexaoPerdida },
        // An administrator's shutdown (gfix -shut) is no network failure.
        { { isc_shutdown }, "database srv:/db.fdb shutdown", BancoDesligado },
        { { isc_shutinprog }, "database srv:/db.fdb shutdown in progress", BancoDesligado },
        { { isc_att_shutdown, isc_shutdown }, "connection shutdown\n-database /db.fdb shutdown",
            BancoDesligado },
        // A constraint row still wins over the condition block.
        { { isc_deadlock }, "Trying to store a string of length 9; deadlock",
            QStringLiteral("Quantidade de caracteres maior que o permitido!") },
        { { isc_no_dup }, "unrelated", RegistroRepetido },
    };
    for (const auto &caso : casos) {
        const EFbError erro(QString::fromUtf8(caso.Texto), caso.Codigos);
        EXPECT_EQ(TPN_TraducaoErro::Traduzir(erro), caso.Frase) << caso.Texto;
    }
    EXPECT_EQ(TPN_TraducaoErro::Traduzir(Exception(QStringLiteral("deadlock"))), std::nullopt);
    EXPECT_EQ(
        TPN_TraducaoErro::Traduzir(Exception(QStringLiteral("update conflicts with concurrent update"))),
        std::nullopt);
}

// A value its column cannot hold, told by the server's codes or by the conversion's text;
// a conversion error of other words is left alone.
TEST(TraducaoErro, ValuesAColumnCannotHoldAreWordedForTheUser)
{
    const QString longo
        = QStringLiteral("O texto informado é maior do que o campo permite. Por favor, verifique.");
    const QString invalido = QStringLiteral("Valor inválido para este campo. Por favor, verifique.");
    const QString intervalo = QStringLiteral(
        "O valor informado está fora do intervalo que o campo permite. Por favor, verifique.");
    const struct {
        QList<qint64> Codigos;
        const char *Texto;
        std::optional<QString> Frase;
    } servidor[] = {
        { { isc_arith_except, isc_string_truncation },
            "arithmetic exception, numeric overflow, or string truncation\n-string right truncation", longo },
        { { isc_imp_exc, isc_keytoobig }, "Implementation limit exceeded\n-key size exceeds", longo },
        // The table's rows still come first where the server's words match them.
        { { isc_arith_except, isc_numeric_out_of_range }, "numeric value is out of range",
            QStringLiteral("Valor numérico maior que o permitido!") },
        { { isc_arith_except, isc_numeric_out_of_range }, "value exceeds the range for the type", intervalo },
        { { isc_convert_error }, "conversion error from string \"12a\"",
            QStringLiteral("Não é permitido letras ou caracteres especiais nesse campo, por favor digite um "
                           "valor válido!") },
        { { isc_convert_error }, "cannot convert \"12a\"", invalido },
        { { isc_connect_reject }, "connection rejected by remote interface",
            QStringLiteral("A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente "
                           "no sistema.") },
    };
    for (const auto &caso : servidor)
        EXPECT_EQ(
            TPN_TraducaoErro::Traduzir(EFbError(QString::fromUtf8(caso.Texto), caso.Codigos)), caso.Frase)
            << caso.Texto;
    const struct {
        const char *Texto;
        std::optional<QString> Frase;
    } conversoes[] = {
        { "Could not convert variant of type (qlonglong) into type (Integer)", invalido },
        { "'99999999999999999999' não cabe no tipo numérico do parâmetro", intervalo },
        { "Base64 inválido", std::nullopt },
    };
    for (const auto &caso : conversoes)
        EXPECT_EQ(TPN_TraducaoErro::Traduzir(EConvertError(QString::fromUtf8(caso.Texto))), caso.Frase)
            << caso.Texto;
    // Only a conversion error: the same words raised as another failure stay as they are.
    EXPECT_EQ(
        TPN_TraducaoErro::Traduzir(Exception(QStringLiteral("'9' não cabe no tipo numérico do parâmetro"))),
        std::nullopt);
}

} // namespace
