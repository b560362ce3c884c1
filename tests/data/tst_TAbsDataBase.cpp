#include "tst_TAbsHelpers.h"

#include "core/Rtl_Ansi.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TErrorReportSink.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TAbsCustomQuery.h"
#include "data/TAbsQuery.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <ibase.h>
#include <thread>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;

namespace {

TEST(AbsDataBaseParametros, HostPortAndCharacterSet)
{
    const struct {
        int Porta;
        const char *IP;
        const char *CharSet;
        const char *Host;
        int PortaEsperada;
        const char *CharSetEsperado;
    } casos[] = {
        { 3050, "srv/3051", "", "srv/3051", 0, "WIN1252" },
        { 3050, "srv", "UTF8", "srv", 3050, "UTF8" },
        { 0, "srv", "   ", "srv", 0, "WIN1252" },
        { 3050, "", "WIN1252", "", 0, "WIN1252" },
        { 3050, "   ", "", "", 0, "WIN1252" },
    };
    for (const auto &caso : casos) {
        const TFbConnectParams parametros = TAbsDataBase::MontarParametrosConexao(caso.Porta,
            QString::fromUtf8(caso.IP), QStringLiteral("/dados/base.fdb"), QStringLiteral("SYSDBA"),
            QStringLiteral("x"), QString::fromUtf8(caso.CharSet), QStringLiteral("N"));
        EXPECT_EQ(parametros.Host, QString::fromUtf8(caso.Host)) << caso.IP;
        EXPECT_EQ(parametros.Port, caso.PortaEsperada) << caso.IP;
        EXPECT_EQ(parametros.CharSet, QString::fromUtf8(caso.CharSetEsperado)) << caso.IP;
        EXPECT_EQ(parametros.Path, QStringLiteral("/dados/base.fdb"));
        EXPECT_EQ(parametros.User, QStringLiteral("SYSDBA"));
    }
}

TEST(AbsDataBaseParametros, PasswordIsDecipheredOnlyForAnUpperCaseS)
{
    const QString cifrada = Rtl::FromAnsi(
        TPN_Criptografia::CriptografarAES256(Rtl::ToAnsi(QStringLiteral("Segredo")), GetChaveSenhaAES256()));
    const struct {
        QString Senha;
        const char *Cript;
        QString Esperada;
    } casos[] = {
        { QStringLiteral(" ") + cifrada + QStringLiteral(" "), "S", QStringLiteral("Segredo") },
        { cifrada, "s", cifrada },
        { QStringLiteral("Segredo"), "N", QStringLiteral("Segredo") },
        { QStringLiteral("MasterKey"), "N", QStringLiteral("masterkey") },
    };
    for (const auto &caso : casos) {
        const TFbConnectParams parametros
            = TAbsDataBase::MontarParametrosConexao(0, QString(), QStringLiteral("base.fdb"),
                QStringLiteral("SYSDBA"), caso.Senha, QString(), QString::fromUtf8(caso.Cript));
        EXPECT_EQ(parametros.Password, caso.Esperada) << caso.Cript;
    }
}

TEST(AbsDataBaseParametros, OnlyALoginFailureGetsTheSystemsMessage)
{
    const EFbError login(QStringLiteral("Your user name and password are not defined"), { isc_login });
    EXPECT_EQ(TAbsDataBase::TraduzirErroConexao(login).Message(),
        QStringLiteral("Não foi possivel se conectar!\rUsuario ou senha do banco de dados invalida!"));
    EXPECT_TRUE(TAbsDataBase::TraduzirErroConexao(login).IsLoginError());
    const EFbError rede(QStringLiteral("network error"), { isc_network_error });
    EXPECT_EQ(TAbsDataBase::TraduzirErroConexao(rede).Message(), QStringLiteral("network error"));
}

class AbsDataBase : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", QFile::encodeName(raiz.path()));
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
    }

    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FPath);
        const char *tabelas[] = {
            "create table CLIENTE (ID integer, NOME varchar(60), CIDADE varchar(60), STATUS varchar(1), "
            "OBS blob sub_type text, NOME_MAIUSCULO computed by (upper(NOME)))",
            "create table CLIENTE_SISTEMA (ID integer, NOME varchar(60))",
            // The schema has these three; the tests need one more text column in each.
            "alter table PARAMETROS add VALOR varchar(60)",
            "alter table TIPO_PEDIDO add NOME varchar(60)",
            "alter table PEDIDO add NOME varchar(60)",
            "create table NOTA (ID D_ID64, CLIENTE_ID D_ID64)",
        };
        for (const char *tabela : tabelas)
            FObservador->Executar(QString::fromUtf8(tabela));
        const char *linhas[] = {
            "insert into CLIENTE (ID, NOME, CIDADE, STATUS, OBS) values (1, 'Ana', 'Lages', 'A', 'texto "
            "longo')",
            "insert into CLIENTE_SISTEMA values (1, 'Sistema')",
            "insert into PARAMETROS (ID, VALOR) values (1, 'P1')",
            "insert into TIPO_PEDIDO (ID, NOME) values (1, 'Venda')",
            "insert into PEDIDO (ID, NOME) values (1, 'Pedido 1')",
        };
        for (const char *linha : linhas)
            FObservador->Executar(QString::fromUtf8(linha));
        ASSERT_TRUE(ConectarTeste(FDb, FPath));
        FDb.SetRelogio([this] { return FAgora; });
        TAbsCustomQuery::InstalarRastreio(
            [this](const QString &, const QString &, const QString &) { ++FComandos; });
    }

    void TearDown() override
    {
        TAbsCustomQuery::InstalarRastreio(nullptr);
        TErrorReportSink::Install(nullptr);
        TDadosGerais::getInstance().UsuarioAtual().ID = 0;
    }

    // Commands sent while pAcao runs.
    int Comandos(const std::function<void()> &pAcao)
    {
        const int antes = FComandos;
        pAcao();
        return FComandos - antes;
    }

    Variant Nome(const QString &pTabela, const Variant &pId = 1)
    {
        return FDb.GetLookup(pId, QStringLiteral("ID"), pTabela, QStringLiteral("NOME"));
    }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
    TAbsDataBase FDb { nullptr };
    TDateTime FAgora = Rtl::EncodeDateTime(2024, 5, 10, 9, 0, 0, 0);
    int FComandos = 0;
};

