#include "core/T_ConfiguracaoIni.h"

#include "core/Rtl_Format.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_Criptografia.h"
#include "core/TPN_Process.h"
#include "core/T_SysController.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records the state of the session when the loaded-ini event reaches it.
class TLoadIniHook : public T_SysControlled {
public:
    int Execucoes = 0;
    int BasesNoEvento = -1;
    void Execute() override
    {
        ++Execucoes;
        BasesNoEvento = ConfiguracoesBase.size();
    }

protected:
    void AfterConstruction() override
    {
        T_SysControlled::AfterConstruction();
        Event = T_SysControlledEvents::SysCntrlldEv_LoadIni;
    }
};

class TFailingLoadIniHook : public TLoadIniHook {
    void Execute() override { throw TExceptionValidacao(QStringLiteral("falha do gancho")); }
};

QByteArray CifraAtual(const QString &pSenha)
{
    return TPN_Criptografia::CriptografarAES256(Rtl::ToAnsi(pSenha), GetChaveSenhaAES256());
}

QByteArray CifraAntiga(const QString &pSenha)
{
    return TPN_Criptografia::CriptografarAES(Rtl::ToAnsi(pSenha), GetChaveSenhaAES());
}

class T_ConfiguracaoIniTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
    }
    void TearDown() override { TInstallSettings::Clear(); }

    void Carregar(const QByteArray &pConteudo)
    {
        CarregarConfiguracaoIni(
            TestSupport::WriteFile(FPasta.filePath(QStringLiteral("Norvia.ini")), pConteudo));
    }

    QTemporaryDir FPasta;
};

