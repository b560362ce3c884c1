#pragma once
// Where the logged-in user changes his own password: the classic dialog, which loads and
// saves his user row itself, and the dashboard dialog, which only types the new password
// into the caller's user record and leaves the save to the caller.
//
// The old password must be the one typed at login; after a change in the classic dialog the
// session keeps the new one, so a second change asks for the password that is now valid.

#include "ui_vcl/dialogs/TModalEscurecer.h"

#include <QPointer>

class TCad_Usuario;
class TPNButton;
class TPNEdit;

class TfCad_UsuarioSenha : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfCad_UsuarioSenha(QWidget *pOwner = nullptr);
    ~TfCad_UsuarioSenha() override;

    void HabilitaForm(bool pEditando);
    void Btn_EditarClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormCloseQuery(QObject *Sender, bool &CanClose);

    TCad_Usuario *Cad_Usuario() const { return FCad_Usuario; }
    bool EmEdicao() const;

private:
    void CarregarUsuario();

    TCad_Usuario *FCad_Usuario = nullptr;
    TPNEdit *DBEd_Codigo = nullptr;
    TPNEdit *DBEd_Usuario = nullptr;
    TPNEdit *Ed_SenhaAntiga = nullptr;
    TPNEdit *Ed_SenhaNova = nullptr;
    TPNEdit *Ed_Confirmacao = nullptr;
    TPNButton *Btn_Editar = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
};

class TfCad_UsuarioSenhaDashboard2 : public TModalEscurecer {
    Q_OBJECT

public:
    // pUsuario: the caller's user record, in edit; not owned.
    TfCad_UsuarioSenhaDashboard2(QWidget *AOwner, TCad_Usuario *pUsuario);

    void Btn_ConfirmarClick();
    void Btn_CancelarClick();

private:
    TCad_Usuario *FUsuario;
    TPNEdit *Ed_SenhaAtual = nullptr;
    TPNEdit *Ed_NovaSenha = nullptr;
    TPNEdit *Ed_ConfirmeSenha = nullptr;
    TPNButton *Btn_Confirmar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
};

// The open classic dialog, cleared when it is freed.
extern QPointer<TfCad_UsuarioSenha> fCad_UsuarioSenha;
