#pragma once
// "Tarefas com Retrabalho": of the user's approved, finished tests on requests that passed a test
// in the chosen version's release window, the share whose request failed more than one test
// run; against the previous version. Less rework is the good direction.

#include "dashboards/fmx/TFrm_DashFiguraTesteFMX.h"

class TFrm_DashTesteRetrabalhoFMX final : public TFrm_DashComparacaoTesteFMX {
    Q_OBJECT

public:
    explicit TFrm_DashTesteRetrabalhoFMX(QWidget *AOwner = nullptr);

protected:
    void onSetup() override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    nlohmann::ordered_json Figura(TAbsQuery &pQuery, const TJanelaVersao &pJanela) override;
    const char *ChaveAtual() const override { return "TOTAL_RETRABALHO"; }
    const char *ChaveAnterior() const override { return "TOTAL_RETRABALHO_ANTERIOR"; }
};
