#pragma once
// The e-commerce domain list: the customers' domains with their expiry, one group per
// customer ordered by name, optionally only those that expired before today (the server's
// date) or those expiring in a period.

#include "reports/TDMRel_.h"

class TmDMRel_ListaDominio : public TDMRel_ {
    Q_OBJECT

public:
    explicit TmDMRel_ListaDominio(QObject *AOwner = nullptr);
    ~TmDMRel_ListaDominio() override;

    // Filters: a customer (0 for all); the expiry period, applied with both dates and the start
    // not after the end; only the expired domains (the period is then not applied).
    int FCliente = 0;
    TDate FDataIni = 0;
    TDate FDataFim = 0;
    bool FDominioExpirado = false;

    // The query, the company label and the subtitle set, without the hand-over.
    void Preparar();
    void Gerar();

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_ListaDominio;
    TRptLabel *ppLbl_Empresa_Fantasia;
    TRptLabel *ppLbl_Cad_Sint_SubTitulo;

private:
    bool PeriodoDado() const;
    QString Subtitulo() const;
    void MontarLayout();
};
