#pragma once
// "Minhas Tarefas": the tasks waiting for development handed to the logged-in developer, or
// the free ones of his teams ("Tipo "), and one task with its approved solicitation. "Iniciar
// Requisição" creates the task's request and opens it in edit on "Minhas Requisições";
// "Recusar Requisição" sends the task back to the analysts. Both are offered only for a task
// waiting for development shown on "Principal"; who may start one is decided at the start.
// Under the task stand its approved solicitation, its attachments and its referenced tasks,
// all read-only here.

#include "core/TExceptions.h"
#include "services/IAlertTelas.h"
#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include <QPointer>

class TCad_Tarefa;
class TCad_TarefaAnexo;
class TCad_TarefaReferenciada;
class TCaixasConsulta;
class TFrm_TarefaAnexo;
class TFrm_TarefaReferenciada;
class TCns_Tarefa;
class TCns_TarefaItem;
class TPNButtonEdit;
class TPNComboBox;
class TPNLabel;
class TPNMemo;
class TPNPageControl;

class TfCad_TarefaExecucao : public TfCadastroPadrao, public IObtemTarefa {
    Q_OBJECT

public:
    enum TTipoLista : int { MinhasTarefas, TarefasLivres };

    explicit TfCad_TarefaExecucao(QWidget *pParent = nullptr);
    ~TfCad_TarefaExecucao() override;

    // Task pTarefa alone in the list and shown on "Principal", whatever its status or developer.
    void GetTarefa(int pTarefa) override;

    TPNButtonEdit *BtnEd_Versao = nullptr;
    TPNLabel *Lbl_Versao = nullptr;
    TPNButtonEdit *BtnEd_Cliente = nullptr;
    TPNLabel *Lbl_Cliente = nullptr;
    TPNButtonEdit *BtnEd_Sistema = nullptr;
    TPNLabel *Lbl_Sistema = nullptr;
    TPNEdit *Ed_Assunto = nullptr;
    TPNComboBox *RDG_Tipo = nullptr;
    TPNLabel *DBLbl_ID = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNLabel *DBLbl_Assunto = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNMemo *Mm_Solicitacao = nullptr;
    TPNPageControl *PgCtrl_Solicitacao = nullptr;
    TPNTabSheet *TbSht_AnaliseAprovada = nullptr;
    TPNTabSheet *TbSht_Anexos = nullptr;
    TPNTabSheet *TbSht_TarefaReferenciada = nullptr;
    TFrm_TarefaAnexo *Frm_Anexo = nullptr;
    TFrm_TarefaReferenciada *Frm_TarefaReferenciada = nullptr;
    TPNButton *Btn_Iniciar = nullptr;
    TPNButton *Btn_RecusarReq = nullptr;

protected:
    void CopiarFiltros() override;
    void FiltrarPorId(const Variant &pId) override;
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    // The frame's keys F2, F3 and the delete reach nothing here.
    void AntesDeIncluir() override { throw EAbort(QString()); }
    void AntesDeEditar() override { throw EAbort(QString()); }
    void AntesDeExcluir() override { throw EAbort(QString()); }
    void showEvent(QShowEvent *pEvento) override;

private:
    TPN_Layout::TItem Filtros();
    TPN_Layout::TItem Principal();
    void LigarCampos();
    void LigarConsultas();
    void HabilitarAcoes();
    void Btn_IniciarClick();
    void Btn_RecusarReqClick();

    TCad_Tarefa *FCadastro = nullptr;
    TCad_TarefaAnexo *FTarefaAnexo = nullptr;
    TCad_TarefaReferenciada *FTarefaReferenciada = nullptr;
    TCns_Tarefa *FConsulta = nullptr;
    TCns_TarefaItem *FConsultaItem = nullptr;
    TCaixasConsulta *FCaixas = nullptr;
};

// The open screen, cleared when it is freed.
extern QPointer<TfCad_TarefaExecucao> fCad_TarefaExecucao;
