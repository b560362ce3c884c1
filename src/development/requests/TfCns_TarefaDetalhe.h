#pragma once
// "Detalhe da Tarefa": the read-only window with everything known about one task: its data,
// the solicitation items with their analyses, the final solicitation, the attachments, the
// development request with its test runs, the status history of the task and of its version,
// and the referenced tasks. Every screen that lists tasks opens it the same way (Abrir): owned
// by the calling window, a normal window, ShowDetalhe with the task, modal, freed on closing.
// A double click on a referenced task opens the next viewer 50 pixels right of and below this
// one.

#include "widgets/TPNForm.h"

class TCns_Requisicao;
class TCns_TarefaAnexo;
class TCns_TarefaGeral;
class TCns_TarefaItem;
class TCns_TarefaItemFinal;
class TCns_TarefaReferenciada;
class TCns_TarefaStatus;
class TCns_VersaoLog;
class TFrm_RequisicaoTeste;
class TPNButton;
class TPNGrid;
class TPNPageControl;
class TPNScrollBox;
class TPNTabSheet;

class TfCns_TarefaDetalhe : public TPNForm {
    Q_OBJECT
public:
    explicit TfCns_TarefaDetalhe(QWidget *pOwner = nullptr);
    ~TfCns_TarefaDetalhe() override;

    // Loads everything for task pTarefa; the caller then shows the window modally.
    void ShowDetalhe(int pTarefa);
    // The viewer of pTarefa owned by pDono, shown modally and freed when it closes; with
    // pDeslocar it stands 50 pixels right of and below pDono.
    static void Abrir(QWidget *pDono, int pTarefa, bool pDeslocar = false);
    // Hands the viewer to the lower areas: the support desk's task grids and the technical
    // calls' "Tarefa" page.
    static void Instalar();

    void Btn_AnexoAbrirClick();
    void Btn_AnexoDownloadClick();
    void DBgrd_TarefaReferenciadaDblClick();
    void AtualizaCaption();

    TCns_TarefaGeral *FConsulta = nullptr;
    TCns_TarefaItem *FConsultaItem = nullptr;
    TCns_TarefaItemFinal *FConsultaFin = nullptr;
    TCns_TarefaStatus *FConsultaLog = nullptr;
    TCns_Requisicao *FConsultaReq = nullptr;
    TCns_VersaoLog *FConsultaVLog = nullptr;
    TCns_TarefaAnexo *FTarefaAnexo = nullptr;
    TCns_TarefaReferenciada *FConsultaTarefaReferenciada = nullptr;

    TPNPageControl *PgCtrl_Principal = nullptr;
    TPNTabSheet *TabSht_Geral = nullptr;
    TPNTabSheet *TabSht_Tarefa = nullptr;
    TPNTabSheet *TabSht_Requisicao = nullptr;
    TPNTabSheet *TabSht_Log = nullptr;
    TPNTabSheet *TbSht_TarefaReferenciada = nullptr;
    TPNPageControl *PgCtrl_GeralDetalhe = nullptr;
    TPNTabSheet *TabSht_GeralSolicitacaoFinal = nullptr;
    TPNTabSheet *TabSht_GeralAnexos = nullptr;
    TPNButton *Btn_AnexoAbrir = nullptr;
    TPNButton *Btn_AnexoDownload = nullptr;
    TPNGrid *DBGrd_Anexos = nullptr;
    TPNScrollBox *CtrlGrd_Solicitacao = nullptr;
    TFrm_RequisicaoTeste *Frm_RequisicaoTeste = nullptr;
    TPNGrid *DBGrd_LogTarefa = nullptr;
    TPNGrid *DBGrd_LogVersao = nullptr;
    TPNGrid *DBgrd_TarefaReferenciada = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void MostrarItens();
};

// The open viewer, cleared when it is freed.
extern QPointer<TfCns_TarefaDetalhe> fCns_TarefaDetalhe;
