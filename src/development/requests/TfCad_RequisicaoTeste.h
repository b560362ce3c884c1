#pragma once
// "Meus Testes" ("Teste" > "Meus Testes"): the tester's desk. "Consulta" lists the requests that
// wait for a test by the tester's teams, assigned to him ("Meus Testes") or still free ("Testes
// Livres"), painted by the analysis row's test status and grouped by a column dropped on the
// prompt above it; "Principal" shows one request with its task, analysis row, the tester's open
// run, the earlier runs, the task's history, attachments and referenced tasks, and carries the
// buttons of the run (TOtr_TesteRequisicao holds what they write). While a run is under way the
// list cannot be reached and the screen does not close.
//
// The alert of a new test (type 23) opens the screen on its request through GetRequisicao;
// a run under way is never replaced by it.
//
// The import test screen derives from this one and overrides the two virtual operations:
// HabilitaBotoesTeste (the controls of the two states, run under way or not) and
// AtualizaConsulta (the list's filters read from the fields, and the list opened).

#include "core/IMainForm.h"
#include "services/IAlertTelas.h"
#include "widgets/TPNForm.h"

#include <QPointer>

class QRadioButton;
class TCaixasConsulta;
class TCns_Requisicao;
class TCns_RequisicaoTeste;
class TCns_TarefaItem;
class TCns_TarefaItemFinal;
class TAgrupamentoLista;
class TFrm_TarefaAnexo;
class TFrm_TarefaReferenciada;
class TMultiSelect;
class TOtr_TesteRequisicao;
class TPNButton;
class TPNButtonEdit;
class TPNComboBox;
class TPNEdit;
class TPNGrid;
class TPNGroupBox;
class TPNLabel;
class TPNMemo;
class TPNPageControl;
class TPNScrollBox;
class TPNTabSheet;

class TfCad_RequisicaoTeste : public TPNForm, public IObtemRequisicao {
    Q_OBJECT

public:
    explicit TfCad_RequisicaoTeste(QWidget *pParent = nullptr);
    ~TfCad_RequisicaoTeste() override;

    // The background of a list row by its analysis row's test status; invalid for the others.
    static QColor CorStatusTeste(int pStatusTeste);

    // Request pID alone in the list, shown on "Principal"; a run under way stays as it is.
    void GetRequisicao(int pID, bool pEditar) override;
    void CarregaRequisicao(int pRequisicaoID);

    TOtr_TesteRequisicao *Teste() const { return FTeste; }
    TCns_Requisicao *Consulta() const { return FConsulta; }
    // The list grouped by a column dropped above it.
    TAgrupamentoLista *Agrupamento() const { return FAgrupamento; }

    TPNPageControl *PgCtrl_Cadastro = nullptr;
    TPNTabSheet *TabSht_Consulta = nullptr;
    TPNTabSheet *TabSht_Principal = nullptr;

    TPNButtonEdit *BtnEd_Requisicao = nullptr;
    TPNEdit *Ed_IdTarefa = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButtonEdit *BtnEd_Projeto = nullptr;
    TPNLabel *Lbl_Projeto = nullptr;
    TPNButtonEdit *BtnEd_Programador = nullptr;
    TPNLabel *Lbl_Programador = nullptr;
    TPNButtonEdit *BtnEd_Tester = nullptr;
    TPNLabel *Lbl_Tester = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNButtonEdit *BtnEd_GrupoEmpresa = nullptr;
    TPNLabel *Lbl_GrupoEmpresa = nullptr;
    TPNComboBox *CmbBox_TipoSistema = nullptr;
    TPNComboBox *CmbBox_Tipo = nullptr;
    TPNGroupBox *RDG_Tipo = nullptr;
    QRadioButton *Rb_MeusTestes = nullptr;
    QRadioButton *Rb_TestesLivres = nullptr;
    TMultiSelect *Mult_Equipe = nullptr;
    TPNButton *Btn_Refresh = nullptr;
    TPNButton *Btn_Limpar = nullptr;
    TPNGrid *Grd_Consulta = nullptr;

