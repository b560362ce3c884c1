#pragma once
// The printed copy of the task query screen's scoring table: per development team, the
// estimated points of a version's tasks per task type, e-commerce and desktop apart, with
// totals. It has no screen and no query of its own: the caller hands over the data source of
// its opened scoring query, and the report prints a copy of its rows, so the caller may
// refresh or close its query while the preview is open.

#include "reports/TDMRel_.h"

class TAbsDtSrc;
class TAbsMemDataSet;

class TDMRel_TarefaPontuacao : public TDMRel_ {
    Q_OBJECT

public:
    explicit TDMRel_TarefaPontuacao(QObject *AOwner = nullptr);
    ~TDMRel_TarefaPontuacao() override;

    // The team of the caller's filter (kept, not printed) and its version (VERSAO.ID, 0 for none).
    int Equipe() const { return FEquipe; }
    void SetEquipe(int pEquipe) { FEquipe = pEquipe; }
    int Versao() const { return FVersao; }
    void SetVersao(int pVersao) { FVersao = pVersao; }

    // Copies the rows of pDataSource's dataset (left after its last row), labels the version
    // and hands the report to the preview window, which from then on owns this module.
    void Gerar(TAbsDtSrc *pDataSource);
    // The same copy and label, without the hand-over.
    void Preparar(TAbsDtSrc *pDataSource);

    TAbsDtSrc *DtSrc;
    TRptPipeline *Pipeline;
    TRptReport *ppRep_TarefaPontuacao;
    TRptLabel *ppLabel11;
    // The copy, made by Gerar; nullptr before.
    TAbsMemDataSet *FCopia = nullptr;

private:
    void MontarLayout();
    void Copiar(TDataSet &pOrigem);

    int FEquipe = 0;
    int FVersao = 0;
};
