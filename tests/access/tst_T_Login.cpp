// The login attempt on a real database: the password scheme, the migration of an older-scheme
// user, the older user tables, the theme file and background picture written after login, the
// search settings file, the house profile and the login dialogs.

#include "../ui_vcl/GeometriaTela.h"
#include "access/CoresSistemaPadrao.h"
#include "access/TOtr_Consulta.h"
#include "access/TOtr_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "access/T_Login.h"
#include "access/TfLoginSecundarioBase.h"
#include "access/Tf_Login.h"
#include "access/Tf_LoginDashboard2.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgNorvia.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "config/TSysCfgNorviaLoader.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TIniFile.h"
#include "core/TPN_Criptografia.h"
#include "core/TTipoComum.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TBaseDadosPadrao.h"
#include "data/fb/TFbStatement.h"
#include "data/fb/TFbTransaction.h"
#include "data/tst_TAbsHelpers.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

const QString kSalt = QStringLiteral("c4ld71x0a");

void IniciarSessao()
{
    static bool iniciada = false;
    if (iniciada)
        return;
    iniciada = true;
    static QTemporaryDir raiz;
    qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
    TConstanteInitialization::INICIALIZAR();
    QDir().mkpath(PastaBase);
    TDadosGerais::INICIALIZAR();
    TSysCfgGlobals::INICIALIZAR();
    TSysCfgNorviaGlobals::INICIALIZAR();
}

QString TextosDoDialogo(const TPNForm &pDialogo)
{
    if (const auto *excecao = qobject_cast<const T_ExceptionForm *>(&pDialogo))
        return excecao->Texto() + QLatin1Char('|') + excecao->Mensagem();
    QStringList textos;
    for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
        if (!rotulo->text().isEmpty())
            textos << rotulo->text();
    return textos.join(QLatin1Char('|'));
}

QString Embaralhada(const QString &pSenha)
{
    return Rtl::FromAnsi(TPN_Criptografia::Criptografar(Rtl::ToAnsi(pSenha)));
}

class T_LoginTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IniciarSessao(); }
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FPath);
        TCfcDatabase base;
        base.Alias = QStringLiteral("Teste");
        base.Path = FPath;
        ConfiguracoesBase = { base };
        QFile::remove(ArquivoPesquisaIni);
        QFile::remove(PastaBase + QStringLiteral("Tema.ini"));
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Avisos << TextosDoDialogo(pDialogo); });
        Usuario() = TUsuarioVO();
        TSysCfgGlobals::INICIALIZAR();
    }
    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    static TUsuarioVO &Usuario() { return TDadosGerais::getInstance().UsuarioAtual(); }

    void Executar(const QString &pSql) { FObservador->Executar(pSql); }
    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }
    // Values that a literal could not carry (scrambled passwords, pictures) go as parameters.
    void Gravar(const QString &pSql, const QList<Variant> &pValores)
    {
        const auto conexao = TestSupport::TestDatabase::Connect(FPath);
        TFbTransaction transacao(*conexao);
        transacao.Start();
        TFbStatement comando(*conexao);
        comando.Prepare(transacao, pSql, TFbParamStyle::Positional);
        for (int i = 0; i < pValores.size(); ++i)
            comando.SetParam(i, pValores[i]);
        comando.Execute(transacao);
        comando.Unprepare();
        transacao.Commit();
    }
    void InserirAntigo(int pId, const QString &pNome, const QString &pSenha, const Variant &pCodigo)
    {
        Gravar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, SENHA, CODIGO_VALIDACAO) "
                              "values (?, ?, 0, 0, ?, ?)"),
            { Variant(pId), Variant(pNome), Variant(Embaralhada(pSenha)), pCodigo });
    }
    void InserirSalgado(int pId, const QString &pNome, const QString &pSenha, int pStatus = 0)
    {
        Executar(
            QStringLiteral(
                "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA) "
                "values (%1, '%2', 1, %3, 1, '%4', '%5')")
                .arg(pId)
                .arg(pNome)
                .arg(pStatus)
                .arg(kSalt, Rtl::FromAnsi(TOtr_Usuario::HashSenha(Rtl::ToAnsi(pSenha), Rtl::ToAnsi(kSalt)))));
    }
    bool Entrar(const QString &pNome, const QString &pSenha, const QString &pCodigo = QString(),
        TLoginTipo pTipo = TLoginTipo::LgnTabela)
    {
        Usuario().ID = 0;
        Usuario().Nome = pNome;
        Usuario().Senha = pSenha;
        Usuario().Codigo = pCodigo;
        const TLoginTipoPass modo
            = pCodigo.isEmpty() ? TLoginTipoPass::TpPass_User : TLoginTipoPass::TpPassCodigo;
        const bool entrou = T_Login::Login(modo, pTipo, QString(), QString(), 0);
        // The login records itself on a pool thread; the test's next write to the same user
        // row must not race it into an update conflict.
        QThreadPool::globalInstance()->waitForDone();
        return entrou;
    }
    QString Tema(const QString &pChave) const
    {
        return TIniFile(PastaBase + QStringLiteral("Tema.ini"))
            .ReadString(QStringLiteral("TEMA"), pChave, QStringLiteral("-"));
    }

    QString FPath;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    QStringList Avisos;
};

