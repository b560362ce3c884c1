#pragma once
// The customer's copy of one quote, "Orçamento de " over "CUSTOMIZAÇÃO": customer, dates,
// contact, system, the requirements (stretching over pages), payment conditions, price,
// remarks and term, on A4 in "Source Sans Pro". Made without owner for one print and handed to
// the fixed-report runner, which owns it from then on. A quote number of 0 is refused: the
// module prints one quote, never the whole table.

#include "reports/TDMRel_.h"

class TAbsDtSrc;

class TDMRel_Orcamento : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_Orcamento(QObject *AOwner = nullptr);

    int FOrcamento = 0;

    // The preview, "Impressão - Orçamento de Solicitação".
    void Gerar();
    // The report written to pPasta in pFormato; this module is freed before it returns.
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);

    // "(ORC.ID = n)"; empty for 0.
    QString RetornaFiltro() const;
    // Starts the transaction and sets the statement; raises for quote 0.
    void MontaSQL();
    // The system kind: 0 "Genérico", 1 "Específico", any other text unchanged.
    static void TipoSistemaGetText(QString &pText);

    TAbsQuery *Query;
    TAbsDtSrc *DtSrc;
    TRptPipeline *Pipe;
    TRptReport *ppRep_Orcamento;

private:
    void MontarLayout();
};
