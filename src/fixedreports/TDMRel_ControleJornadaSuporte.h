#pragma once
// The workday and support control report: for each support technician and day, the time
// present by the time-clock punches against the attendances the technician logged, and the
// idle time (every gap of 10 minutes or more between two events of the day while present and
// with no attendance open). Three models: "Sintetico" (a line per technician and day),
// "Analitico" (the day's events in order with the idle periods and the day's totals) and
// "Analitico 2" (punches and attendances side by side per date and department).
//
// The first two walk the day's events in one statement of the database and fill tables in
// memory before the hand-over, so the preview shows them at once; "Analitico 2" leaves its
// query closed for the runner.

#include "reports/TDMRel_.h"

class TAbsMemDataSet;

class TDMRel_ControleJornadaSuporte : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_ControleJornadaSuporte(QObject *AOwner = nullptr);
    ~TDMRel_ControleJornadaSuporte() override;

    // Filters; 0 means not given. The period counts only with both ends, the start not after
    // the end.
    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    int FFuncionario = 0;
    int FDepartamento = 0;
    // Idle threshold in percent; 0 keeps every day.
    double FOciosidade = 0;

    void GerarSintetico();
    void GerarAnalitico();
    void GerarAnalitico2();
    QString GerarArquivoSintetico(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoAnalitico(const QString &pPasta, TExportarRel pFormato);

    // Kinds of the conditions: punches, attendance starts, attendance ends.
    enum TTipoFiltro { TpFltr_Batida = 0, TpFltr_Inicio = 1, TpFltr_Final = 2 };
    // "Where " and the conditions of one kind of select; never empty (the support roles).
    QString GerarFiltro(TTipoFiltro pTipo) const;
    // The statements the models run, for a look at what reaches the database.
    QString SqlAnalitico() const;
    QString SqlSintetico() const;
    QString SqlAnalitico2() const;

    // Fill the tables (the first two) or set the query (the third) without handing over.
    void MontarSintetico();
    void MontarAnalitico();
    void MontarAnalitico2();

    TAbsMemDataSet *DataSet_Sintetico = nullptr;
    TAbsMemDataSet *DataSet_Analitico = nullptr;
    TAbsQuery *FQuery;
    TRptPipeline *Pipeline_Sintetico;
    TRptPipeline *Pipeline_Analitico;
    TRptPipeline *Pipeline_Analitico2;
    TRptReport *ppRep_Sintetico;
    TRptReport *ppRep_Analitico;
    TRptReport *ppRep_Analitico2;

private:
    // The union of punches, attendance starts and ends, ordered by technician, date and time.
    QString SqlEventos(bool pComHistorico) const;
    bool PeriodoDado() const;
    // Runs an EXECUTE BLOCK on a transaction of its own and appends its rows to pDestino.
    static void Preencher(const QString &pSql, TAbsMemDataSet &pDestino);
    // Deletes the days whose idle share is not above the threshold ("Analitico").
    void RemoverDiasOciosidade();

    void MontarLayoutSintetico();
    void MontarLayoutAnalitico();
    void MontarLayoutAnalitico2();
};