// SHA-1 over UTF-8, so a non-ASCII password hashes as its UTF-8 bytes.
TEST(TOtr_UsuarioHash, FixedVectors)
{
    const struct {
        const char *Senha;
        const char *Salt;
        const char *Hash;
    } casos[] = {
        { "CALDRIX", "c4ld71x0a", "5db310f68c6d1e7181cfadc0f84480b77f4098db" },
        { "SENHA1", "a1b2c3d4e", "626904444885146c4623c98cad5d1c426b4fc55d" },
        { "ÁGUA123", "000000000", "9d4be7f79299f0491ee6febee3ebb5b2464957ab" },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TOtr_Usuario::HashSenha(Rtl::ToAnsi(QString::fromUtf8(caso.Senha)), caso.Salt),
            QByteArray(caso.Hash))
            << caso.Senha;
}

TEST_F(T_LoginTest, SaltedUserLogsInAndFillsTheSession)
{
    InserirSalgado(7, QStringLiteral("ADMIN"), QStringLiteral("CALDRIX"));

    ASSERT_TRUE(Entrar(QStringLiteral("ADMIN"), QStringLiteral("CALDRIX")));

    EXPECT_EQ(Usuario().ID, 7);
    EXPECT_EQ(Usuario().Nome, QStringLiteral("ADMIN"));
    EXPECT_EQ(Usuario().Senha, QStringLiteral("CALDRIX"));
    EXPECT_EQ(Usuario().Tipo, TUsuarioTipo::UsTp_Administrador);
    EXPECT_EQ(TDadosGerais::getInstance().DataBaseIniAlias(), QStringLiteral("Teste"));
    EXPECT_TRUE(GSysCfg().Carregado);
}

