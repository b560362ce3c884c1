// The "Conta Google" page of the personal settings dialog as a new user meets it, with the
// real Google client against the loopback Google: link, profile, "Trocar Conta",
// "Desconectar", the notice of a failed login, a cancelled dialog that keeps the link, and the
// "Testar Conexao" of an OAuth 2.0 Gmail account, which links it once.

#include "../integrations/tst_PaginaContaGoogle.h"
#include "../integrations/tst_TOtr_GoogleAPI.h"
#include "../shell/tst_TelaConfiguracao.h"

#include "agenda/TfCfg_ConfiguracaoUsuario.h"
#include "config/TSysCfgGlobals.h"
#include "integrations/T_EMail.h"
#include "services/TOtr_GlobalAlert.h"
#include "support/TestSmtpServer.h"

using namespace TestGoogle;
using namespace Qt::StringLiterals;

namespace {

class TelaConfiguracaoUsuarioGoogle : public TestSupport::TTelaConfiguracao, protected TAmbienteGoogle {
protected:
    void SetUp() override
    {
        TTelaConfiguracao::SetUp();
        TSysCfgGlobals::INICIALIZAR();
        TOtr_GlobalAlert::INICIALIZAR();
        Instalar();
    }
    void TearDown() override
    {
        FPagina.reset();
        FTela.reset();
        Remover();
        TTelaConfiguracao::TearDown();
    }

    void Abrir()
    {
        FTela = std::make_unique<TfCfg_ConfiguracaoUsuario>();
        FTela->show();
        QCoreApplication::processEvents();
        FPagina = std::make_unique<TPaginaGoogleEmTela>(*FTela);
    }
    bool Avisou() const { return Mostrou(u"Não foi possível realizar o login no google"_s); }
    int Tokens()
    {
        return Valor(u"select count(*) from SYS_ATUALIZACAO where UUID = '%1' and FK_SYS_USUARIO = 1"_s.arg(
                         TOtr_GoogleAPI::UUIDTokens()))
            .AsInteger();
    }

    std::unique_ptr<TfCfg_ConfiguracaoUsuario> FTela;
    std::unique_ptr<TPaginaGoogleEmTela> FPagina;
};

TEST_F(TelaConfiguracaoUsuarioGoogle, ANewUserLinksSwitchesAccountAndDisconnects)
{
    Abrir();
    FPagina->AbrirAba(u"Conta Google"_s);
    EXPECT_EQ(FPagina->SubPagina(), u"TbSht_GoogleNaoVinculado"_s);
    EXPECT_FALSE(FPagina->Controle<TPNPageControl>("PgCtrl_Google")->tabBar()->isVisible());

    FPagina->Clicar("Btn_VincularGoogle");
    EXPECT_EQ(FPagina->SubPagina(), u"TbSht_GoogleVinculado"_s);
    EXPECT_EQ(FPagina->Controle<TPNLabel>("Lbl_NomeGoogle")->text(), u"Ana Souza"_s);
    EXPECT_EQ(FPagina->Controle<TPNLabel>("Lbl_EmailGoogle")->text(), u"ana.souza@exemplo.com.br"_s);
    EXPECT_FALSE(FPagina->Controle<TPNImage>("Img_FotoGoogle")->pixmap().isNull());

    // The link is made at once: cancelling the dialog keeps it, and the next opening shows
    // the profile without a new sign-in.
    FPagina->Clicar("Btn_Cancelar");
    Abrir();
    FPagina->AbrirAba(u"Conta Google"_s);
    EXPECT_EQ(FPagina->SubPagina(), u"TbSht_GoogleVinculado"_s);
    EXPECT_EQ(Consentimentos.size(), 1);

    FPagina->Clicar("Btn_TrocarConta");
    EXPECT_EQ(FGoogle.Pedidos("/revoke").size(), 1);
    EXPECT_EQ(Consentimentos.size(), 2);
    EXPECT_EQ(FPagina->SubPagina(), u"TbSht_GoogleVinculado"_s);

    FPagina->Clicar("Btn_Deslogar");
    EXPECT_EQ(FPagina->SubPagina(), u"TbSht_GoogleNaoVinculado"_s);
    EXPECT_EQ(FGoogle.Pedidos("/revoke").size(), 2);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_FALSE(Avisou()) << Mensagens.join(u'\n').toStdString();
}

TEST_F(TelaConfiguracaoUsuarioGoogle, ARefusedConsentShowsTheNoticeAndTheNotLinkedPage)
{
    FGoogle.Alterar([](auto &pRoteiro) { pRoteiro.ErroNoNavegador = u"access_denied"_s; });
    Abrir();
    FPagina->AbrirAba(u"Conta Google"_s);
    FPagina->Clicar("Btn_VincularGoogle");
    EXPECT_TRUE(Avisou());
    EXPECT_EQ(FPagina->SubPagina(), u"TbSht_GoogleNaoVinculado"_s);
    EXPECT_EQ(Tokens(), 0);
}

TEST_F(TelaConfiguracaoUsuarioGoogle, TheConnectionTestOfAnOAuthAccountLinksItOnce)
{
    const TestSupport::TestSmtpServer smtp(u"ana@gmail.com"_s, u"acesso-1"_s);
    Executar(
        u"insert into EMAIL (ID, FK_SYS_USUARIO, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, TIPO_AUTENTICACAO, "
        "COM_AUTENTICACAO, PRIORIDADE, FORMATO, OAUTH_PROVEDOR) values (3, 1, 'ANA', 'ana@gmail.com', "
        "'127.0.0.1', %1, 'ana@gmail.com', 4, 'S', 2, 0, 1)"_s.arg(smtp.Porta()));
    Abrir();
    FPagina->AbrirAba(u"Email"_s);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !FPagina->Controle<QLineEdit>("DBEd_Porta")->text().isEmpty(); }));
    QTest::mouseClick(FPagina->Controle<TPNButton>("Btn_Testar"), Qt::LeftButton);
    EXPECT_TRUE(Mostrou(u"Conexão realizada com sucesso!"_s)) << Mensagens.join(u'\n').toStdString();
    EXPECT_EQ(Consentimentos.size(), 1);
    EXPECT_EQ(smtp.TokensXOAuth2(), QStringList { u"acesso-1"_s });
    EXPECT_EQ(
        T_EMail::DecifrarSenha(Valor(u"select OAUTH_REFRESH_TOKEN from EMAIL where ID = 3"_s).AsString()),
        u"renovacao-1"_s);
}

} // namespace
