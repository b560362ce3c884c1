// The remembered credential: a login with "Lembrar Senha" ticked makes the next dialog log in
// by itself, every mismatch deletes the credential, and the file keeps other systems'
// entries and stays readable by its owner only.

#include "access/TLoginCredencialAutomatica.h"
#include "access/TOtr_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "access/Tf_Login.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "core/Rtl_Ansi.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_Sistema.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using json = nlohmann::ordered_json;

const QString kSalt = QStringLiteral("c4ld71x0a");
const QByteArray kChave = "chave-de-teste-com-trinta-e-dois-bytes";

class TLoginCredencialTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", raiz.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, raiz.path());
        TConstanteInitialization::INICIALIZAR();
        QDir().mkpath(PastaBase);
        TDadosGerais::INICIALIZAR();
        TSysCfgNorviaGlobals::INICIALIZAR();
        TInstallSettings::Set(QStringLiteral("CREDENCIAL_AUTOMATICA_CHAVE"), QString::fromLatin1(kChave));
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
        QFile::remove(TLoginCredencialAutomatica::ArquivoCredencial());
        TPN_Sistema::RegistroChaveExcluir(
            HKEY::HKEY_CURRENT_USER, TLoginCredencialAutomatica::ChaveRegistro());
        TPN_Mensagem::InstalarExibicao([this](TPNForm &) { ++Avisos; });
        TDadosGerais::getInstance().UsuarioAtual() = TUsuarioVO();
        TSysCfgGlobals::INICIALIZAR();
        FObservador->Executar(
            QStringLiteral(
                "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA) "
                "values (3, 'ANA', 0, 0, 1, '%1', '%2')")
                .arg(kSalt, Rtl::FromAnsi(TOtr_Usuario::HashSenha("SEGREDO1", Rtl::ToAnsi(kSalt)))));
    }
    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    static json Lista()
    {
        QFile arquivo(TLoginCredencialAutomatica::ArquivoCredencial());
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        return json::parse(TPN_Criptografia::DescriptografarAES256(arquivo.readAll(), kChave).toStdString());
    }
    static void GravarLista(const json &pLista)
    {
        QFile arquivo(TLoginCredencialAutomatica::ArquivoCredencial());
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(TPN_Criptografia::CriptografarAES256(QByteArray::fromStdString(pLista.dump()), kChave));
    }
    static json EntradaDeOutroSistema()
    {
        return { { "Sistema", "OutroSistema" }, { "NomePC", "PC" }, { "UsuarioPC", "u" },
            { "AliasBase", "X" }, { "Usuario", "Z" }, { "Senha", "Z" }, { "Tipo", "0" },
            { "Data", "01/01/2024" }, { "UUID", "abc" } };
    }
    static bool TokenExiste()
    {
        return TPN_Sistema::RegistroValorExiste(
            HKEY::HKEY_CURRENT_USER, TLoginCredencialAutomatica::ChaveRegistro(), QStringLiteral("UUID"));
    }

    QString FPath;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    int Avisos = 0;
};

