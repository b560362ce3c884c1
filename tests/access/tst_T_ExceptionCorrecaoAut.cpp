// The automatic correction: recognising errors, the generator cure on a real database, the
// schema archive fetched from a loopback server (applied, or refused for a wrong digest or a
// name leading out of its folder) and the correction button of the exception dialogs.

#include "access/TPN_Mensagem.h"
#include "access/TPN_MensagemDashboard2.h"
#include "access/T_ExceptionCorrecaoAut.h"
#include "access/T_ExceptionForm.h"
#include "access/Tf_ExceptionDashboard2FMX.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"
#include "widgets/TPNControles.h"
#include "support/TServidorHttpLocal.h"
#include "support/TZipTeste.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TestSupport::TServidorHttpLocal;

const QString kColisao
    = QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_TERMINAL\" on table \"TERMINAL\"");

QByteArray Conteudo(const QString &pArquivo)
{
    QFile arquivo(pArquivo);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ausente>");
}

QString Sha256(const QByteArray &pDados)
{
    return QString::fromLatin1(QCryptographicHash::hash(pDados, QCryptographicHash::Sha256).toHex());
}

TEST(T_ExceptionCorrecaoAutReconhecimento, RecognisesEachKnownErrorInAnyCase)
{
    const struct {
        const char *Mensagem;
        TTpException Tipo;
    } casos[] = {
        { "violation of PRIMARY or UNIQUE KEY constraint \"PK_X\" on table \"X\"",
            TTpException::TTpExcpt_Generator },
        { "VIOLATION OF PRIMARY OR UNIQUE KEY CONSTRAINT", TTpException::TTpExcpt_Generator },
        { "erro: Violation Of Primary or unique key Constraint \"IND\"", TTpException::TTpExcpt_Generator },
        { "Falha: This element is not expected. Expected is ( infNFe )",
            TTpException::TTpExcpt_ElementNotExpected },
        { "Nenhum arquivo de Schema encontrado", TTpException::TTpExcpt_SchemaNotFound },
        { "SCHEMA INVÁLIDO: nfe_v4.00.xsd", TTpException::TTpExcpt_InvalidSchema },
        { "Sefaz retornou seguinte erro:Arquivo de schema ausente",
            TTpException::TTpExcpt_SchemaFileNotFound },
    };
    for (const auto &c : casos) {
        TTpException tipo = TTpException::TTpExcpt_SchemaFileNotFound;
        nlohmann::ordered_json meta = { { "antigo", 1 } };
        EXPECT_TRUE(T_ExceptionCorrecaoAut::verificaCorrecaoAut(QString::fromUtf8(c.Mensagem), tipo, meta))
            << c.Mensagem;
        EXPECT_EQ(tipo, c.Tipo) << c.Mensagem;
        EXPECT_TRUE(meta.is_null()) << c.Mensagem;
    }
}

TEST(T_ExceptionCorrecaoAutReconhecimento, OtherMessagesHaveNoCure)
{
    for (const char *mensagem :
        { "", "   ", "violation of FOREIGN KEY constraint \"FK_X\"", "Schema valido" }) {
        TTpException tipo = TTpException::TTpExcpt_InvalidSchema;
        nlohmann::ordered_json meta = { { "antigo", 1 } };
        EXPECT_FALSE(T_ExceptionCorrecaoAut::verificaCorrecaoAut(QString::fromUtf8(mensagem), tipo, meta))
            << mensagem;
        EXPECT_EQ(tipo, TTpException::TTpExcpt_InvalidSchema) << "unchanged";
        EXPECT_TRUE(meta.is_null());
    }
}

