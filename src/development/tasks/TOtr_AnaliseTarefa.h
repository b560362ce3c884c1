#pragma once
// What the analysis queue and the development hand-over do to a task, apart from their
// screens, so that every move is one write a test can run without a window:
// - the decision on a task under analysis (approved, rejected), stamped with the server's time;
// - approve and hand over: the approval and the move to "Aguardando Desenvolvimento" are two
//   saves, so the status history holds both, but one transaction: when the second fails
//   nothing of either is kept and the records are put back as they were before;
// - the hand-over row written with the task's move to 4, and its delete with the move back
//   to 1, each in one transaction;
// - the developers a task can be handed to, by id, so that two users of one name stay apart.
//
// Two analysts deciding on or handing over one task at once are told apart in the write: each
// save first locks the task's row while it still has the status the analyst saw, so the second
// waits for the first, finds the task moved, is told by whom and writes nothing; repeating the
// save is refused the same way.

#include <QList>
#include <QString>

#include <functional>

class TAbsTransaction;
class TCad_Tarefa;
class TCad_TarefaAnaliseItem;
class TCad_TarefaRequisicao;

class TOtr_AnaliseTarefa {
public:
    struct TDesenvolvedor {
        int ID = 0;
        QString Nome;
        bool operator==(const TDesenvolvedor &) const = default;
    };

    // Active users whose job role is a programmer's, alphabetical; of the team pEquipe (a task
    // without team has none), or of every team with TodosDesenvolvedores.
    static constexpr int TodosDesenvolvedores = -1;
    static QList<TDesenvolvedor> Desenvolvedores(int pEquipe);

    // The customer marks of the queue row that refuse an approval: "Cliente Negativado!" for a
    // blocked one, pMensagemInativo for one not active.
    static void ValidarClienteAprovacao(int pOperacao, int pAtivo, const QString &pMensagemInativo);

    // Task and item to pStatus (1 approved, 2 rejected): DATA_FINALIZACAO and DATA_ANALISE from
    // the server's clock. Both records must be in edit; nothing is written.
    static void Decidir(TCad_Tarefa &pTarefa, TCad_TarefaAnaliseItem &pItem, int pStatus);

    // The posted analysis (a decision or only the classification) saved while the task is
    // still under analysis.
    static void GravarAnalise(TCad_Tarefa &pTarefa);

    // The approved task (posted, with its new hand-over row) saved, then moved to 4 and saved
    // again, in one transaction, while the task is still under analysis.
    static void GravarAprovadaERepassada(TCad_Tarefa &pTarefa);

    // The posted hand-over row written and the task moved to 4, in one transaction, while the
    // task keeps the status it was loaded with; pAjustar changes the task in the same edit (the
    // difficulty chosen with the developer).
    static void GravarRepasse(TCad_Tarefa &pTarefa, TCad_TarefaRequisicao &pRepasse,
        const std::function<void(TCad_Tarefa &)> &pAjustar = {});

    // The task's current hand-over row deleted and the task moved back to 1, in one
    // transaction; on failure both records are as before.
    static void ExcluirRepasse(TCad_Tarefa &pTarefa, TCad_TarefaRequisicao &pRepasse);

    // A new hand-over row, the logged-in analyst's, showing his name.
    static void NovoRepasse(TCad_TarefaRequisicao &pRepasse);

    // Locks task pTarefa in pTransacao while its status is one of pStatus. Otherwise
    // TExceptionRegistroAlterado with what another workstation did meanwhile
    // (MensagemTarefaMovida), nothing written.
    static void TravarNoStatus(TAbsTransaction &pTransacao, int pTarefa, const QList<int> &pStatus);
    // What the database holds of task pTarefa, for an analyst whose save it overtook: handed
    // over by whom, analysed by whom, started, or only changed.
    static QString MensagemTarefaMovida(int pTarefa);

    // The task posted with pStatus and saved, inside the steps of a joint write.
    static void MudarStatus(
        TCad_Tarefa &pTarefa, int pStatus, const std::function<void(TCad_Tarefa &)> &pAjustar = {});
};
