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
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_CadastroFiscal;
class TCad_Empresa;
class TCfg_Parametro;
class TCns_Empresa;
class TPNCheckBox;
class TPNComboBox;
class TPNEdit;
class TPNLabel;

class TfCfg_ParametrosInternos : public TfCadastroPadrao {
    Q_OBJECT

public:
    // Raises TExceptionValidacao "ACESSO RESTRITO!" for a user who is not an administrator.
    explicit TfCfg_ParametrosInternos(QWidget *pParent = nullptr);
    ~TfCfg_ParametrosInternos() override;

    static bool UsuarioPodeAbrir();

    void Ed_CodigoKeyPress(QObject *Sender, QChar &Key);
    void DBEd_CnpjCpfExit();

    TCns_Empresa *Cns_Empresa() const { return FCns_Empresa; }
    TCad_Empresa *Cad_Empresa() const { return FCad_Empresa; }
    TCad_CadastroFiscal *Cad_Fiscal() const { return FCad_Fiscal; }
    TCfg_Parametro *Cfg_Parametro() const { return FCfg_Parametro; }

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void Carregar(const Variant &pId) override;
    void AposIncluir() override;
    void AposEditar() override;
    void ValidarGravacao() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void GarantirPerfilFiscal();

    TCns_Empresa *FCns_Empresa = nullptr;
    TCad_Empresa *FCad_Empresa = nullptr;
    TCad_CadastroFiscal *FCad_Fiscal = nullptr;
    TCfg_Parametro *FCfg_Parametro = nullptr;

    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Razao = nullptr;
    TPNEdit *Ed_Fantasia = nullptr;
    TPNEdit *Ed_CnpjCpf = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNEdit *DBEd_Razao = nullptr;
    TPNEdit *DBEd_CnpjCpf = nullptr;
    TPNEdit *DBEd_InscRG = nullptr;
    TPNComboBox *DBCmbBox_RegimeApuracao = nullptr;
    TPNComboBox *DBCmbBox_CRT = nullptr;
    QList<TPNCheckBox *> FAtividades;
    QList<TPNComboBox *> FDocumentosFiscais;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCfg_ParametrosInternos> fCfg_ParametrosInternos;
