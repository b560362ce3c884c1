#pragma once
// The service-order report (tickets of kind 4), A4 landscape: customer, technician, typing
// user, arrival, departure, the service given and the analyses of every interval, oldest first.
// An order is listed for a period when it starts or ends inside it. Every filter value
// reaches the query bound.

#include "core/Rtl_DateTime.h"
#include "reports/TDMRel_.h"

class TDMRel_SuporteExternoManual : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_SuporteExternoManual(QObject *AOwner = nullptr);
    ~TDMRel_SuporteExternoManual() override;

    // 0: no filter. Tecnico is a user (SYS_USUARIO.ID), matched to the ticket's technician
    // through the user's employee.
    TDate DataIni = 0;
    TDate DataFim = 0;
    int ClienteID = 0;
    int Tecnico = 0;
    int Usuario = 0;

    // The query and the labels, without the hand-over.
    void Preparar();
    void Gerar();
    // The report written to pPasta; the module is freed before it returns.
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);

    // The analyses joined by "|", trimmed, one per line.
    static QString Detalhamento(const QString &pSolucao);

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_Geral;
    TRptLabel *ppLbl_SubTitulo;

private:
    void MontarLayout();
    bool ComPeriodo() const;
};
