// Password recovery against a real database: how the user is found, what the code mail
// holds, the code's limits, and the new password in the salted scheme. The mail itself is
// handed to a recording sender here; the SMTP path is tested with the e-mail service.

#include "access/TOtr_Usuario.h"
#include "access/T_RecuperaSenha.h"
#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"

#include <gtest/gtest.h>

namespace {

struct TEnvioGravado {
    Variant Conta;
    TEmailFormato Formato;
    TMensagem Mensagem;
};

class T_RecuperaSenhaTest : public TestSupport::TBancoPadraoTeste {
protected:
    static void SetUpTestSuite() { TDadosGerais::INICIALIZAR(); }
    void SetUp() override
    {
        TBancoPadraoTeste::SetUp();
        const QString comandos[] = {
            QStringLiteral(
                "insert into CADASTRO (ID, CNPJ_CPF, E_MAIL) values (10, '529.982.247-25', 'ana@casa.com')"),
            QStringLiteral("insert into CADASTRO (ID, E_MAIL) values (11, 'bia@casa.com')"),
            QStringLiteral("insert into CADASTRO (ID, E_MAIL) values (12, 'sem.usuario@casa.com')"),
            QStringLiteral("insert into CADASTRO (ID, E_MAIL) values (13, '')"),
            QStringLiteral(
                "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO, NEW_SALT, NEW_SENHA, "
                "NEW_TIPO_SENHA) values (3, 'ANA', 0, 0, 10, 'c4ld71x0a', 'antiga', 1)"),
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (4, "
                           "'BIA', 0, 1, 11)"),
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO, SENHA) "
                           "values (5, 'CAIO', 1, 2, 13, 'velha')"),
            QStringLiteral("insert into PARAMETROS (ID, FK_EMAIL_PADRAO) values (1, 42)"),
        };
        for (const QString &comando : comandos)
            FObservador->Executar(comando);
        TEmailEnvioSink::Instalar([this](const Variant &pConta, TEmailFormato pFormato,
                                      const QList<TMensagem> &pEmails, const TEventosEmailsSegundoPlano &) {
            for (const TMensagem &mensagem : pEmails)
                Enviados.append({ pConta, pFormato, mensagem });
        });
    }
    void TearDown() override
    {
        TEmailEnvioSink::Instalar({});
        T_RecuperaSenha::InstalarRelogio({});
        TBancoPadraoTeste::TearDown();
    }

    QString Localizar(const QString &pValor)
    {
        try {
            FRecupera.LocalizarCadastro(pValor);
            return QString::number(FRecupera.FUsuarioId) + u' ' + FRecupera.FEmailPara;
        } catch (const TExceptionValidacao &e) {
            return e.Message();
        }
    }
    QString Coluna(const QString &pColuna)
    {
        return FObservador->Valor(QStringLiteral("select %1 from SYS_USUARIO where ID = 3").arg(pColuna))
            .AsString();
    }

    T_RecuperaSenha FRecupera;
    QList<TEnvioGravado> Enviados;
};

