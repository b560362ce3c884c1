#include "ui_vcl/dialogs/Tf_PopUpListEdit.h"

#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QVBoxLayout>

Tf_PopUpListEdit::Tf_PopUpListEdit(QWidget *pOwner)
    : TPNForm(pOwner)
{
    SetBorderStyle(TFormBorderStyle::bsNone);
    setWindowFlag(Qt::ToolTip);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(282, 123);
    Lbl_Mensagem = Criar<TPNLabel>(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->setAlignment(Qt::AlignCenter);
    Lbl_Mensagem->setText(Texto().replace(QLatin1Char('\r'), QLatin1Char('\n')));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Lbl_Mensagem);
}

QString Tf_PopUpListEdit::Texto()
{
    return QStringLiteral(
        "Este campo aceita mais \rde um valor, contanto que\r esteja separado por vírgula ',' "
        "ou espaço em branco ' '.\rEx.: '123, 456, 789 11'\r\rAo adicionar o parâmetro 'OU' "
        "ou ';' \rirá retornar itens que tenha ao menos um \rdos parâmetros de busca.");
}

void Tf_PopUpListEdit::showEvent(QShowEvent *pEvento)
{
    TPNForm::showEvent(pEvento);
    TPN_Interface::SetupInterface(this);
}
