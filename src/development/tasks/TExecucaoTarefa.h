#pragma once
// What the developer does with a task handed over to development: start it, which creates
// its request, links the request to the hand-over row and puts the task in development, or
// refuse it, which sends the task back to the analysts without its hand-over. "Minhas
// Tarefas" calls these; they decide on what the database holds at the moment of the call.
//
// A start is one write: the request, the hand-over link and the task's new status are
// committed together, and a failure in any of them leaves the task waiting with no request.
// The write first locks the task's row and only then reads what it decides on, so of two
// workstations starting (or refusing) one task at once the second waits for the first and is
// told "Essa tarefa já foi iniciada!", and a repeated start is refused the same way.
//
// Any developer may start a task he is shown; a task without hand-over row is refused, since
// its request would belong to no task.

#include <QString>

class TExecucaoTarefa {
public:
    TExecucaoTarefa() = delete;

    // The solution template a new request starts with (carriage returns only, no line feeds).
    static QString ModeloProblema();

    // Starts task pTarefaID for the logged-in user and answers the new request's ID. Refused
    // with TExceptionValidacao, nothing written: no task, a task already started, a blocked or
    // inactive customer, a task without hand-over row. A failure while making the request is
    // "Erro ao Gerar a Requisição!" with its cause, as the dialogs word it, on the next line; one
    // while linking it or moving the task is raised as it comes. A start whose commit was cut
    // off with the connection is read back at the task's next start, which tells the person
    // that his start arrived, writing nothing, or starts it.
    static int Iniciar(int pTarefaID);

    // Sends task pTarefaID back to "Análise Aprovada" and deletes its hand-over rows, after the
    // user confirms. Refused like a start for no task or a task already started, and for a
    // user without the right to refuse. False when the user answered no.
    static bool Recusar(int pTarefaID);
};