TEST_F(T_ConfiguracaoIniTest, MissingFileStopsAfterSettingTheDateFormat)
{
    Rtl::FormatSettings().ShortDateFormat = QStringLiteral("m/d/yyyy");
    try {
        CarregarConfiguracaoIni(FPasta.filePath(QStringLiteral("Norvia.ini")));
        FAIL() << "no exception";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Arquivo de configuração não localizado!"));
    }
    EXPECT_EQ(Rtl::FormatSettings().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
}

TEST_F(T_ConfiguracaoIniTest, GeneralSectionFillsTheSession)
{
    TDadosGerais &sessao = TDadosGerais::getInstance();
    sessao.SetCasasDecimaisControleInterno(5);
    sessao.SetGeralCasasDecimais(4);
    MascaraValor.clear();
    Carregar("[geral]\n"
             "qtde_base=0\n"
             "BASE_DEFAULT=2\n"
             "EMPRESA_DEFAULT=  17 \n"
             "IMG_PATH=/srv/imagens\n"
             "SISTEMA_MFE=S\n"
             "CERTIFICADO_PATH=/srv/cert.pfx\n"
             "CERTIFICADO_PASS=segredo\n"
             "LOGIN_TIPO=3\n"
             "HOMOLOGACAO_PIX=s\n"
             "HOMOLOGACAO_BOLETO=S\n"
             "LOG_BOLETO=N\n"
             "HOMOLOGACAO_APIUTIL=SIM\n"
             "HOMOLOGACAO_TEFNORVIA=4\n"
             "CASAS_DECIMAIS_IPI=3\n");
    EXPECT_TRUE(ConfiguracoesBase.isEmpty());
    EXPECT_EQ(BaseDefault, 2);
    EXPECT_EQ(ImgPath, QStringLiteral("/srv/imagens"));
    EXPECT_EQ(sessao.EmpresaID(), 17);
    EXPECT_TRUE(sessao.SistemaMFE());
    EXPECT_EQ(sessao.CertificadoPATH(), QStringLiteral("/srv/cert.pfx"));
    EXPECT_EQ(sessao.CertificadoPASS(), QStringLiteral("segredo"));
    EXPECT_EQ(sessao.LoginTipoIni(), 3);
    EXPECT_FALSE(sessao.HomologacaoPix());
    EXPECT_TRUE(sessao.HomologacaoBoleto());
    EXPECT_FALSE(sessao.GeraLogBoleto());
    EXPECT_FALSE(sessao.HomologacaoAPIUtil());
    EXPECT_EQ(sessao.HomologacaoTEFNorvia(), 4);
    EXPECT_EQ(sessao.CasasDecimaisIPI(), 3);
    EXPECT_EQ(sessao.CasasDecimaisControleInterno(), 0);
    EXPECT_EQ(sessao.GeralCasasDecimais(), 2);
    EXPECT_EQ(MascaraValor, QStringLiteral(",0.00"));
}

TEST_F(T_ConfiguracaoIniTest, MissingKeysAndBadNumbersTakeTheDefaults)
{
    TDadosGerais &sessao = TDadosGerais::getInstance();
    sessao.SetSistemaMFE(true);
    Carregar("[GERAL]\nEMPRESA_DEFAULT=x\nCASAS_DECIMAIS_IPI=2,5\n[BASE_01]\nFIREBIRD_"
             "PORTA=porta\n");
    ASSERT_EQ(ConfiguracoesBase.size(), 1);
    const TCfcDatabase &base = ConfiguracoesBase[0];
    EXPECT_EQ(base.Porta, 3050);
    EXPECT_EQ(base.EmpresaDefaultId, 0);
    EXPECT_EQ(base.Senha, QStringLiteral("masterkey"));
    for (const QString &texto :
        { base.Alias, base.IP, base.Path, base.CEPIP, base.CEPPath, base.BackupPath, base.TerminalPath })
        EXPECT_TRUE(texto.isEmpty());
    EXPECT_EQ(BaseDefault, 0);
    EXPECT_TRUE(ImgPath.isEmpty());
    EXPECT_EQ(sessao.EmpresaID(), 0);
    EXPECT_FALSE(sessao.SistemaMFE());
    EXPECT_EQ(sessao.LoginTipoIni(), 0);
    EXPECT_EQ(sessao.CasasDecimaisIPI(), 2);
}

TEST_F(T_ConfiguracaoIniTest, DatabaseSectionsCarryALeadingZeroBelowTen)
{
    QByteArray conteudo = "[GERAL]\nQTDE_BASE=12\n[BASE_1]\nDADOS_ALIAS=errado\n";
    for (int n = 12; n >= 1; --n)
        conteudo += QStringLiteral("[BASE_%1]\nDADOS_ALIAS=Base %2\nFIREBIRD_PORTA=%3\n")
                        .arg(n, 2, 10, QLatin1Char('0'))
                        .arg(n)
                        .arg(3000 + n)
                        .toUtf8();
    Carregar(conteudo);
    ASSERT_EQ(ConfiguracoesBase.size(), 12);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(ConfiguracoesBase[n - 1].Alias, QStringLiteral("Base %1").arg(n));
        EXPECT_EQ(ConfiguracoesBase[n - 1].Porta, 3000 + n);
    }
}

