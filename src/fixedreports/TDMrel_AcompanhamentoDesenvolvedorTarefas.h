#pragma once
// The monthly follow-up of developers (or of a developer team): for the reference month and the
// two before it, the points, tasks, averages and failed test runs of the requests each developer
// finished (by REQUISICAO.DATA_FIM and FK_PROGRAMADOR, only requests linked to a task), and of the
// reference month alone the five requests that took longest and the five with most failed runs.
// A task counts once per linked request in the points and once in the tasks; a task without an
// estimate counts 1 point, but 0 in the average, which divides by rows.
//
// One master row per developer (or team) named NOME; the three detail queries are linked to it
// by NOME.

#include "reports/TDMRel_.h"

class TDMrel_AcompanhamentoDesenvolvedorTarefas : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMrel_AcompanhamentoDesenvolvedorTarefas(QObject *AOwner = nullptr);
    ~TDMrel_AcompanhamentoDesenvolvedorTarefas() override;

    // SYS_USUARIO.ID and PROG_EQUIPE.ID, 0 for all.
    int FDesenvolvedor = 0;
    int FEquipe = 0;
    int FAnoReferencia = 0;
    int FMesReferencia = 0;

    // The first day of the month two months before the reference one, and the reference month's
    // first and last days.
    TDate InicioTrimestre() const;
    TDate InicioMes() const;
    TDate FimMes() const;

    // Start the transaction and set the four queries, per developer or per team.
    void MontarDesenvolvedor();
    void MontarEquipe();
    void Gerar();
    void GerarEquipe();

    TAbsQuery *FDesenvolvedores;
    TAbsQuery *FTarefas;
    TAbsQuery *FTarefasDemoradas;
    TAbsQuery *FTarefasErros;
    TRptPipeline *Pipeline;
    TRptPipeline *PipelineTarefas;
    TRptPipeline *PipelineDemoradas;
    TRptPipeline *PipelineErros;
    TRptReport *ppRep_Acompanhamento;

private:
    void Montar(bool pEquipe);
    void MontarLayout();
};
