#pragma once
// "Minhas Requisições": the logged-in developer's requests ("Consulta", rows painted by their
// status) and one request with its solution, customer, system, version and kind ("Principal"),
// under it the request's test runs, its task's final solicitation and history, the task's
// attachments and referenced tasks. "Editar [F3]" puts the request and its task in edit
// together and "Gravar [F10]" writes both, the task with its attachments and referenced tasks,
// in one transaction, so a failure leaves neither half written. "Finalizar" and "Contestar Erro" move a
// request on in browse mode only, always the request the user sees: the one on "Principal", or the
// list's current row on "Consulta". Every 30 s the list is read again as it was last opened (the
// search panel's filters, or the one request an alert or a start named) and put back on its row by
// the row's id; a request being edited is never reloaded by it.

#include "core/IMainForm.h"
#include "services/IAlertTelas.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>
#include <QTimer>

#include <memory>

class TAbsTransaction;
class TCad_Requisicao;
class TCad_Tarefa;
class TCad_TarefaAnexo;
class TCad_TarefaReferenciada;
class TCaixasConsulta;
class TCns_Requisicao;
class TCns_TarefaItem;
class TCns_TarefaItemFinal;
class TFrm_RequisicaoTeste;
class TFrm_TarefaAnexo;
class TFrm_TarefaReferenciada;
class TPNButtonEdit;
class TPNComboBox;
class TPNLabel;
class TPNMaskEdit;
class TPNMemo;
class TPNPageControl;
class TPNScrollBox;

class TfCad_Requisicao : public TfCadastroPadrao, public IObtemRequisicao {
    Q_OBJECT

public:
    explicit TfCad_Requisicao(QWidget *pParent = nullptr);

    // The main windows' request-error watcher: it brings this screen up while the user has a
    // request in test error.
    static void Instalar();
    ~TfCad_Requisicao() override;

    // Request pID on the screen; with pEditar in edit at once. Ignored while a request is edited.
    void GetRequisicao(int pID, bool pEditar) override;
    // Loads request pDados and its task.
    void AbrirDados(int pDados);
    // The request-error reminder: every request of the logged-in developer listed, the search
    // panel emptied so that the next refresh does not narrow the list again; a request being
    // edited is left alone.
    void ListarRequisicoesDoUsuario();

    QTimer &Timer1() { return FTimer; }
    TCad_Requisicao *Cadastro() const { return FCadastro; }
    TCad_Tarefa *CadTarefa() const { return FCadTarefa; }
    TCad_TarefaReferenciada *TarefaReferenciada() const { return FTarefaReferenciada; }

    // The solution's template, given to an empty solution whenever the page changes.
    static QString ModeloSolucao();

    TPNEdit *Ed_ID = nullptr;
    TPNEdit *Ed_IDTarefa = nullptr;
    TPNComboBox *CmbBox_Status = nullptr;
    TPNEdit *Ed_Problema = nullptr;
    TPNButtonEdit *BtnEd_Empresa = nullptr;
    TPNLabel *Lbl_Empresa = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNMaskEdit *MskEd_Inicial = nullptr;
    TPNMaskEdit *MskEd_Final = nullptr;
    TPNComboBox *Cmb_TipoConsulta = nullptr;
    TPNComboBox *CmbBox_ReuniaoVersao = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNLabel *DBLbl_Programador = nullptr;
    TPNButtonEdit *DBBtnEd_Empresa = nullptr;
    TPNLabel *DBLbl_Empresa = nullptr;
    TPNButtonEdit *DBBtnEd_Sistema = nullptr;
    TPNLabel *DBLbl_Sistema = nullptr;
    TPNButtonEdit *DBBtnEd_Versao = nullptr;
    TPNLabel *DBLbl_Versao = nullptr;
    TPNLabel *DBLbl_DataInicio = nullptr;
    TPNLabel *DBLbl_DataFim = nullptr;
    TPNComboBox *DBCmb_Tipo = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNMemo *DBm_Problema = nullptr;
    TPNPageControl *PgCtrl_Informacoes = nullptr;
    TPNTabSheet *TbSht_Testes = nullptr;
    TPNTabSheet *TbSht_Tarefa = nullptr;
    TPNTabSheet *TbSht_HistoricoTarefa = nullptr;
    TPNTabSheet *TbSht_Anexos = nullptr;
    TPNTabSheet *TbSht_TarefaReferenciada = nullptr;
    TPNMemo *DBm_SolicitacaoAnalise = nullptr;
    TPNScrollBox *Scb_HistoricoTarefa = nullptr;
    TFrm_RequisicaoTeste *Frm_RequisicaoTeste = nullptr;
    TFrm_TarefaAnexo *Frm_Anexo = nullptr;
    TFrm_TarefaReferenciada *Frm_TarefaReferenciada = nullptr;
    TPNButton *Btn_Finalizar = nullptr;
    TPNButton *Btn_Contestar = nullptr;

    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;

protected:
    // Each showing lists the requests as the search panel stands.
    void showEvent(QShowEvent *pEvento) override;
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    void AntesDeEditar() override;
    void AposEditar() override;
    void GravarRegistro() override;
    void AposCancelar() override;
    void AoMudarModo(bool pEditando) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    TPN_Layout::TItem Informacoes();
    void LigarCampos();
    void LigarConsultas();
    void AplicarModelo();
    void EscolherCodigo(TPNButtonEdit *pEdit);
    void Btn_FinalizarClick();
    void Btn_ContestarClick();
    void Timer1Timer();
    bool TemTarefa() const;
    // The request on "Principal" while that page is shown, otherwise the list's current row;
    // 0 for none.
    int RequisicaoMostrada() const;

    // Request and task share it, so "Gravar [F10]" commits both or neither.
    TAbsTransaction *FTransacao = nullptr;
    TCad_Requisicao *FCadastro = nullptr;
    TCad_Tarefa *FCadTarefa = nullptr;
    TCad_TarefaAnexo *FTarefaAnexo = nullptr;
    TCad_TarefaReferenciada *FTarefaReferenciada = nullptr;
    TCns_Requisicao *FConsulta = nullptr;
    TCns_TarefaItemFinal *FConsultaFin = nullptr;
    TCns_TarefaItem *FConsultaItem = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
    int FTarefa = 0;
    // The one request the list was last opened on; null while it follows the search panel.
    Variant FListaDoId;
    QTimer FTimer;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_Requisicao> fCad_Requisicao;
