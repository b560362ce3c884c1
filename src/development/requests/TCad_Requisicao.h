#pragma once
// A development request (REQUISICAO): one developer's work on one task, from the start on
// "Minhas Tarefas" through the tests to its version. A request loads only while its customer,
// system, version and developer exist.
//
// A new request is the logged-in user's, in development, generic, with the server's time as
// its start. A post made by the user (not while loading, sending or handling rows) checks
// customer, system and version in this order, and notes whether it set the status to "Erro no
// Teste" (a new row counts as changed).
//
// Each row written, inside the save's transaction: a blank understanding is stored as null;
// a status 1, 3 or 6 puts the request's task awaiting test, a status 4 awaiting the version
// (or available); and a change to "Erro no Teste" alerts the developer (type 24, payload
// {"id":<request ID>}) right after the row. Any failure there undoes the whole save, alert
// included, so the developer is told of errors that were stored and only of those.

#include "data/TBaseSistema.h"

class TDataSet;

class TCad_Requisicao : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // Deletes every test analysis row of the current request, in a transaction of its own
    // bracket on the record's transaction.
    void ExlcuirRequisicaoTeste();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
    void AfterSendReg();
    void LimparEntendimentoEmBranco(int pID);
    void MoverTarefa(int pID, int pStatus);
    void AlertarDesenvolvedor(int pID);
};
