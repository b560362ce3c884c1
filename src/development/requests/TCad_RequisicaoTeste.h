#pragma once
// The records under a development request (TCad_Requisicao as owner, rows by FK_REQUISICAO,
// written by the request's SendToDB in its transaction):
// - TCad_RequisicaoTeste (REQUISICAO_TESTE): the test runs still open. A new run is the
//   logged-in user's, open, without error, started at the server's time.
// - TCad_RequisicaoTesteAnalise (REQUISICAO_TESTE_ANALISE): the testers assigned to test the
//   request, or a free row any tester may take. A new row is the logged-in user's analysis,
//   awaiting analysis, stamped with the server's time. A new row with a tester, unless it
//   closes the request without tests, takes its ID when posted and alerts its tester (type 23,
//   payload {"id":<analysis row ID>}) inside the write, right after the row: a cancelled or
//   failed save alerts nobody. Free rows and edited rows alert nobody.
// - TCad_RequisicaoTesteAnaliseTeste: the same rows as one tester sees them: his own and the
//   free ones, for the user logged in when the object was made, for its whole life.

#include "data/TBaseSistema.h"

class TDataSet;

class TCad_RequisicaoTeste : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
};

class TCad_RequisicaoTesteAnalise : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    // The condition on the rows loaded, after the request's; empty for all of them.
    virtual QString CondicaoTester() const;

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
    // A tester to alert: set, and not closed without tests.
    bool AlertaTester() const;
    void AlertarTester();
};

class TCad_RequisicaoTesteAnaliseTeste : public TCad_RequisicaoTesteAnalise {
    Q_OBJECT

public:
    using TCad_RequisicaoTesteAnalise::TCad_RequisicaoTesteAnalise;

protected:
    void CreateBefore() override;
    QString CondicaoTester() const override;

private:
    int FTester = 0;
};
