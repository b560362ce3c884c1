#pragma once
// "Desenvolvimento de Tarefa": the one-step hand-over of a task the analyst has just approved.
// The analyst picks the developer (a programmer of the task's team, by id), the estimated
// difficulty and whether the version meeting discusses the task, which is asked afresh every
// time. "Confirmar" posts a new hand-over row as a detail of the caller's task record and sets
// the task to "Análise Aprovada"; nothing is written here: the caller saves the task record.
// Any other way out leaves the new row to the caller's Cancelar.

#include "widgets/TPNForm.h"

class TCad_Tarefa;
class TCad_TarefaRequisicao;
class TPNButton;
class TPNComboBox;
class TPNGroupBox;
class TPNLabel;

class TfCad_TarefaRequisicaoSimples : public TPNForm {
    Q_OBJECT

public:
    explicit TfCad_TarefaRequisicaoSimples(TCad_Tarefa *pCad_Tarefa, QWidget *pOwner = nullptr);
    ~TfCad_TarefaRequisicaoSimples() override;

    // Drops the pending hand-over row; harmless when there is none.
    void Cancelar();
    TCad_TarefaRequisicao *Repasse() const { return FCad_TarefaRequisicao; }

    void Btn_ConfirmarClick();
    void Btn_CancelarClick();

    TPNGroupBox *GrpBx_Desenvolvimento = nullptr;
    TPNLabel *Lbl_CodAnalista = nullptr;
    TPNLabel *Lbl_Analista = nullptr;
    TPNComboBox *Cmb_Desenvolvedor = nullptr;
    TPNComboBox *Cmb_Dificuldade = nullptr;
    TPNComboBox *Cmb_ReuniaoVersao = nullptr;
    TPNButton *Btn_Confirmar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;

private:
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void PreencherDesenvolvedores();

    TCad_Tarefa *FCad_Tarefa;
    TCad_TarefaRequisicao *FCad_TarefaRequisicao = nullptr;
};
