#pragma once
// What the three secondary-login windows share: the name and password or access-code
// fields, the confirmation against SYS_USUARIO or against required credentials, the mode
// toggle and the keys. The logged-in user is never touched. Each family lays its controls
// out and differs where its look differs.

#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include <functional>

class TfLoginSecundarioBase : public TPNForm {
    Q_OBJECT
public:
    // Answers whether the typed name and password (name mode) or code (code mode) are the
    // required credentials.
    using TVerificaCredencial = std::function<bool(
        const QString &pNome, const QString &pSenha, const QString &pCodigo, bool pModoCodigo)>;

    explicit TfLoginSecundarioBase(QWidget *AOwner);

    // Database mode: the typed credentials are checked against SYS_USUARIO.
    void PrepararLoginUsuario(const QString &pCaption, const QString &pUsuario);
    // pUsuarioRequerido only tells whether a name is required (it hides the mode toggle).
    void PrepararCredenciais(
        const QString &pCaption, const QString &pUsuarioRequerido, TVerificaCredencial pVerifica);
    void MostrarModulo(const TSysModulo &pModulo);

    bool LoginBaseDados() const { return FLoginBaseDados; }
    int IDUsuario() const { return FIDUsuario; }
    bool ModoCodigo() const { return FModoCodigo; }

    void Confirmar();
    void AlternarModo();
    virtual void Cancelar();

    // "Permissão: " + description + " - " + the module's screen code.
    static QString TextoModulo(const TSysModulo &pModulo);
    // The id of the active user of SYS_USUARIO with these credentials, 0 when none.
    static int ValidarNaBase(
        const QString &pNome, const QString &pSenha, const QString &pCodigo, bool pModoCodigo);

    TPNPanel *Pnl_Usuario;
    TPNLabel *Lbl_Nome;
    TPNEdit *Ed_Nome;
    TPNLabel *Lbl_Senha;
    TPNEdit *Ed_Senha;
    TPNPanel *Pnl_Codigo;
    TPNLabel *Lbl_Codigo;
    TPNEdit *Ed_Codigo;
    TPNLabel *Lbl_Permissao;
    TPNButton *Btn_Confirmar;
    TPNButton *Btn_Cancelar;
    TPNButton *Btn_Modo;

protected:
    void showEvent(QShowEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

    // The captions of the toggle, naming the mode it switches to.
    virtual QString TextoModo(bool pParaCodigo) const = 0;
    // Texts of the permission label for a user login and for required credentials; empty hides it.
    virtual QString TextoPermissaoUsuario() const = 0;
    virtual QString TextoPermissaoCredenciais(const QString &pCaption) const = 0;
    virtual bool ModoInicialCodigo() const;
    virtual bool LimparTudoAoAlternar() const { return false; }
    virtual void AplicarRequerido(bool pRequerido);
    virtual void AoExibir();
    // Enter in the password (name mode) or code (code mode) confirms when it is filled.
    virtual void TeclaEnter(quint16 &Key);
    // The on-screen keyboard presses a button that receives the focus.
    void PressionarAoFocar(TPNButton *pBotao);
    void AplicarModo(bool pModoCodigo);
    void FocarCampoInicial();
    TPNEdit *CriarEdit(const QString &pNome, QWidget *pParent, bool pSenha);

    // The touch window hands Confirmar and Cancelar to the toolkit as its save and cancel buttons.
    bool FBotoesNoToolkit = false;
    bool FLoginBaseDados = true;
    bool FRequerido = false;
    int FIDUsuario = 0;

private:
    void TeclaPressionada(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void Recusar();

    TVerificaCredencial FVerifica;
    bool FModoCodigo = false;
    bool FExibido = false;
    QList<TPNButton *> FPressionarAoFocar;
};
