// E-mail over SMTP against a server the test starts on 127.0.0.1: the login test, a message
// with its headers and body, the background send with its handlers on the main thread, and
// the password recovery of the login dialog from the request to the changed password.

#include "access/TOtr_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "access/T_Login.h"
#include "access/Tf_LoginDashboard2.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "core/Rtl_Ansi.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"
#include "integrations/T_EMail.h"
#include "support/TestSmtpServer.h"

#include <QDir>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TestSupport::TestSmtpServer;

TEMailConfig Conta(quint16 pPorta, const QString &pUsuario = QString(), const QString &pSenha = QString())
{
    TEMailConfig conta;
    conta.Nome = QStringLiteral("Suporte Caldrix");
    conta.Email = QStringLiteral("suporte@casa.com");
    conta.Servidor = QStringLiteral("127.0.0.1");
    conta.Porta = pPorta;
    conta.Usuario = pUsuario;
    conta.Senha = pSenha;
    conta.ComAutenticacao = !pUsuario.isEmpty();
    conta.TipoAutenticacao
        = pUsuario.isEmpty() ? TEmailAutenticacao::EmailAut_Nenhuma : TEmailAutenticacao::EmailAut_Padrao;
    return conta;
}

QString Falha(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const TExceptionValidacao &e) {
        return e.Message();
    }
    return QStringLiteral("(sem falha)");
}

quint16 PortaFechada()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    return servidor.serverPort();
}

TEST(T_EMailSmtp, TheLoginTestTellsConnectionFromCredentialFailures)
{
    TestSmtpServer servidor(QStringLiteral("suporte"), QStringLiteral("s3nh4"));
    const QString conexao
        = QStringLiteral("Não foi possível conectar no servidor para realizar o envio de e-mails!");

    EXPECT_TRUE(
        T_EMail::TestarConexao(Conta(servidor.Porta(), QStringLiteral("suporte"), QStringLiteral("s3nh4"))));
    EXPECT_EQ(Falha([&] {
        T_EMail::TestarConexao(Conta(servidor.Porta(), QStringLiteral("suporte"), QStringLiteral("x")));
    }),
        QStringLiteral("Login ou Senha Invalido!"));
    EXPECT_EQ(Falha([&] { T_EMail::TestarConexao(Conta(PortaFechada())); }), conexao);
    // An account that requires TLS does not talk to a server that cannot offer it.
    TEMailConfig tls = Conta(servidor.Porta(), QStringLiteral("suporte"), QStringLiteral("s3nh4"));
    tls.TipoAutenticacao = TEmailAutenticacao::EmailAut_TLS;
    EXPECT_EQ(Falha([&] { T_EMail::TestarConexao(tls); }), conexao);
}

TEST(T_EMailSmtp, AMessageArrivesWithItsEnvelopeHeadersAndBothBodies)
{
    TestSmtpServer servidor(QStringLiteral("suporte"), QStringLiteral("s3nh4"));
    TEMailConfig conta = Conta(servidor.Porta(), QStringLiteral("suporte"), QStringLiteral("s3nh4"));
    conta.Formato = EmailFor_TEXTO_HTML;
    TMensagem mensagem;
    mensagem.Destinatario = QStringList { QStringLiteral("ana@casa.com") };
    mensagem.ComCopiaOculta = QStringList { QStringLiteral("arquivo@casa.com") };
    mensagem.Assunto = QStringLiteral("Orçamento nº 12\r\nBcc: intruso@fora.com");
    mensagem.Mensagem = QStringLiteral("<p>Olá, <b>Ana</b></p>");

    T_EMail::Enviar(conta, { mensagem });

    ASSERT_EQ(servidor.Mensagens().size(), 1);
    const TestSupport::TestSmtpMessage recebida = servidor.Mensagens().first();
    EXPECT_EQ(recebida.From, QStringLiteral("suporte@casa.com"));
    EXPECT_EQ(
        recebida.To, QStringList({ QStringLiteral("ana@casa.com"), QStringLiteral("arquivo@casa.com") }));
    EXPECT_FALSE(recebida.Data.contains("arquivo@casa.com"));
    EXPECT_FALSE(recebida.Data.contains("\r\nBcc:"));
    EXPECT_TRUE(recebida.Data.contains("Subject: =?UTF-8?B?"));
    EXPECT_TRUE(recebida.Data.contains("multipart/alternative"));
    const QString texto = recebida.Texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("<p>Olá, <b>Ana</b></p>")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Olá, Ana")));
}

