// OAuth 2.0 sending accounts against a loopback Google, a loopback Microsoft and loopback SMTP
// servers that accept XOAUTH2: the login test links an account once, sending renews the
// access token and logs in with it, a revoked link asks to link again, and a Google and a
// Microsoft account work side by side.

#include "tst_TOtr_GoogleAPI.h"

#include "integrations/TEmailOAuth.h"
#include "support/TestSmtpServer.h"

#include <QTest>

using namespace TestGoogle;
using namespace Qt::StringLiterals;
using TestSupport::TestSmtpServer;

namespace {

constexpr int kContaGoogle = 1;
constexpr int kContaMicrosoft = 2;

class TEmailOAuthTeste : public TGoogleTeste {
protected:
    void SetUp() override
    {
        TGoogleTeste::SetUp();
        FMicrosoft.Alterar([](auto &pRoteiro) { pRoteiro.Prefixo = u"ms-"_s; });
        TInstallSettings::Set(u"MICROSOFT_CLIENT_ID"_s, u"cliente-teste"_s);
        TInstallSettings::Set(u"MICROSOFT_CLIENT_SECRET"_s, u"segredo-teste"_s);
        TInstallSettings::Set(u"MICROSOFT_AUTH_URL"_s, FMicrosoft.Servidor.Url("/auth"));
        TInstallSettings::Set(u"MICROSOFT_TOKEN_URL"_s, FMicrosoft.Servidor.Url("/token"));
    }

    // An "OAuth 2.0" account on a loopback SMTP server, with its provider and refresh token.
    void GravarConta(int pId, const QString &pUsuario, TEmailProvedorOAuth pProvedor, const QString &pRefresh,
        const TestSmtpServer &pSmtp)
    {
        Executar(u"insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, TIPO_AUTENTICACAO, "
                 "COM_AUTENTICACAO, PRIORIDADE, FORMATO, OAUTH_PROVEDOR, OAUTH_REFRESH_TOKEN) values "
                 "(%1, 'ANA', '%2', '127.0.0.1', %3, '%2', 4, 'S', 2, 0, %4, %5)"_s.arg(pId)
                     .arg(pUsuario)
                     .arg(pSmtp.Porta())
                     .arg(int(pProvedor))
                     .arg(pRefresh.isEmpty() ? u"null"_s : u'\'' + T_EMail::CifrarSenha(pRefresh) + u'\''));
    }
    void MudarPorta(int pId, const TestSmtpServer &pSmtp)
    {
        Executar(u"update EMAIL set PORTA = %1 where ID = %2"_s.arg(pSmtp.Porta()).arg(pId));
    }
    QString RefreshGravado(int pId)
    {
        const Variant valor
            = FObservador->Valor(u"select OAUTH_REFRESH_TOKEN from EMAIL where ID = %1"_s.arg(pId));
        return valor.IsNull() ? QString() : valor.AsString();
    }
    static QString Falha(const std::function<void()> &pAcao)
    {
        try {
            pAcao();
        } catch (const std::exception &erro) {
            return ExceptionMessage(erro);
        }
        return QString();
    }
    static QList<TMensagem> Uma(const QString &pAssunto)
    {
        TMensagem mensagem;
        mensagem.Destinatario << u"cliente@exemplo.com.br"_s;
        mensagem.Assunto = pAssunto;
        mensagem.Mensagem = u"Segue o relatório."_s;
        return { mensagem };
    }

