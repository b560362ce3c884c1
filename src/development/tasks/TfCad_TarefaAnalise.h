#pragma once
// "Análise de Tarefas" ("Tarefa" > "Análise de Tarefas"): the analysts' queue. It lists the
// tasks waiting for analysis or re-analysis of the analyst's teams and of no team, oldest
// first, painted by status, a blocked customer's in red; "Analisar" opens one task with its
// pending solicitation for the analysis (classification, attachments, referenced tasks) and
// the analyst saves it, approves it, rejects it, or approves it and hands it to a developer at
// once (the one-step hand-over dialog). F2 on the queue changes a task's priority.
//
// Blocked and inactive customers cannot be approved, with or without hand-over; a rejection
// is always possible. Approving and handing over writes status 1 and then 4 in one transaction.
// "Analisar" is the edit button the permission guard stands in front of.

#include "core/TTipoComum.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include "development/tasks/TTelaAnaliseTarefa.h"

#include <QPointer>

class QModelIndex;
class QStyleOptionViewItem;
class TCad_Tarefa;
class TCad_TarefaAnaliseItem;
class TCad_TarefaAnexo;
class TCad_TarefaReferenciada;
class TCns_Tarefa;
class TCns_TarefaItem;
class TAgrupamentoLista;
class TFrm_TarefaAnexo;
class TFrm_TarefaFiltro;
class TFrm_TarefaReferenciada;
class TPNButtonEdit;
class TPNComboBox;
class TPNGroupBox;
class TPNLabel;
class TPNMemo;
class TPNScrollBox;

class TfCad_TarefaAnalise : public TfCadastroPadrao {
    Q_OBJECT

public:
    enum : int { PgSolicitacao = 0, PgAnexos = 1, PgHistorico = 2, PgReferenciada = 3 };

    explicit TfCad_TarefaAnalise(QWidget *pParent = nullptr);
    ~TfCad_TarefaAnalise() override;

    TCad_Tarefa *Tarefa() const { return FTarefa; }
    TCns_Tarefa *Fila() const { return FFila; }
    TFrm_TarefaFiltro *Filtro() const { return FFiltro; }
    // The queue grouped by a column dropped above it.
    TAgrupamentoLista *Agrupamento() const { return FAgrupamento; }

    void Btn_AprovarClick();
    void Btn_ReprovarClick();
    void Btn_AprovarRepassarClick();
    void AlterarPrioridade();

    TPNButton *Btn_Aprovar = nullptr;
    TPNButton *Btn_Reprovar = nullptr;
    TPNButton *Btn_AprovarRepassar = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNLabel *DBLbl_CodUsuario = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_CodCliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNButtonEdit *DBBtnEd_Versao = nullptr;
    TPNLabel *DBLbl_Versao = nullptr;
    TPNComboBox *DBCmb_Tipo = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNLabel *DBLbl_Assunto = nullptr;
    TPNLabel *DBLbl_CodSistema = nullptr;
    TPNLabel *DBLbl_Sistema = nullptr;
    TPNLabel *DBLbl_DataEntrega = nullptr;
    TPNEdit *DBEd_Prioridade = nullptr;
    TPNButtonEdit *DBBtnEd_Projeto = nullptr;
    TPNLabel *DBLbl_Projeto = nullptr;
    TPNButtonEdit *DBBtnEd_Equipe = nullptr;
    TPNLabel *DBLbl_Equipe = nullptr;
    TPNLabel *DBLbl_QtdeReferencia = nullptr;
    TPNEdit *DBEd_Contato = nullptr;
    TPNEdit *DBEd_ContatoEmail = nullptr;
    TPNComboBox *DBCmb_Impacto = nullptr;
    TPNComboBox *DBCmb_Incidencia = nullptr;
    TPNPageControl *PgCtrl_Tarefa = nullptr;
    TPNTabSheet *TbSht_Solicitacao = nullptr;
    TPNTabSheet *TbSht_Anexos = nullptr;
    TPNTabSheet *TbSht_Historico = nullptr;
    TPNTabSheet *TbSht_Referenciada = nullptr;
    TPNLabel *DBLbl_StatusSolicitacao = nullptr;
    TPNLabel *DBLbl_DataSolicitacao = nullptr;
    TPNLabel *DBLbl_DataAnalise = nullptr;
    TPNLabel *DBLbl_Solicitador = nullptr;
    TPNLabel *DBLbl_Analista = nullptr;
    TPNMemo *DBMmo_Analise = nullptr;
    TPNMemo *DBMmo_Solicitacao = nullptr;
    TPNScrollBox *ScrBx_Historico = nullptr;
    TFrm_TarefaReferenciada *Frm_TarefaReferenciada = nullptr;

protected:
    void CopiarFiltros() override { }
    void FiltrarPorId(const Variant &) override { }
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    // There is no new task here.
    void AntesDeIncluir() override;
    void AntesDeEditar() override;
    void AposEditar() override;
    void GravarRegistro() override;
    // The status does not change and the queue stays as it was.
    void AposGravar(const Variant &) override { }
    void AoMudarModo(bool pEditando) override;
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;

private:
    TPN_Layout::TItem Principal();
    TTelaAnaliseTarefa::TCabecalhoTarefa Cabecalho();
    void LigarCampos();
    void LigarAcoes();
    void Pesquisar(TCns_Tarefa &pFila);
    void PintarLinha(QStyleOptionViewItem &Option, const QModelIndex &Index) const;
    // The queue row's status is 0 or 3; a decision on any other does nothing.
    bool FilaEmAnalise() const;
    void ValidarCliente(const QString &pMensagemInativo) const;
    // The decision written and the queue searched again.
    void Decidir(int pStatus);
    void GravarDisputada(const std::function<void()> &pGravar);
    void HabilitarImpacto();

    TCad_Tarefa *FTarefa = nullptr;
    TCad_TarefaAnaliseItem *FItem = nullptr;
    TCns_Tarefa *FFila = nullptr;
    TCns_TarefaItem *FHistorico = nullptr;
    TCad_TarefaAnexo *FAnexos = nullptr;
    TCad_TarefaReferenciada *FReferenciadas = nullptr;
    TFrm_TarefaFiltro *FFiltro = nullptr;
    TFrm_TarefaAnexo *FFrmAnexos = nullptr;
    TAgrupamentoLista *FAgrupamento = nullptr;
};

extern QPointer<TfCad_TarefaAnalise> fCad_TarefaAnalise;
