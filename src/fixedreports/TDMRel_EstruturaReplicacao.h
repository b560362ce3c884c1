#pragma once
// The replication structure report: each central replicator of a company group, on a page of
// its own, with its satellites (the customers' databases) as boxes in three columns filled
// left to right. A central without satellites prints its header and one empty box.

#include "reports/TDMRel_.h"

class TDMRel_EstruturaReplicacao : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_EstruturaReplicacao(QObject *AOwner = nullptr);
    ~TDMRel_EstruturaReplicacao() override;

    // Filters, 0 for none: a customer keeps only its satellite rows (and so its centrals), a
    // company group its centrals with all their satellites.
    int FCliente = 0;
    int FGrupo_Empresa = 0;

    // The query and the company label set, without the hand-over.
    void Preparar();
    void Gerar();

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_Estrutura;
    // The three-column sub-report of the summary band.
    TRptReport *ppSubRep_Centrais;
    TRptLabel *Lbl_Empresa;

private:
    void MontarLayout();
};