TEST_F(T_RecuperaSenhaTest, FindsTheUserByAddressTaxNumberOrName)
{
    const struct {
        QString Valor;
        QString Esperado;
    } casos[] = {
        { QStringLiteral("ana@casa.com"), QStringLiteral("3 ana@casa.com") },
        { QStringLiteral("52998224725"), QStringLiteral("3 ana@casa.com") },
        { QStringLiteral("ana"), QStringLiteral("3 ana@casa.com") },
        { QStringLiteral("bia@casa.com"), QStringLiteral("Usuário inativo!") },
        { QStringLiteral("sem.usuario@casa.com"), QStringLiteral("Usuário não localizado.") },
        { QStringLiteral("CAIO"),
            QStringLiteral("Funcionario sem e-mail cadastrado, entre em contato com seu administrador") },
        { QStringLiteral("NINGUEM"), QStringLiteral("Usuário não localizado.") },
        { QStringLiteral("ANA").leftJustified(31, u' '), QStringLiteral("Usuário não localizado.") },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(Localizar(caso.Valor), caso.Esperado) << caso.Valor.toStdString();
}

TEST_F(T_RecuperaSenhaTest, TheCodeMailGoesToTheUsersAddressThroughTheSystemAccount)
{
    FRecupera.LocalizarCadastro(QStringLiteral("ana"));
    FRecupera.EnviarEmail({});

    ASSERT_EQ(Enviados.size(), 1);
    const TEnvioGravado &envio = Enviados.first();
    EXPECT_EQ(envio.Conta.AsInteger(), 42);
    EXPECT_EQ(envio.Formato, EmailFor_TEXTO_HTML);
    EXPECT_EQ(envio.Mensagem.Destinatario, QStringList { QStringLiteral("ana@casa.com") });
    EXPECT_EQ(envio.Mensagem.Assunto, QStringLiteral("Recuperação de Senha - Norvia Sistemas"));
    const int codigo = FRecupera.FCodigo.toInt();
    EXPECT_GE(codigo, 1000);
    EXPECT_LE(codigo, 9998);
    EXPECT_TRUE(
        envio.Mensagem.Mensagem.contains(QStringLiteral(">") + FRecupera.FCodigo + QStringLiteral("<")));
    EXPECT_TRUE(envio.Mensagem.Mensagem.contains(
        QStringLiteral("<title>Norvia Sistemas | Código de Recuperação de Senha</title>")));
}

TEST_F(T_RecuperaSenhaTest, ANewCodeReplacesTheFirst)
{
    FRecupera.LocalizarCadastro(QStringLiteral("ana"));
    FRecupera.EnviarEmail({});
    const QString primeiro = FRecupera.FCodigo;
    do
        FRecupera.EnviarEmail({});
    while (FRecupera.FCodigo == primeiro);
    EXPECT_FALSE(FRecupera.ValidaCodigo(primeiro));
    EXPECT_TRUE(FRecupera.ValidaCodigo(FRecupera.FCodigo));
}

TEST_F(T_RecuperaSenhaTest, TheCodeExpiresAndOutlivesNoMoreThanTheAllowedWrongTries)
{
    QDateTime agora = QDateTime::currentDateTimeUtc();
    T_RecuperaSenha::InstalarRelogio([&agora] { return agora; });
    FRecupera.LocalizarCadastro(QStringLiteral("ana"));

    FRecupera.EnviarEmail({});
    agora = agora.addSecs(15 * 60 + 1);
    EXPECT_FALSE(FRecupera.ValidaCodigo(FRecupera.FCodigo));

    FRecupera.EnviarEmail({});
    const QString codigo = FRecupera.FCodigo;
    for (int tentativa = 0; tentativa < 5; ++tentativa)
        EXPECT_FALSE(FRecupera.ValidaCodigo(QStringLiteral("0000")));
    EXPECT_FALSE(FRecupera.ValidaCodigo(codigo));
}

TEST_F(T_RecuperaSenhaTest, ThePasswordChangesOnlyAfterTheCodeWasAccepted)
{
    FRecupera.LocalizarCadastro(QStringLiteral("ana"));
    FRecupera.EnviarEmail({});
    EXPECT_THROW(FRecupera.AlteraSenha(QStringLiteral("NOVASENHA")), TExceptionValidacao);
    EXPECT_EQ(Coluna(QStringLiteral("NEW_SENHA")), QStringLiteral("antiga"));

    ASSERT_TRUE(FRecupera.ValidaCodigo(FRecupera.FCodigo));
    // A password the code page cannot hold is refused and leaves the code for another try.
    for (const QString &recusada : { QStringLiteral("пароль12"), QStringLiteral("senha😀12") })
        EXPECT_THROW(FRecupera.AlteraSenha(recusada), TExceptionValidacao);
    EXPECT_EQ(Coluna(QStringLiteral("NEW_SENHA")), QStringLiteral("antiga"));
    FRecupera.AlteraSenha(QStringLiteral("NOVASENHA"));

    EXPECT_EQ(Coluna(QStringLiteral("NEW_SALT")), QStringLiteral("c4ld71x0a"));
    EXPECT_EQ(Coluna(QStringLiteral("NEW_SENHA")),
        Rtl::FromAnsi(TOtr_Usuario::HashSenha("NOVASENHA", "c4ld71x0a")));
    EXPECT_EQ(Coluna(QStringLiteral("MODULO")),
        Rtl::FromAnsi(TOtr_Usuario::ValorVerificacao(QStringLiteral("ANA"), QString(), 0)));
    // A code serves one change.
    EXPECT_THROW(FRecupera.AlteraSenha(QStringLiteral("OUTRASENHA")), TExceptionValidacao);
}

TEST_F(T_RecuperaSenhaTest, AnOlderSchemeUserGetsASaltAndTheSaltedScheme)
{
    FObservador->Executar(QStringLiteral("update CADASTRO set E_MAIL = 'caio@casa.com' where ID = 13"));
    FRecupera.LocalizarCadastro(QStringLiteral("caio"));
    FRecupera.EnviarEmail({});
    ASSERT_TRUE(FRecupera.ValidaCodigo(FRecupera.FCodigo));
    FRecupera.AlteraSenha(QStringLiteral("NOVASENHA"));

    const QString salt
        = FObservador->Valor(QStringLiteral("select NEW_SALT from SYS_USUARIO where ID = 5")).AsString();
    EXPECT_EQ(salt.size(), 9);
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select NEW_SENHA from SYS_USUARIO where ID = 5")).AsString(),
        Rtl::FromAnsi(TOtr_Usuario::HashSenha("NOVASENHA", Rtl::ToAnsi(salt))));
    EXPECT_EQ(
        FObservador->Valor(QStringLiteral("select NEW_TIPO_SENHA from SYS_USUARIO where ID = 5")).AsInteger(),
        1);
    EXPECT_EQ(FObservador->Valor(QStringLiteral("select SENHA from SYS_USUARIO where ID = 5")).AsString(),
        QStringLiteral("velha"));
}

} // namespace
