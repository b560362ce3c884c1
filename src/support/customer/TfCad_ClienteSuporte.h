#pragma once
// "Cadastro de Cliente", the support team's view of one customer: find it on "Consulta", then
// see on "Principal" its general data and, page by page, its billing address, additional notes,
// systems, legal-base updates, equipment and replication. The customer shown is always the
// list's current row; every change to a page other than "Consulta" reloads the customer and all
// of its records from the database, except a record that a page holds in edit.
//
// The whole customer is never edited at once: a page that edits puts its record in edit with its
// own buttons. While the customer record is in insert or edit the screen refuses to open another
// customer (GetCliente, GetClienteAgenda, getRegistro) and to close.
//
// The screen owns every record; the pages built apart (SAT, authorisations, opening hours,
// support notes) reach them through the accessors below.

#include "core/IMainForm.h"
#include "core/Rtl_Variant.h"
#include "widgets/TPNForm.h"
#include "support/IClienteSuporte.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QPointer>

class TCad_Autorizacao;
class TCad_CadastroClienteSAT;
class TCad_CadastroECommerce;
class TCad_CadastroEnderecoCobranca;
class TCad_CadastroEnderecoFaturamento;
class TCad_CadastroFuncionamento;
class TCad_Cliente;
class TCad_ClienteSistema;
class TCad_EmpresasGrupo;
class TCns_BaseLegalControle;
class TCns_ClienteModulos;
class TCns_ClienteReplicacao;
class TCns_ClienteSuporteHospedagem;
class TClienteSuporteAgenda;
class TClienteSuporteECommerce;
class TOtr_Agenda;
class TCns_ClienteSistema;
class TCns_ClienteSuporte;
class TCns_ClienteSuporteEquipamento;
class TCns_ViewProtocolo;
class TClienteSuporteAutorizacao;
class TClienteSuporteSAT;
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

class TfCad_ClienteSuporte : public TPNForm, public IClienteSuporte, public IRegisterForm {
    Q_OBJECT

public:
    explicit TfCad_ClienteSuporte(QWidget *pParent = nullptr);
    ~TfCad_ClienteSuporte() override;

    void GetCliente(int pClienteID) override;
    void GetClienteAgenda(int pClienteID) override;
    // With pTipo holding a value nothing is loaded; an unknown pID raises once "Principal" shows.
    void getRegistro(int pID, const Variant &pTipo) override;

    // The full load of customer pClienteID: the customer, its detail records and queries and
    // its company group (emptied for a customer without one).
    void CarregaCliente(int pClienteID);
    // The customer record is being inserted or edited by one of the pages.
    bool ClienteEmEdicao() const;

    TCns_ClienteSuporte *Consulta() const { return FConsulta; }
    TCad_Cliente *Cadastro() const { return FCadastro; }
    TCad_CadastroEnderecoFaturamento *EndFaturamento() const { return FEndFaturamento; }
    TCad_CadastroEnderecoCobranca *EndCobranca() const { return FEndCobranca; }
    TCns_ClienteSistema *Sistema() const { return FSistema; }
    TCns_BaseLegalControle *Cns_BaseLegalControle() const { return FCns_BaseLegalControle; }
    TCad_CadastroECommerce *Cad_ECommerce() const { return FCad_ECommerce; }
    TCad_CadastroClienteSAT *Cad_ClienteSAT() const { return FCad_ClienteSAT; }
    TCad_ClienteSistema *Cad_ClienteSistema() const { return FCad_ClienteSistema; }
    TCad_Autorizacao *Cad_Autorizacao() const { return FCad_Autorizacao; }
    TCad_CadastroFuncionamento *Cad_Funcionamento() const { return FCad_Funcionamento; }
    TCns_ClienteSuporteEquipamento *ClienteSuporteEquip() const { return FClienteSuporteEquip; }
    TCad_EmpresasGrupo *Cad_EmpresasGrupo() const { return FCad_EmpresasGrupo; }
    TCns_ClienteReplicacao *Cns_Replicacao() const { return FCns_Replicacao; }
    TCns_ViewProtocolo *Cns_ViewProtocolo() const { return FCns_ViewProtocolo; }
    TOtr_Agenda *Agenda() const { return FAgenda; }
    TCns_ClienteSuporteHospedagem *Cns_Hospedagem() const { return FCns_Hospedagem; }
    TCns_ClienteModulos *Cns_Modulos() const { return FCns_Modulos; }
    // The stage text of the listed customer, read on entering "E-Commerce".
    const QString &Json() const { return FJson; }

    // The hosts of the pages built apart, empty until those pages are placed in them.
    TPNTabSheet *PaginaSAT() const { return TabSht_SAT; }
    TPNTabSheet *PaginaAutorizacao() const { return TabSht_Autorizacao; }
    TPNTabSheet *PaginaHorarioFuncionamento() const { return TabSht_HorarioFuncionamento; }
    TPNTabSheet *PaginaObservacaoSuporte() const { return TabSht_ObservacaoSuporte; }
    TClienteSuporteAgenda *PaginaAgenda() const { return FPaginaAgenda; }
    TClienteSuporteECommerce *PaginaECommerce() const { return FPaginaECommerce; }

