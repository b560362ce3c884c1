#pragma once
// A development task (TAREFA), the record every task screen owns. The screens hang the task's
// details on it as owned records (items, attachments, referenced tasks, the quote link and the
// hand-over rows), so one SendToDB writes the task and all its details in one transaction.
//
// A new task is the logged-in user's, waiting for analysis, with no kind yet (-1, shown empty)
// and the server's time as its registration. A post checks, in this order: impact and
// incidence of an error (other kinds clear both), the kind, the team (while ValidarEquipe),
// customer, version of an error, system, subject and the difficulty (0 to 34); with
// ValidaAnexo an item that mentions "ANEXO" while an attachment record is empty asks first.
//
// Deleting a task deletes its status history, hand-over rows and items in the same write as
// the task itself: a write that fails leaves all of them in place.

#include "data/TBaseSistema.h"

#include <QString>

class TDataSet;
class TField;

class TCad_Tarefa : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The attachment question of a post; the solicitation screen turns it on.
    bool ValidaAnexo() const { return FValidaAnexo; }
    void SetValidaAnexo(bool pValue) { FValidaAnexo = pValue; }
    // Whether a post requires the team; on after creation.
    bool ValidarEquipe() const { return FValidarEquipe; }
    void SetValidarEquipe(bool pValue) { FValidarEquipe = pValue; }
    // The field the last refused post points the user to; empty when none.
    const QString &CampoPendente() const { return FCampoPendente; }

    // Deletes every hand-over row of task pTarefaID on the record's transaction (joining one
    // already open).
    void ExlcuirTarafeReq(int pTarefaID);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    // DATA_ENTREGA: an empty text or one of the mask's separators only clears it.
    virtual void FieldSetText(TField *Sender, const QString &pText);

private:
    void ExcluirTarefaStatusLog(int pTarefaID);
    void ExcluirTarefaItem(int pTarefaID);
    // Inside the write, before a deleted task's own row goes.
    void ExcluirDependentes();
    void Recusar(const QString &pCampo, const QString &pMensagem);
    // False when the user chose to go back and attach the file the items mention.
    bool ConfirmarSemAnexo() const;

    bool FValidaAnexo = false;
    bool FValidarEquipe = true;
    QString FCampoPendente;
};
