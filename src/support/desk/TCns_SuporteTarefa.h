#pragma once
// The development tasks (TAREFA) of a customer, for the attendance screen's "Tarefas" page:
// ID, ASSUNTO and STATUS (shown by the development-task state texts), filtered by the customer
// and the task state.

#include "data/TBasePesquisa.h"

#include <QStringList>

class TCns_SuporteTarefa : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // A state of 255, the cleared filter, lists the tasks of every state.
    static constexpr int kQualquerStatus = 255;
    // The state of a task the technician may still offer the customer.
    static constexpr int kDisponivel = 9;

    // "Aguardando Análise" ... "Disponível", by state 0 to 9.
    static const QStringList &TextosStatus();

    // CADASTRO.ID of the customer; 0: every customer.
    int FID = 0;
    int FStatus = kQualquerStatus;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};
