#include "shell/TfOtr_AlterarSenha.h"

#include "access/TPN_Mensagem.h"
#include "access/TRegraSenha.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNTeclado.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace TPNTeclado;

TfOtr_AlterarSenha::TfOtr_AlterarSenha(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
    setObjectName(u"fOtr_AlterarSenha"_s);
    SetCaption(u"Redefinir Senha"_s);
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    Ed_NovaSenha = Criar<TPNEdit>(u"Ed_NovaSenha"_s);
    Ed_Confirmacao = Criar<TPNEdit>(u"Ed_Confirmacao"_s);
    campos->addRow(u"Nova Senha"_s, Ed_NovaSenha);
    campos->addRow(u"Confirmacao"_s, Ed_Confirmacao);
    layout->addLayout(campos);
    for (TPNEdit *edit : { Ed_NovaSenha, Ed_Confirmacao }) {
        edit->setEchoMode(QLineEdit::Password);
        edit->OnKeyPress = [](QObject *, QChar &Key) { Key = Key.toUpper(); };
    }
    auto *botoes = new QHBoxLayout;
    Btn_Gravar = Criar<TPNButton>(u"Btn_Gravar"_s);
    Btn_Gravar->setText(u"Gravar [F10]"_s);
    Btn_Cancelar = Criar<TPNButton>(u"Btn_Cancelar"_s);
    Btn_Cancelar->setText(u"Cancelar [ESC]"_s);
    botoes->addWidget(Btn_Gravar);
    botoes->addWidget(Btn_Cancelar);
    layout->addLayout(botoes);
    TPN_Botao::LigarClique(Btn_Gravar, this, [this] { Btn_GravarClick(); });
    TPN_Botao::LigarClique(Btn_Cancelar, this, [this] { Btn_CancelarClick(); });
    connect(Ed_Confirmacao, &QLineEdit::editingFinished, this, [this] { Ed_ConfirmacaoExit(); });
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        FormKeyDown(Sender, Key, Shift);
    };
    OnShow = [this](QObject *) { TPN_Interface::SetFocus(Ed_NovaSenha); };
    TPN_Interface::SetupInterface(this);
}

QString TfOtr_AlterarSenha::NovaSenha() const
{
    return Ed_NovaSenha->text();
}

void TfOtr_AlterarSenha::Btn_GravarClick()
{
    TRegraSenha::Validar(Ed_NovaSenha->text(), Ed_Confirmacao->text(), TTextosSenha::Prompt,
        [this](TFalhaSenha) { TPN_Interface::SetFocus(Ed_NovaSenha); });
    SetModalResult(mrOk);
}

void TfOtr_AlterarSenha::Btn_CancelarClick()
{
    SetModalResult(mrCancel);
}

void TfOtr_AlterarSenha::Ed_ConfirmacaoExit()
{
    if (Ed_Confirmacao->text() == Ed_NovaSenha->text())
        return;
    TPN_Mensagem::Aviso(u"A Senha de Confimação é diferente da Senha digitada!"_s, this);
    TPN_Interface::SetFocus(Ed_NovaSenha);
}

void TfOtr_AlterarSenha::FormKeyDown(QObject *, quint16 &Key, Qt::KeyboardModifiers)
{
    if (Key == VK_ESCAPE) {
        Key = 0;
        Btn_Cancelar->click();
    } else if (Key == VK_F10 && Btn_Gravar->isVisible()) {
        Key = 0;
        Btn_Gravar->click();
    }
}

QString TOtr_AlterarSenha::GetSenha()
{
    auto prompt = std::make_unique<TfOtr_AlterarSenha>();
    TPN_Mensagem::ExibirModal(*prompt);
    return prompt->ModalResult() == mrOk ? prompt->NovaSenha() : QString();
}