// Every dialog goes to the hook, which records it and presses, once, the button named in
// FPressionar[dialog name] when there is one.
class TCorrecaoTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
    }
    void SetUp() override
    {
        TInstallSettings::Clear();
        QDir(T_ExceptionCorrecaoAut::PastaSchemas()).removeRecursively();
        QDir().mkpath(T_ExceptionCorrecaoAut::PastaSchemas() + QStringLiteral("NFe"));
        TestSupport::WriteFile(Schema("leiaute.xsd"), "antigo");
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            Dialogos << pDialogo.objectName();
            if (auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo))
                Textos << excecao->Mensagem();
            else if (auto *texto = pDialogo.findChild<TPNLabel *>(QStringLiteral("Lbl_Mensagem")))
                Textos << texto->text();
            if (Ao)
                Ao(pDialogo);
            const QString nome = FPressionar.take(pDialogo.objectName());
            if (auto *botao = nome.isEmpty() ? nullptr : pDialogo.findChild<TPNButton *>(nome))
                botao->click();
        });
    }
    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TInstallSettings::Clear();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    static QString Schema(const char *pNome) { return T_ExceptionCorrecaoAut::PastaSchemas() + pNome; }
    static bool SemPastaTemporaria() { return !QDir(Schema("tempdll")).exists(); }

    static QByteArray ZipBom()
    {
        return TestSupport::CriarZip({ { "leiaute.xsd", "novo" }, { "NFe/nfe_v4.00.xsd", "nfe" },
            { "SemPasta/x.xsd", "x" }, { "NFe/Fundo/y.xsd", "y" } });
    }

    // The settings of a correction server at pServidor serving pZip as "/schemas.zip".
    static void Configurar(const TServidorHttpLocal &pServidor, const QByteArray &pZip)
    {
        TInstallSettings::Set(QStringLiteral("CORRECAO_SERVIDOR"), pServidor.Url(""));
        TInstallSettings::Set(QStringLiteral("CORRECAO_ARQUIVO_SCHEMAS"), QStringLiteral("/schemas.zip"));
        TInstallSettings::Set(QStringLiteral("CORRECAO_SHA256_SCHEMAS"), Sha256(pZip));
        TInstallSettings::Set(QStringLiteral("CORRECAO_TESTE_HTTP_LOCAL"), QStringLiteral("S"));
    }

    TAtualizacaoPasta Atualizar(const TServidorHttpLocal &pServidor, const QString &pDigest)
    {
        TInstallSettings::Set(QStringLiteral("CORRECAO_TESTE_HTTP_LOCAL"), QStringLiteral("S"));
        return T_ExceptionCorrecaoAut::AtualizarPasta(
            T_ExceptionCorrecaoAut::PastaSchemas(), pServidor.Url("/schemas.zip"), pDigest, {});
    }

    QStringList Dialogos;
    QStringList Textos;
    QHash<QString, QString> FPressionar;
    std::function<void(TPNForm &)> Ao;
};

TEST_F(TCorrecaoTeste, AGoodArchiveIsApplied)
{
    const QByteArray zip = ZipBom();
    TServidorHttpLocal servidor({ { "/schemas.zip", TServidorHttpLocal::Ok(zip) } }, 1);
    EXPECT_EQ(Atualizar(servidor, Sha256(zip).toUpper()), TAtualizacaoPasta::Aplicada);
    EXPECT_EQ(Conteudo(Schema("leiaute.xsd")), "novo");
    EXPECT_EQ(Conteudo(Schema("NFe/nfe_v4.00.xsd")), "nfe");
    EXPECT_FALSE(QFile::exists(Schema("SemPasta/x.xsd"))) << "only into folders that exist";
    EXPECT_FALSE(QFile::exists(Schema("NFe/Fundo/y.xsd"))) << "deeper folders are not copied";
    EXPECT_TRUE(SemPastaTemporaria());
}

TEST_F(TCorrecaoTeste, ABadDigestIsRefused)
{
    TServidorHttpLocal servidor({ { "/schemas.zip", TServidorHttpLocal::Ok(ZipBom()) } }, 1);
    EXPECT_EQ(Atualizar(servidor, Sha256("outro arquivo")), TAtualizacaoPasta::DigestDiferente);
    EXPECT_EQ(Conteudo(Schema("leiaute.xsd")), "antigo");
    EXPECT_FALSE(QFile::exists(Schema("NFe/nfe_v4.00.xsd")));
    EXPECT_TRUE(SemPastaTemporaria()) << "the download is deleted";
}

TEST_F(TCorrecaoTeste, AZipSlipEntryIsRefused)
{
    for (const char *fuga : { "../fora.xsd", "..\\..\\fora.xsd", "NFe/../../fora.xsd" }) {
        const QByteArray zip = TestSupport::CriarZip({ { "leiaute.xsd", "novo" }, { fuga, "mal" } });
        TServidorHttpLocal servidor({ { "/schemas.zip", TServidorHttpLocal::Ok(zip) } }, 1);
        EXPECT_EQ(Atualizar(servidor, Sha256(zip)), TAtualizacaoPasta::ArquivoInvalido) << fuga;
        EXPECT_EQ(Conteudo(Schema("leiaute.xsd")), "antigo") << fuga;
        EXPECT_FALSE(QFile::exists(PastaBase + QStringLiteral("fora.xsd"))) << fuga;
        EXPECT_FALSE(QFile::exists(Schema("tempdll/fora.xsd"))) << fuga;
        EXPECT_TRUE(SemPastaTemporaria()) << fuga;
    }
}

TEST_F(TCorrecaoTeste, ADownloadThatFailsAppliesNothing)
{
    TServidorHttpLocal servidor({}, 1);
    EXPECT_EQ(Atualizar(servidor, Sha256(ZipBom())), TAtualizacaoPasta::DownloadFalhou);
    EXPECT_EQ(Conteudo(Schema("leiaute.xsd")), "antigo");
    EXPECT_TRUE(SemPastaTemporaria());
}

