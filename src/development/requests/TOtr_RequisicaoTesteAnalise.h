#pragma once
// The test supervisor's analysis of one development request, apart from the screen that shows
// it: the request held in edit while it is analysed, its analysis rows (one per tester, or free
// rows any tester may take), the test run written when it is closed without tests, and its task
// with the attachments.
//
// Among the analysis rows of a request that are not refused (test status 6) there are either
// only free rows or only rows of distinct testers. The save of a row checks this against the
// rows saved in memory since the request was loaded (FTesters) and against the database read
// afresh, never through the lookup cache, so rows another supervisor has just written count.
// The tester's code reaches the database only as a bound integer.
//
// "Aprovar" writes the request with its new rows (each new row with a tester alerts him, type
// 23) and the attachment changes in one transaction, after locking the request's row and
// checking the new rows again against the database: of two supervisors approving one request
// at once the second is refused with the clash, and his analysis is read again. "Sem Testes"
// is checked the same way against rows another supervisor stored meanwhile. "Sem Testes" writes its analysis
// row, its test run, the request at "Teste Finalizado" and the task waiting for its version (or available
// when the version is released) in one transaction.
//
// The questions and the observation dialog go through TPerguntas, so that a caller without a
// person at the screen can answer them.

#include <QObject>
#include <QString>
#include <QStringList>

#include "core/Rtl_Variant.h"

#include <functional>
#include <memory>
#include <optional>

class TAbsDataBase;
class TAbsTransaction;
class TCad_Requisicao;
class TCad_RequisicaoTeste;
class TCad_RequisicaoTesteAnalise;
class TCad_Tarefa;
class TCad_TarefaAnexo;

class TOtr_RequisicaoTesteAnalise : public QObject {
    Q_OBJECT

public:
    struct TPerguntas {
        // A yes/no question; pPadraoSim is the default answer.
        std::function<bool(const QString &pPergunta, bool pPadraoSim)> Confirmar;
        // The observation of a request closed without tests; none when the user cancelled.
        std::function<std::optional<QString>()> Observacao;
        // The message boxes and the memo dialog of the program.
        static TPerguntas Padrao();
    };

    explicit TOtr_RequisicaoTesteAnalise(QObject *AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_RequisicaoTesteAnalise() override;

private:
    TAbsDataBase *FBase;
    // The request and the task write in this one transaction.
    std::unique_ptr<TAbsTransaction> FTransacao;

public:
    TCad_Requisicao *FCadastroRequisicao;
    TCad_RequisicaoTesteAnalise *FCadastro; // detail of the request
    TCad_RequisicaoTeste *FCadastroRequisicaoTeste; // detail of the request
    TCad_Tarefa *FCadastroTarefa;
    TCad_TarefaAnexo *FTarefaAnexo; // detail of the task
    // The testers of the rows saved since the request was loaded, empty text for a free row.
    QStringList FTesters;

    // Loads the request with its analysis rows and its task with the attachments, and forgets
    // the rows saved before; nothing while the request is analysed.
    void CarregarRequisicao(int pRequisicaoID);
    int Requisicao() const { return FRequisicao; }
    int Tarefa() const { return FTarefa; }

    // Loads pRequisicaoID and holds it in edit ("Registro em edição em outra tela" when another
    // screen holds it).
    void Analisar(int pRequisicaoID);
    // The request is being analysed.
    bool EmAnalise() const;
    // An analysis row is being edited.
    bool EmItem() const;

    // "Novo [CTRL+N]".
    void NovaAnalise();
    // "Gravar [CTRL+G]" with the text typed as the tester's code (empty: a free row). Answers
    // false, changing nothing, when the user declines a free row.
    bool GravarAnalise(const QString &pTester, const TPerguntas &pPerguntas = TPerguntas::Padrao());
    // "Cancelar [CTRL+L]".
    void CancelarAnalise();

    // "Aprovar"; false when nothing was written (no request, or the question declined).
    bool Aprovar(const TPerguntas &pPerguntas = TPerguntas::Padrao());
    // "Sem Testes"; false when nothing was written.
    bool SemTestes(const TPerguntas &pPerguntas = TPerguntas::Padrao());
    // "Cancelar [F9]": the rows saved and the attachments added are dropped and the request
    // released; false when the user declined.
    bool Cancelar(const TPerguntas &pPerguntas = TPerguntas::Padrao());

private:
    // An analysis row of the request, not refused, under pCondicao with pValores bound after
    // the request's ID, read afresh.
    bool ExisteAnalise(const QString &pCondicao, const QList<Variant> &pValores = {}) const;
    // A row for pTester (0: a free row) against pGravados, the rows saved in memory, and the
    // rows the database holds; raises what clashes.
    void ConferirTester(int pTester, const QStringList &pGravados) const;
    // pEscrever after locking the request's row and running pConferir against what another
    // supervisor stored meanwhile, in one transaction; refused, the analysis is read again.
    void GravarDisputado(const std::function<void()> &pConferir, const std::function<void()> &pEscrever);
    void Recarregar();

    int FRequisicao = 0;
    int FTarefa = 0;
};
