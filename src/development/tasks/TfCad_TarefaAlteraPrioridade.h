#pragma once
// "Alteração de Prioridade": the priority of one task changed straight from the analysis
// queue. The dialog puts the caller's task record in edit (which takes the task's edit lock,
// so a task open on another screen is refused before the dialog shows) and "Gravar [F10]"
// writes it at once; any other way out cancels the record and releases the lock. An empty
// priority is stored as null.

#include "widgets/TPNForm.h"

class TCad_Tarefa;
class TPNButton;
class TPNEdit;
class TPNLabel;

class TfCad_TarefaAlteraPrioridade : public TPNForm {
    Q_OBJECT

public:
    // Raises "Registro em edição em outra tela" when the task is being edited elsewhere.
    explicit TfCad_TarefaAlteraPrioridade(TCad_Tarefa *pCad_Tarefa, QWidget *pOwner = nullptr);
    ~TfCad_TarefaAlteraPrioridade() override;

    // The dialog for the task record's current row, shown modally and freed: its modal result.
    static TModalResult Executar(TCad_Tarefa &pCad_Tarefa);

    void Btn_GravarClick();
    void Btn_CancelarClick();

    TPNLabel *Lbl_Impacto = nullptr;
    TPNLabel *Lbl_Incidencia = nullptr;
    TPNEdit *Ed_Prioridade = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;

private:
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void CancelarEdicao();

    TCad_Tarefa *FCad_Tarefa;
};
