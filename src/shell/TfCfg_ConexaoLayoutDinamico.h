#pragma once
// Asks for the connection data of another Firebird database (server, alias, user, password), on
// which the report designer then creates or edits layouts. Only checks that all four are filled;
// the connection itself is tried by the designer.

#include "widgets/TPNForm.h"

class TPNButton;
class TPNEdit;

class TfCfg_ConexaoLayoutDinamico : public TPNForm {
    Q_OBJECT

public:
    explicit TfCfg_ConexaoLayoutDinamico(QWidget *AOwner = nullptr);

    // The installation setting holding the layout database's administrator password.
    static const QString kChaveSenha;

    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Btn_ContinuarClick();

    // Filled on confirmation, exactly as typed.
    QString FConexaoIP;
    QString FConexaoAlias;
    QString FConexaoUser;
    QString FConexaoSenha;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    TPNEdit *Ed_Ip = nullptr;
    TPNEdit *Ed_Alias = nullptr;
    TPNEdit *Ed_Usuario = nullptr;
    TPNEdit *Ed_Senha = nullptr;
    TPNButton *Btn_Continuar = nullptr;
};