TEST_F(TLoginCredencialTest, TickedLoginIsRememberedAndTheNextDialogConfirmsItself)
{
    {
        Tf_Login primeiro(nullptr, TLoginTipo::LgnTabela, true);
        primeiro.SetArgumentos({});
        primeiro.Chk_LembrarSenha->OnClick(primeiro.Chk_LembrarSenha);
        primeiro.Ed_Nome->setText(QStringLiteral("ANA"));
        primeiro.Ed_Senha->setText(QStringLiteral("SEGREDO1"));
        primeiro.Btn_Confirmar->click();
        ASSERT_EQ(primeiro.ModalResult(), mrOk);
    }
    TBaseDadosPadrao::BD()->Desconectar(true);
    ASSERT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
    EXPECT_EQ(QFile::permissions(TLoginCredencialAutomatica::ArquivoCredencial()),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    const json entrada = Lista().at(0);
    EXPECT_EQ(entrada.at("AliasBase"), "Teste");
    EXPECT_EQ(entrada.at("Usuario"), "ANA");
    EXPECT_EQ(entrada.at("Tipo"), "0");
    EXPECT_EQ(entrada.at("Data"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    EXPECT_TRUE(TokenExiste());

    TDadosGerais::getInstance().UsuarioAtual() = TUsuarioVO();
    Tf_Login segundo(nullptr, TLoginTipo::LgnTabela, true);
    segundo.SetArgumentos({});
    segundo.AoExibir();
    EXPECT_TRUE(QTest::qWaitFor([&] { return segundo.ModalResult() == mrOk; }, 10000));
    EXPECT_EQ(TDadosGerais::getInstance().UsuarioAtual().ID, 3);
    EXPECT_EQ(Avisos, 0);

    // Logging out deletes the credential and its token.
    TLoginCredencialAutomatica::Excluir();
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
    EXPECT_FALSE(QFile::exists(TLoginCredencialAutomatica::ArquivoCredencial()));
    EXPECT_FALSE(TokenExiste());
}

TEST_F(TLoginCredencialTest, AnyMismatchFailsAndDeletesTheCredential)
{
    const struct {
        const char *Caso;
        QString Alias;
        std::function<void(TestSupport::TObservador &)> Alterar;
    } casos[] = {
        { "another database", QStringLiteral("B"), {} },
        { "password changed since", QStringLiteral("Teste"),
            [](TestSupport::TObservador &pBanco) {
                pBanco.Executar(QStringLiteral("update SYS_USUARIO set NEW_SENHA = 'x' where ID = 3"));
            } },
        { "expired entry", QStringLiteral("Teste"),
            [](TestSupport::TObservador &) {
                json lista = Lista();
                lista[0]["Data"]
                    = QDate::currentDate().addDays(-31).toString(QStringLiteral("dd/MM/yyyy")).toStdString();
                GravarLista(lista);
            } },
        { "token of another saving", QStringLiteral("Teste"),
            [](TestSupport::TObservador &) {
                json lista = Lista();
                lista[0]["UUID"] = "00000000-0000-0000-0000-000000000000";
                GravarLista(lista);
            } },
    };
    for (const auto &caso : casos) {
        TLoginCredencialAutomatica::Salvar(QStringLiteral("Teste"), QStringLiteral("ANA"),
            QStringLiteral("SEGREDO1"), TLoginTipoPass::TpPass_User);
        if (caso.Alterar)
            caso.Alterar(*FObservador);
        EXPECT_FALSE(TLoginCredencialAutomatica::LoginAuto(caso.Alias, 0)) << caso.Caso;
        EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste()) << caso.Caso;
        EXPECT_FALSE(TokenExiste()) << caso.Caso;
        TBaseDadosPadrao::BD()->Desconectar(true);
        FObservador->Executar(
            QStringLiteral("update SYS_USUARIO set NEW_SENHA = '%1' where ID = 3")
                .arg(Rtl::FromAnsi(TOtr_Usuario::HashSenha("SEGREDO1", Rtl::ToAnsi(kSalt)))));
    }
}

TEST_F(TLoginCredencialTest, AnEntryOfTheLastThirtyDaysStillLogsIn)
{
    TLoginCredencialAutomatica::Salvar(QStringLiteral("Teste"), QStringLiteral("ANA"),
        QStringLiteral("SEGREDO1"), TLoginTipoPass::TpPass_User);
    json lista = Lista();
    lista[0]["Data"] = QDate::currentDate().addDays(-30).toString(QStringLiteral("dd/MM/yyyy")).toStdString();
    GravarLista(lista);
    EXPECT_TRUE(TLoginCredencialAutomatica::LoginAuto(QStringLiteral("teste"), 0));
}

TEST_F(TLoginCredencialTest, OtherSystemsEntriesAreKept)
{
    GravarLista(json::array({ EntradaDeOutroSistema() }));
    TLoginCredencialAutomatica::Salvar(QStringLiteral("Teste"), QStringLiteral("ANA"),
        QStringLiteral("SEGREDO1"), TLoginTipoPass::TpPass_User);
    TLoginCredencialAutomatica::Salvar(QStringLiteral("Teste"), QStringLiteral("ANA"),
        QStringLiteral("SEGREDO2"), TLoginTipoPass::TpPass_User);
    EXPECT_EQ(Lista().size(), 2u);

    TLoginCredencialAutomatica::Excluir();
    ASSERT_TRUE(QFile::exists(TLoginCredencialAutomatica::ArquivoCredencial()));
    EXPECT_EQ(Lista(), json::array({ EntradaDeOutroSistema() }));
}

TEST_F(TLoginCredencialTest, DamagedFileReadsAsEmptyAndIsReplaced)
{
    TestSupport::WriteFile(TLoginCredencialAutomatica::ArquivoCredencial(), "not a credential");
    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
    EXPECT_FALSE(TLoginCredencialAutomatica::LoginAuto(QStringLiteral("Teste"), 0));
    TLoginCredencialAutomatica::Salvar(QStringLiteral("Teste"), QStringLiteral("ANA"),
        QStringLiteral("SEGREDO1"), TLoginTipoPass::TpPass_User);
    EXPECT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
}

TEST_F(TLoginCredencialTest, SavingNeedsAUserButAcceptsABlankPassword)
{
    try {
        TLoginCredencialAutomatica::Salvar(
            QStringLiteral("Teste"), QStringLiteral("  "), QStringLiteral("X"), TLoginTipoPass::TpPass_User);
        ADD_FAILURE();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Dados insuficientes para salvar a credencial."));
    }
    EXPECT_THROW(TLoginCredencialAutomatica::Salvar(
                     QStringLiteral("Teste"), QStringLiteral("ANA"), QString(), TLoginTipoPass::TpPass_User),
        TExceptionErroInterno);
    EXPECT_TRUE(TLoginCredencialAutomatica::Salvar(
        QStringLiteral("Teste"), QStringLiteral("ANA"), QStringLiteral("   "), TLoginTipoPass::TpPass_User));
}

} // namespace