TEST(T_EMailSmtp, BackgroundSendReportsOnTheMainThread)
{
    TestSmtpServer servidor;
    TMensagem mensagem;
    mensagem.Destinatario = QStringList { QStringLiteral("ana@casa.com") };
    mensagem.Assunto = QStringLiteral("Teste");
    mensagem.Mensagem = QStringLiteral("Corpo");
    QStringList eventos;
    bool naPrincipal = true;
    TEventosEmailsSegundoPlano handlers;
    handlers.OnProgress = [&](const QString &pTexto, int, int) {
        naPrincipal = naPrincipal && QThread::currentThread() == qApp->thread();
        eventos << pTexto;
    };
    handlers.OnFinalizado = [&](const QString &pTexto) {
        naPrincipal = naPrincipal && QThread::currentThread() == qApp->thread();
        eventos << pTexto;
    };
    handlers.OnErro = [&](const QString &pErro) { eventos << QStringLiteral("erro: ") + pErro; };

    T_EMail::EnviarSegundoPlano(Conta(servidor.Porta()), { mensagem, mensagem }, handlers);
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventos.size() == 3; }, 15000))
        << eventos.join(u'|').toStdString();

    EXPECT_EQ(eventos,
        QStringList({ QStringLiteral("Enviando E-mails 1/2"), QStringLiteral("Enviando E-mails 2/2"),
            QStringLiteral("Envio de E-mails Finalizado") }));
    EXPECT_TRUE(naPrincipal);
    EXPECT_EQ(servidor.Mensagens().size(), 2);

    eventos.clear();
    T_EMail::EnviarSegundoPlano(Conta(PortaFechada()), { mensagem }, handlers);
    ASSERT_TRUE(QTest::qWaitFor([&] { return eventos.size() == 2; }, 15000));
    EXPECT_EQ(eventos.last(),
        QStringLiteral("erro: Não foi possível conectar no servidor para realizar o envio de e-mails!"));
}

class TRecuperacaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        QDir().mkpath(PastaBase);
        TDadosGerais::INICIALIZAR();
        TSysCfgNorviaGlobals::INICIALIZAR();
        T_EMail::INICIALIZAR();
    }
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FPath);
        TCfcDatabase base;
        base.Alias = QStringLiteral("Teste");
        base.Path = FPath;
        ConfiguracoesBase = { base };
        TSysCfgGlobals::INICIALIZAR();
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            if (auto *aviso = qobject_cast<T_ExceptionForm *>(&pDialogo))
                Avisos << aviso->Mensagem();
        });
    }
    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void Executar(const QString &pSql) { FObservador->Executar(pSql); }

    QString FPath;
    std::unique_ptr<TestSupport::TObservador> FObservador;
    QStringList Avisos;
};

TEST_F(TRecuperacaoTest, TheMailedCodeChangesThePassword)
{
    TestSmtpServer servidor(QStringLiteral("suporte"), QStringLiteral("s3nh4"));
    Executar(QStringLiteral(
        "insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, TIPO_AUTENTICACAO, "
        "COM_AUTENTICACAO, FORMATO) values (1, 'Caldrix', 'suporte@casa.com', '127.0.0.1', %1, "
        "'suporte', 's3nh4', 1, 'S', 0)")
                 .arg(servidor.Porta()));
    Executar(QStringLiteral("insert into PARAMETROS (ID, FK_EMAIL_PADRAO) values (1, 1)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, E_MAIL) values (10, 'ana@casa.com')"));
    Executar(QStringLiteral(
        "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO, NEW_TIPO_SENHA, NEW_SALT, "
        "NEW_SENHA) values (3, 'ANA', 0, 0, 10, 1, 'c4ld71x0a', 'esquecida')"));

    Tf_LoginDashboard2 dialogo(nullptr, TLoginTipo::LgnTabela, true);
    dialogo.SetArgumentos({});
    dialogo.Btn_EsqueciSenha->click();
    ASSERT_EQ(dialogo.PgCtrl_Login->currentWidget(), dialogo.TbSht_RecuperaSenha);
    dialogo.Ed_DadoCadastro->setText(QStringLiteral("ana@casa.com"));
    dialogo.ConfirmarRecuperacao();
    ASSERT_TRUE(servidor.EsperarMensagens(1));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialogo.PgCtrl_Login->currentWidget() == dialogo.TbSht_RecuperaSenhaCodigo; }, 15000));

    const TestSupport::TestSmtpMessage mensagem = servidor.Mensagens().first();
    EXPECT_EQ(mensagem.To, QStringList { QStringLiteral("ana@casa.com") });
    const QRegularExpressionMatch codigo
        = QRegularExpression(QStringLiteral("font-weight:bold;color:#212529;\">(\\d{4})<"))
              .match(mensagem.Texto());
    ASSERT_TRUE(codigo.hasMatch()) << mensagem.Texto().toStdString();

    dialogo.Ed_RecuperacaoCodigo->setText(QStringLiteral("0000"));
    EXPECT_THROW(dialogo.ConfirmarCodigo(), TExceptionValidacao);
    dialogo.Ed_RecuperacaoCodigo->setText(codigo.captured(1));
    dialogo.ConfirmarCodigo();
    ASSERT_EQ(dialogo.PgCtrl_Login->currentWidget(), dialogo.TbSht_RecuperaSenhaRedefinir);
    dialogo.Ed_SenhaNova->setText(QStringLiteral("NOVA123"));
    dialogo.Ed_confirmacao->setText(QStringLiteral("NOVA123"));
    dialogo.ConfirmarNovaSenha();

    EXPECT_EQ(dialogo.PgCtrl_Login->currentWidget(), dialogo.TbSht_Login);
    EXPECT_TRUE(Avisos.contains(QStringLiteral("Senha alterada com sucesso!")));
    TDadosGerais::getInstance().UsuarioAtual() = TUsuarioVO();
    TDadosGerais::getInstance().UsuarioAtual().Nome = QStringLiteral("ANA");
    TDadosGerais::getInstance().UsuarioAtual().Senha = QStringLiteral("NOVA123");
    EXPECT_TRUE(T_Login::Login(TLoginTipoPass::TpPass_User, TLoginTipo::LgnTabela, QString(), QString(), 0));
    EXPECT_EQ(TDadosGerais::getInstance().UsuarioAtual().ID, 3);
}

