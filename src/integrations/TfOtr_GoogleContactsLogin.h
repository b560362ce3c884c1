#pragma once
// "Google Contacts": invites a user without a linked account to link one. "Vincular conta
// Google" signs in (with the progress window) and closes with OK on success; a failure shows
// its reason and the dialog stays; the close button and Escape give Cancel.

#include "widgets/TPNForm.h"

class TPNButton;
class TPNLabel;

class TfOtr_GoogleContactsLogin : public TPNForm {
    Q_OBJECT
public:
    TfOtr_GoogleContactsLogin(QWidget *AOwner, int pUsuario);

    TPNLabel *Lbl_Mensagem;
    TPNButton *Btn_Vincular;

protected:
    void keyPressEvent(QKeyEvent *pEvento) override;

private:
    void Vincular();

    int FUsuario;
};