TEST_F(T_LoginTest, CommandLinePairLogsInFromTheDialog)
{
    InserirSalgado(3, QStringLiteral("ADMIN"), QStringLiteral("CALDRIX"));
    Tf_LoginDashboard2 dialogo(nullptr, TLoginTipo::LgnTabela, true);
    dialogo.SetArgumentos({ QStringLiteral("ADMIN"), QStringLiteral("CALDRIX") });
    try {
        dialogo.AoExibir();
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(dialogo.ModalResult(), mrOk);
    EXPECT_EQ(Usuario().ID, 3);
}

// A character the code page lacks used to become "?" before hashing, so "пароль1" logged in
// wherever "??????1" did, and so did every other such password.
TEST_F(T_LoginTest, APasswordTheCodePageCannotHoldNeverMatchesAtLogin)
{
    InserirSalgado(1, QStringLiteral("ANA"), QStringLiteral("??????1"));
    InserirSalgado(2, QStringLiteral("BIA"), QStringLiteral("ÁGUA123"));
    InserirSalgado(3, QStringLiteral("CAIO"), QStringLiteral("€uro-99"));
    InserirSalgado(4, QStringLiteral("DAVI"), QStringLiteral("senha?"));
    const struct {
        const char *Nome;
        const char *Senha;
        int Id;
    } casos[] = {
        { "ANA", "пароль1", 0 },
        { "ANA", "секрет1", 0 },
        { "ANA", "??????1", 1 },
        { "BIA", "ÁGUA123", 2 },
        { "BIA", "AGUA123", 0 },
        { "CAIO", "€uro-99", 3 },
        { "DAVI", "senha😀", 0 },
        { "DAVI", "senha?", 4 },
    };
    for (const auto &caso : casos) {
        const QString nome = QString::fromUtf8(caso.Nome);
        const QString senha = QString::fromUtf8(caso.Senha);
        EXPECT_EQ(Entrar(nome, senha), caso.Id != 0) << caso.Nome << " " << caso.Senha;
        EXPECT_EQ(Usuario().ID, caso.Id) << caso.Nome << " " << caso.Senha;
        // The secondary login (permission prompts) checks the same way.
        EXPECT_EQ(TfLoginSecundarioBase::ValidarNaBase(nome, senha, QString(), false), caso.Id)
            << caso.Nome << " " << caso.Senha;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }
}

// A name or password far longer than the user's columns finds no user, as any unknown name
// does, instead of the engine's truncation error.
TEST_F(T_LoginTest, ANameLongerThanItsColumnIsAnUnknownUser)
{
    InserirSalgado(1, QStringLiteral("ANA"), QStringLiteral("CALDRIX"));
    const QString longo(100000, QLatin1Char('A'));
    EXPECT_FALSE(Entrar(longo, QStringLiteral("CALDRIX")));
    const QStringList desconhecido = Avisos;
    Avisos.clear();
    EXPECT_FALSE(Entrar(QStringLiteral("ZECA"), QStringLiteral("CALDRIX")));
    EXPECT_EQ(desconhecido, Avisos);
    EXPECT_FALSE(Entrar(QStringLiteral("ANA"), longo));
    EXPECT_EQ(Usuario().ID, 0);
    for (const QString &aviso : Avisos)
        EXPECT_FALSE(aviso.contains(QStringLiteral("truncation"))
            || aviso.contains(QStringLiteral("Erro não identificado")))
            << aviso.toStdString();
    EXPECT_TRUE(Entrar(QStringLiteral("ANA"), QStringLiteral("CALDRIX")));
}

// --- Older password scheme: the first login moves the user to the salted columns ---

TEST_F(T_LoginTest, OlderSchemeUserIsMigratedOnFirstPasswordLogin)
{
    InserirAntigo(20, QStringLiteral("BRUNO"), QStringLiteral("ANTIGA1"), Variant(QStringLiteral("4321")));

    EXPECT_FALSE(Entrar(QStringLiteral("BRUNO"), QStringLiteral("ERRADA")));
    EXPECT_TRUE(Valor(QStringLiteral("select NEW_TIPO_SENHA from SYS_USUARIO where ID = 20")).IsNull())
        << "a refused login moves nothing";

    ASSERT_TRUE(Entrar(QStringLiteral("BRUNO"), QStringLiteral("ANTIGA1")));
    EXPECT_EQ(Usuario().ID, 20);
    EXPECT_EQ(Usuario().Senha, QStringLiteral("ANTIGA1")) << "the session keeps what was typed";
    EXPECT_EQ(Valor(QStringLiteral("select NEW_TIPO_SENHA from SYS_USUARIO where ID = 20")).AsInteger(), 1);
    const QString salt = Valor(QStringLiteral("select NEW_SALT from SYS_USUARIO where ID = 20")).AsString();
    EXPECT_EQ(salt.size(), 9);
    EXPECT_EQ(Valor(QStringLiteral("select NEW_SENHA from SYS_USUARIO where ID = 20")).AsString(),
        Rtl::FromAnsi(TOtr_Usuario::HashSenha("ANTIGA1", Rtl::ToAnsi(salt))));
    EXPECT_EQ(Valor(QStringLiteral("select NEW_CODIGO_VALIDACAO from SYS_USUARIO where ID = 20")).AsString(),
        Rtl::FromAnsi(TOtr_Usuario::HashCodigo("4321")));

    // The older columns no longer decide: the password goes through the salted path.
    Executar(QStringLiteral("update SYS_USUARIO set SENHA = null, CODIGO_VALIDACAO = null where ID = 20"));
    EXPECT_TRUE(Entrar(QStringLiteral("BRUNO"), QStringLiteral("ANTIGA1")));
    EXPECT_TRUE(Entrar(QString(), QString(), QStringLiteral("4321")));
    EXPECT_FALSE(Entrar(QStringLiteral("BRUNO"), QStringLiteral("ERRADA")));
}

TEST_F(T_LoginTest, OlderSchemeCodeLoginMigratesAndTheNextOneMatchesTheNewHash)
{
    InserirAntigo(21, QStringLiteral("CARLA"), QStringLiteral("SEGREDO"), Variant(QStringLiteral("9911")));

    ASSERT_TRUE(Entrar(QString(), QString(), QStringLiteral("9911")));
    EXPECT_EQ(Usuario().ID, 21);
    EXPECT_EQ(Usuario().Nome, QStringLiteral("CARLA")) << "a code login names the user";
    EXPECT_TRUE(Usuario().Senha.isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("select NEW_TIPO_SENHA from SYS_USUARIO where ID = 21")).AsInteger(), 1);

    Executar(QStringLiteral("update SYS_USUARIO set CODIGO_VALIDACAO = null where ID = 21"));
    EXPECT_TRUE(Entrar(QString(), QString(), QStringLiteral("9911")));
    EXPECT_TRUE(Entrar(QStringLiteral("CARLA"), QStringLiteral("SEGREDO")))
        << "the password was moved with the code";
}

// The login of a screen that asks again on the open database keeps the code validation gave
// back; the dialog's login keeps what was typed.
TEST_F(T_LoginTest, InternalLoginKeepsTheValidatedCode)
{
    InserirAntigo(23, QStringLiteral("EDU"), QStringLiteral("VELHA1"), Variant(QStringLiteral("2468")));
    InserirSalgado(24, QStringLiteral("FLOR"), QStringLiteral("NOVA"));
    ASSERT_TRUE(Entrar(QStringLiteral("FLOR"), QStringLiteral("NOVA")));
    EXPECT_TRUE(Usuario().Codigo.isEmpty()) << "the dialog's login keeps the empty typed code";

    const struct {
        const char *Nome;
        const char *Senha;
        const char *Codigo;
        bool Valido;
        const char *Guardado;
    } casos[] = {
        { "EDU", "VELHA1", "", true, "2468" }, // older scheme: its plain code
        { "FLOR", "NOVA", "", true, "" }, // no code stored
        { "", "", "2468", true, "" }, // migrated above: the stored hash
        { "FLOR", "ERRADA", "", false, "antes" },
    };
    for (const auto &caso : casos) {
        Usuario().Nome = QString::fromLatin1(caso.Nome);
        Usuario().Senha = QString::fromLatin1(caso.Senha);
        Usuario().Codigo = QString::fromLatin1(caso.Codigo);
        const bool porCodigo = !Usuario().Codigo.isEmpty();
        if (!caso.Valido)
            Usuario().Codigo = QStringLiteral("antes");
        const TLoginTipoPass modo = porCodigo ? TLoginTipoPass::TpPassCodigo : TLoginTipoPass::TpPass_User;
        EXPECT_EQ(
            T_Login::LoginInterno(modo, TLoginTipo::LgnTabela, QString(), QString(), false), caso.Valido)
            << caso.Nome << caso.Codigo;
        QThreadPool::globalInstance()->waitForDone();
        const QString esperado = porCodigo ? Rtl::FromAnsi(TOtr_Usuario::HashCodigo("2468"))
                                           : QString::fromLatin1(caso.Guardado);
        EXPECT_EQ(Usuario().Codigo, esperado) << caso.Nome << caso.Codigo;
    }
}

