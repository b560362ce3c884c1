#pragma once
// A support task (TAREFA_SUPORTE): a request any member of staff addresses to a support
// department or to one employee about one customer. It waits (TaSp_Aguardando) until somebody
// of that department executes it, which turns it into a ticket of the task kind on the support
// desk (GerarSuporte); the ticket's save finishes the task when the ticket is finished.
//
// Every task screen and dialog creates, loads and saves tasks through this class. The lookups
// of the customer and of the responsible are required: a code that is not a customer, or not
// an employee, empties its key. Picking a responsible gives the task his own department.

#include "data/TBaseSistema.h"
#include "support/tickets/TCad_NovoSuporte.h"

#include <QStringList>

class TDataSet;
class TField;

enum class TSuporteTp : quint8 { TReplicacao, TImportacao, TOutros, TSuporte };

class TCad_TarefaSuporte : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The largest attachment a task keeps, in bytes.
    static constexpr qint64 kTamanhoMaximoAnexo = 5242880;

    // "Aguardando", "Executando", "Finalizado", by TTarefaSuporte.
    static const QStringList &TextosStatus();
    // "Replicação", "Importação", "Outros", "Suporte", by TSuporteTp.
    static const QStringList &TextosTipo();
    // "Normal", "Preferencial": the service kind of the customer's company group.
    static const QStringList &TextosTipoAtendimento();
    // The task lists show STATUS and TIPO of their rows by these texts.
    static void MostrarTextos(TDataSet &pLista);

    // Attaches the local file pFileName to the current task (in insert or edit): its content,
    // its name without folders and its type, the file name's own extension. A missing file
    // raises "Arquivo não encontrado!"; one over 5 MiB is refused, the task left as it was.
    void NewFile(const QString &pFileName);
    // Executes the current task: a waiting ticket for its customer is written with the task's
    // subject, description, contact and attachment, and the task moves to TaSp_Executando
    // pointing at it, all in one transaction; answers the ticket's ID. The ticket is of the task
    // kind when the task belongs to the execution screen. Any failure writes nothing, leaves the
    // task as it was and raises "Erro ao Gerar o Suporte!" with its cause.
    int GerarSuporte();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void SetupFieldEvents(TField *Sender);
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    // DATA_FINALIZACAO: blank or the mask's separators only clear it.
    virtual void FieldSetText(TField *Sender, const QString &pText);

private:
    bool EmEstadoNormal() const;
    bool GeradoPelaExecucao() const;
    int GravarSuporte();
    void CopiarAnexo(TCad_NovoSuporte &pSuporte);
};
