#pragma once
// What the developer does with a task handed over to development: start it, which creates
// its request, links the request to the hand-over row and puts the task in development, or
// refuse it, which sends the task back to the analysts without its hand-over. "Minhas
// Tarefas" calls these; they decide on what the database holds at the moment of the call.
//
// A start is one write: the request, the hand-over link and the task's new status are
// committed together, and a failure in any of them leaves the task waiting with no request.
// A workstation that started or refused the same task meanwhile makes the other's write fail
// on the changed rows, so of two starts exactly one creates a request.
//
// Only the developer the task was handed to, or any member of the task's team for a task
// handed to nobody, may start it; a task of no team is free for everybody.

#include <QString>

class TExecucaoTarefa {
public:
    TExecucaoTarefa() = delete;

    // The solution template a new request starts with (carriage returns only, no line feeds).
    static QString ModeloProblema();

    // Starts task pTarefaID for the logged-in user and answers the new request's ID. Refused
    // with TExceptionValidacao, nothing written: no task, a task already started, a blocked or
    // inactive customer, a task handed to another developer or to a team the user is not in.
    static int Iniciar(int pTarefaID);

    // Sends task pTarefaID back to "Análise Aprovada" and deletes its hand-over rows, after the
    // user confirms. Refused like a start for no task or a task already started, and for a
    // user without the right to refuse. False when the user answered no.
    static bool Recusar(int pTarefaID);
};