TEST_F(T_LoginTest, SaltedUserCannotLogInWithTheOlderPlainCode)
{
    InserirSalgado(22, QStringLiteral("DORA"), QStringLiteral("NOVA"));
    Executar(QStringLiteral("update SYS_USUARIO set CODIGO_VALIDACAO = '5555' where ID = 22"));

    EXPECT_FALSE(Entrar(QString(), QString(), QStringLiteral("5555")));
    EXPECT_EQ(Usuario().ID, 0);
}

// --- The older user tables of the other login types ---

class T_LoginTabelasLegadasTest : public T_LoginTest {
protected:
    void SetUp() override
    {
        T_LoginTest::SetUp();
        Executar(QStringLiteral("create table USUARIO (ID integer, NOME varchar(60), SENHA varchar(60))"));
        Executar(QStringLiteral("create table USUARIOS (ID integer, NOME varchar(60), SENHA varchar(60))"));
        Gravar(QStringLiteral("insert into USUARIO (ID, NOME, SENHA) values (?, ?, ?)"),
            { Variant(501), Variant(QStringLiteral("ELIS")), Variant(Embaralhada(QStringLiteral("VELHA"))) });
        Gravar(QStringLiteral("insert into USUARIO (ID, NOME, SENHA) values (?, ?, ?)"),
            { Variant(502), Variant(QStringLiteral("SEMPAR")), Variant(Embaralhada(QStringLiteral("X1"))) });
        Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_OLD_USER) "
                                "values (30, 'ELISA', 0, 0, 501)"));
        Executar(QStringLiteral("insert into USUARIOS (ID, NOME, SENHA) values (77, 'FABIO', 'minha')"));
    }
};

TEST_F(T_LoginTabelasLegadasTest, OlderUsuarioTableMapsOntoItsApplicationUser)
{
    ASSERT_TRUE(
        Entrar(QStringLiteral("ELIS"), QStringLiteral("VELHA"), QString(), TLoginTipo::LgnTabelaAntiga));
    EXPECT_EQ(Usuario().ID, 30);
    EXPECT_EQ(Usuario().OldID, 501) << "the older table's id is kept";
    EXPECT_EQ(Usuario().Tipo, TUsuarioTipo::UsTp_Usuario);

    try {
        Entrar(QStringLiteral("SEMPAR"), QStringLiteral("X1"), QString(), TLoginTipo::LgnTabelaAntiga);
        ADD_FAILURE() << "an older user without an application user logged in";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(),
            QStringLiteral(
                "Usuário legado não encontrado! favor informar no cadastro de usuários do norvia server!"));
    }
    EXPECT_EQ(Usuario().OldID, 502);
}

TEST_F(T_LoginTabelasLegadasTest, UsuariosTableComparesTheLowerCasePassword)
{
    const struct {
        const char *Nome;
        const char *Senha;
        bool Valido;
    } casos[] = {
        { "FABIO", "MINHA", true },
        { "FABIO", "minha", true },
        { "FABIO", "OUTRA", false },
        { "NINGUEM", "MINHA", false },
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(Entrar(QString::fromLatin1(caso.Nome), QString::fromLatin1(caso.Senha), QString(),
                      TLoginTipo::LgnTabelaCatho),
            caso.Valido)
            << caso.Nome << "/" << caso.Senha;
        if (caso.Valido) {
            EXPECT_EQ(Usuario().ID, 77);
            EXPECT_EQ(Usuario().Tipo, TUsuarioTipo::UsTp_Administrador);
        }
    }
}

// --- The theme row of the user (or of the system) into the session and "Tema.ini" ---

class T_LoginTemaTest : public T_LoginTest {
protected:
    void SetUp() override
    {
        T_LoginTest::SetUp();
        CoresSistema() = TCoresSistema();
    }
    // A user of its own per case: the user's details are a cached lookup.
    bool EntrarComTema(int pId, int pTipo, int pTema, const QString &pIniAntes)
    {
        InserirSalgado(pId, QStringLiteral("USUARIO%1").arg(pId), QStringLiteral("SENHA"));
        Executar(QStringLiteral("insert into SYS_CORES (ID, FK_USUARIO, TIPO, TEMA, COR_TITULO, COR_FUNDO) "
                                "values (%1, %1, %2, %3, 123456, 654321)")
                     .arg(pId)
                     .arg(pTipo)
                     .arg(pTema));
        QFile::remove(ArquivoTema());
        if (!pIniAntes.isEmpty())
            TestSupport::WriteFile(ArquivoTema(), pIniAntes.toUtf8());
        return Entrar(QStringLiteral("USUARIO%1").arg(pId), QStringLiteral("SENHA"));
    }
    static QString ArquivoTema() { return PastaBase + QStringLiteral("Tema.ini"); }
};

