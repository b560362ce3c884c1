#pragma once
// The users screen, for administrators: find users ("Consulta"), create, edit, delete and
// deactivate them, link each to an employee, an accounting office or a company group
// ("Principal") and reset a forgotten password.
//
// A reset writes a new random password, shown once to the administrator who asked for it:
// every user gets a password of his own, never one that all resets share.

#include "core/IMainForm.h"
#include "core/Rtl_Variant.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_Usuario;
class TCns_Usuario;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNLabel;

class TfCad_Usuario : public TfCadastroPadrao, public IRegisterForm {
    Q_OBJECT

public:
    explicit TfCad_Usuario(QWidget *pParent = nullptr);
    ~TfCad_Usuario() override;

    // Opens the user pID (pTipo carries nothing for users); refused while a user is being
    // edited or inserted.
    void getRegistro(int pID, const Variant &pTipo) override;
    // 12 characters a person can read back and type.
    static QString GerarSenhaReset();

    void Btn_ResetarSenhaClick();
    void Ed_ConfirmacaoExit();
    void Ed_GrupoEmpresaExit();
    void Ed_FuncionarioExit();
    bool ConsultarCodigo(QWidget *pEdit);
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;

    TCns_Usuario *Cns_Usuario() const { return FCns_Usuario; }
    TCad_Usuario *Cad_Usuario() const { return FCad_Usuario; }
    // The password the last reset wrote, for the notice only.
    const QString &UltimaSenhaReset() const { return FUltimaSenhaReset; }

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void AposIncluir() override;
    void ValidarGravacao() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void LigarCodigosDaConsulta();
    void ValidarSenhaNova();
    void ProcurarCodigo(TPNEdit *pEdit, TPNLabel *pRotulo, const QString &pTabela, const QString &pCampo);

    TCns_Usuario *FCns_Usuario = nullptr;
    TCad_Usuario *FCad_Usuario = nullptr;
    QString FUltimaSenhaReset;

    TPNEdit *Ed_Codigo = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNEdit *Ed_Nome = nullptr;
    TPNLabel *Lbl_TituloGrupoEmpresa = nullptr;
    TPNButtonEdit *Ed_GrupoEmpresa = nullptr;
    TPNLabel *Lbl_GrupoEmpresa = nullptr;
    TPNLabel *Lbl_TituloFuncionario = nullptr;
    TPNButtonEdit *Ed_Funcionario = nullptr;
    TPNLabel *Lbl_Funcionario = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNEdit *DBEd_Nome = nullptr;
    TPNEdit *Ed_Senha = nullptr;
    TPNEdit *Ed_Confirmacao = nullptr;
    TPNEdit *DBEd_Funcionario = nullptr;
    TPNLabel *DBLbl_Funcionario = nullptr;
    TPNComboBox *DBCmbBox_Tipo = nullptr;
    TPNEdit *DBEd_GrupoEmpresas = nullptr;
    TPNLabel *DBLbl_GrupoEmpresas = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNLabel *DBLbl_CadStatus = nullptr;
    TPNButton *Btn_ResetarSenha = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Usuario> fCad_Usuario;