TEST_F(TCorrecaoTeste, OnlyHttpsUnlessATestServerOnThisMachineIsAllowed)
{
    const struct {
        const char *Endereco;
        const char *Digest;
        const char *TesteLocal;
        TAtualizacaoPasta Resultado;
    } casos[] = {
        { "", "ab", "S", TAtualizacaoPasta::NaoConfigurada },
        { "https://127.0.0.1:1/a.zip", " ", "S", TAtualizacaoPasta::NaoConfigurada },
        { "http://127.0.0.1:1/a.zip", "ab", "N", TAtualizacaoPasta::EnderecoInseguro },
        { "http://localhost:1/a.zip", "ab", "S", TAtualizacaoPasta::EnderecoInseguro },
        { "http://10.0.0.1:1/a.zip", "ab", "S", TAtualizacaoPasta::EnderecoInseguro },
        { "ftp://127.0.0.1:1/a.zip", "ab", "S", TAtualizacaoPasta::EnderecoInseguro },
        { "file:///tmp/a.zip", "ab", "S", TAtualizacaoPasta::EnderecoInseguro },
        { "https://127.0.0.1:1/a.zip", "ab", "N", TAtualizacaoPasta::DownloadFalhou },
    };
    for (const auto &c : casos) {
        TInstallSettings::Set(QStringLiteral("CORRECAO_TESTE_HTTP_LOCAL"), QString::fromLatin1(c.TesteLocal));
        EXPECT_EQ(T_ExceptionCorrecaoAut::AtualizarPasta(T_ExceptionCorrecaoAut::PastaSchemas(),
                      QString::fromLatin1(c.Endereco), QString::fromLatin1(c.Digest), {}),
            c.Resultado)
            << c.Endereco;
    }
    EXPECT_EQ(Conteudo(Schema("leiaute.xsd")), "antigo");
}

TEST_F(TCorrecaoTeste, TheSchemaCureAsksForARestartOnlyWhenSomethingWasApplied)
{
    const QByteArray zip = ZipBom();
    TServidorHttpLocal servidor({ { "/schemas.zip", TServidorHttpLocal::Ok(zip) } }, 2);
    Configurar(servidor, zip);
    bool reiniciar = false;
    T_ExceptionCorrecaoAut::executeCorrecaoAuto(TTpException::TTpExcpt_InvalidSchema, {}, reiniciar, nullptr);
    EXPECT_TRUE(reiniciar);
    EXPECT_EQ(Conteudo(Schema("NFe/nfe_v4.00.xsd")), "nfe");
    EXPECT_EQ(Dialogos, QStringList()) << "no notice";

    TInstallSettings::Set(QStringLiteral("CORRECAO_SHA256_SCHEMAS"), Sha256("outro"));
    T_ExceptionCorrecaoAut::executeCorrecaoAuto(
        TTpException::TTpExcpt_SchemaNotFound, {}, reiniciar, nullptr);
    EXPECT_FALSE(reiniciar);
    EXPECT_EQ(Textos,
        QStringList({ T_ExceptionCorrecaoAut::TextoAtualizacao(TAtualizacaoPasta::DigestDiferente) }));

    TInstallSettings::Remove(QStringLiteral("CORRECAO_SERVIDOR"));
    T_ExceptionCorrecaoAut::executeCorrecaoAuto(
        TTpException::TTpExcpt_SchemaNotFound, {}, reiniciar, nullptr);
    EXPECT_FALSE(reiniciar);
    EXPECT_EQ(Textos.value(1), T_ExceptionCorrecaoAut::TextoAtualizacao(TAtualizacaoPasta::NaoConfigurada));
}

