#pragma once
// The classic login dialog: borderless, 660 x 468, with its database choice visible and
// disabled until Ctrl+Alt+F or F12.

#include "access/TfLoginBase.h"

class Tf_Login : public TfLoginBase {
    Q_OBJECT
public:
    Tf_Login(QWidget *AOwner, TLoginTipo pLoginTipo, bool pCarregaCores);

    void AoExibir() override;

    TPNButton *Btn_LoginChange;

protected:
    void MostrarModo() override;
};
