// The Google client against a loopback Google: linking through the consent page and the
// redirect server (PKCE, state, time-out, cancel), the profile, the enciphered token store,
// the renewal of a refused access token, unlinking, and "not configured".

#include "tst_TOtr_GoogleAPI.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace TestGoogle;
using namespace Qt::StringLiterals;

namespace {

// Any secret of the loopback Google: none may reach the log.
const QStringList kSegredos { QStringLiteral("codigo-1"), QStringLiteral("acesso-1"),
    QStringLiteral("acesso-2"), QStringLiteral("renovacao-1"), QStringLiteral("segredo-teste") };

} // namespace

TEST_F(TGoogleTeste, LinksThroughTheConsentPageAndLoadsTheProfile)
{
    TRegistroLog registro;
    ASSERT_FALSE(Google().UsuarioVinculado(kUsuario));
    ASSERT_TRUE(Vincular()) << Google().Erro().toStdString();
    EXPECT_TRUE(Google().UsuarioVinculado(kUsuario));

    ASSERT_EQ(Consentimentos.size(), 1);
    const QUrlQuery consentimento(Consentimentos[0].query());
    EXPECT_EQ(Campo(consentimento, "code_challenge_method"), u"S256");
    EXPECT_EQ(Campo(consentimento, "client_id"), u"cliente-teste");
    EXPECT_TRUE(Campo(consentimento, "redirect_uri").startsWith(u"http://127.0.0.1:"));
    EXPECT_GE(Campo(consentimento, "state").size(), 32) << "an unguessable state";
    EXPECT_EQ(FGoogle.Concessoes("authorization_code"), 1) << "the server checked code, verifier and secret";

    ASSERT_TRUE(Google().LoadPerfil()) << Google().Erro().toStdString();
    EXPECT_EQ(Google().Nome, u"Ana Souza");
    EXPECT_EQ(Google().Email, u"ana.souza@exemplo.com.br");
    EXPECT_EQ(Google().Foto.size(), QSize(4, 4));

    for (const QString &linha : TRegistroLog::Linhas())
        for (const QString &segredo : kSegredos)
            EXPECT_FALSE(linha.contains(segredo)) << linha.toStdString();
}

TEST_F(TGoogleTeste, StoresTheTokensEnciphered)
{
    ASSERT_TRUE(Vincular());
    const QString sql = QStringLiteral("select VALOR from SYS_ATUALIZACAO where UUID = '%1' and "
                                       "FK_SYS_USUARIO = %2 and PARAMETRO = '%3'");
    for (const auto &[parametro, bruto] :
        { std::pair { "ACCESS_TOKEN", "acesso-1" }, { "REFRESH_TOKEN", "renovacao-1" } }) {
        const QString gravado
            = FObservador
                  ->Valor(
                      sql.arg(TOtr_GoogleAPI::UUIDTokens()).arg(kUsuario).arg(QString::fromLatin1(parametro)))
                  .AsString();
        EXPECT_FALSE(gravado.isEmpty()) << parametro;
        EXPECT_FALSE(gravado.contains(QString::fromLatin1(bruto))) << parametro;
        EXPECT_TRUE(gravado.startsWith(u"{AES256}")) << parametro;
    }
    EXPECT_EQ(Tokens(kUsuario + 1), 0) << "kept for the user who linked only";
}

// What the redirect server refuses: each ends the sign-in with nothing stored.
TEST_F(TGoogleTeste, RefusesAWrongStateARefusalAndATimeOut)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TGoogleLocal::TRoteiro &)> Roteiro;
        bool Segue;
        QString Erro;
    };
    const QList<TCaso> casos {
        { "wrong state", [](auto &pRoteiro) { pRoteiro.EstadoDevolvido = QStringLiteral("outro-estado"); },
            true, QStringLiteral("A resposta da autorização não pertence a este pedido.") },
        { "refused in the browser",
            [](auto &pRoteiro) { pRoteiro.ErroNoNavegador = QStringLiteral("access_denied"); }, true,
            QStringLiteral("A autorização foi recusada no navegador.") },
        { "time-out", [](auto &) {}, false,
            QStringLiteral("Tempo esgotado aguardando a autorização no navegador.") },
    };
    for (const TCaso &caso : casos) {
        FGoogle.Alterar([&caso](auto &pRoteiro) {
            pRoteiro = {};
            caso.Roteiro(pRoteiro);
        });
        NavegadorSegue = caso.Segue;
        TInstallSettings::Set(QStringLiteral("OAUTH_TIMEOUT_MS"), caso.Segue ? u"20000"_s : u"300"_s);
        EXPECT_FALSE(Vincular()) << caso.Nome;
        EXPECT_EQ(Google().Erro(), caso.Erro) << caso.Nome;
        EXPECT_FALSE(Google().UsuarioVinculado(kUsuario)) << caso.Nome;
        EXPECT_EQ(Tokens(), 0) << caso.Nome;
        if (FNavegador.valid())
            FNavegador.wait();
    }
    EXPECT_EQ(FGoogle.Concessoes("authorization_code"), 0) << "no code was exchanged";
}