TEST_F(T_LoginTemaTest, ThemeRowDecidesTheThemeFileAndTheLayout)
{
    const struct {
        int Tipo;
        int Tema;
        const char *IniAntes;
        const char *Dashboard;
        const char *Numero;
        TSysTheme Layout;
    } casos[] = {
        { 3, 15, "", "S", "15", TSysTheme::TSysTheme_Dashboard2 },
        { 3, 5, "", "S", "13", TSysTheme::TSysTheme_Dashboard2 }, // a classic preset
        { 3, 40, "", "S", "13", TSysTheme::TSysTheme_Dashboard2 }, // no preset
        { 0, 3, "[TEMA]\nUTILIZA_DASHBOARD_2=S\n", "N", "3", TSysTheme::TSysTheme_Padrao },
        { 0, -1, "[TEMA]\nUTILIZA_DASHBOARD_2=S\n", "S", "0", TSysTheme::TSysTheme_Padrao },
        { 0, -1, "", "-", "0", TSysTheme::TSysTheme_Padrao },
    };
    int id = 40;
    for (const auto &caso : casos) {
        SCOPED_TRACE(QStringLiteral("TIPO %1 TEMA %2").arg(caso.Tipo).arg(caso.Tema).toStdString());
        ASSERT_TRUE(EntrarComTema(++id, caso.Tipo, caso.Tema, QString::fromLatin1(caso.IniAntes)));
        EXPECT_EQ(Tema(QStringLiteral("UTILIZA_DASHBOARD_2")), QString::fromLatin1(caso.Dashboard));
        EXPECT_EQ(Tema(QStringLiteral("TIPO")), QString::fromLatin1(caso.Numero));
        EXPECT_EQ(Tema(QStringLiteral("UTILIZA_TOUCH_NEW")), QStringLiteral("N"));
        EXPECT_EQ(CoresSistema().Tipo, caso.Layout);
        if (caso.Layout == TSysTheme::TSysTheme_Dashboard2) {
            const TCoresSistema &preset = CoresSistemaPadrao()[QString::fromLatin1(caso.Numero).toInt()];
            EXPECT_EQ(CoresSistema().CorTitulo, preset.CorTitulo) << "the preset's colours, not the row's";
            EXPECT_EQ(CoresSistema().CorFocoEdit, preset.CorFocoEdit);
        } else {
            EXPECT_EQ(CoresSistema().CorTitulo, 123456);
            EXPECT_EQ(CoresSistema().CorFundo, 654321);
            EXPECT_EQ(CoresSistema().CorCard, 0xFFFFFF);
            EXPECT_TRUE(CoresSistema().Flat);
        }
    }
}

TEST_F(T_LoginTemaTest, UserWithoutThemeRowTakesTheSystemRowAndWithoutEitherNothingChanges)
{
    InserirSalgado(60, QStringLiteral("GIL"), QStringLiteral("SENHA"));
    CoresSistema().CorTitulo = 111;
    ASSERT_TRUE(Entrar(QStringLiteral("GIL"), QStringLiteral("SENHA")));
    EXPECT_FALSE(QFile::exists(ArquivoTema()));
    EXPECT_EQ(CoresSistema().CorTitulo, 111);

    Executar(QStringLiteral(
        "insert into SYS_CORES_PARAMETROS (ID, TIPO, TEMA, COR_TITULO) values (1, 0, 7, 222)"));
    InserirSalgado(61, QStringLiteral("HUGO"), QStringLiteral("SENHA"));
    ASSERT_TRUE(Entrar(QStringLiteral("HUGO"), QStringLiteral("SENHA")));
    EXPECT_EQ(Tema(QStringLiteral("TIPO")), QStringLiteral("7"));
    EXPECT_EQ(Tema(QStringLiteral("UTILIZA_DASHBOARD_2")), QStringLiteral("N"));
    EXPECT_EQ(CoresSistema().CorTitulo, 222);
}

// The touch palette is built from the session's colours: it is rebuilt after they are loaded,
// also when there is no theme row to load.
TEST_F(T_LoginTemaTest, EveryColourLoadEndsByReloadingThePalette)
{
    QList<int> titulos;
    T_Login::InstalarRecargaCores([&] { titulos << CoresSistema().CorTitulo; });
    InserirSalgado(62, QStringLiteral("IVO"), QStringLiteral("SENHA"));
    CoresSistema().CorTitulo = 111;
    ASSERT_TRUE(Entrar(QStringLiteral("IVO"), QStringLiteral("SENHA")));
    ASSERT_TRUE(EntrarComTema(63, 0, 3, QString()));
    T_Login::InstalarRecargaCores({});
    EXPECT_EQ(titulos, (QList<int> { 111, 123456 }));
}