TEST_F(T_ConfiguracaoIniTest, WithoutGeneralSectionOneDatabaseIsReadFromBase01)
{
    Carregar(
        "[BASE_01]\nEMPRESA_DEFAULT=8\nDADOS_ALIAS=Matriz\nDADOS_IP=10.0.0.5\nDADOS_PATH=/dados/norvia.fdb\n"
        "CEP_IP=10.0.0.6\nCEP_PATH=/dados/cep.fdb\nBACKUP_PATH=/backup\nTERMINAL_PATH=/terminais\n"
        "FIREBIRD_OPCAO=simples\n");
    ASSERT_EQ(ConfiguracoesBase.size(), 1);
    const TCfcDatabase &base = ConfiguracoesBase[0];
    EXPECT_EQ(base.EmpresaDefaultId, 8);
    EXPECT_EQ(base.Alias, QStringLiteral("Matriz"));
    EXPECT_EQ(base.IP, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(base.Path, QStringLiteral("/dados/norvia.fdb"));
    EXPECT_EQ(base.CEPIP, QStringLiteral("10.0.0.6"));
    EXPECT_EQ(base.CEPPath, QStringLiteral("/dados/cep.fdb"));
    EXPECT_EQ(base.BackupPath, QStringLiteral("/backup"));
    EXPECT_EQ(base.TerminalPath, QStringLiteral("/terminais"));
    EXPECT_EQ(base.Senha, QStringLiteral("simples"));
}

TEST_F(T_ConfiguracaoIniTest, PasswordComesFromTheCurrentCipherThenTheOlderOneThenPlainText)
{
    const struct {
        const char *Caso;
        QByteArray Chaves;
        QString Senha;
    } casos[] = {
        { "current cipher wins",
            "FIREBIRD_CRYPTO_AES=" + CifraAtual(QStringLiteral("atual"))
                + "\nFIREBIRD_CRYPTO=" + CifraAntiga(QStringLiteral("antiga")) + "\nFIREBIRD_OPCAO=plana\n",
            QStringLiteral("atual") },
        { "blank current value falls through",
            "FIREBIRD_CRYPTO_AES=   \nFIREBIRD_CRYPTO=" + CifraAntiga(QStringLiteral("antiga"))
                + "\nFIREBIRD_OPCAO=plana\n",
            QStringLiteral("antiga") },
        { "plain text last", "FIREBIRD_CRYPTO_AES=\nFIREBIRD_CRYPTO=\nFIREBIRD_OPCAO=plana\n",
            QStringLiteral("plana") },
        { "present but empty plain value", "FIREBIRD_OPCAO=\n", QString() },
        { "nothing gives the default", "", QStringLiteral("masterkey") },
        { "accented password", "FIREBIRD_CRYPTO_AES=" + CifraAtual(QStringLiteral("sênha")) + "\n",
            QStringLiteral("sênha") },
    };
    for (const auto &caso : casos) {
        Carregar("[BASE_01]\n" + caso.Chaves);
        ASSERT_EQ(ConfiguracoesBase.size(), 1) << caso.Caso;
        EXPECT_EQ(ConfiguracoesBase[0].Senha, caso.Senha) << caso.Caso;
    }
}

TEST_F(T_ConfiguracaoIniTest, KeysAndDefaultPasswordAreInstallationSettings)
{
    TInstallSettings::Set(
        QStringLiteral("NORVIA_INI_CHAVE_AES256"), QStringLiteral("chave-propria-da-instalacao-com-32+"));
    TInstallSettings::Set(QStringLiteral("NORVIA_INI_CHAVE_AES"), QStringLiteral("outra chave"));
    TInstallSettings::Set(QStringLiteral("FIREBIRD_SENHA_PADRAO"), QStringLiteral("propria"));
    Carregar("[GERAL]\nQTDE_BASE=3\n[BASE_01]\nFIREBIRD_CRYPTO_AES=" + CifraAtual(QStringLiteral("um"))
        + "\n[BASE_02]\nFIREBIRD_CRYPTO=" + CifraAntiga(QStringLiteral("dois")) + "\n");
    EXPECT_EQ(ConfiguracoesBase[0].Senha, QStringLiteral("um"));
    EXPECT_EQ(ConfiguracoesBase[1].Senha, QStringLiteral("dois"));
    EXPECT_EQ(ConfiguracoesBase[2].Senha, QStringLiteral("propria"));
}

TEST_F(T_ConfiguracaoIniTest, UndecipherableValueStopsWithEarlierEntriesFilled)
{
    const QByteArray invalido = QByteArray("abc::curto").toBase64();
    EXPECT_THROW(
        Carregar("[GERAL]\nQTDE_BASE=3\n[BASE_01]\nDADOS_ALIAS=Primeira\n[BASE_02]\nFIREBIRD_CRYPTO_AES="
            + invalido + "\n"),
        Exception);
    ASSERT_EQ(ConfiguracoesBase.size(), 3);
    EXPECT_EQ(ConfiguracoesBase[0].Alias, QStringLiteral("Primeira"));
}

TEST_F(T_ConfiguracaoIniTest, LoadedIniEventFiresAfterTheLoadAndItsErrorsReachTheCaller)
{
    TPN_Process::SetProgramKind(TProgramKind::Gui);
    T_SysController &controlador = T_SysController::GetInstance();
    auto *gancho = T_SysControlled::Create<TLoadIniHook>();
    Carregar("[GERAL]\nQTDE_BASE=2\n");
    EXPECT_EQ(gancho->Execucoes, 1);
    EXPECT_EQ(gancho->BasesNoEvento, 2);

    EXPECT_THROW(
        CarregarConfiguracaoIni(FPasta.filePath(QStringLiteral("ausente.ini"))), TExceptionErroInterno);
    EXPECT_EQ(gancho->Execucoes, 1);

    auto *falho = T_SysControlled::Create<TFailingLoadIniHook>();
    EXPECT_THROW(Carregar("[GERAL]\nQTDE_BASE=1\n"), TExceptionValidacao);
    controlador.Remove(falho);
    controlador.Remove(gancho);
}

TEST_F(T_ConfiguracaoIniTest, NegativeDatabaseCountIsRefused)
{
    EXPECT_THROW(Carregar("[GERAL]\nQTDE_BASE=-1\n"), Exception);
}

// What is wrong with the file, where the login would only have said that no path was given.
TEST_F(T_ConfiguracaoIniTest, AFileThatIsNoConfigurationIsRefusedWithWhatIsWrong)
{
    const struct {
        const char *Conteudo;
        const char *Mensagem;
    } casos[] = {
        { "", "Arquivo de configuração vazio: " },
        { " \r\n\t\n", "Arquivo de configuração vazio: " },
        { "isto não é um ini\nQTDE_BASE=1\n", "não possui a seção [GERAL] nem a seção [BASE_01]!" },
        { "\x7f"
          "ELF\x02\x01\x01\xff\xfe",
            "não possui a seção [GERAL] nem a seção [BASE_01]!" },
        { "[OUTRA]\nDADOS_PATH=/dados/base.fdb\n", "não possui a seção [GERAL] nem a seção [BASE_01]!" },
    };
    const QString arquivo = FPasta.filePath(QStringLiteral("Norvia.ini"));
    for (const auto &caso : casos) {
        TestSupport::WriteFile(arquivo, QByteArray(caso.Conteudo));
        try {
            CarregarConfiguracaoIni(arquivo);
            ADD_FAILURE() << "loaded: " << caso.Conteudo;
        } catch (const TExceptionErroInterno &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(caso.Mensagem))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(arquivo)) << e.Message().toStdString();
        }
    }
    const QString pasta = FPasta.filePath(QStringLiteral("pasta.ini"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    try {
        CarregarConfiguracaoIni(pasta);
        ADD_FAILURE() << "loaded a folder";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(),
            QStringLiteral("Arquivo de configuração inválido: \"%1\" é uma pasta, não um arquivo!")
                .arg(pasta));
    }

    // Either section alone is a configuration.
    Carregar("[BASE_01]\nDADOS_PATH=/dados/base.fdb\n");
    ASSERT_EQ(ConfiguracoesBase.size(), 1);
    EXPECT_EQ(ConfiguracoesBase[0].Path, QStringLiteral("/dados/base.fdb"));
    Carregar("[GERAL]\n");
    EXPECT_EQ(ConfiguracoesBase.size(), 1);
}

