// The "Conta Google" page of the personal settings dialog as a new user meets it, with the
// real Google client against the loopback Google: link, profile, "Trocar Conta",
// "Desconectar", the notice of a failed login, and a cancelled dialog that keeps the link.

#include "../integrations/tst_PaginaContaGoogle.h"
#include "../integrations/tst_TOtr_GoogleAPI.h"
#include "../shell/tst_TelaConfiguracao.h"

#include "agenda/TfCfg_ConfiguracaoUsuario.h"
#include "config/TSysCfgGlobals.h"
#include "services/TOtr_GlobalAlert.h"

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
        Abrir();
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
    FPagina->AbrirAba(u"Conta Google"_s);
    FPagina->Clicar("Btn_VincularGoogle");
    EXPECT_TRUE(Avisou());
    EXPECT_EQ(FPagina->SubPagina(), u"TbSht_GoogleNaoVinculado"_s);
    EXPECT_EQ(Tokens(), 0);
}

} // namespace
