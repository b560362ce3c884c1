#include "ui_fmx/touch/TfOtr_TecladoSeletor.h"

#include <QEvent>

TfOtr_TecladoSeletor::TfOtr_TecladoSeletor(TPNForm *AOwner, QWidget *pSender)
    : TPNForm(AOwner)
    , FSender(pSender)
    , FOwner(AOwner)
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    // Taps on the picker leave the keyboard focus on the screen's control.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    if (AOwner) {
        AOwner->InsertComponent(this);
        AOwner->installEventFilter(this);
    }
}

bool TfOtr_TecladoSeletor::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FOwner && pEvento->type() == QEvent::Hide && isVisible())
        Fechar();
    return TPNForm::eventFilter(pObjeto, pEvento);
}

void TfOtr_TecladoSeletor::Fechar()
{
    hide();
}