TEST_F(AbsDataBase, AnEmptyPathIsRefusedAfterTheConnectionDataIsStored)
{
    TAbsDataBase db(nullptr);
    int antes = 0;
    db.ConnectBefore = [&](QObject *) { ++antes; };
    try {
        db.Conectar(3050, QStringLiteral("srv"), QStringLiteral("  "), QStringLiteral("SYSDBA"),
            QStringLiteral("x"), QString(), QStringLiteral("N"));
        FAIL() << "connected without a path";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi informado o path de conexão a base de dados!"));
    }
    EXPECT_EQ(antes, 1);
    EXPECT_EQ(db.UltimaConexao().IP, QStringLiteral("srv"));
    EXPECT_EQ(db.UltimaConexao().Porta, 3050);
    EXPECT_FALSE(db.Connected());
}

TEST_F(AbsDataBase, ConnectRunsItsListenersInOrder)
{
    int marcador = 0;
    auto *configuracao = reinterpret_cast<TSysCfg *>(&marcador);
    TAbsDataBase::InstalarProvedorSysCfg([&] { return configuracao; });
    TAbsDataBase db(nullptr);
    QStringList ordem;
    db.ConnectBefore = [&](QObject *) { ordem.append(QStringLiteral("antes")); };
    db.AddOnConectAfter([&](TAbsDataBase *pDb) {
        EXPECT_EQ(pDb, &db);
        ordem.append(QStringLiteral("ouvinte"));
    });
    db.ConnectAfter = [&](QObject *) { ordem.append(QStringLiteral("depois")); };
    db.AddOnConectAfterConfig([&](TAbsDataBase *, TSysCfg *pSysCfg) {
        EXPECT_EQ(pSysCfg, configuracao);
        ordem.append(QStringLiteral("configuracao"));
    });
    EXPECT_TRUE(ConectarTeste(db, FPath));
    EXPECT_EQ(ordem,
        (QStringList { QStringLiteral("antes"), QStringLiteral("ouvinte"), QStringLiteral("depois"),
            QStringLiteral("configuracao") }));
    EXPECT_EQ(db.UltimaConexao().Alias, FPath);
    EXPECT_EQ(db.UltimaConexao().User, QStringLiteral("SYSDBA"));

    db.Desconectar(false);
    EXPECT_FALSE(db.Connected());
    EXPECT_FALSE(db.TestConnected());
    // Any transaction start finds the connection closed and connects again with the last data.
    EXPECT_TRUE(db.FullTestConnected());
    EXPECT_TRUE(db.Connected());
    EXPECT_EQ(ordem.size(), 8);
    TAbsDataBase::InstalarProvedorSysCfg(nullptr);
}

