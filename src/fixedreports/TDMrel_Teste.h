#pragma once
// The test report: the test runs of requests with a linked task, grouped by customer and
// request, with the result of each run. Runs of one request that share tester, error kind and
// observation print as one line with their latest start and end. The subtitle names every
// filter applied; the company is the one the user is logged in to.

#include "reports/TDMRel_.h"

// Which date of the runs the period applies to.
enum class TTipoTesteData : quint8 { TstDt_DataInicio = 0, TstDt_DataFinal = 1, TstDt_NaoFiltrar = 2 };

class TDMrel_Teste : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMrel_Teste(QObject *AOwner = nullptr);
    ~TDMrel_Teste() override;

    // Keys, 0 for none.
    int FReq = 0;
    int FTester = 0;
    int FCliente = 0;
    int FVersao = 0;
    int FSistema = 0;
    int FProjeto = 0;
    int FStatus = 0;
    bool FStatusFiltrar = false;
    // The request's system type and the task's type; -1 all.
    qint8 FSistemaTipo = -1;
    qint8 FReqTipo = -1;
    TTipoTesteData FFiltroData = TTipoTesteData::TstDt_NaoFiltrar;
    // The period counts only with both dates, the start not after the end.
    TDate FDataIni = 0;
    TDate FDataFin = 0;

    // The conditions of the filters given; sets the subtitle naming them.
    QString GerarFiltro();
    // Starts the transaction, sets the query, the subtitle and the company label.
    void MontarConsulta();
    void Gerar();

    TAbsQuery *Query;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_TesteSintetico;
    TRptLabel *lbl_FANTASIA;
    TRptLabel *ppLblSub_Analitico;

private:
    void MontarLayout();
};
