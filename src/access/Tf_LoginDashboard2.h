#pragma once
// The dashboard login dialog: 792 x 524, the database choice hidden behind its label until
// Ctrl+Alt+F or F12, the mode toggle and the forgotten password as link labels, and a
// welcome side panel.

#include "access/TfLoginBase.h"

class Tf_LoginDashboard2 : public TfLoginBase {
    Q_OBJECT
public:
    Tf_LoginDashboard2(QWidget *AOwner, TLoginTipo pLoginTipo, bool pCarregaCores);

    void AoExibir() override;

    TPNLabel *Lbl_BaseDados;
    TPNLabel *Lbl_LoginChange;
    TPNLabel *Lbl_BemVindo;
    TPNLabel *Lbl_Sistema;

protected:
    void MostrarModo() override;
    void HabilitarBaseDados() override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void AtualizarLabelBaseDados();
    void AjustarEsqueciSenha();
};
