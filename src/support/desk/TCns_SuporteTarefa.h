#pragma once
// The development tasks (TAREFA) of a customer, for the attendance screen's "Tarefas" page:
// ID, ASSUNTO and STATUS (shown by the development-task state texts), filtered by the customer
// and the task state.

#include "core/TTarefaStatus.h"
#include "data/TBasePesquisa.h"

class TCns_SuporteTarefa : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // A state of 255, the cleared filter, lists the tasks of every state.
    static constexpr int kQualquerStatus = 255;
    // The state of a task the technician may still offer the customer.
    static constexpr int kDisponivel = TTarefaStatus::TrfSts_Disponivel;

    // CADASTRO.ID of the customer; 0: every customer.
    int FID = 0;
    int FStatus = kQualquerStatus;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};
