#include "ui_vcl/dialogs/Tf_Memo.h"

#include "core/TExceptions.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

Tf_Memo::Tf_Memo(QWidget *pOwner)
    : TModal(pOwner)
{
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    SetKeyPreview(true);
    resize(694, 271);
    Lbl_Titulo = Criar<TPNLabel>(QStringLiteral("Lbl_Titulo"));
    Mm_Observacao = Criar<TPNMemo>(QStringLiteral("Mm_Observacao"));
    Btn_Gravar = Criar<TPNButton>(QStringLiteral("Btn_Gravar"));
    Btn_Gravar->setText(QStringLiteral("Confirmar"));
    Btn_Cancelar = Criar<TPNButton>(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->setText(QStringLiteral("Cancelar"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Btn_Gravar);
    botoes->addWidget(Btn_Cancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Lbl_Titulo);
    layout->addWidget(Mm_Observacao, 1);
    layout->addLayout(botoes);

    Btn_Gravar->OnClick = [this](QObject *) { Btn_GravarClick(); };
    Btn_Cancelar->OnClick = [this](QObject *) { Btn_CancelarClick(); };
    OnKeyDown = [this](QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) {
        TPN_Interface::KeyDown(Sender, Key, Shift, true);
    };
    OnShow = [this](QObject *) { TPN_Interface::SetupInterface(this); };
    SetModalResult(mrCancel);
}

void Tf_Memo::LabelCaption(const QString &pText)
{
    Lbl_Titulo->setText(pText);
}

void Tf_Memo::Btn_GravarClick()
{
    if (Mm_Observacao->toPlainText().trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Por favor, preencha o campo observação!"));
    SetModalResult(mrOk);
}

void Tf_Memo::Btn_CancelarClick()
{
    SetModalResult(mrCancel);
}
