#pragma once
// The internal-parameters screen of the house's own companies, for administrators only: it
// finds a company ("Consulta"), shows its identification and edits its fiscal profile (tax
// regime, CRT, lines of business) together with the installation's fiscal-document switches
// of the parameter row ("Principal"). The identification is shown, never edited here.
//
// Two modes: browsing (search, new, edit, delete) and editing (save, cancel). The company
// record owns the fiscal profile and the parameter row as details, so one save writes all
// three in one transaction.

#include "core/Rtl_Variant.h"
#include "platform/widgets/TPNForm.h"

#include <QPointer>

class TCad_CadastroFiscal;
class TCad_Empresa;
class TCfg_Parametro;
class TCns_Empresa;
class TPNButton;
class TPNCheckBox;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNPageControl;
class TPNTabSheet;

class TfCfg_ParametrosInternos : public TPNForm {
    Q_OBJECT

public:
    // Raises TExceptionValidacao "ACESSO RESTRITO!" for a user who is not an administrator.
    explicit TfCfg_ParametrosInternos(QWidget *pParent = nullptr);
    ~TfCfg_ParametrosInternos() override;

    static bool UsuarioPodeAbrir();

    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void Btn_NovoClick();
    void Btn_EditarClick();
    void Btn_ExcluirClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void PgCtrl_CadastroChange();
    void BtBtn_PesquisarClick();
    void Ed_CodigoKeyPress(QObject *Sender, QChar &Key);
    void Grd_GradeDblClick();
    void DBEd_CnpjCpfExit();

    TCns_Empresa *Cns_Empresa() const { return FCns_Empresa; }
    TCad_Empresa *Cad_Empresa() const { return FCad_Empresa; }
    TCad_CadastroFiscal *Cad_Fiscal() const { return FCad_Fiscal; }
    TCfg_Parametro *Cfg_Parametro() const { return FCfg_Parametro; }
    bool EmEdicao() const;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void CriarControles();
    void CriarPaginaConsulta();
    void CriarPaginaPrincipal();
    void LigarCampos();
    void ModoEdicao(bool pEditando);
    void CarregarEmpresa(const Variant &pId);
    bool ConsultaTemLinha() const;
    Variant EmpresaDaConsulta() const;
    void ValidarGravacao();
    void GarantirPerfilFiscal();
    void MostrarPrincipal();
    void ReabrirConsultaCom(const Variant &pId);

    TCns_Empresa *FCns_Empresa = nullptr;
    TCad_Empresa *FCad_Empresa = nullptr;
    TCad_CadastroFiscal *FCad_Fiscal = nullptr;
    TCfg_Parametro *FCfg_Parametro = nullptr;

    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TbSht_Consulta = nullptr;
    TPNTabSheet *TbSht_Principal = nullptr;
    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Razao = nullptr;
    TPNEdit *Ed_Fantasia = nullptr;
    TPNEdit *Ed_CnpjCpf = nullptr;
    TPNButton *BtBtn_Pesquisar = nullptr;
    TPNGrid *Grd_Grade = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNEdit *DBEd_Razao = nullptr;
    TPNEdit *DBEd_CnpjCpf = nullptr;
    TPNEdit *DBEd_InscRG = nullptr;
    TPNComboBox *DBCmbBox_RegimeApuracao = nullptr;
    TPNComboBox *DBCmbBox_CRT = nullptr;
    QList<TPNCheckBox *> FAtividades;
    QList<TPNComboBox *> FDocumentosFiscais;
    TPNButton *Btn_Novo = nullptr;
    TPNButton *Btn_Editar = nullptr;
    TPNButton *Btn_Excluir = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCfg_ParametrosInternos> fCfg_ParametrosInternos;