// The background picture of the theme row becomes the session's start picture.
TEST_F(T_LoginTemaTest, BackgroundPictureOfTheThemeRowIsTakenUnlessBlank)
{
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagem.save(&buffer, "JPG"));

    const struct {
        QByteArray Coluna;
        QByteArray Esperada;
    } casos[] = {
        { jpeg, jpeg },
        { QByteArray("   "), QByteArray("anterior") },
    };
    int id = 70;
    for (const auto &caso : casos) {
        ++id;
        InserirSalgado(id, QStringLiteral("USUARIO%1").arg(id), QStringLiteral("SENHA"));
        Gravar(QStringLiteral("insert into SYS_CORES (ID, FK_USUARIO, TIPO, TEMA, IMAGEM_FUNDO) "
                              "values (?, ?, 0, 0, ?)"),
            { Variant(id), Variant(id), Variant(caso.Coluna) });
        CoresSistema().ImagemInicial = QByteArray("anterior");
        ASSERT_TRUE(Entrar(QStringLiteral("USUARIO%1").arg(id), QStringLiteral("SENHA")));
        EXPECT_EQ(CoresSistema().ImagemInicial, caso.Esperada) << caso.Coluna.size() << " bytes";
    }
    EXPECT_FALSE(QImage::fromData(jpeg).isNull());
}

// --- The search settings file "PESQUISA.INI" ---

class TOtr_ConsultaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IniciarSessao(); }
    void SetUp() override { QFile::remove(ArquivoPesquisaIni); }
    void TearDown() override
    {
        QDir(ArquivoPesquisaIni).removeRecursively();
        QFile::remove(ArquivoPesquisaIni);
    }
};

TEST_F(TOtr_ConsultaTest, FirstUseCreatesTheFileWithTheDatabaseIndex)
{
    EXPECT_EQ(
        TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("x")),
        QStringLiteral("x"))
        << "a missing file reads as the default";
    TOtr_Consulta::CriaPesquisaIni();
    ASSERT_TRUE(QFile::exists(ArquivoPesquisaIni));
    EXPECT_EQ(
        TOtr_Consulta::GetIniStr(QStringLiteral("banco_dados"), QStringLiteral("index"), QStringLiteral("x")),
        QStringLiteral("0"));

    TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("2"));
    TOtr_Consulta::CriaPesquisaIni();
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QString()),
        QStringLiteral("2"))
        << "an existing file is kept";
}

TEST_F(TOtr_ConsultaTest, ValuesAreReadBackAtOnceAndLongOnesAreCut)
{
    const QString longo(2100, QLatin1Char('a'));
    TOtr_Consulta::SetIniStr(QStringLiteral("PESQUISA_X"), QStringLiteral("CAMPO"), longo);
    TOtr_Consulta::SetIniStr(QStringLiteral("PESQUISA_X"), QStringLiteral("OUTRO"), QStringLiteral("valor"));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("PESQUISA_X"), QStringLiteral("CAMPO"), QString()),
        longo.left(2047));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("PESQUISA_X"), QStringLiteral("OUTRO"), QString()),
        QStringLiteral("valor"));
    EXPECT_EQ(
        TOtr_Consulta::GetIniStr(QStringLiteral("PESQUISA_X"), QStringLiteral("FALTA"), QStringLiteral("d")),
        QStringLiteral("d"));
}

TEST_F(TOtr_ConsultaTest, BooleansAreWrittenAsDigitsAndReadFromIntegers)
{
    TOtr_Consulta::SetIniBool(QStringLiteral("S"), QStringLiteral("LIGADO"), true);
    TOtr_Consulta::SetIniBool(QStringLiteral("S"), QStringLiteral("DESLIGADO"), false);
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("S"), QStringLiteral("LIGADO"), QString()),
        QStringLiteral("1"));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("S"), QStringLiteral("DESLIGADO"), QString()),
        QStringLiteral("0"));

    const struct {
        const char *Valor;
        bool Padrao;
        bool Esperado;
    } casos[] = {
        { "1", false, true },
        { "0", true, false },
        { "-3", false, true },
        { "0x1", false, true },
        { "0x0", true, false },
        { "sim", true, true },
        { "sim", false, false },
        { "", true, true },
    };
    for (const auto &caso : casos) {
        TOtr_Consulta::SetIniStr(
            QStringLiteral("S"), QStringLiteral("CHAVE"), QString::fromLatin1(caso.Valor));
        EXPECT_EQ(TOtr_Consulta::GetIniBool(QStringLiteral("S"), QStringLiteral("CHAVE"), caso.Padrao),
            caso.Esperado)
            << '"' << caso.Valor << "\" default " << caso.Padrao;
    }
}

TEST_F(TOtr_ConsultaTest, AWriteTheSystemRefusesRaisesAndReadsStillGiveTheDefault)
{
    QDir().mkpath(ArquivoPesquisaIni); // a folder where the file should be
    try {
        TOtr_Consulta::SetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QStringLiteral("1"));
        ADD_FAILURE() << "the write was reported as done";
    } catch (const EFCreateError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unable to write to ") + ArquivoPesquisaIni);
    }
    EXPECT_THROW(TOtr_Consulta::SetIniBool(QStringLiteral("S"), QStringLiteral("K"), true), EFCreateError);
    EXPECT_EQ(
        TOtr_Consulta::GetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QStringLiteral("0")),
        QStringLiteral("0"));
}

// --- The login dialogs' remembered choices ---

