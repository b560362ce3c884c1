#pragma once
// Support events (SUPORTE_EVENTO): a short contact of a predefined kind (the event type,
// EVENTO) with a named person, reachable by phone, and what was asked or done. An event is
// tied to no ticket but takes its protocol from the tickets' series, drawn as the event is
// begun: a cancelled event has used its number. Event types are a plain list of their own.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

class TCad_SuporteEvento : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    // The company, the user, the server's time and the next protocol number.
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
};

class TCad_Evento : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // The database's refusal to delete a type that events use, in the words the user is
    // told; empty for any other error.
    static QString MotivoExclusaoRecusada(const std::exception &E);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetBeforePost(TDataSet *pDataSet);
};

class TCns_Evento : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int ID = 0;
    QString Descricao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};
