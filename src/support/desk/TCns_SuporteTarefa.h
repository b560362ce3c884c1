#pragma once
// The development tasks (TAREFA) of a customer, for the attendance screen's "Tarefas" page:
// ID, ASSUNTO and STATUS, filtered by the customer and the task state.

#include "data/TBasePesquisa.h"

class TCns_SuporteTarefa : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kQualquerStatus = -1;
    // The state of a task the technician may still offer the customer.
    static constexpr int kDisponivel = 9;

    // TAREFA.FK_CADASTRO; 0: every customer.
    int FID = 0;
    int FStatus = kQualquerStatus;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