    // The form's events.
    void FormShow();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void PgCtrl_CadastroChange();

    // "Consulta".
    void Btn_PesquisarClick();
    void Btn_PesquisaSimplesClick();
    void Btn_LimparPesquisaClick();
    void Grd_GradeDblClick();
    void ShowPesquisa(TPNButtonEdit *pCampo);
    void ExitShowPesquisa(TPNButtonEdit *pCampo);
    void Ed_CnpjCpfExit();

    // "Dados Adicionais".
    void Btn_Editar_DadosAdicionaisClick();
    void Btn_Salvar_DadosAdicionaisClick();
    void Btn_Cancelar_DadosAdicionaisClick();
    void CorTipoAtendimento();
    void AbrirDetalhesHistorico();

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void CriarObjetos();
    TPN_Layout::TItem PaginaConsulta();
    TPN_Layout::TItem PesquisaAvancada();
    TPN_Layout::TItem PesquisaSimples();
    TPN_Layout::TItem PaginaPrincipal();
    TPN_Layout::TItem PainelGeral();
    TPN_Layout::TItem PaginaEndFaturamento();
    TPN_Layout::TItem PaginaDadosAdicionais();
    TPN_Layout::TItem PaginaSistema();
    TPN_Layout::TItem PaginaBaseLegal();
    TPN_Layout::TItem PaginaEquipamentos();
    TPN_Layout::TItem PaginaReplicacao();
    // The four pages with widgets of their own, which edit the screen's records.
    TPN_Layout::TItem PaginaClienteSAT();
    TPN_Layout::TItem PaginaClienteAutorizacao();
    TPN_Layout::TItem PaginaClienteFuncionamento();
    TPN_Layout::TItem PaginaClienteObservacao();
    // "Agenda" and "E-Commerce", on the appointments, the hosting and the modules.
    TPN_Layout::TItem PaginaClienteAgenda();
    TPN_Layout::TItem PaginaClienteECommerce();
    void MostrarEtapas();
    void LigarCampos();
    void LigarGrades();
    void LigarAcoes();
    void LigarCaixasPesquisa();

    void HabilitaEdicao(bool pHabilita);
    void EstadoDadosAdicionais(bool pEditando);
    void AbrirModoConsulta();
    bool ConsultaTemLinha() const;
    int IdDaConsulta() const;
    void RecusarSeEditando(const QString &pMensagem) const;
    void ReabrirConsultaCom(int pClienteID);
    void EsvaziarRegistros();
    void MostrarReplicacaoConfigurada();
    void CopiarFiltrosAvancados();

    TCns_ClienteSuporte *FConsulta = nullptr;
    TCad_Cliente *FCadastro = nullptr;
    TCad_CadastroEnderecoFaturamento *FEndFaturamento = nullptr;
    TCad_CadastroEnderecoCobranca *FEndCobranca = nullptr;
    TCns_ClienteSistema *FSistema = nullptr;
    TCns_BaseLegalControle *FCns_BaseLegalControle = nullptr;
    TCad_CadastroECommerce *FCad_ECommerce = nullptr;
    TCad_CadastroClienteSAT *FCad_ClienteSAT = nullptr;
    TCad_ClienteSistema *FCad_ClienteSistema = nullptr;
    TCad_Autorizacao *FCad_Autorizacao = nullptr;
    TCad_CadastroFuncionamento *FCad_Funcionamento = nullptr;
    TCns_ClienteSuporteEquipamento *FClienteSuporteEquip = nullptr;
    TCad_EmpresasGrupo *FCad_EmpresasGrupo = nullptr;
    TClienteSuporteSAT *FPaginaSAT = nullptr;
    TClienteSuporteAutorizacao *FPaginaAutorizacao = nullptr;
    TCns_ClienteReplicacao *FCns_Replicacao = nullptr;
    TCns_ViewProtocolo *FCns_ViewProtocolo = nullptr;
    TOtr_Agenda *FAgenda = nullptr;
    TCns_ClienteSuporteHospedagem *FCns_Hospedagem = nullptr;
    TCns_ClienteModulos *FCns_Modulos = nullptr;
    QString FJson;
    TClienteSuporteAgenda *FPaginaAgenda = nullptr;
    TClienteSuporteECommerce *FPaginaECommerce = nullptr;

    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TabSht_Consulta = nullptr;
    TPNTabSheet *TabSht_Principal = nullptr;
    TPNTabSheet *TabSht_Agenda = nullptr;
    TPNTabSheet *TabSht_ECommerce = nullptr;