TEST_F(AbsDataBase, ServerClockAndGenerators)
{
    EXPECT_LT(qAbs(FDb.GetDateTime() - Rtl::Now()), 1.0 / 24);

    EXPECT_EQ(FDb.GetAutoIncrement(QStringLiteral("GEN_TERMINAL")), 1);
    std::unique_ptr<TAbsTransaction> transacao(FDb.GetNewAbsTransaction());
    EXPECT_EQ(FDb.GetAutoIncrement(QStringLiteral("gen_terminal"), transacao.get()), 2);
    EXPECT_EQ(FDb.GetAutoIncrementInt64(QStringLiteral("GEN_TERMINAL")), 3);
    EXPECT_EQ(FDb.GetAutoIncrementNbr(QStringLiteral("GEN_TERMINAL")), 4);
    EXPECT_EQ(FDb.GetAutoIncrementStr(QStringLiteral("GEN_TERMINAL")), QStringLiteral("5"));
    EXPECT_EQ(FDb.GetAutoIncrement(QStringLiteral("GEN_TERMINAL")), 6);
    EXPECT_FALSE(transacao->InTransaction());

    // Names reach the procedures as bound values and gen_id only as plain identifiers.
    EXPECT_THROW(FDb.GetAutoIncrement(QStringLiteral("GEN_TERMINAL') --")), EFbError);
    EXPECT_EQ(Comandos([&] {
        EXPECT_THROW(FDb.GetAutoIncrementNbr(QStringLiteral("GEN_TERMINAL, 1) from RDB$DATABASE --")),
            TExceptionErroInterno);
    }),
        0);
    EXPECT_EQ(FDb.GetAutoIncrementNbr(QStringLiteral("GEN_TERMINAL")), 7);
}

TEST_F(AbsDataBase, ColumnMetadata)
{
    QStringList campos { QStringLiteral("velho") };
    FDb.GetFields(QStringLiteral("cliente"), campos);
    EXPECT_EQ(campos,
        (QStringList { QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("CIDADE"),
            QStringLiteral("STATUS"), QStringLiteral("OBS"), QStringLiteral("NOME_MAIUSCULO") }));
    std::unique_ptr<TAbsTransaction> transacao(FDb.GetNewAbsTransactionReadOnly());
    FDb.GetFields(QStringLiteral("CLIENTE"), campos, true, transacao.get());
    EXPECT_EQ(campos.size(), 5);
    EXPECT_TRUE(FDb.FieldCalculated(QStringLiteral(" cliente "), QStringLiteral("nome_maiusculo")));
    EXPECT_FALSE(FDb.FieldCalculated(QStringLiteral("CLIENTE"), QStringLiteral("NOME")));

    QStringList resultado { QStringLiteral("JA") };
    FDb.GetFieldsFromSQL(QStringLiteral("select ID, NOME as APELIDO from CLIENTE"), resultado);
    EXPECT_EQ(
        resultado, (QStringList { QStringLiteral("JA"), QStringLiteral("ID"), QStringLiteral("APELIDO") }));

    QStringList ids64 { QStringLiteral("velho") };
    FDb.GetFieldsDID64(ids64);
    EXPECT_EQ(ids64.mid(0, 2),
        (QStringList { QStringLiteral("ID|BASE_LEGAL_CONTROLE"), QStringLiteral("ID|CADASTRO_NFE") }));
    EXPECT_TRUE(ids64.contains(QStringLiteral("ID|NOTA")));
    EXPECT_TRUE(ids64.contains(QStringLiteral("CLIENTE_ID|NOTA")));
}

TEST_F(AbsDataBase, LookupCacheLivesSevenMinutes)
{
    EXPECT_EQ(Nome(QStringLiteral("CLIENTE")).AsString(), QStringLiteral("Ana"));
    FObservador->Executar(QStringLiteral("update CLIENTE set NOME = 'Bia'"));
    FAgora = Rtl::IncMinute(FAgora, 7);
    EXPECT_EQ(
        Comandos([&] { EXPECT_EQ(Nome(QStringLiteral("CLIENTE")).AsString(), QStringLiteral("Ana")); }), 0);
    FAgora = Rtl::IncSecond(FAgora, 1);
    EXPECT_EQ(Nome(QStringLiteral("CLIENTE")).AsString(), QStringLiteral("Bia"));
}

