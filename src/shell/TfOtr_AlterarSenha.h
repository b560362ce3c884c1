#pragma once
// A bare new-password prompt ("Redefinir Senha"), for screens that set someone else's
// password: the same rules as every password change, no old password.

#include "ui_vcl/dialogs/TModalEscurecer.h"

class TPNButton;
class TPNEdit;

class TfOtr_AlterarSenha : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfOtr_AlterarSenha(QWidget *pOwner = nullptr);

    QString NovaSenha() const;
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Ed_ConfirmacaoExit();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

private:
    TPNEdit *Ed_NovaSenha = nullptr;
    TPNEdit *Ed_Confirmacao = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
};

class TOtr_AlterarSenha {
public:
    TOtr_AlterarSenha() = delete;

    // The typed new password; empty when the prompt was cancelled, which means no change.
    static QString GetSenha();
};
