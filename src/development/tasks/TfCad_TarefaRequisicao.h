#pragma once
// "Desenvolvimento da Tarefa" ("Tarefa" > "Desenvolvimento"): the hand-over of approved tasks
// to developers. The queue lists the approved (1) or handed-over (4) tasks of the analyst's
// teams and of no team, by the status chosen in the filter bar. "Iniciar" starts a hand-over of
// an approved task (the team's programmers offered, by id), "Gravar [F10]" writes the row with
// the task's move to 4 in one transaction (the developer of a new row is alerted), "Editar [F3]"
// changes a hand-over and "Excluir" undoes it, the task back to 1, again in one transaction.
// The "Tarefas" tab shows the tasks in development with their developers.
//
// "Editar [F3]" and "Excluir" are the buttons the permission guard stands in front of.

#include "ui_vcl/toolkit/TfCadastroPadrao.h"

#include "development/tasks/TTelaAnaliseTarefa.h"

#include <QPointer>

class TCad_Tarefa;
class TCad_TarefaAnexo;
class TCad_TarefaRequisicao;
class TCns_ReqDesenvolvimentoAcompanhamento;
class TCns_Tarefa;
class TCns_TarefaDesenvolvimento;
class TCns_TarefaItem;
class TCns_TarefaLogDesenvAcompanhamento;
class TAgrupamentoLista;
class TFrm_TarefaAnexo;
class TFrm_TarefaFiltro;
class TGradeAcompanhamento;
class TPNComboBox;
class TPNLabel;
class TPNMemo;
class TPNScrollBox;

class TfCad_TarefaRequisicao : public TfCadastroPadrao {
    Q_OBJECT

public:
    enum : int { PgAnaliseAprovada = 0, PgHistorico = 1, PgTarefas = 2, PgAnexos = 3 };

    explicit TfCad_TarefaRequisicao(QWidget *pParent = nullptr);
    ~TfCad_TarefaRequisicao() override;

    TCad_Tarefa *Tarefa() const { return FTarefa; }
    TCad_TarefaRequisicao *Repasse() const { return FRepasse; }
    TCns_Tarefa *Fila() const { return FFila; }
    TFrm_TarefaFiltro *Filtro() const { return FFiltro; }
    // The queue grouped by a column dropped above it.
    TAgrupamentoLista *Agrupamento() const { return FAgrupamento; }
    TGradeAcompanhamento *Quadro() const { return FQuadro; }

    TPNLabel *DBLbl_ID = nullptr;
    TPNLabel *DBLbl_CodUsuario = nullptr;
    TPNLabel *DBLbl_Usuario = nullptr;
    TPNLabel *DBLbl_CodCliente = nullptr;
    TPNLabel *DBLbl_Cliente = nullptr;
    TPNLabel *DBLbl_CodVersao = nullptr;
    TPNLabel *DBLbl_Versao = nullptr;
    TPNComboBox *DBCmb_Tipo = nullptr;
    TPNLabel *DBLbl_Status = nullptr;
    TPNLabel *DBLbl_Assunto = nullptr;
    TPNLabel *DBLbl_CodSistema = nullptr;
    TPNLabel *DBLbl_Sistema = nullptr;
    TPNLabel *DBLbl_DataEntrega = nullptr;
    TPNLabel *DBLbl_CodEquipe = nullptr;
    TPNLabel *DBLbl_Equipe = nullptr;
    TPNLabel *DBLbl_CodAnalista = nullptr;
    TPNLabel *DBLbl_Analista = nullptr;
    TPNComboBox *Cmb_Desenvolvedor = nullptr;
    TPNComboBox *Cmb_Dificuldade = nullptr;
    TPNPageControl *PgCtrl_Tarefa = nullptr;
    TPNTabSheet *TbSht_AnaliseAprovada = nullptr;
    TPNTabSheet *TbSht_Historico = nullptr;
    TPNTabSheet *TbSht_Tarefas = nullptr;
    TPNTabSheet *TbSht_Anexos = nullptr;
    TPNLabel *Lbl_EnvioSolicitacao = nullptr;
    TPNLabel *Lbl_Solicitador = nullptr;
    TPNLabel *Lbl_StatusItem = nullptr;
    TPNLabel *Lbl_RespostaSolicitacao = nullptr;
    TPNLabel *Lbl_AnalisadoPor = nullptr;
    TPNMemo *Mmo_Solicitacao = nullptr;
    TPNMemo *Mmo_Analise = nullptr;
    TPNScrollBox *ScrBx_Historico = nullptr;

protected:
    void CopiarFiltros() override { }
    void FiltrarPorId(const Variant &) override { }
    void LimparFiltros() override;
    void Carregar(const Variant &pId) override;
    void AntesDeIncluir() override;
    void AposIncluir() override;
    void AntesDeEditar() override;
    void AntesDeExcluir() override;
    void GravarRegistro() override;
    void ExcluirRegistro() override;
    void FalhaExclusao(const std::exception &E) override;
    void AposGravar(const Variant &) override;
    void AposCancelar() override;
    void AoMudarModo(bool pEditando) override;
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift) override;

private:
    TPN_Layout::TItem Principal();
    TTelaAnaliseTarefa::TCabecalhoTarefa Cabecalho();
    void LigarCampos();
    void Pesquisar(TCns_Tarefa &pFila);
    void EntrarPrincipal();
    void AbrirQuadro();
    int StatusDaFila() const;
    bool TemRepasse() const;
    // pEquipe's programmers, or every programmer.
    void PreencherDesenvolvedores(int pEquipe);
    void EscolherDesenvolvedor(int pIndice);
    // The list closed with its filters forgotten: empty until the next search.
    void FecharFila();

    TCad_Tarefa *FTarefa = nullptr;
    TCad_TarefaRequisicao *FRepasse = nullptr;
    TCad_TarefaAnexo *FAnexos = nullptr;
    TCns_Tarefa *FFila = nullptr;
    TCns_TarefaItem *FItemAprovado = nullptr;
    TCns_TarefaItem *FHistorico = nullptr;
    TCns_TarefaDesenvolvimento *FTarefasQuadro = nullptr;
    TCns_ReqDesenvolvimentoAcompanhamento *FRequisicoesQuadro = nullptr;
    TCns_TarefaLogDesenvAcompanhamento *FHistoricoQuadro = nullptr;
    TGradeAcompanhamento *FQuadro = nullptr;
    TFrm_TarefaFiltro *FFiltro = nullptr;
    TFrm_TarefaAnexo *FFrmAnexos = nullptr;
    TAgrupamentoLista *FAgrupamento = nullptr;
};

extern QPointer<TfCad_TarefaRequisicao> fCad_TarefaRequisicao;
