#pragma once
// The task control score sheet of a version: the estimated points of the tasks whose requests
// were finished while the version was in development (from the day of its log row of status 0
// to the day before its row of status 1, or to yesterday while it has none), per task type,
// desktop systems apart from the e-commerce system (2401), and the version's own requests apart
// from those of earlier versions. A task counts once per linked request; types 6 to 8 count in
// the total only; a line without points is not printed.

#include "reports/TDMRel_.h"

class TDMRel_ControleTarefa : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_ControleTarefa(QObject *AOwner = nullptr);
    ~TDMRel_ControleTarefa() override;

    // The system every other one is told apart from.
    static constexpr int kSistemaEcommerce = 2401;

    // 0..8 keep that task type; anything else (the "Todos" index 9, the initial 255) keeps all.
    quint8 FTipo = 255;
    int FVersao = 0;
    TDate FDataIni = 0;
    TDate FDataFim = 0;
    int FSistema = 0;

    // The condition of the version's window and the filters given. A version without the day it
    // entered development refuses the report, naming the version.
    QString RetornaFiltro() const;
    // Starts the transaction and sets the query.
    void Prepare();
    void Gerar();

    TAbsQuery *FQuery;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_ControleTarefa;
    TRptLabel *ppLabel7;

private:
    void MontarLayout();
};