TEST_F(AbsDataBase, LongLivedTablesAreNeverQueriedTwice)
{
    const auto valor = [&] {
        return FDb.GetLookup(1, QStringLiteral("ID"), QStringLiteral("PARAMETROS"), QStringLiteral("VALOR"));
    };
    EXPECT_EQ(valor().AsString(), QStringLiteral("P1"));
    FAgora = Rtl::IncDay(FAgora, 30);
    FDb.CacheInvalidate(QStringLiteral("PARAMETROS"));
    EXPECT_EQ(Comandos([&] { EXPECT_EQ(valor().AsString(), QStringLiteral("P1")); }), 0);
    EXPECT_EQ(Comandos([&] {
        FDb.GetLookup(QStringLiteral("CLIENTE"), QStringLiteral("RDB$RELATION_NAME"),
            QStringLiteral("RDB$RELATIONS"), QStringLiteral("RDB$RELATION_ID"));
        FAgora = Rtl::IncDay(FAgora, 30);
        FDb.GetLookup(QStringLiteral("CLIENTE"), QStringLiteral("RDB$RELATION_NAME"),
            QStringLiteral("RDB$RELATIONS"), QStringLiteral("RDB$RELATION_ID"));
    }),
        1);
}

TEST_F(AbsDataBase, InvalidationExpiresEveryTableContainingTheName)
{
    Nome(QStringLiteral("CLIENTE"));
    Nome(QStringLiteral("CLIENTE_SISTEMA"));
    Nome(QStringLiteral("TIPO_PEDIDO"));
    FDb.CacheInvalidate(QStringLiteral("cliente"));
    EXPECT_EQ(Comandos([&] { Nome(QStringLiteral("CLIENTE")); }), 1);
    EXPECT_EQ(Comandos([&] { Nome(QStringLiteral("CLIENTE_SISTEMA")); }), 1);
    EXPECT_EQ(Comandos([&] { Nome(QStringLiteral("TIPO_PEDIDO")); }), 0);
}

TEST_F(AbsDataBase, WhatIsNeverCached)
{
    const struct {
        const char *Tabela;
        const char *Campo;
        int Comandos;
    } casos[] = {
        { "TIPO_PEDIDO", "NOME", 1 },
        { "PEDIDO", "NOME", 2 },
        { "CLIENTE", "MAX(ID)", 2 },
        { "CLIENTE", "STATUS", 2 },
        { "CLIENTE", "CIDADE", 1 },
    };
    for (const auto &caso : casos) {
        const auto consulta = [&] {
            FDb.GetLookup(
                1, QStringLiteral("ID"), QString::fromUtf8(caso.Tabela), QString::fromUtf8(caso.Campo));
        };
        EXPECT_EQ(Comandos([&] {
            consulta();
            consulta();
        }),
            caso.Comandos)
            << caso.Tabela << " " << caso.Campo;
    }
    EXPECT_FALSE(TAbsDataBase::CacheAllowed(QStringLiteral("FINANCEIRO_TITULO"), QStringLiteral("ID")));
    EXPECT_FALSE(TAbsDataBase::CacheAllowed(QStringLiteral("CLIENTE"), QStringLiteral("count(*)")));
    EXPECT_TRUE(TAbsDataBase::CacheAllowed(QStringLiteral(" tipo_pedido "), QStringLiteral("NOME")));
}

TEST_F(AbsDataBase, EmptyKeysAndMissingRows)
{
    EXPECT_EQ(Comandos([&] {
        EXPECT_TRUE(Nome(QStringLiteral("CLIENTE"), QStringLiteral("")).IsNull());
        EXPECT_TRUE(Nome(QStringLiteral("CLIENTE"), QStringLiteral("   ")).IsNull());
        EXPECT_TRUE(Nome(QStringLiteral("CLIENTE"), Variant::Null()).IsNull());
    }),
        0);
    EXPECT_EQ(Comandos([&] {
        EXPECT_TRUE(Nome(QStringLiteral("CLIENTE"), 99).IsNull());
        EXPECT_TRUE(Nome(QStringLiteral("CLIENTE"), 99).IsNull());
    }),
        2);
}

TEST_F(AbsDataBase, ATransactionOfAnotherConnectionBypassesTheCache)
{
    TAbsDataBase outra(nullptr);
    ASSERT_TRUE(ConectarTeste(outra, FPath));
    std::unique_ptr<TAbsTransaction> transacao(outra.GetNewAbsTransactionReadOnly());
    const auto consulta = [&](TAbsTransaction *pTransacao) {
        return FDb.GetLookup(1, QStringLiteral("ID"), QStringLiteral("CLIENTE"), QStringLiteral("NOME"),
            QString(), pTransacao);
    };
    EXPECT_EQ(Comandos([&] {
        consulta(transacao.get());
        consulta(transacao.get());
        consulta(nullptr);
        consulta(nullptr);
    }),
        3);
}