// A real collision of the data layer is recognised, cured, and the next key no longer collides.
TEST_F(TCorrecaoTeste, TheGeneratorCureEndsARealKeyCollision)
{
    const QString path = TestSupport::TestDatabase::NewDatabase();
    ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), path));
    TestSupport::TObservador observador(path);
    observador.Executar(QStringLiteral("insert into TERMINAL (ID) values (1)"));
    observador.Executar(QStringLiteral("insert into TERMINAL (ID) values (42)"));
    observador.Executar(QStringLiteral("alter sequence GEN_FERIADO restart with 100"));
    const QString inserir = QStringLiteral("insert into TERMINAL (ID) values (gen_id(GEN_TERMINAL, 1))");

    QString erro;
    try {
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, inserir, {});
    } catch (const std::exception &E) {
        erro = ExceptionMessage(E);
    }
    TTpException tipo = TTpException::TTpExcpt_InvalidSchema;
    nlohmann::ordered_json meta;
    ASSERT_TRUE(T_ExceptionCorrecaoAut::verificaCorrecaoAut(erro, tipo, meta)) << erro.toStdString();
    EXPECT_EQ(tipo, TTpException::TTpExcpt_Generator);

    bool reiniciar = false;
    T_ExceptionCorrecaoAut::executeCorrecaoAuto(tipo, meta, reiniciar, nullptr);
    EXPECT_TRUE(reiniciar);
    EXPECT_EQ(
        observador.Valor(QStringLiteral("select gen_id(GEN_TERMINAL, 0) from RDB$DATABASE")).AsInteger(), 42);
    EXPECT_EQ(
        observador.Valor(QStringLiteral("select gen_id(GEN_FERIADO, 0) from RDB$DATABASE")).AsInteger(), 100)
        << "never moved back";
    EXPECT_NO_THROW(TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, inserir, {}));

    // In the caller's transaction, committed with it.
    observador.Executar(QStringLiteral("insert into TERMINAL (ID) values (70)"));
    const std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    transacao->StartTransaction();
    T_ExceptionCorrecaoAut::executeCorrecaoAuto(tipo, meta, reiniciar, transacao.get());
    transacao->Commit();
    EXPECT_EQ(
        observador.Valor(QStringLiteral("select gen_id(GEN_TERMINAL, 0) from RDB$DATABASE")).AsInteger(), 70);
}

TEST_F(TCorrecaoTeste, TheClassicDialogOffersTheCorrectionBesideTheCloseButton)
{
    T_ExceptionForm comum;
    comum.SetException(Exception(QStringLiteral("outro erro")));
    auto *fechar = comum.findChild<TPNButton *>(QStringLiteral("Btn_Fechar"));
    auto *correcao = comum.findChild<TPNButton *>(QStringLiteral("Btn_CorrecaoAut"));
    EXPECT_TRUE(correcao->isHidden());
    EXPECT_EQ(fechar->x(), 200);

    T_ExceptionForm reconhecido;
    reconhecido.SetException(Exception(kColisao));
    fechar = reconhecido.findChild<TPNButton *>(QStringLiteral("Btn_Fechar"));
    correcao = reconhecido.findChild<TPNButton *>(QStringLiteral("Btn_CorrecaoAut"));
    EXPECT_FALSE(correcao->isHidden());
    EXPECT_EQ(fechar->x(), 110);
    EXPECT_EQ(correcao->x(), 235);
}

TEST_F(TCorrecaoTeste, TheCorrectionButtonCuresOffersTheRestartAndCloses)
{
    ASSERT_TRUE(
        TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), TestSupport::TestDatabase::NewDatabase()));
    FPressionar = { { "fExceptionForm", "Btn_CorrecaoAut" }, { "fMessageBox", "Btn_Nao" } };
    T_ExceptionForm dialogo;
    dialogo.SetException(Exception(kColisao));
    EXPECT_EQ(Dialogos, QStringList({ "fExceptionForm", "fMessageBox" }));
    EXPECT_EQ(Textos.value(1), QStringLiteral("Auto correção executada!\nDeseja reiniciar o sistema?"));
    EXPECT_EQ(dialogo.ModalResult(), mrOk) << "answered no: the dialog closes and the program goes on";
}

TEST_F(TCorrecaoTeste, AFailedCureIsShownAndTheDialogCloses)
{
    const QString path = TestSupport::TestDatabase::NewDatabase();
    TestSupport::TObservador(path).Executar(QStringLiteral("drop procedure SP_SET_ALL_GENERATOR"));
    ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), path));
    FPressionar = { { "fExceptionForm", "Btn_CorrecaoAut" } };
    T_ExceptionForm dialogo;
    dialogo.SetException(Exception(kColisao));
    ASSERT_EQ(Dialogos, QStringList({ "fExceptionForm", "fExceptionForm" }));
    EXPECT_TRUE(
        Textos.value(1).startsWith(QStringLiteral("A correção automática não pôde ser concluída:\r\n")))
        << Textos.value(1).toStdString();
    EXPECT_EQ(dialogo.ModalResult(), mrOk);
}

TEST_F(TCorrecaoTeste, TheDashboardAndTouchDialogsShowTheButtonOnlyForACure)
{
    QList<bool> visiveis;
    Ao = [&](TPNForm &pDialogo) {
        visiveis << !pDialogo.findChild<TPNButton *>(QStringLiteral("Btn_CorrecaoAut"))->isHidden();
    };
    for (const QString &mensagem : { kColisao, QStringLiteral("outro erro") }) {
        Tf_ExceptionDashboard2 dashboard;
        dashboard.SetException(Exception(mensagem));
        Tf_ExceptionDashboard2FMX fmx;
        fmx.SetException(Exception(mensagem));
    }
    EXPECT_EQ(visiveis, QList<bool>({ true, true, false, false }));
}

} // namespace
