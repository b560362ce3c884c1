#pragma once
// The users screen, for administrators: find users ("Consulta"), create, edit, delete and
// deactivate them, link each to an employee, an accounting office or a company group
// ("Principal") and reset a forgotten password.
//
// A reset writes a new random password, shown once to the administrator who asked for it:
// every user gets a password of his own, never one that all resets share.

#include "core/IMainForm.h"
#include "core/Rtl_Variant.h"
#include "platform/widgets/TPNForm.h"

#include <QPointer>

class TCad_Usuario;
class TCns_Usuario;
class TPNButton;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNPageControl;
class TPNTabSheet;

class TfCad_Usuario : public TPNForm, public IRegisterForm {
    Q_OBJECT

public:
    explicit TfCad_Usuario(QWidget *pParent = nullptr);
    ~TfCad_Usuario() override;

    // Opens the user pID (pTipo carries nothing for users); refused while a user is being
    // edited or inserted.
    void getRegistro(int pID, const Variant &pTipo) override;
    // 12 characters a person can read back and type.
    static QString GerarSenhaReset();

    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void Btn_NovoClick();
    void Btn_EditarClick();
    void Btn_ExcluirClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Btn_ResetarSenhaClick();
    void BtBtn_PesquisarClick();
    void BtBtn_LimparPesquisaClick();
    void PgCtrl_CadastroChange();
    void Grd_GradeDblClick();
    void Ed_ConfirmacaoExit();
    void Ed_GrupoEmpresaExit();
    void Ed_FuncionarioExit();
    bool ConsultarCodigo(QWidget *pEdit);

    TCns_Usuario *Cns_Usuario() const { return FCns_Usuario; }
    TCad_Usuario *Cad_Usuario() const { return FCad_Usuario; }
    bool EmEdicao() const;
    // The password the last reset wrote, for the notice only.
    const QString &UltimaSenhaReset() const { return FUltimaSenhaReset; }

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void CriarControles();
    QWidget *CriarBotoes();
    void CriarPaginaConsulta();
    void CriarPaginaPrincipal();
    void LigarCampos();
    void ModoEdicao(bool pEditando);
    bool ConsultaTemLinha() const;
    bool Incluindo() const;
    void CarregarUsuario(const Variant &pId);
    void MostrarPrincipal();
    void ValidarSenhaNova();
    void ProcurarCodigo(TPNEdit *pEdit, TPNLabel *pRotulo, const QString &pTabela, const QString &pCampo);

    TCns_Usuario *FCns_Usuario = nullptr;
    TCad_Usuario *FCad_Usuario = nullptr;
    QString FUltimaSenhaReset;

    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TbSht_Consulta = nullptr;
    TPNTabSheet *TbSht_Principal = nullptr;
    TPNEdit *Ed_Codigo = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNEdit *Ed_Nome = nullptr;
    TPNEdit *Ed_GrupoEmpresa = nullptr;
    TPNLabel *Lbl_GrupoEmpresa = nullptr;
    TPNEdit *Ed_Funcionario = nullptr;
    TPNLabel *Lbl_Funcionario = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNButton *BtBtn_Pesquisar = nullptr;
    TPNButton *BtBtn_LimparPesquisa = nullptr;
    TPNGrid *Grd_Grade = nullptr;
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
    TPNButton *Btn_Novo = nullptr;
    TPNButton *Btn_Editar = nullptr;
    TPNButton *Btn_Excluir = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Usuario> fCad_Usuario;
