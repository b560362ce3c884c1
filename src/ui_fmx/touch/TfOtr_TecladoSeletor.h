#pragma once
// The base of the touch pickers of classic screens (option picker, calendar): a small
// stay-on-top window owned by the screen that serves one control, FSender, and writes the
// user's choice straight into it. Hiding the screen closes the picker; the screen's own
// handling of its hiding is untouched.

#include "widgets/TPNForm.h"
#include "widgets/TPNGuardado.h"

#include <QPointer>

class TfOtr_TecladoSeletor : public TPNForm {
    Q_OBJECT
public:
    QWidget *Sender() const { return FSender; }
    void Fechar();

protected:
    TfOtr_TecladoSeletor(TPNForm *AOwner, QWidget *pSender);
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

    QPointer<QWidget> FSender;
    TPNGuardado<TPNForm> FOwner;
};
