#pragma once
// The referenced-task picker: the task search of "Consulta de Tarefas" in a modal dialog with
// "Selecionar Tarefa", for the screens that record a task a task refers to. The caller makes
// it owned by its screen, a normal window, shows it modally, reads GetTarefaID (0: nothing was
// chosen) and frees it. A double click on a row still shows the task in the detail viewer.

#include "development/requests/TfCns_Tarefa.h"

class TfCns_TarefaRef : public TfCns_Tarefa {
    Q_OBJECT

public:
    explicit TfCns_TarefaRef(QWidget *pOwner = nullptr);
    ~TfCns_TarefaRef() override;

    int GetTarefaID() const { return FID; }
    // The id chosen in a picker owned by pDono, 0 when it was closed otherwise.
    static int Selecionar(QWidget *pDono);

    TPNButton *btn_SelecionarTarefa = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void btn_SelecionarTarefaClick();

    int FID = 0;
};

// The open picker, cleared when it is freed.
extern QPointer<TfCns_TarefaRef> fCns_TarefaRef;