TEST_F(T_LoginTest, RememberedDatabaseBeyondTheEntriesSelectsTheFirstAndIsWrittenBack)
{
    TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("5"));
    Tf_Login dialogo(nullptr, TLoginTipo::LgnTabela, true);
    EXPECT_EQ(dialogo.IndiceBaseSelecionada(), 0);
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QString()),
        QStringLiteral("0"));
}

TEST_F(T_LoginTest, RememberedLoginModeOpensTheDialogInCodeMode)
{
    const struct {
        const char *Ini;
        TLoginTipoPass Inicio;
        bool Codigo;
    } casos[] = {
        { "1", TLoginTipoPass::TpPass_User, true },
        { "1", TLoginTipoPass::TpPassCodigo, true },
        { "0", TLoginTipoPass::TpPass_User, false },
        { "0", TLoginTipoPass::TpPassCodigo, true },
    };
    for (const auto &caso : casos) {
        TOtr_Consulta::SetIniStr(
            QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QString::fromLatin1(caso.Ini));
        Tf_LoginDashboard2 dialogo(nullptr, TLoginTipo::LgnTabela, true);
        dialogo.IniciarModo(caso.Inicio);
        dialogo.SetArgumentos({});
        dialogo.AoExibir();
        EXPECT_EQ(dialogo.ModoCodigo(), caso.Codigo) << caso.Ini << " " << static_cast<int>(caso.Inicio);
    }
}

TEST_F(T_LoginTest, ConfirmRemembersTheModeAndAnOkCloseTheDatabase)
{
    InserirSalgado(8, QStringLiteral("IVO"), QStringLiteral("CERTA"));
    TCfcDatabase segunda = ConfiguracoesBase.first();
    segunda.Alias = QStringLiteral("Segunda");
    ConfiguracoesBase << segunda;
    Tf_Login dialogo(nullptr, TLoginTipo::LgnTabela, true);
    dialogo.SetArgumentos({});

    dialogo.IniciarModo(TLoginTipoPass::TpPassCodigo);
    dialogo.Ed_Codigo->setText(QStringLiteral("000"));
    dialogo.Confirmar();
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QString()),
        QStringLiteral("1"));
    ASSERT_EQ(Avisos.size(), 1);
    EXPECT_TRUE(Avisos.first().contains(QStringLiteral("Código inválido, ou usuário inativo !")))
        << Avisos.first().toStdString();
    EXPECT_TRUE(dialogo.Ed_Codigo->text().isEmpty());

    dialogo.AlternarModo();
    dialogo.CmbBox_BaseDados->setCurrentIndex(1);
    dialogo.Ed_Nome->setText(QStringLiteral("IVO"));
    dialogo.Ed_Senha->setText(QStringLiteral("CERTA"));
    dialogo.Confirmar();
    EXPECT_EQ(dialogo.ModalResult(), mrOk);
    EXPECT_EQ(TDadosGerais::getInstance().IndexBase(), 1);
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QString()),
        QStringLiteral("0"));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QString()),
        QStringLiteral("0"))
        << "written only when the dialog closes";
    dialogo.Close();
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QString()),
        QStringLiteral("1"));
}

// The classic dialog has its size before it shows: it is centred by it, and its close button,
// placed for it, lies inside the window, where a click reaches it.
TEST_F(T_LoginTest, TheClassicDialogsCloseButtonLiesInsideTheCentredWindow)
{
    Tf_Login dialogo(nullptr, TLoginTipo::LgnTabela, true);
    dialogo.SetArgumentos({});
    const auto botaoDentro = [&dialogo] {
        return dialogo.rect().contains(
            QRect(dialogo.Btn_Fechar->mapTo(&dialogo, QPoint(0, 0)), dialogo.Btn_Fechar->size()));
    };
    EXPECT_EQ(dialogo.size(), QSize(660, 468));
    EXPECT_TRUE(botaoDentro());
    dialogo.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogo.size(), QSize(660, 468));
    EXPECT_TRUE(botaoDentro());
    const QPoint desvio = dialogo.frameGeometry().center() - dialogo.screen()->availableGeometry().center();
    EXPECT_LE(desvio.manhattanLength(), 2) << desvio.x() << "," << desvio.y();
    EXPECT_EQ(dialogo.childAt(dialogo.Btn_Fechar->mapTo(&dialogo, dialogo.Btn_Fechar->rect().center())),
        dialogo.Btn_Fechar);
    dialogo.hide();
}

// Pictures of both dialogs, saved beside the test program for a person to look at.
TEST_F(T_LoginTest, PicturesOfBothLoginDialogs)
{
    Tf_Login classico(nullptr, TLoginTipo::LgnTabela, true);
    Tf_LoginDashboard2 dashboard(nullptr, TLoginTipo::LgnTabela, true);
    for (TfLoginBase *dialogo :
        { static_cast<TfLoginBase *>(&classico), static_cast<TfLoginBase *>(&dashboard) }) {
        dialogo->SetArgumentos({});
        dialogo->show();
        const QImage imagem = dialogo->grab().toImage();
        EXPECT_FALSE(imagem.isNull());
        imagem.save(
            QDir(QCoreApplication::applicationDirPath())
                .filePath(QString::fromLatin1(dialogo->metaObject()->className()) + QStringLiteral(".png")));
        // "Esqueci minha senha" and every other caption is read whole.
        EXPECT_EQ(TestToolkit::TextosCortados(*dialogo), QStringList()) << dialogo->metaObject()->className();
        dialogo->hide();
    }
    EXPECT_EQ(classico.size(), QSize(660, 468));
    EXPECT_EQ(dashboard.size(), QSize(792, 524));
}