    TGoogleLocal FMicrosoft;
};

TEST_F(TEmailOAuthTeste, TheLoginTestLinksTheAccountOnceAndKeepsItsRefreshTokenEnciphered)
{
    TRegistroLog registro;
    const TestSmtpServer primeiro(u"ana@gmail.com"_s, u"acesso-1"_s);
    GravarConta(kContaGoogle, u"ana@gmail.com"_s, TEmailProvedorOAuth::EmailOAuth_Google, {}, primeiro);
    ASSERT_TRUE(T_EMail::TestarConexao(T_EMail::GetConfig(kContaGoogle)));

    ASSERT_EQ(Consentimentos.size(), 1);
    const QUrlQuery consentimento(Consentimentos[0].query());
    EXPECT_EQ(Campo(consentimento, "scope"), u"https://mail.google.com/");
    EXPECT_EQ(Campo(consentimento, "code_challenge_method"), u"S256");
    EXPECT_EQ(primeiro.TokensXOAuth2(), QStringList { u"acesso-1"_s });
    const QString gravado = RefreshGravado(kContaGoogle);
    EXPECT_FALSE(gravado.contains(u"renovacao-1"_s));
    EXPECT_EQ(T_EMail::DecifrarSenha(gravado), u"renovacao-1"_s);

    // A second test renews the stored link instead of opening the consent page again.
    const TestSmtpServer segundo(u"ana@gmail.com"_s, u"acesso-2"_s);
    MudarPorta(kContaGoogle, segundo);
    ASSERT_TRUE(T_EMail::TestarConexao(T_EMail::GetConfig(kContaGoogle)));
    EXPECT_EQ(Consentimentos.size(), 1);
    EXPECT_EQ(segundo.TokensXOAuth2(), QStringList { u"acesso-2"_s });

    for (const QString &linha : TRegistroLog::Linhas())
        for (const char *segredo : { "codigo-1", "acesso-1", "acesso-2", "renovacao-1", "segredo-teste" })
            EXPECT_FALSE(linha.contains(QLatin1String(segredo))) << linha.toStdString();
}

TEST_F(TEmailOAuthTeste, GoogleAndMicrosoftAccountsSendSideBySideWithRenewedTokens)
{
    const TestSmtpServer gmail(u"ana@gmail.com"_s, u"acesso-2"_s);
    const TestSmtpServer outlook(u"ana@norvia.onmicrosoft.com"_s, u"ms-acesso-2"_s);
    GravarConta(
        kContaGoogle, u"ana@gmail.com"_s, TEmailProvedorOAuth::EmailOAuth_Google, u"renovacao-1"_s, gmail);
    GravarConta(kContaMicrosoft, u"ana@norvia.onmicrosoft.com"_s, TEmailProvedorOAuth::EmailOAuth_Microsoft,
        u"ms-renovacao-1"_s, outlook);

    T_EMail::Enviar(T_EMail::GetConfig(kContaGoogle), Uma(u"Pelo Gmail"_s));
    QString erro;
    T_EMail::EnviarSegundoPlano(T_EMail::GetConfig(kContaMicrosoft), Uma(u"Pelo Outlook"_s),
        { {}, {}, [&erro](const QString &pErro) { erro = pErro; } });
    ASSERT_TRUE(outlook.EsperarMensagens(1)) << erro.toStdString();

    ASSERT_EQ(gmail.Mensagens().size(), 1);
    EXPECT_TRUE(gmail.Mensagens()[0].Texto().contains(u"Pelo Gmail"_s));
    EXPECT_TRUE(outlook.Mensagens()[0].Texto().contains(u"Pelo Outlook"_s));
    EXPECT_EQ(gmail.TokensXOAuth2(), QStringList { u"acesso-2"_s });
    EXPECT_EQ(outlook.TokensXOAuth2(), QStringList { u"ms-acesso-2"_s });
    EXPECT_EQ(FGoogle.Concessoes("refresh_token"), 1);
    EXPECT_EQ(FMicrosoft.Concessoes("refresh_token"), 1);
    EXPECT_TRUE(Consentimentos.isEmpty()) << "sending never opens the consent page";
}

TEST_F(TEmailOAuthTeste, ARevokedRefreshTokenAsksToLinkAgainAndTheLoginTestDoesIt)
{
    const TestSmtpServer smtp(u"ana@gmail.com"_s, u"acesso-1"_s);
    GravarConta(
        kContaGoogle, u"ana@gmail.com"_s, TEmailProvedorOAuth::EmailOAuth_Google, u"renovacao-1"_s, smtp);
    FGoogle.Alterar([](auto &pRoteiro) { pRoteiro.RefreshRevogado = true; });

    const QString falha
        = Falha([] { T_EMail::Enviar(T_EMail::GetConfig(kContaGoogle), Uma(u"Recusado"_s)); });
    EXPECT_TRUE(falha.contains(u"foi revogado ou expirou"_s)) << falha.toStdString();
    EXPECT_TRUE(falha.contains(u"vincular a conta novamente"_s)) << falha.toStdString();
    EXPECT_TRUE(RefreshGravado(kContaGoogle).isEmpty()) << "the refused link is forgotten";
    QString erro;
    T_EMail::EnviarSegundoPlano(T_EMail::GetConfig(kContaGoogle), Uma(u"Recusado"_s),
        { {}, {}, [&erro](const QString &pErro) { erro = pErro; } });
    ASSERT_TRUE(QTest::qWaitFor([&erro] { return !erro.isEmpty(); }));
    EXPECT_TRUE(erro.contains(u"não está vinculada"_s)) << erro.toStdString();
    EXPECT_TRUE(smtp.Mensagens().isEmpty());

    ASSERT_TRUE(T_EMail::TestarConexao(T_EMail::GetConfig(kContaGoogle)));
    EXPECT_EQ(Consentimentos.size(), 1);
    EXPECT_EQ(T_EMail::DecifrarSenha(RefreshGravado(kContaGoogle)), u"renovacao-1"_s);
}

TEST_F(TEmailOAuthTeste, TheProviderIsProposedFromTheHostAndAnotherHostIsRefused)
{
    const struct {
        const char *Servidor;
        TEmailProvedorOAuth Provedor;
    } casos[] = {
        { "smtp.gmail.com", TEmailProvedorOAuth::EmailOAuth_Google },
        { " SMTP.GMAIL.COM ", TEmailProvedorOAuth::EmailOAuth_Google },
        { "smtp.googlemail.com", TEmailProvedorOAuth::EmailOAuth_Google },
        { "smtp.office365.com", TEmailProvedorOAuth::EmailOAuth_Microsoft },
        { "smtp-mail.outlook.com", TEmailProvedorOAuth::EmailOAuth_Microsoft },
        { "smtp.norvia.com.br", TEmailProvedorOAuth::EmailOAuth_Nenhum },
        { "gmail.com.exemplo.net", TEmailProvedorOAuth::EmailOAuth_Nenhum },
        { "naogmail.com", TEmailProvedorOAuth::EmailOAuth_Nenhum },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TEmailOAuth::ProvedorDoServidor(QString::fromLatin1(caso.Servidor)), caso.Provedor)
            << caso.Servidor;

    const TestSmtpServer smtp(u"ana@norvia.com.br"_s, u"acesso-1"_s);
    GravarConta(kContaGoogle, u"ana@norvia.com.br"_s, TEmailProvedorOAuth::EmailOAuth_Nenhum, {}, smtp);
    const QString falha = Falha([] { T_EMail::TestarConexao(T_EMail::GetConfig(kContaGoogle)); });
    EXPECT_TRUE(falha.contains(u"não tem login OAuth 2.0 conhecido"_s)) << falha.toStdString();
    EXPECT_TRUE(Consentimentos.isEmpty());
}

} // namespace