TEST_F(AbsDataBase, BlobsConditionsAndSeveralColumns)
{
    EXPECT_EQ(
        FDb.GetLookup(1, QStringLiteral("ID"), QStringLiteral("CLIENTE"), QStringLiteral("OBS")).AsString(),
        QStringLiteral("texto longo"));
    EXPECT_TRUE(FDb.GetLookup(1, QStringLiteral("ID"), QStringLiteral("CLIENTE"), QStringLiteral("NOME"),
                       QStringLiteral("CIDADE = 'Outra'"))
                    .IsNull());

    const QStringList campos { QStringLiteral("NOME"), QStringLiteral("CIDADE"), QStringLiteral("OBS") };
    QList<Variant> valores;
    EXPECT_EQ(Comandos([&] {
        valores = FDb.GetLookup(1, QStringLiteral("ID"), QStringLiteral("CLIENTE"), campos);
        valores = FDb.GetLookup(1, QStringLiteral("ID"), QStringLiteral("CLIENTE"), campos);
    }),
        1);
    ASSERT_EQ(valores.size(), 3);
    EXPECT_EQ(valores.at(0).AsString(), QStringLiteral("Ana"));
    EXPECT_EQ(valores.at(1).AsString(), QStringLiteral("Lages"));
    EXPECT_EQ(valores.at(2).AsString(), QStringLiteral("texto longo"));
    const QList<Variant> vazios
        = FDb.GetLookup(QString(), QStringLiteral("ID"), QStringLiteral("CLIENTE"), campos);
    ASSERT_EQ(vazios.size(), 3);
    EXPECT_TRUE(vazios.at(2).IsNull());
}

TEST_F(AbsDataBase, BackgroundStatementReturnsAtOnceAndReportsItsFailure)
{
    QStringList relatados;
    QMutex lock;
    TErrorReportSink::Install([&](const std::exception &e, int pClienteId, const QString &pUsuario) {
        QMutexLocker locker(&lock);
        relatados.append(
            QStringLiteral("%1 %2 %3").arg(pClienteId).arg(pUsuario, QString::fromUtf8(e.what())));
    });
    EXPECT_TRUE(FDb.ExecuteSQLSegundoPlano(nullptr,
        QStringLiteral("insert into TERMINAL (ID, COD_TERMINAL) values (?, ?)"),
        { 5, QStringLiteral("BG") }));
    EXPECT_TRUE(FDb.ExecuteSQLSegundoPlano(nullptr, QStringLiteral("insert into NAO_EXISTE values (1)"), {}));
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(FObservador->Terminais(), 1);
    ASSERT_EQ(relatados.size(), 1);
    EXPECT_TRUE(relatados.first().startsWith(QStringLiteral("9999 ExecuteSQLSegundoPlano ")))
        << relatados.first().toStdString();
}

TEST_F(AbsDataBase, UserContextOnlyOnTheMainThreadForAKnownUser)
{
    const QString contexto
        = QStringLiteral("select rdb$get_context('USER_SESSION', 'USUARIO_ID') from RDB$DATABASE");
    const auto contextoDaConexao = [&] {
        std::unique_ptr<TAbsTransaction> transacao(FDb.GetNewAbsTransactionReadOnly());
        std::unique_ptr<TAbsSQL> sql(transacao->GetNewAbsSQL());
        transacao->StartTransaction();
        sql->SQL().SetText(contexto);
        sql->ExecQuery();
        const Variant valor = sql->Fields(0)->AsVariant();
        transacao->Commit();
        return valor;
    };
    EXPECT_EQ(Comandos([&] { FDb.SetUserContexto(); }), 0);
    EXPECT_TRUE(contextoDaConexao().IsNull());

    TDadosGerais::getInstance().UsuarioAtual().ID = 42;
    std::thread trabalhador([&] { FDb.SetUserContexto(); }); // returns before touching the connection
    trabalhador.join();
    EXPECT_TRUE(contextoDaConexao().IsNull());
    FDb.SetUserContexto();
    EXPECT_EQ(contextoDaConexao().AsString(), QStringLiteral("42"));

    // A connect on the main thread sets it too.
    TDadosGerais::getInstance().UsuarioAtual().ID = 7;
    ASSERT_TRUE(FDb.Conectar(FDb.UltimaConexao()));
    EXPECT_EQ(contextoDaConexao().AsString(), QStringLiteral("7"));
}

} // namespace