    TPNButton *Btn_Novo = nullptr;
    TPNButton *Btn_Recusar = nullptr;
    TPNButton *Btn_Sucesso = nullptr;
    TPNButton *Btn_Erro = nullptr;
    TPNButton *Btn_Teste = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
    TPNButton *Btn_Imprimir = nullptr;
    TPNButton *Btn_Transferir = nullptr;
    TPNButton *Btn_PesquisaTareda = nullptr;

    TPNMemo *DBm_Problema = nullptr;
    TPNMemo *DBm_JustificativaDOC = nullptr;
    TPNMemo *DBm_JustificativaWEB = nullptr;
    TPNMemo *DBm_Observacao = nullptr;
    TPNMemo *DBm_SolicitacaoAnalise = nullptr;
    TPNMemo *DBm_ObservacaoAnalise = nullptr;
    TPNPageControl *PgCtrl_Informacoes = nullptr;
    TPNTabSheet *TabSht_TarefaAnalise = nullptr;
    TPNTabSheet *TabSht_Testes = nullptr;
    TPNTabSheet *TabSht_TesteAnteriores = nullptr;
    TPNTabSheet *TabSht_HistoricoTarefa = nullptr;
    TPNTabSheet *TabSht_Anexos = nullptr;
    TPNTabSheet *TabSht_TarefaReferenciada = nullptr;
    TPNScrollBox *Scb_TesteAnteriores = nullptr;
    TPNScrollBox *Scb_HistoricoTarefa = nullptr;
    TFrm_TarefaAnexo *Frm_Anexo = nullptr;
    TFrm_TarefaReferenciada *Frm_TarefaReferenciada = nullptr;

    // The referenced-task tab's controls, those of Frm_TarefaReferenciada.
    TPNGrid *DBgrd_TarefaReferenciada = nullptr;
    TPNButtonEdit *DBEd_TarefaReferenciada = nullptr;
    TPNComboBox *DBCmb_TipoTarefaRef = nullptr;
    TPNEdit *DBEd_DescTarefaRef = nullptr;
    TPNButton *Btn_TarefaReferenciadaIncluir = nullptr;
    TPNButton *Btn_TarefaReferenciadaEditar = nullptr;
    TPNButton *Btn_TarefaReferenciadaExcluir = nullptr;
    TPNButton *Btn_TarefaReferenciadaGravar = nullptr;
    TPNButton *Btn_TarefaReferenciadaCancelar = nullptr;

protected:
    // The controls of the two states: a run under way (true) or none (false).
    virtual void HabilitaBotoesTeste(bool pEmTeste);
    // Builds the list's filters from the fields and opens the list; without a team chip,
    // "Selecione uma equipe!" and nothing else.
    virtual void AtualizaConsulta();

    void showEvent(QShowEvent *pEvento) override;

private:
    void Montagem();
    QWidget *PaginaPrincipal();
    void RegistrarCaixas();
    void LigarAcoes();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void CarregaEquipesUsuario();
    void Btn_LimparClick();
    void PgCtrl_CadastroChange();
    void AtualizarPaineis();
    Variant StatusTesteDaLinha() const;
    int RequisicaoDaLinha() const;
    void Btn_NovoClick();
    void Finalizar(int pDesfecho);
    void Btn_RecusarClick();
    void Btn_ImprimirClick();
    void Btn_TransferirClick();
    void Btn_PesquisaTaredaClick();

    TOtr_TesteRequisicao *FTeste = nullptr;
    TCns_Requisicao *FConsulta = nullptr;
    TCns_RequisicaoTeste *FConsultaAnterior = nullptr;
    TCns_TarefaItem *FConsultaItem = nullptr;
    TCns_TarefaItemFinal *FTarefaFinalizada = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
    TAgrupamentoLista *FAgrupamento = nullptr;
    bool FMostrado = false;
    bool FEmTeste = false;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_RequisicaoTeste> fCad_RequisicaoTeste;
