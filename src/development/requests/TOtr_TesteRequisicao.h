#pragma once
// A tester's work on one development request, apart from the screen that shows it: the
// request with its open run and the tester's analysis rows, its task with attachments and
// referenced tasks, and the actions of a run (start or resume, "Sucesso", "Erro", "Em Teste",
// cancel, refuse) with what each writes to REQUISICAO_TESTE, REQUISICAO_TESTE_ANALISE,
// REQUISICAO and TAREFA.
//
// A run under way holds the request record in edit from its start to its outcome; the
// outcomes and the cancel do nothing outside a run.
//
// The start decides between workstations in the database: the other tester's open run and the
// free analysis row are read afresh (never through the lookup cache), and the free row is
// taken by a guarded update in the transaction that writes the new run, so of two testers who
// start on one free row one gets it and the other is told who is testing.
//
// The questions go through TPerguntas, so that a caller without a person at the screen can
// answer them.

#include <QObject>
#include <QString>

#include <functional>

class TCad_Requisicao;
class TCad_RequisicaoTeste;
class TCad_RequisicaoTesteAnaliseTeste;
class TCad_Tarefa;
class TCad_TarefaAnexo;
class TCad_TarefaReferenciada;
class TAbsDataBase;
class TAbsTransaction;
class Variant;

class TOtr_TesteRequisicao : public QObject {
    Q_OBJECT

public:
    enum class TDesfecho : quint8 { Sucesso, Erro, EmTeste, Cancelar };

    struct TPerguntas {
        // A yes/no question; pPadraoSim is the default answer.
        std::function<bool(const QString &pPergunta, bool pPadraoSim)> Confirmar;
        // The error kind of a failed run (0, 1, 3 or 6); 255 when the user gave none.
        std::function<quint8()> TipoErro;
        // The message-box questions and the error-kind dialog of the program.
        static TPerguntas Padrao();
    };

    explicit TOtr_TesteRequisicao(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    TCad_Requisicao *FCadastroRequisicao;
    TCad_RequisicaoTeste *FCadastroRequisicaoTeste; // detail of the request
    TCad_RequisicaoTesteAnaliseTeste *FCadastroAnalise; // detail of the request
    TCad_Tarefa *FCadTarefa;
    TCad_TarefaAnexo *FTarefaAnexo; // detail of the task
    TCad_TarefaReferenciada *FTarefaReferenciada; // detail of the task

    // Loads the request, its open run, the tester's and the free analysis rows, and the task
    // linked to the request with its details (none when there is no link). The current analysis
    // row is the tester's first row not refused, else the last one.
    void CarregaRequisicao(int pRequisicaoID);
    int Requisicao() const { return FRequisicao; }
    int Tarefa() const { return FTarefa; }
    // A run is under way.
    bool EmTeste() const;

    // Starts a run of pRequisicaoID, or resumes the tester's own open run. pStatusTeste is the
    // list row's analysis test status (pRequisicaoID 0: no row).
    void IniciarTeste(int pRequisicaoID, const Variant &pStatusTeste);
    // The outcome of the run under way; nothing outside a run. A "No" to a question that stops
    // the outcome raises EAbort and leaves the run under way. Every outcome, the cancel too,
    // writes the task with the evidence typed during the run; the cancel then deletes the run,
    // unless another workstation finished or changed it meanwhile (MensagemRunAlterada, raised
    // once the run is no longer under way here).
    void FinalizaTeste(TDesfecho pDesfecho, const TPerguntas &pPerguntas = TPerguntas::Padrao());
    // The tester refuses the test of pRequisicaoID before starting it.
    void RecusarTeste(
        int pRequisicaoID, const Variant &pStatusTeste, const TPerguntas &pPerguntas = TPerguntas::Padrao());

    // A cancel that found its run finished or changed by another workstation.
    static QString MensagemRunAlterada();

    // The observation names an attachment: "ANEXO" in any letter case.
    static bool MencionaAnexo(const QString &pObservacao);

private:
    // The free row taken by the user, decided by the update's row count.
    qint64 AssumirLinhaLivre(TAbsTransaction &pTransacao, int pLinha, int pUsuario);
    void PosicionarAnalise();
    void PosicionarRunDoUsuario();
    QString NomeTesterDaRequisicao(int pRequisicaoID) const;
    void EncerrarRun(int pStatus);
    void MarcarAnalise(int pStatusTeste);
    void PerguntarAnexo(const TPerguntas &pPerguntas) const;
    // Every analysis row of the request other than the current one is at "Teste Finalizado"
    // or refused, read afresh.
    bool DemaisAnalisesFinalizadas() const;
    void GravarTarefa();
    // The run pRun deleted while it is open and as it was loaded; false when another
    // workstation left it otherwise.
    bool ExcluirRunAberta(int pRun);

    TAbsDataBase *FBase;
    int FRequisicao = 0;
    int FTarefa = 0;
};
