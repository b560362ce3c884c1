#include "CadastroTeste.h"
#include "CertificadoCasaTeste.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "customers/TOtr_ClienteAssinaturaAC.h"
#include "customers/TfOtr_ClienteAssinaturaAC.h"
#include "support/TCertificadosTeste.h"
#include "widgets/TPNControles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestCadastro::TBaseCadastro;
using TestCadastro::TCertificadoCasa;
using namespace Qt::StringLiterals;

namespace {

const QString kCasa = u"11.222.333/0001-81"_s;
const QString kCliente = u"33.000.167/0001-01"_s;

class AssinaturaAC : public TBaseCadastro {
protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        ASSERT_NO_FATAL_FAILURE(FCertificado.Criar());
        FArquivo = FCertificado.Arquivo;
        FSenhaGuardada = FCertificado.SenhaGuardada;
    }

    bool Confere(const QString &pTexto, const QString &pAssinatura) const
    {
        return FCertificado.Confere(pTexto, pAssinatura);
    }

    QString Gerar(const QString &pCasa, const QString &pCliente)
    {
        TOtr_ClienteAssinaturaAC gerador;
        gerador.Certificado = FArquivo;
        gerador.Senha = FSenhaGuardada;
        gerador.EmpresaCNPJ = pCasa;
        gerador.ClienteCNPJ = pCliente;
        return gerador.Generate();
    }

    TCertificadoCasa FCertificado;
    QTemporaryDir &FPasta = FCertificado.Pasta;
    QString FArquivo;
    QString FSenhaGuardada;
};

TEST_F(AssinaturaAC, TheSignatureOfBothCnpjsVerifiesWithThePublicKeyWhateverThePunctuation)
{
    EXPECT_EQ(TOtr_ClienteAssinaturaAC::TextoAssinado(kCasa, kCliente), u"1122233300018133000167000101"_s);
    const QString assinatura = Gerar(kCasa, kCliente);
    EXPECT_TRUE(Confere(u"1122233300018133000167000101"_s, assinatura));
    EXPECT_FALSE(Confere(u"3300016700010111222333000181"_s, assinatura));
    EXPECT_EQ(Gerar(u"11222333000181"_s, u"33000167000101"_s), assinatura);
    EXPECT_TRUE(FDialogos.Dialogos.join(u'|').contains(u"Assinatura Gerada com Sucesso!"_s));
}

TEST_F(AssinaturaAC, TheRequiredValuesAreCheckedInOrder)
{
    const struct {
        bool Certificado, Senha, Casa, Cliente;
        const char *Mensagem;
    } casos[] = {
        { false, false, false, false, "Selecione o Certificado!" },
        { true, false, false, false, "Digite a senha!" },
        { true, true, false, false, "Digite o CNPJ da Softwarehouse!" },
        { false, true, true, true, "Selecione o Certificado!" },
        { true, true, true, false, "Digite o CNPJ do Cliente!" },
    };
    for (const auto &caso : casos) {
        TOtr_ClienteAssinaturaAC gerador;
        gerador.Certificado = caso.Certificado ? FArquivo : QString();
        gerador.Senha = caso.Senha ? FSenhaGuardada : QString();
        gerador.EmpresaCNPJ = caso.Casa ? kCasa : QString();
        gerador.ClienteCNPJ = caso.Cliente ? kCliente : QString();
        try {
            gerador.Generate();
            ADD_FAILURE() << caso.Mensagem;
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(caso.Mensagem));
        }
    }
}

TEST_F(AssinaturaAC, AWrongPasswordOrAMissingFileSignsNothing)
{
    TOtr_ClienteAssinaturaAC gerador;
    gerador.EmpresaCNPJ = kCasa;
    gerador.ClienteCNPJ = kCliente;
    gerador.Certificado = FArquivo;
    gerador.Senha = Rtl::FromAnsi(TPN_Criptografia::CriptografarAES("outra", GetChaveSenhaAES()));
    EXPECT_THROW(gerador.Generate(), Exception);
    gerador.Senha = FSenhaGuardada;
    gerador.Certificado = FPasta.filePath(u"nenhum.pfx"_s);
    EXPECT_THROW(gerador.Generate(), Exception);
    EXPECT_FALSE(FDialogos.Dialogos.join(u'|').contains(u"Assinatura Gerada com Sucesso!"_s));
}

TEST_F(AssinaturaAC, EachWayTheFileFailsHasItsOwnMessage)
{
    const QString lixo = FPasta.filePath(u"lixo.pfx"_s);
    QFile arquivo(lixo);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("nenhum certificado aqui");
    arquivo.close();
    const QString nenhum = FPasta.filePath(u"nenhum.pfx"_s);
    const struct {
        QString Arquivo, Senha, Mensagem;
        bool ComMotivo;
    } casos[] = {
        { nenhum, TCertificadoCasa::kSenhaPFX, u"Certificado não encontrado: "_s + nenhum, false },
        { lixo, TCertificadoCasa::kSenhaPFX, u"O arquivo do certificado não é um PFX válido.\r"_s, true },
        { FArquivo, u"outra"_s,
            u"Não foi possível abrir o certificado: senha incorreta ou certificado sem chave privada.\r"_s,
            true },
    };
    for (const auto &caso : casos) {
        try {
            TOtr_ClienteAssinaturaAC::Assinar(caso.Arquivo, caso.Senha, "texto");
            ADD_FAILURE() << qPrintable(caso.Mensagem);
        } catch (const Exception &E) {
            if (caso.ComMotivo) {
                EXPECT_TRUE(E.Message().startsWith(caso.Mensagem)) << qPrintable(E.Message());
                EXPECT_GT(E.Message().size(), caso.Mensagem.size()) << "OpenSSL's reason follows";
            } else {
                EXPECT_EQ(E.Message(), caso.Mensagem);
            }
        }
    }
}

