#pragma once
// "Cadastro de Dados Técnicos do Cliente": the support team reviews a customer's technical data.
// On "Consulta" the customers are found (newly registered ones first); "Revisar Dados Técnicos"
// puts the listed customer into edit on "Principal", where its system settings, its systems and
// a support task can be changed or asked for; "Gravar [F10]" writes the customer, its systems and
// its services in one transaction and stamps the customer as reviewed.
//
// A new registration (TIPO_INFORMACAO 0) is refused until it is checked. While the customer is
// in edit the search tab is locked and the screen refuses to close.

#include "widgets/TPNForm.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QPointer>

class TBaseSistema;
class TCad_ClienteDadosTecnicos;
class TCad_ClienteSistema;
class TCns_Cliente;
class TGroupBoxDinamico;
class TPNButton;
class TPNButtonEdit;
class TPNCheckBox;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;
class TPNPageControl;
class TPNPanel;
class TPNTabSheet;

class TfCad_ClienteDadosTecnicos : public TPNForm {
    Q_OBJECT

public:
    explicit TfCad_ClienteDadosTecnicos(QWidget *pParent = nullptr);
    ~TfCad_ClienteDadosTecnicos() override;

    TCns_Cliente *Consulta() const { return FConsulta; }
    TCad_ClienteDadosTecnicos *Cadastro() const { return FCadastro; }
    TCad_ClienteSistema *Cad_ClienteSistema() const { return FCad_ClienteSistema; }
    // The open-ended services; nullptr when billing made none.
    TBaseSistema *Cad_Mensalidade() const { return FCad_Mensalidade; }
    // The customer is being edited or inserted.
    bool EmEdicao() const;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void CriarObjetos();
    TPN_Layout::TItem BarraBotoes();
    TPN_Layout::TItem PaginaConsulta();
    TPN_Layout::TItem PesquisaAvancada();
    TPN_Layout::TItem PaginaPrincipal();
    TPN_Layout::TItem PainelCliente();
    TPN_Layout::TItem PaginaSistema();
    TPN_Layout::TItem PaginaServicos();
    void LigarCampos();
    void LigarGrades();
    void LigarAcoes();
    void LimparFiltrosAvancados();

    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void PgCtrl_CadastroChange();

    void CarregaDados(int pID);
    void HabilitaForm(bool pEditando);
    void HabilitaItem(bool pEditando);
    bool ConsultaTemLinha() const;
    QVariant ValorDaConsulta(const QString &pCampo) const;
    void ReabrirConsultaCom(int pID);

    void Btn_PesquisarClick();
    void Btn_PesquisaSimplesClick();
    void Btn_LimparPesquisaClick();
    void Btn_RevisarClick();
    void Btn_GravarClick();
    void EnviarRevisao();
    void Btn_CancelarClick();
    void Btn_TarefaClick();
    void Btn_NovoItemClick();
    void Btn_EditarItemClick();
    void Btn_ExcluirItemClick();
    void Btn_GravarItemClick();
    void Btn_CancelarItemClick();
    void ConsultaSistema();

    TCns_Cliente *FConsulta = nullptr;
    TCad_ClienteDadosTecnicos *FCadastro = nullptr;
    TCad_ClienteSistema *FCad_ClienteSistema = nullptr;
    TBaseSistema *FCad_Mensalidade = nullptr;

    TPNButton *Btn_Revisar = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TabSht_Consulta = nullptr;
    TPNTabSheet *TabSht_Principal = nullptr;

    // "Consulta".
    TGroupBoxDinamico *grpBox_Cadastros = nullptr;
    TGroupBoxDinamico *GrpBoxDin_PesquisaSimples = nullptr;
    TPNComboBox *CmbBox_RazaoTipo = nullptr;
    TPNEdit *Ed_Razao = nullptr;
    TPNEdit *Ed_Fantasia = nullptr;
    TPNEdit *Ed_CnpjCpf = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Logradouro = nullptr;
    TPNEdit *Ed_Cidade = nullptr;
    TPNComboBox *CmbBox_UF = nullptr;
    TPNComboBox *CmbBox_Ordem = nullptr;
    TPNComboBox *CmbBox_DadosTecnicos = nullptr;
    TPNComboBox *CmbBox_TipoInformacao = nullptr;
    TPNComboBox *CmbBox_TipoSistema = nullptr;
    TPNMaskEdit *MkEd_DataRevisaoIni = nullptr;
    TPNMaskEdit *MkEd_DataRevisaoFin = nullptr;
    TPNMaskEdit *ED_Telefone = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TPNEdit *ED_Consulta = nullptr;
    TPNButton *Btn_PesquisaSimples = nullptr;
    TPNButton *Btn_LimparPesquisaSimples = nullptr;
    TPNGrid *Grd_Grade = nullptr;

    // "Principal".
    TPNPanel *Pn_Cliente = nullptr;
    TPNPageControl *PgCtrl_Outros = nullptr;
    TPNTabSheet *TabSht_Sistema = nullptr;
    TPNTabSheet *TabSht_Servicos = nullptr;
    TPNEdit *DBEd_Versao = nullptr;
    TPNComboBox *DBCmbBox_TipoSistema = nullptr;
    TPNComboBox *DBCmbBox_Replicacao = nullptr;
    TPNComboBox *DBCmbBox_RepFranquia = nullptr;
    TPNComboBox *DBCmbBox_AtualizaFiscalAtivo = nullptr;
    TPNMemo *DBMemo_OutrasObservacoes = nullptr;
    TPNButton *Btn_Tarefa = nullptr;
    TPNGrid *DBGrd_Sistema = nullptr;
    TPNButtonEdit *DBBtnEd_Sistema = nullptr;
    TPNLabel *DBLbl_Sistema = nullptr;
    TPNComboBox *DBCmbBox_TipoItem = nullptr;
    TPNButton *Btn_NovoItem = nullptr;
    TPNButton *Btn_EditarItem = nullptr;
    TPNButton *Btn_ExcluirItem = nullptr;
    TPNButton *Btn_GravarItem = nullptr;
    TPNButton *Btn_CancelarItem = nullptr;
    TPNGrid *DBGrd_Servicos = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_ClienteDadosTecnicos> fCad_ClienteDadosTecnicos;
