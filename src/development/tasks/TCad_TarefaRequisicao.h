#pragma once
// The hand-over rows of a task (TAREFA_REQUISICAO), a detail of the task record: the developer
// the task is handed to (none: free for the task's team), the analyst who handed it over and,
// once the developer starts, the development request.
//
// A new row with a developer takes its ID when it is posted, and alerts the developer (type 22,
// "Nova Tarefa", payload {"id":<row ID>}) inside the write of that row, after the row itself:
// a cancelled or failed save alerts nobody. Editing a row or a free row alerts nobody.
//
// The developer is chosen by his id (the hand-over screens take it from the chosen list
// entry), so two users of one name are never confused; his name is shown beside it.

#include "data/TBaseSistema.h"

class TDataSet;

class TCad_TarefaRequisicao : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
    void AlertarDesenvolvedor();
    int Desenvolvedor() const;
};
