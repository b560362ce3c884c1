#pragma once
// The customers whose legal-base updates are older than a day ("Relatórios" > "Relatórios de
// Clientes" > "Base Legal X Clientes"): per customer its company group, the main address's
// phone and the latest end of an update run before that day. With the replication integrated,
// the customers of a satellite replicator and the others are read apart and joined.

#include "reports/TDMRel_.h"

class TDMRel_ClienteBaseLegal : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_ClienteBaseLegal(QObject *AOwner = nullptr);
    ~TDMRel_ClienteBaseLegal() override;

    // Only update runs that ended before this day count.
    TDate DataAnterior = 0;
    bool IntegrarReplicacao = false;

    QString Sql() const;
    // The statement and the transaction started, without the hand-over.
    void Preparar();
    // Preparar and the hand-over to the preview window, which from then on owns this module.
    void Gerar();
    // Preparar and the report written into pPasta in pFormato; this module is freed before it
    // returns. Returns the file's path.
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_Geral;

private:
    QString CondicaoData(const QString &pAlias) const;
    QString SqlBase() const;
    QString SqlSatelites() const;
    void MontarLayout();
};
