#pragma once
// The mobile time-clock codes (TOKEN_MOBILE_PONTO): the code the house gives a customer for
// its mobile time clock, tied to one of the customer's central replicators and described in
// upper case. A new row gets its code, its author and the server's time.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"

class TDataSet;

class TCad_TokenMobilePonto : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // A new row whose code another time-clock row took meanwhile (the draws do not look at
    // this table) gets a new code and is written again.
    void SendToDB() override;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

    virtual void DataSetNewRecord(TDataSet *pDataSet);
    // Checks what a person typed: rows being loaded or written are not checked again.
    virtual void DataSetBeforePost(TDataSet *pDataSet);
};

class TCns_TokenMobilePonto : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

    QString Token;
    QString Descricao;
    int Cliente = 0;
    int ID = 0;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};
