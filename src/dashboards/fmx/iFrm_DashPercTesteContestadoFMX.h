#pragma once
// "Testes Contestados": of the user's test runs on requests whose approved analysis the user
// holds and that passed a test in the chosen version's release window, the share contested;
// against the previous version. Fewer contested runs is the good direction.

#include "dashboards/fmx/TFrm_DashFiguraTesteFMX.h"

class TFrm_DashPercTesteContestadoFMX final : public TFrm_DashComparacaoTesteFMX {
    Q_OBJECT

public:
    explicit TFrm_DashPercTesteContestadoFMX(QWidget *AOwner = nullptr);

protected:
    void onSetup() override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    nlohmann::ordered_json Figura(TAbsQuery &pQuery, const TJanelaVersao &pJanela) override;
    const char *ChaveAtual() const override { return "TOTAL_CONTESTACOES"; }
    const char *ChaveAnterior() const override { return "TOTAL_CONTESTACOES_ANTERIOR"; }
};