TEST_F(TRecuperacaoTest, AnUnknownUserGetsTheSameAnswerAndNoMail)
{
    TestSmtpServer servidor;
    Executar(QStringLiteral("insert into EMAIL (ID, EMAIL, PROVEDOR, PORTA) values (1, 'suporte@casa.com', "
                            "'127.0.0.1', %1)")
                 .arg(servidor.Porta()));
    Executar(QStringLiteral("insert into PARAMETROS (ID, FK_EMAIL_PADRAO) values (1, 1)"));
    Tf_LoginDashboard2 dialogo(nullptr, TLoginTipo::LgnTabela, true);
    dialogo.SetArgumentos({});
    dialogo.Btn_EsqueciSenha->click();
    dialogo.Ed_DadoCadastro->setText(QStringLiteral("ninguem@casa.com"));

    dialogo.ConfirmarRecuperacao();

    EXPECT_EQ(dialogo.PgCtrl_Login->currentWidget(), dialogo.TbSht_RecuperaSenhaCodigo);
    EXPECT_EQ(Avisos.filter(QStringLiteral("codigo de recuperacao")).size(), 1);
    EXPECT_TRUE(Avisos.filter(QStringLiteral("não localizado")).isEmpty());
    EXPECT_TRUE(servidor.Mensagens().isEmpty());
    dialogo.Ed_RecuperacaoCodigo->setText(QStringLiteral("1000"));
    EXPECT_THROW(dialogo.ConfirmarCodigo(), TExceptionValidacao);
}

TEST_F(TRecuperacaoTest, NewPasswordRulesComeInOrder)
{
    Tf_LoginDashboard2 dialogo(nullptr, TLoginTipo::LgnTabela, true);
    const struct {
        QString Senha;
        QString Confirmacao;
        QString Mensagem;
    } casos[] = {
        { QStringLiteral("ABCDEF"), QStringLiteral("ABCDEG"),
            QStringLiteral("Nova Senha diferente da Confirmação!") },
        { QStringLiteral("  ABCDE"), QStringLiteral("  ABCDE"),
            QStringLiteral("Senha deve possuir entre 6 a 30 caracteres !") },
        { QString(30, u'A') + u'B', QString(30, u'A') + u'B',
            QStringLiteral("Senha deve possuir entre 6 a 30 caracteres !") },
        { QStringLiteral("AAAAAA"), QStringLiteral("AAAAAA"),
            QStringLiteral("Os caracteres da senha não podem ser todos iguais !") },
        // Six characters of which only the last differs pass the rules and reach the change,
        // which then wants an accepted code.
        { QStringLiteral("AAAAAB"), QStringLiteral("AAAAAB"), QStringLiteral("Código inválido!") },
    };
    for (const auto &caso : casos) {
        dialogo.Ed_SenhaNova->setText(caso.Senha);
        dialogo.Ed_confirmacao->setText(caso.Confirmacao);
        EXPECT_EQ(Falha([&] { dialogo.ConfirmarNovaSenha(); }), caso.Mensagem) << caso.Senha.toStdString();
    }
}

} // namespace