// --- The house profile of the logged-in user ---

class TSysCfgNorviaLoaderTest : public T_LoginTest {
protected:
    void SetUp() override
    {
        T_LoginTest::SetUp();
        ASSERT_TRUE(T_Login::ConexaoBD(0, T_Login::UsuarioBanco(), T_Login::SenhaBanco(0)));
        Executar(
            QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (5, 'Analista', 2)"));
        Executar(
            QStringLiteral("insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (6, 'Estagio', null)"));
        Executar(QStringLiteral("insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (9, 'Suporte')"));
        Executar(QStringLiteral("insert into CADASTRO (ID, FANTASIA) values (100, 'Ana Souza')"));
        Executar(QStringLiteral("insert into CADASTRO (ID, FANTASIA) values (101, 'Beto Lima')"));
        Executar(QStringLiteral("insert into CADASTRO (ID, FANTASIA) values (102, 'Caio Dias')"));
        Executar(QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO, "
                                "FK_DEPARTAMENTO) values (1, 100, 5, 9)"));
        Executar(QStringLiteral("insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO, "
                                "FK_DEPARTAMENTO) values (2, 102, 6, 9)"));
        Executar(QStringLiteral(
            "insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_CADASTRO, GRAU) values (1, 100, 3)"));
        for (const auto &[id, cadastro] : { std::pair { 10, 100 }, { 11, 101 }, { 12, 102 } })
            Executar(QStringLiteral(
                "insert into SYS_USUARIO (ID, NOME, TIPO, FK_FUNCIONARIO) values (%1, 'U%1', 0, %2)")
                         .arg(id)
                         .arg(cadastro));
    }
    TSysCfgNorviaUsuario &Carregar(int pId, const QString &pNome)
    {
        Usuario().ID = pId;
        Usuario().Nome = pNome;
        GSysCfgNorviaLoader().Load(GSysCfgNorvia());
        return GSysCfgNorvia().Usuario();
    }
};

TEST_F(TSysCfgNorviaLoaderTest, EmployeeDataOfTheLoggedInUser)
{
    const struct {
        int Id;
        int Funcionario;
        const char *FuncionarioNome;
        int Funcao;
        const char *FuncaoNome;
        int Departamento;
        int Grau;
        int Cargo;
    } casos[] = {
        { 10, 100, "Ana Souza", 5, "Analista", 9, 3, 2 },
        { 11, 101, "Beto Lima", 0, "", 0, 255, 255 }, // no employee data
        { 12, 102, "Caio Dias", 6, "Estagio", 9, 255, 255 }, // not in a support department
        { 99, 0, "", 0, "", 0, 255, 255 }, // no such user
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Id);
        const TSysCfgNorviaUsuario &perfil = Carregar(caso.Id, QStringLiteral("Nome da sessão"));
        EXPECT_EQ(perfil.UsuarioID, caso.Id);
        EXPECT_EQ(perfil.UsuarioNome, QStringLiteral("Nome da sessão"))
            << "the session's name, not the row's";
        EXPECT_EQ(perfil.FuncionarioID, caso.Funcionario);
        EXPECT_EQ(perfil.FuncionarioNome, QString::fromUtf8(caso.FuncionarioNome));
        EXPECT_EQ(perfil.FuncaoID, caso.Funcao);
        EXPECT_EQ(perfil.FuncaoNome, QString::fromUtf8(caso.FuncaoNome));
        EXPECT_EQ(perfil.DepartamentoID, caso.Departamento);
        EXPECT_EQ(perfil.DepartamentoNome, caso.Departamento ? QStringLiteral("Suporte") : QString());
        EXPECT_EQ(static_cast<int>(perfil.Grau), caso.Grau);
        EXPECT_EQ(static_cast<int>(perfil.Cargo), caso.Cargo);
    }
}

TEST_F(TSysCfgNorviaLoaderTest, EachLoadReadsTheDatabaseAgain)
{
    EXPECT_EQ(Carregar(10, QStringLiteral("ANA")).FuncaoID, 5);
    Executar(QStringLiteral("update SUPORTE_DEPTO_INTEGRANTE set GRAU = 1 where FK_CADASTRO = 100"));
    EXPECT_EQ(static_cast<int>(Carregar(10, QStringLiteral("ANA")).Grau), 1);
}

TEST_F(TSysCfgNorviaLoaderTest, AFailedLoadNamesTheProfile)
{
    Executar(QStringLiteral("drop table SUPORTE_DEPTO_INTEGRANTE"));
    TBaseDadosPadrao::BD()->Desconectar(true);
    ASSERT_TRUE(T_Login::ConexaoBD(0, T_Login::UsuarioBanco(), T_Login::SenhaBanco(0)));
    try {
        Carregar(10, QStringLiteral("ANA"));
        ADD_FAILURE() << "the load reported success";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao carregar configurações (Norvia)\r")))
            << e.Message().toStdString();
    }
}

} // namespace
