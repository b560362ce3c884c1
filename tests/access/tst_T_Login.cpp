// The login attempt on a real database: the password scheme, the migration of an older-scheme
// user, the theme file written after login and the login dialogs.

#include "access/TOtr_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_Login.h"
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
#include "data/tst_TAbsHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSalt = QStringLiteral("c4ld71x0a");

class T_LoginTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        QDir().mkpath(PastaBase);
        TDadosGerais::INICIALIZAR();
        TSysCfgGlobals::INICIALIZAR();
        TSysCfgNorviaGlobals::INICIALIZAR();
    }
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
        TPN_Mensagem::InstalarExibicao(
            [this](TPNForm &pDialogo) { Avisos << pDialogo.findChildren<QLabel *>().size(); });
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
    bool Entrar(const QString &pNome, const QString &pSenha, const QString &pCodigo = QString())
    {
        Usuario().ID = 0;
        Usuario().Nome = pNome;
        Usuario().Senha = pSenha;
        Usuario().Codigo = pCodigo;
        const TLoginTipoPass modo
            = pCodigo.isEmpty() ? TLoginTipoPass::TpPass_User : TLoginTipoPass::TpPassCodigo;
        return T_Login::Login(modo, TLoginTipo::LgnTabela, QString(), QString(), 0);
    }
    QString Tema(const QString &pChave) const
    {
        return TIniFile(PastaBase + QStringLiteral("Tema.ini"))
            .ReadString(QStringLiteral("TEMA"), pChave, QStringLiteral("-"));
    }

    QString FPath;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    QList<int> Avisos;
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
}

namespace {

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

} // namespace
