#pragma once
// What the version follow-up reports (of a team, of a developer) share: the six versions up to
// the reference one, the window each version spent in development, the 18 sums and counts of
// each version gathered into one row of an in-memory table, the share cells and the landscape
// layout of two sections (points, failures), each with one column per version and two line
// charts.
//
// A version's window runs from the day it entered development (its log row of status 0) to the
// day before it went to test (its log row of status 1); without the latter it ends yesterday, and
// without the former it starts today, which leaves it empty. The requests count by their end
// inside the window, the test runs by theirs.

#include "reports/TDMRel_.h"

#include <QList>

class TAbsMemDataSet;
class TRptChart;
class TRptLabel;
class TRptReport;

class TDMrel_AcompanhamentoVersoes : public TDMRel_ {
    Q_OBJECT

public:
    // pLegendaContestados: the caption of the contested runs' line.
    TDMrel_AcompanhamentoVersoes(const QString &pLegendaContestados, QObject *AOwner);
    ~TDMrel_AcompanhamentoVersoes() override;

    int Versao() const { return FVersao; }
    void SetVersao(int pVersao) { FVersao = pVersao; }

    // Fills FDtSet and the charts, then hands ppRep_Acompanhamento over.
    void Gerar();
    // Fills FDtSet, one row per version in ascending id order, and the charts' points.
    void Montar();

    // pValor × 100 / pBase with two decimals and "%" ("30,83%"); "0,00%" when either is below 1.
    static QString Percentual(double pValor, double pBase);

    TAbsQuery *FVersoes;
    TAbsQuery *FTotal, *FVersaoOld, *FVersaoAtu;
    TAbsQuery *FErros, *FErrosCrit, *FImport, *FAnaliseProb, *FFuncoes, *FConfig;
    TAbsQuery *FTotalTarefas;
    TAbsQuery *FErroHumano, *FErroHumanoDadosErro, *FErroHumanoFuncErro, *FErroHumanoNovoErro,
        *FErroHumanoChecklist, *FErroHumanoReqInsatis, *FErroConstestado, *FAlteracaoRequisito;
    TAbsMemDataSet *FDtSet;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_Acompanhamento;
    // The points section's "Acompanhamento" and "Total de Pontos x Versao", then the failures'.
    TRptChart *ppChart_Pontos, *ppChart_TotalPontos, *ppChart_Falhas, *ppChart_TotalFalhas;
    // The share cells, by their names.
    QList<TRptLabel *> FPercentuais;

protected:
    // The request (by R.DATA_FIM) or test (by RT.DATA_FIM) window of the current
    // version, with what the report adds to it; written right after "where ".
    virtual QString Condicao(const QString &pJanela) const = 0;
    // The extra parameters of every query (the team).
    virtual void Parametros(TAbsQuery &pQuery) const = 0;
    virtual QString Titulo() const = 0;
    // Runs in the started transaction before the versions are read.
    virtual void Preparar() { }
    // The subtitle line of both sections.
    virtual QString Subtitulo() const { return QString(); }

    int FVersao = 0;

private:
    QString FLegendaContestados;
    void MontarLayout();
    void MontarSecao(TRptReport &pSecao, bool pPontos);
    void Janela(int pVersao, TDate &pInicio, TDate &pFim) const;
    int Total(TAbsQuery &pQuery, int pVersao, const QString &pJanela);
    void PreencherGraficos();
};
