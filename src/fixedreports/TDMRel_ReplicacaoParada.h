#pragma once
// The stopped replications report: the satellites of active customers whose recorded state is
// "Replicando" and whose record is at least a number of days older than the database's date,
// the longest stopped first. Two history rows of one satellite at the same moment print once.

#include "reports/TDMRel_.h"

class TDMRel_ReplicacaoParada : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_ReplicacaoParada(QObject *AOwner = nullptr);
    ~TDMRel_ReplicacaoParada() override;

    // Days without replicating, 1 to 100.
    int FDias = 5;

    // The query and the labels set, without the hand-over.
    void Preparar();
    void Gerar();
    // The report written to pPasta in pFormato; the module is freed before it returns.
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);

    TAbsQuery *FQuery;
    TRptPipeline *Pipe;
    TRptReport *ppRep_ReplicacaoParada;
    TRptLabel *ppLbl_Filtro;
    TRptLabel *ppLbl_Empresa;

private:
    void MontarLayout();
};