// Sections run past BASE_100, so the bound is 999; a huge count used to exhaust the machine.
TEST_F(T_ConfiguracaoIniTest, TheDatabaseCountIsANumberFrom0To999)
{
    const struct {
        const char *Valor;
        int Bases; // -1: refused
    } casos[] = {
        { "0", 0 },
        { "1", 1 },
        { " 12 ", 12 },
        { "", 1 },
        { "999", 999 },
        { "1000", -1 },
        { "50000000", -1 },
        { "2000000000", -1 },
        { "99999999999", -1 },
        { "-1", -1 },
        { "muitas", -1 },
        { "12abc", -1 },
        { "1,5", -1 },
    };
    for (const auto &caso : casos) {
        const QByteArray conteudo = QByteArray("[GERAL]\nQTDE_BASE=") + caso.Valor + "\n";
        try {
            Carregar(conteudo);
            EXPECT_EQ(ConfiguracoesBase.size(), caso.Bases) << caso.Valor;
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(caso.Bases, -1) << caso.Valor << ": " << e.Message().toStdString();
            EXPECT_TRUE(
                e.Message().contains(QStringLiteral("QTDE_BASE = \"%1\"; informe um número de 0 a 999!")
                                         .arg(QString::fromLatin1(caso.Valor).trimmed())))
                << e.Message().toStdString();
        }
    }
}

} // namespace