    // "Consulta".
    TGroupBoxDinamico *grpBox_Cadastros = nullptr;
    TGroupBoxDinamico *GrpBoxDin_PesquisaSimples = nullptr;
    TPNEdit *Ed_Codigo = nullptr;
    TPNEdit *Ed_Razao = nullptr;
    TPNEdit *Ed_Fantasia = nullptr;
    TPNEdit *Ed_CnpjCpf = nullptr;
    TPNMaskEdit *ED_Telefone = nullptr;
    TPNEdit *Ed_Logradouro = nullptr;
    TPNEdit *Ed_Cidade = nullptr;
    TPNComboBox *CmbBox_UF = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNComboBox *CmbBox_TipoSistema = nullptr;
    TPNComboBox *CmbBox_TipoAtendimento = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNButtonEdit *BtnEd_GrupoEmpresa = nullptr;
    TPNButtonEdit *BtnEd_Representante = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNLabel *Lbl_GrupoEmpresa = nullptr;
    TPNLabel *Lbl_Representante = nullptr;
    TPNButton *Btn_Pesquisar = nullptr;
    TPNButton *Btn_LimparPesquisa = nullptr;
    TPNEdit *ED_Consulta = nullptr;
    TPNButton *Btn_PesquisaSimples = nullptr;
    TPNButton *Btn_LimparPesquisaSimples = nullptr;
    TPNGrid *Grd_Grade = nullptr;

    // "Principal": the header panel.
    TPNPanel *Pn_Geral = nullptr;
    TPNLabel *DBLbl_Codigo = nullptr;
    TPNComboBox *DBCmbBox_Pessoa = nullptr;
    TPNEdit *DBEd_Razao = nullptr;
    TPNEdit *DBEd_Fantasia = nullptr;
    TPNEdit *DBEd_CnpjCpf = nullptr;
    TPNEdit *DBEd_InscricaoRG = nullptr;
    TPNEdit *DBEd_Email = nullptr;
    TPNMemo *DBMemo_EmailAlternativo = nullptr;
    TPNEdit *DBEd_DataCadastro = nullptr;
    TPNComboBox *DBCmbBox_Status = nullptr;
    TPNCheckBox *DBChk_Cliente = nullptr;
    TPNCheckBox *DBChk_Fornecedor = nullptr;
    TPNCheckBox *DBChk_Transportadora = nullptr;
    TPNCheckBox *DBChk_Empresa = nullptr;
    TPNCheckBox *DBChk_Funcionario = nullptr;
    TPNMemo *DBMemo_Observacao = nullptr;
    TPNEdit *DBEd_Contabilidade = nullptr;
    TPNLabel *DBLbl_Contabilidade = nullptr;
    TPNEdit *DBEd_Vendedor = nullptr;
    TPNLabel *DBLbl_Vendedor = nullptr;
    TPNEdit *DBEd_Versao = nullptr;
    TPNLabel *DBLbl_Versao = nullptr;
    TPNLabel *DBLbl_DataAtualizacao = nullptr;
    TPNEdit *DBEd_GrupoEmpresa = nullptr;
    TPNLabel *DBLbl_GrupoEmpresa = nullptr;
    TPNLabel *DBLbl_TipoAtendimento = nullptr;
    TPNComboBox *DBCmbBox_ContribuinteICMS = nullptr;
    TPNComboBox *DBCmbBox_TipoBaseDados = nullptr;
    TPNEdit *DBEd_ClienteBaseDados = nullptr;
    TPNLabel *DBLbl_ClienteBaseDados = nullptr;

    // "Principal": the sub-pages.
    TPNPageControl *PgCtrl_Outros = nullptr;
    TPNTabSheet *TabSht_EndFaturamento = nullptr;
    TPNTabSheet *TabSht_DadosAdicionais = nullptr;
    TPNTabSheet *TabSht_Sistema = nullptr;
    TPNTabSheet *TabSht_SAT = nullptr;
    TPNTabSheet *TabSht_BaseLegal = nullptr;
    TPNTabSheet *TabSht_Autorizacao = nullptr;
    TPNTabSheet *TabSht_Equipamentos = nullptr;
    TPNTabSheet *TabSht_HorarioFuncionamento = nullptr;
    TPNTabSheet *TabSht_ObservacaoSuporte = nullptr;
    TPNTabSheet *TabSht_Replicacao = nullptr;

    TPNComboBox *DBCmbBox_UF = nullptr;
    TPNComboBox *DBCmbBox_TipoSistema = nullptr;
    TPNComboBox *DBCmbBox_Replicacao = nullptr;
    TPNComboBox *DBCmbBox_RepFranquia = nullptr;
    TPNCheckBox *Chk_ReplConfigurada = nullptr;
    TPNLabel *DBLbl_ReplTipo = nullptr;
    TPNEdit *DBEd_UsuarioSuporte = nullptr;
    TPNMemo *DBMemo_OutrasObservacoes = nullptr;
    TPNComboBox *DBCmbBox_AtualizaFiscalAtivo = nullptr;
    TPNButton *Btn_Editar_DadosAdicionais = nullptr;
    TPNButton *Btn_Salvar_DadosAdicionais = nullptr;
    TPNButton *Btn_Cancelar_DadosAdicionais = nullptr;

    TPNGrid *DBGrd_Sistema = nullptr;
    TPNGrid *DBGrd_BaseLegal = nullptr;
    TPNGrid *DBGrd_Equipamentos = nullptr;
    TPNPageControl *PgCtrl_Replicacao = nullptr;
    TPNTabSheet *TabSht_Historico = nullptr;
    TPNGrid *Grd_HistoricoReplicacao = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_ClienteSuporte> fCad_ClienteSuporte;
