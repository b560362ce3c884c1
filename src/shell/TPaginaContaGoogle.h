#pragma once
// The "Conta Google" page of the settings dialogs: two sub-pages with hidden tabs, not linked
// ("Você não possui nenhuma conta Google vinculada!", "Vincular sua conta Google") and
// linked (round picture, name, e-mail, "Trocar Conta", "Desconectar"). It acts at once on
// the Google account through TContaGoogleSink, whatever the dialog later saves or cancels.

#include <QObject>

class TPNButton;
class TPNComponentOwner;
class TPNImage;
class TPNLabel;
class TPNPageControl;
class TPNTabSheet;

class TPaginaContaGoogle : public QObject {
    Q_OBJECT
public:
    // Creates the sub-pages on pPagina, their components owned by pDono.
    TPaginaContaGoogle(TPNComponentOwner &pDono, TPNTabSheet *pPagina, int pUsuario);

    // The page became the active one: a linked user's profile is loaded, else the not-linked
    // sub-page is shown.
    void Ativar();
    void Btn_VincularGoogleClick();
    void Btn_DeslogarClick();
    void Btn_TrocarContaClick();

    TPNPageControl *PgCtrl_Google = nullptr;
    TPNTabSheet *TbSht_GoogleNaoVinculado = nullptr;
    TPNTabSheet *TbSht_GoogleVinculado = nullptr;
    TPNLabel *Lbl_SemContaGoogle = nullptr;
    TPNImage *Img_Google = nullptr;
    TPNButton *Btn_VincularGoogle = nullptr;
    TPNImage *Img_FotoGoogle = nullptr;
    TPNLabel *Lbl_NomeGoogle = nullptr;
    TPNLabel *Lbl_EmailGoogle = nullptr;
    TPNButton *Btn_TrocarConta = nullptr;
    TPNButton *Btn_Deslogar = nullptr;

private:
    void CriarNaoVinculado(TPNComponentOwner &pDono);
    void CriarVinculado(TPNComponentOwner &pDono);
    void MostrarNaoVinculado();

    int FUsuario;
};