TEST_F(AssinaturaAC, TheFileOpensWithTheAnsiBytesOfItsPasswordAndNeedsOnlyTheKey)
{
    const TestSupport::TCertificadoTeste casa = TestSupport::TCertificadoTeste::Emitir(
        TestSupport::TCertificadoTeste::Autoridade(u"AC"_s), u"CASA"_s, 30);
    const struct {
        const char *Caso;
        QByteArray Pfx;
        bool Assina;
    } casos[] = {
        { "sealed with the Windows-1252 bytes", casa.PfxSelado("Fun\xE7\xE3o"), true },
        { "sealed with the UTF-8 bytes", casa.PfxSelado("Fun\xC3\xA7\xC3\xA3o"), false },
        { "only the key, Windows-1252", casa.PfxSemCertificado("Fun\xE7\xE3o"), true },
    };
    const QString caminho = FPasta.filePath(u"selado.pfx"_s);
    for (const auto &caso : casos) {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(caso.Pfx);
        arquivo.close();
        try {
            const QString assinatura = TOtr_ClienteAssinaturaAC::Assinar(caminho, u"Função"_s, "texto");
            EXPECT_TRUE(caso.Assina) << caso.Caso;
            EXPECT_FALSE(assinatura.isEmpty()) << caso.Caso;
        } catch (const Exception &E) {
            EXPECT_FALSE(caso.Assina) << caso.Caso << ": " << qPrintable(E.Message());
            EXPECT_TRUE(E.Message().startsWith(u"Não foi possível abrir o certificado"_s)) << caso.Caso;
        }
    }
}

// ---- the dialog ---------------------------------------------------------------------------------

TEST_F(AssinaturaAC, ViewModeShowsTheStoredSignatureAndCannotGenerate)
{
    TfOtr_ClienteAssinaturaAC dialogo;
    dialogo.Preparar(kCasa, kCliente, TFormMode::TFrmMd_View, u"ANTIGA=="_s);
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    EXPECT_EQ(dialogo.height(), 300);
    EXPECT_FALSE(dialogo.Pnl_Dados->isVisible());
    EXPECT_FALSE(dialogo.Btn_Gerar->isVisible());
    EXPECT_FALSE(dialogo.Btn_Gerar->isEnabled());
    EXPECT_EQ(dialogo.Memo_Assinatura->toPlainText(), u"ANTIGA=="_s);
    EXPECT_TRUE(dialogo.Memo_Assinatura->isReadOnly());
    EXPECT_EQ(dialogo.Assinatura(), u"ANTIGA=="_s);
}

TEST_F(AssinaturaAC, InsertModeChecksBothCnpjsAndReplacesTheSignature)
{
    TfOtr_ClienteAssinaturaAC dialogo;
    dialogo.Preparar(kCasa, QString(), TFormMode::TFrmMd_Insert, u"ANTIGA=="_s);
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    dialogo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    EXPECT_EQ(dialogo.height(), 400);
    EXPECT_FALSE(dialogo.MskEd_CNPJSoftwareHouse->isEnabled());
    ASSERT_TRUE(dialogo.MskEd_CNPJCliente->isEnabled());
    dialogo.MskEd_CNPJCliente->setFocus();
    QTest::keyClicks(dialogo.MskEd_CNPJCliente, u"33000167000199"_s);
    QTest::mouseClick(dialogo.Btn_Gerar, Qt::LeftButton);
    EXPECT_TRUE(FDialogos.Dialogos.join(u'|').contains(u"CNPJ do cliente inválido!"_s))
        << FDialogos.Dialogos.join(u'|').toStdString();
    EXPECT_EQ(dialogo.Assinatura(), u"ANTIGA=="_s);
    dialogo.MskEd_CNPJCliente->setFocus();
    dialogo.MskEd_CNPJCliente->selectAll();
    QTest::keyClicks(dialogo.MskEd_CNPJCliente, u"33000167000101"_s);
    QTest::mouseClick(dialogo.Btn_Gerar, Qt::LeftButton);
    EXPECT_TRUE(Confere(u"1122233300018133000167000101"_s, dialogo.Assinatura()));
    EXPECT_EQ(dialogo.Memo_Assinatura->toPlainText(), dialogo.Assinatura());
}

TEST_F(AssinaturaAC, AGivenCustomerCnpjCannotBeChangedAndAnInvalidHouseCnpjIsRefused)
{
    TfOtr_ClienteAssinaturaAC dialogo;
    dialogo.Preparar(u"11.222.333/0001-00"_s, kCliente, TFormMode::TFrmMd_Insert, QString());
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    EXPECT_FALSE(dialogo.MskEd_CNPJCliente->isEnabled());
    EXPECT_EQ(TPN_String::GetNumbersAndLetters(dialogo.MskEd_CNPJCliente->text()), u"33000167000101"_s);
    QTest::mouseClick(dialogo.Btn_Gerar, Qt::LeftButton);
    EXPECT_TRUE(FDialogos.Dialogos.join(u'|').contains(u"CNPJ da Software House inválido!"_s))
        << FDialogos.Dialogos.join(u'|').toStdString();
    EXPECT_TRUE(dialogo.Assinatura().isEmpty());
}

} // namespace
