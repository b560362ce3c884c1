#pragma once
// The e-commerce disk quota report: the parties with a hosting record whose used disk is above
// a percentage of their quota, fullest first. The share is the used megabytes times 100 over
// the quota, truncated; a hosting record without quota (0 or none) has no share and is never
// listed, so it cannot stop the report.

#include "reports/TDMRel_.h"

class TmDMRel_Cotas : public TDMRel_ {
    Q_OBJECT

public:
    explicit TmDMRel_Cotas(QObject *AOwner = nullptr);
    ~TmDMRel_Cotas() override;

    // One party (CADASTRO.ID), 0 for all; the threshold in percent, strictly exceeded.
    int FCliente = 0;
    int FPercentual = 0;

    // The query and the company label set, without the hand-over.
    void Preparar();
    void Gerar();

    TAbsQuery *Query;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_CotasEcommerce;
    TRptLabel *ppLbl_Empresa_Fantasia;

private:
    void MontarLayout();
};