TEST_F(TGoogleTeste, TheProgressWindowsCancelEndsTheWait)
{
    NavegadorSegue = false;
    Google().ExibirProgress = true;
    QTimer::singleShot(50, [] {
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (auto *cancelar = janela->findChild<QPushButton *>(QStringLiteral("Btn_Cancelar"));
                cancelar && janela->isVisible())
                QTest::mouseClick(cancelar, Qt::LeftButton);
    });
    EXPECT_FALSE(Vincular());
    EXPECT_EQ(Tokens(), 0);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << "a cancellation shows nothing";
}

// The stored access token is refused (revoked early at Google): renewed once and the call repeated.
TEST_F(TGoogleTeste, ARefusedAccessTokenIsRenewedOnce)
{
    ASSERT_TRUE(Vincular());
    FGoogle.Alterar([](auto &pRoteiro) { pRoteiro.TokenAceito = QStringLiteral("acesso-2"); });
    ASSERT_TRUE(Google().LoadPerfil()) << Google().Erro().toStdString();
    EXPECT_EQ(FGoogle.Concessoes("refresh_token"), 1);
    EXPECT_EQ(FGoogle.Pedidos("/people/me?").size(), 2);
    ASSERT_TRUE(Google().LoadPerfil());
    EXPECT_EQ(FGoogle.Concessoes("refresh_token"), 1) << "the renewed token is kept";

    FGoogle.Alterar([](auto &pRoteiro) { pRoteiro.TokenAceito = QStringLiteral("nenhum"); });
    EXPECT_FALSE(Google().LoadPerfil()) << "renewed once, not in a loop";
    EXPECT_EQ(FGoogle.Concessoes("refresh_token"), 2);
}

TEST_F(TGoogleTeste, AnExpiredAccessTokenIsRenewedBeforeTheCall)
{
    ASSERT_TRUE(Vincular());
    Executar(QStringLiteral(
        "update SYS_ATUALIZACAO set VALOR = '2000-01-01T00:00:00Z' where PARAMETRO = 'EXPIRA'"));
    FGoogle.Alterar([](auto &pRoteiro) { pRoteiro.TokenAceito = QStringLiteral("acesso-2"); });
    ASSERT_TRUE(Google().LoadPerfil());
    EXPECT_EQ(FGoogle.Concessoes("refresh_token"), 1);
    EXPECT_EQ(FGoogle.Pedidos("/people/me?").size(), 1) << "no refused call first";
}

TEST_F(TGoogleTeste, UnlinkingRevokesThenDeletesTokensAndContacts)
{
    ASSERT_TRUE(Vincular());
    FGoogle.Alterar([](auto &pRoteiro) {
        pRoteiro.Paginas
            = { Pagina({ Pessoa(QStringLiteral("Bruno"), { QStringLiteral("11 91111-1111") }) }, {}) };
    });
    ASSERT_TRUE(Google().SincronizarContatos()) << Google().Erro().toStdString();
    Executar(
        QStringLiteral("insert into EMAIL_GOOGLE_MASTER (ID, FK_SYS_USUARIO, NOME) values (900, %1, 'Outro')")
            .arg(kUsuario + 1));
    ASSERT_EQ(Contatos(), 1);

    Google().Deslogar();
    const QList<TPedidoHttp> revogacoes = FGoogle.Pedidos("/revoke");
    ASSERT_EQ(revogacoes.size(), 1);
    EXPECT_EQ(Campo(Formulario(revogacoes[0]), "token"), u"renovacao-1");
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(Contatos(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from EMAIL_GOOGLE_DETALHE")), 0);
    EXPECT_EQ(Contatos(kUsuario + 1), 1) << "another user's contacts stay";
    EXPECT_FALSE(Google().UsuarioVinculado(kUsuario));
}

TEST_F(TGoogleTeste, WithoutCredentialsSaysNotConfigured)
{
    TInstallSettings::Remove(QStringLiteral("GOOGLE_CLIENT_ID"));
    TInstallSettings::Remove(QStringLiteral("GOOGLE_CLIENT_SECRET"));
    // The house's utility API answers nothing useful either.
    TInstallSettings::Set(QStringLiteral("APIUTIL_URL"), FGoogle.Servidor.Url("/api"));
    EXPECT_FALSE(Vincular());
    EXPECT_EQ(Google().Erro(), u"Integração com Google não configurada.");
    EXPECT_TRUE(Consentimentos.isEmpty());
}
