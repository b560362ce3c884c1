#include "integrations/TfOtr_GoogleContactsLogin.h"

#include "access/TPN_Mensagem.h"
#include "integrations/TOtr_GoogleAPI.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TfOtr_GoogleContactsLogin::TfOtr_GoogleContactsLogin(QWidget *AOwner, int pUsuario)
    : TPNForm(AOwner)
    , FUsuario(pUsuario)
{
    setObjectName(QStringLiteral("fOtr_GoogleContactsLogin"));
    setWindowFlag(Qt::Window);
    SetCaption(QStringLiteral("Google Contacts"));
    resize(420, 200);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(TPosition::poMainFormCenter);

    Lbl_Mensagem = Criar<TPNLabel>(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->setText(
        QStringLiteral("Vincule sua conta Google para escolher um telefone dos seus contatos."));
    Lbl_Mensagem->setWordWrap(true);
    Lbl_Mensagem->setAlignment(Qt::AlignCenter);
    Btn_Vincular = Criar<TPNButton>(QStringLiteral("Btn_Vincular"));
    Btn_Vincular->setText(QStringLiteral("Vincular conta Google"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Lbl_Mensagem, 1);
    layout->addWidget(Btn_Vincular, 0, Qt::AlignHCenter);

    TPN_Interface::SetupInterface(this);
    Btn_Vincular->OnClick = [this](QObject *) { Vincular(); };
}

void TfOtr_GoogleContactsLogin::Vincular()
{
    TOtr_GoogleAPI &google = TOtr_GoogleAPI::getInstance();
    google.ExibirProgress = true;
    if (google.Autenticar(FUsuario)) {
        SetModalResult(mrOk);
        return;
    }
    if (!google.Erro().isEmpty())
        TPN_Mensagem::Aviso(google.Erro(), this);
}

void TfOtr_GoogleContactsLogin::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        return;
    }
    TPNForm::keyPressEvent(pEvento);
}
