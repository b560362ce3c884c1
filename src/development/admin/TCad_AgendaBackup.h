#pragma once
// The backups the house schedules for the replication service to make (AGENDA_BACKUP): the
// customer, the expected time and the justification. A new row waits ("Aguardando") with its
// author and the server's time of the request; once the service takes a row ("Executando" and
// after) it is the service's, and the screen neither edits nor deletes it. The backup's own
// password and link are the service's: this program never reads them.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

class TAbsTransaction;

class TCad_AgendaBackup : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    static constexpr int kAguardando = 0;

    // Refuses, with the reason, when backup pID has left "Aguardando" in the database.
    static void RecusarSeTomado(int pID, TAbsTransaction &pTransacao);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
};

class TCns_AgendadorBackup : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    static constexpr int kTodos = -1;

    int ID = 0;
    int Cliente = 0;
    int Status = kTodos;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};
