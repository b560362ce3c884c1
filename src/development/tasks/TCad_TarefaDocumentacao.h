#pragma once
// The documentation of a finished task (TAREFA_DOCUMENTACAO): started by a user ("Em Producao"),
// edited by anyone while in production, then finished ("Documentada") or declared not
// documented ("Nao Documentada") by the user who started it; both ends are final and can only
// be deleted, which returns the task to "Aguardando Doc.". The task's flag TAREFA.DOCUMENTADO is
// 1 exactly while its documentation is finished.
//
// The flag is written inside the documentation row's own write, so the two commit or fail
// together: a failed finish leaves neither a documented task without its row nor the reverse.
// A task has one documentation at most; of two workstations starting the same task at once,
// one wins and the other is told so.

#include "data/TBaseSistema.h"

#include <QString>
#include <QStringList>
#include <functional>

class TDataSet;
class TField;

enum TDocumentacaoStatus : int {
    TDocStatusAguardandoDoc,
    TDocStatusDocIniciada,
    TDocStatusDocFinalizada,
    TDocStatusNaoDocumenta
};

namespace TTextosDocumentacao {

// "Aguardando Doc.", "Em Producao", "Documentada", "Nao Documentada".
const QStringList &Status();

} // namespace TTextosDocumentacao

// What the operations read of the task chosen in the list: the task and, when it has one, its
// documentation row (ID 0 without).
struct TLinhaDocumentacao {
    bool Existe = false;
    int TarefaID = 0;
    QString Assunto;
    int TarefaDocumentado = 0;
    int ID = 0;
    int Status = TDocStatusAguardandoDoc;
    int Usuario = 0;
};

class TCad_TarefaDocumentacao : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // "Novo [F2]": the task's documentation row written at once, left in edit.
    void Iniciar(const TLinhaDocumentacao &pLinha);
    // "Editar [F3]": the documentation loaded and put in edit.
    void EditarDocumentacao(const TLinhaDocumentacao &pLinha);
    // "Finalizar" and "Não Documentada": the end state, its time and the task's flag in one
    // write. The checks read the row as stored now, not as the list showed it.
    void Finalizar(const TLinhaDocumentacao &pLinha);
    void NaoDocumentar(const TLinhaDocumentacao &pLinha);
    // "Excluir": the row deleted and, when the task was documented, its flag reset, in one
    // write. pConfirmar is asked once the checks have passed; false stops with nothing done.
    // Answers whether the row was deleted.
    bool ExcluirDocumentacao(const TLinhaDocumentacao &pLinha, const std::function<bool()> &pConfirmar);

    // Sets TAREFA.DOCUMENTADO of pTarefaID on the record's transaction.
    void SetFlagDocumentacaoTarefa(int pTarefaID, int pSimNao);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void FieldGetText(TField *Sender, QString &pText, bool pDisplayText);
    virtual void FieldSetText(TField *Sender, const QString &pText);

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void Encerrar(const TLinhaDocumentacao &pLinha, TDocumentacaoStatus pStatus);
    // Writes the record with the flag of FFlagTarefa (-1: none) in the same transaction.
    void Enviar();
    void Descartar(int pID);

    int FFlagTarefa = -1;
    int FTarefaFlag = 0;
};
