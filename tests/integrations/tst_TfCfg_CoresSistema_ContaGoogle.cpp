// The "Conta Google" page of the theme dialog as a new user meets it, with the real Google
// client against the loopback Google: link, the profile shown, "Trocar Conta", "Desconectar",
// and the notice of a failed login.

#include "tst_PaginaContaGoogle.h"
#include "tst_TOtr_GoogleAPI.h"

#include "shell/TfCfg_CoresSistema.h"

using namespace TestGoogle;
using namespace Qt::StringLiterals;

class TContaGoogleTeste : public TGoogleTeste {
protected:
    void SetUp() override
    {
        TGoogleTeste::SetUp();
        FTela = std::make_unique<TfCfg_CoresSistema>(nullptr, true);
        FTela->show();
        QCoreApplication::processEvents();
        FPagina = std::make_unique<TPaginaGoogleEmTela>(*FTela);
    }
    void TearDown() override
    {
        FPagina.reset();
        FTela.reset();
        TGoogleTeste::TearDown();
    }

    template <class T> T *Controle(const char *pNome) const { return FPagina->Controle<T>(pNome); }
    void AbrirAba(const QString &pTitulo) { FPagina->AbrirAba(pTitulo); }
    void Clicar(const char *pBotao) { FPagina->Clicar(pBotao); }
    QString SubPagina() const { return FPagina->SubPagina(); }
    bool Avisou() const
    {
        for (const QString &dialogo : FDialogos.Dialogos)
            if (dialogo.contains(u"Não foi possível realizar o login no google"_s))
                return true;
        return false;
    }

    std::unique_ptr<TfCfg_CoresSistema> FTela;
    std::unique_ptr<TPaginaGoogleEmTela> FPagina;
};

TEST_F(TContaGoogleTeste, ANewUserLinksSwitchesAccountAndDisconnects)
{
    EXPECT_FALSE(Controle<TPNPageControl>("PgCtrl_Google")->tabBar()->isVisible())
        << "the sub-pages' tabs are hidden";
    AbrirAba(u"Conta Google"_s);
    EXPECT_EQ(SubPagina(), u"TbSht_GoogleNaoVinculado"_s);
    EXPECT_EQ(Controle<TPNLabel>("Lbl_SemContaGoogle")->text(),
        u"Você não possui nenhuma\nconta Google vinculada!"_s);

    Clicar("Btn_VincularGoogle");
    EXPECT_EQ(SubPagina(), u"TbSht_GoogleVinculado"_s);
    EXPECT_EQ(Controle<TPNLabel>("Lbl_NomeGoogle")->text(), u"Ana Souza"_s);
    EXPECT_EQ(Controle<TPNLabel>("Lbl_EmailGoogle")->text(), u"ana.souza@exemplo.com.br"_s);
    EXPECT_FALSE(Controle<TPNImage>("Img_FotoGoogle")->pixmap().isNull());

    // Coming back to the page of a linked user shows the profile without a new sign-in.
    AbrirAba(u"Tema"_s);
    AbrirAba(u"Conta Google"_s);
    EXPECT_EQ(SubPagina(), u"TbSht_GoogleVinculado"_s);
    EXPECT_EQ(Consentimentos.size(), 1);

    Clicar("Btn_TrocarConta");
    EXPECT_EQ(FGoogle.Pedidos("/revoke").size(), 1) << "the old account is revoked first";
    EXPECT_EQ(Consentimentos.size(), 2) << "then the consent page opens again";
    EXPECT_EQ(SubPagina(), u"TbSht_GoogleVinculado"_s);

    Clicar("Btn_Deslogar");
    EXPECT_EQ(SubPagina(), u"TbSht_GoogleNaoVinculado"_s);
    EXPECT_EQ(FGoogle.Pedidos("/revoke").size(), 2);
    EXPECT_EQ(Tokens(), 0);
    EXPECT_FALSE(Avisou());
}

// A sign-in refused by the redirect check, or a profile Google does not give, shows the
// notice and the not-linked sub-page.
TEST_F(TContaGoogleTeste, AFailureShowsTheNoticeAndTheNotLinkedPage)
{
    const QList<std::function<void(TGoogleLocal::TRoteiro &)>> falhas {
        [](auto &pRoteiro) { pRoteiro.EstadoDevolvido = u"outro"_s; },
        [](auto &pRoteiro) { pRoteiro.StatusPerfil = 500; },
    };
    AbrirAba(u"Conta Google"_s);
    for (const auto &falha : falhas) {
        FDialogos.Dialogos.clear();
        FGoogle.Alterar([&falha](auto &pRoteiro) {
            pRoteiro = {};
            falha(pRoteiro);
        });
        Clicar("Btn_VincularGoogle");
        EXPECT_TRUE(Avisou()) << FDialogos.Dialogos.join(u'\n').toStdString();
        EXPECT_EQ(SubPagina(), u"TbSht_GoogleNaoVinculado"_s);
        if (FNavegador.valid())
            FNavegador.wait();
        Google().Deslogar();
    }
}
