#pragma once
// The hint beside a field that takes several values: how to separate them and how to ask
// for any of them. A borderless pop-up that takes no focus; the list-edit icon shows it.

#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

class Tf_PopUpListEdit : public TPNForm {
    Q_OBJECT
public:
    explicit Tf_PopUpListEdit(QWidget *pOwner = nullptr);

    // The hint as the system words it, "\r" marking its line breaks.
    static QString Texto();

    TPNLabel *Lbl_Mensagem;

protected:
    void showEvent(QShowEvent *pEvento) override;
};
