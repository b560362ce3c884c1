#include "shell/TPaginaContaGoogle.h"

#include "access/TPN_Mensagem.h"
#include "core/TContaGoogleSink.h"
#include "data/TPN_Imagem.h"
#include "widgets/TPNControles.h"

#include <QTabBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTamanhoFoto = 96;

} // namespace

TPaginaContaGoogle::TPaginaContaGoogle(TPNComponentOwner &pDono, TPNTabSheet *pPagina, int pUsuario)
    : QObject(pPagina)
    , FUsuario(pUsuario)
{
    PgCtrl_Google = pDono.Criar<TPNPageControl>(u"PgCtrl_Google"_s, pPagina);
    PgCtrl_Google->tabBar()->hide();
    auto *layout = new QVBoxLayout(pPagina);
    layout->addWidget(PgCtrl_Google);
    CriarNaoVinculado(pDono);
    CriarVinculado(pDono);
    Btn_VincularGoogle->OnClick = [this](QObject *) { Btn_VincularGoogleClick(); };
    Btn_Deslogar->OnClick = [this](QObject *) { Btn_DeslogarClick(); };
    Btn_TrocarConta->OnClick = [this](QObject *) { Btn_TrocarContaClick(); };
}

void TPaginaContaGoogle::CriarNaoVinculado(TPNComponentOwner &pDono)
{
    TbSht_GoogleNaoVinculado = pDono.Criar<TPNTabSheet>(u"TbSht_GoogleNaoVinculado"_s, PgCtrl_Google);
    PgCtrl_Google->AddPage(TbSht_GoogleNaoVinculado, QString());
    Lbl_SemContaGoogle = pDono.Criar<TPNLabel>(u"Lbl_SemContaGoogle"_s, TbSht_GoogleNaoVinculado);
    Lbl_SemContaGoogle->setText(u"Você não possui nenhuma\nconta Google vinculada!"_s);
    Lbl_SemContaGoogle->setAlignment(Qt::AlignCenter);
    Img_Google = pDono.Criar<TPNImage>(u"Img_Google"_s, TbSht_GoogleNaoVinculado);
    Img_Google->setAlignment(Qt::AlignCenter);
    Img_Google->setText(u"G"_s);
    Btn_VincularGoogle = pDono.Criar<TPNButton>(u"Btn_VincularGoogle"_s, TbSht_GoogleNaoVinculado);
    Btn_VincularGoogle->setText(u"Vincular sua conta Google"_s);
    auto *coluna = new QVBoxLayout(TbSht_GoogleNaoVinculado);
    coluna->addStretch();
    coluna->addWidget(Lbl_SemContaGoogle);
    coluna->addWidget(Img_Google);
    coluna->addWidget(Btn_VincularGoogle, 0, Qt::AlignHCenter);
    coluna->addStretch();
}

void TPaginaContaGoogle::CriarVinculado(TPNComponentOwner &pDono)
{
    TbSht_GoogleVinculado = pDono.Criar<TPNTabSheet>(u"TbSht_GoogleVinculado"_s, PgCtrl_Google);
    PgCtrl_Google->AddPage(TbSht_GoogleVinculado, QString());
    Img_FotoGoogle = pDono.Criar<TPNImage>(u"Img_FotoGoogle"_s, TbSht_GoogleVinculado);
    Img_FotoGoogle->setFixedSize(kTamanhoFoto, kTamanhoFoto);
    Lbl_NomeGoogle = pDono.Criar<TPNLabel>(u"Lbl_NomeGoogle"_s, TbSht_GoogleVinculado);
    Lbl_NomeGoogle->setAlignment(Qt::AlignCenter);
    Lbl_EmailGoogle = pDono.Criar<TPNLabel>(u"Lbl_EmailGoogle"_s, TbSht_GoogleVinculado);
    Lbl_EmailGoogle->setAlignment(Qt::AlignCenter);
    Btn_TrocarConta = pDono.Criar<TPNButton>(u"Btn_TrocarConta"_s, TbSht_GoogleVinculado);
    Btn_TrocarConta->setText(u"Trocar Conta"_s);
    Btn_Deslogar = pDono.Criar<TPNButton>(u"Btn_Deslogar"_s, TbSht_GoogleVinculado);
    Btn_Deslogar->setText(u"Desconectar"_s);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(Btn_TrocarConta);
    botoes->addWidget(Btn_Deslogar);
    auto *coluna = new QVBoxLayout(TbSht_GoogleVinculado);
    coluna->addStretch();
    coluna->addWidget(Img_FotoGoogle, 0, Qt::AlignHCenter);
    coluna->addWidget(Lbl_NomeGoogle);
    coluna->addWidget(Lbl_EmailGoogle);
    coluna->addLayout(botoes);
    coluna->addStretch();
}

void TPaginaContaGoogle::Ativar()
{
    if (TContaGoogleSink::UsuarioVinculado(FUsuario))
        Btn_VincularGoogleClick();
    else
        MostrarNaoVinculado();
}

void TPaginaContaGoogle::MostrarNaoVinculado()
{
    PgCtrl_Google->setCurrentWidget(TbSht_GoogleNaoVinculado);
}

void TPaginaContaGoogle::Btn_VincularGoogleClick()
{
    TPerfilGoogle perfil;
    if (!TContaGoogleSink::Vincular(FUsuario)) {
        TPN_Mensagem::Aviso(u"Não foi possível realizar o login no google"_s);
        MostrarNaoVinculado();
        return;
    }
    PgCtrl_Google->setCurrentWidget(TbSht_GoogleVinculado);
    // The browser had the focus for the sign-in.
    if (QWidget *janela = PgCtrl_Google->window()) {
        janela->raise();
        janela->activateWindow();
    }
    if (!TContaGoogleSink::LoadPerfil(perfil)) {
        TPN_Mensagem::Aviso(u"Não foi possível realizar o login no google"_s);
        MostrarNaoVinculado();
        return;
    }
    Lbl_NomeGoogle->setText(perfil.Nome);
    Lbl_EmailGoogle->setText(perfil.Email);
    Img_FotoGoogle->setPixmap(TPN_Imagem::Redonda(perfil.Foto, kTamanhoFoto));
}

void TPaginaContaGoogle::Btn_DeslogarClick()
{
    TContaGoogleSink::Deslogar();
    Lbl_NomeGoogle->clear();
    Lbl_EmailGoogle->clear();
    Img_FotoGoogle->clear();
    MostrarNaoVinculado();
}

void TPaginaContaGoogle::Btn_TrocarContaClick()
{
    Btn_DeslogarClick();
    Btn_VincularGoogleClick();
}
