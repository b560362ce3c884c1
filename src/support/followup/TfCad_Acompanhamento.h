#pragma once
// "Acompanhamento" ("Suporte" > "Suporte" > "Acompanhamento"): the working screen of customer
// follow-ups. The user searches them ("Consulta", rows coloured by their derived state),
// creates, edits and deletes them, names responsible users and tags ("Principal"), starts a
// contact ("Acompanhar [F6]", which opens a ticket for the customer in the attendance window),
// finishes them ("Finalizar [F8]"), sets the satisfaction flag and looks at the contacts and
// the customer's ticket history.
//
// A follow-up in "Em Acompanhamento" or "Finalizado" is read-only here. The type-16 alert
// opens the screen on the follow-ups due (PesquisaPendente); the home card on one follow-up
// (PesquisaPorID).

#include "services/IAlertTelas.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class QMenu;
class TCad_Acompanhamento;
class TCad_AcompanhamentoItem;
class TCad_AcompanhamentoUsuario;
class TCns_Acompanhamento;
class TCns_AcompanhamentoItem;
class TCns_NovoSuporteHistorico;
class TMultiSelect;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;

class TfCad_Acompanhamento : public TfCadastroPadrao, public IPesquisaPendente {
    Q_OBJECT

public:
    explicit TfCad_Acompanhamento(QWidget *pParent = nullptr);
    ~TfCad_Acompanhamento() override;

    // The waiting follow-ups due today or earlier that the user may see.
    void PesquisaPendente() override;
    // Follow-up pCodigo listed and shown on "Principal".
    void PesquisaPorID(int pCodigo);

    TCad_Acompanhamento *Cadastro() const { return FCadastro; }

    // "Consulta"
    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNButtonEdit *BtnEd_Vendedor = nullptr;
    TPNLabel *Lbl_Vendedor = nullptr;
    TPNMaskEdit *MskEd_ProxContato = nullptr;
    TPNMaskEdit *MskEd_DataIni = nullptr;
    TPNMaskEdit *MskEd_DataTermino = nullptr;
    TPNButton *Btn_TotalRegistros = nullptr;
    // "Principal"
    TPNButtonEdit *DBBtnEd_Empresa = nullptr;
    TPNButtonEdit *DBBtnEd_Cliente = nullptr;
    TPNEdit *DBEd_Assunto = nullptr;
    TMultiSelect *Mult_Tags = nullptr;
    TPNComboBox *DBCmbBox_Frequencia = nullptr;
    TPNMaskEdit *DBMskEd_ProxContato = nullptr;
    TPNMaskEdit *DBMskEd_DataIni = nullptr;
    TPNMaskEdit *DBMskEd_DataTermino = nullptr;
    TPNButtonEdit *DBBtnEd_Vendedor = nullptr;
    TPNButtonEdit *BtnEd_Usuario = nullptr;
    TPNLabel *Lbl_Usuario = nullptr;
    TPNGrid *Grd_Usuarios = nullptr;
    TPNButton *Btn_Acompanhar = nullptr;
    TPNButton *Btn_Finalizar = nullptr;
    TPNButton *MnBtn_Flag = nullptr;
    QMenu *PopMen_Flag = nullptr;
    TPNGrid *Grd_Acompanhamentos = nullptr;
    TPNGrid *Grd_Historico = nullptr;

protected:
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    void AntesDeIncluir() override;
    void AntesDeEditar() override;
    void AntesDeExcluir() override;
    void ValidarGravacao() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    TPN_Layout::TItem Detalhes();
    void LigarCampos();
    void LigarPesquisas();
    void LigarAcoes();
    void PesquisarCodigo(TPNButtonEdit *pCampo);

    void CarregaDados(int pID);
    void HabilitaForm(bool pEditando);
    bool PodeAlterar();
    void AdicionaTag(const Variant &pTag);
    void ContarRegistros();

    bool Carregado() const;
    int Status() const;
    void ExigirPermissao() const;
    void Acompanhar();
    void VerificarTecnico() const;
    void Finalizar();
    void SetFlag(int pFlag);
    // Edits the loaded follow-up with pAlterar and writes it.
    void GravarAlteracao(const std::function<void()> &pAlterar);
    void AdicionarResponsavel();
    void ExcluirResponsavel();
    // Enter and Delete in the responsible-user edit; false for any other key or control.
    bool TeclaDoResponsavel(quint16 &Key);

    TCns_Acompanhamento *FConsulta = nullptr;
    TCns_AcompanhamentoItem *FConsultaItem = nullptr;
    TCad_Acompanhamento *FCadastro = nullptr;
    TCad_AcompanhamentoItem *FItem = nullptr;
    TCad_AcompanhamentoUsuario *FUsuario = nullptr;
    TCns_NovoSuporteHistorico *FConsultaHistorico = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Acompanhamento> fCad_Acompanhamento;
