#pragma once
// The two one-page print-outs a tester takes of a development request, each a module of one
// query, its data source, the pipeline "Pipeline" and one A4 report, made without owner for
// one print and handed to the fixed-report runner, which owns it from then on:
// - TDMRel_RequisicaoTeste, "Teste - Requisição": the request with its task for testing, one
//   row per task linked to it (the title band, which holds every field, prints the first);
// - TDMRel_RequisicaoTesteImportacao, "Teste - Importação": the data-import request sheet for
//   the customer, with the observation of the request's latest finished run.
// A request without a task link prints nothing; the import sheet also needs the customer's
// main address (type 0). FReqTesteID is the request's ID, not a run's.

#include "reports/TDMRel_.h"

class TAbsDtSrc;

class TDMRel_RequisicaoTesteBase : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_RequisicaoTesteBase(QObject *AOwner = nullptr);

    int FReqTesteID = 0;

    // Starts the transaction, sets the query's SQL (the runner opens it) and the company label.
    void PreparaConsulta();
    // The report written to pPasta in pFormato; this module is freed before it returns.
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);

    TAbsQuery *Query;
    TAbsDtSrc *DtSrc;
    TRptPipeline *Pipeline;
    TRptLabel *ppLbl_Empresa = nullptr;

protected:
    virtual QString SQL() const = 0;
    virtual TRptReport &Relatorio() const = 0;
    virtual QString Titulo() const = 0;
    // Title, page, print date and time, the house's web address and the company in pBanda.
    void Cabecalho(TRptBand &pBanda, const QString &pTitulo);
    // A bold caption and the field beside it.
    void Campo(TRptBand &pBanda, const QString &pCaption, const QString &pCampo, double pEsquerda,
        double pTopo, double pLarguraRotulo, double pLarguraCampo);
    // A framed region with its caption and a stretching memo of pCampo.
    void Quadro(TRptBand &pBanda, const QString &pNome, const QString &pCaption, const QString &pCampo,
        double pTopo, double pAltura);
};

class TDMRel_RequisicaoTeste : public TDMRel_RequisicaoTesteBase {
    Q_OBJECT

public:
    explicit TDMRel_RequisicaoTeste(QObject *AOwner = nullptr);

    void GerarTesteReq();
    // "Teste - Requisição" of the request pRequisicao, in a module of its own; without a
    // request (0) TExceptionValidacao says to choose one.
    static void Imprimir(int pRequisicao);
    // The request kind: 0 "Generico", 1 "Especifico", any other text unchanged.
    static void TipoGetText(QString &pText);

    TRptReport *ppRep_Teste;

protected:
    QString SQL() const override;
    TRptReport &Relatorio() const override { return *ppRep_Teste; }
    QString Titulo() const override;

private:
    void MontarLayout();
};

class TDMRel_RequisicaoTesteImportacao : public TDMRel_RequisicaoTesteBase {
    Q_OBJECT

public:
    explicit TDMRel_RequisicaoTesteImportacao(QObject *AOwner = nullptr);

    void GerarTesteImportacao();

    TRptReport *ppRep_TesteImportacao;

protected:
    QString SQL() const override;
    TRptReport &Relatorio() const override { return *ppRep_TesteImportacao; }
    QString Titulo() const override;

private:
    void MontarLayout();
};
