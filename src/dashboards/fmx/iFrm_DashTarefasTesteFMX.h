#pragma once
// "Testes em Andamento": the analyses recorded in the chosen version's release window, whoever
// recorded them, refused ones left out; against the previous version. The house's figure: its
// cache rows carry no user.

#include "dashboards/fmx/TFrm_DashFiguraTesteFMX.h"

class TFrm_DashTarefasTesteFMX final : public TFrm_DashComparacaoTesteFMX {
    Q_OBJECT

public:
    explicit TFrm_DashTarefasTesteFMX(QWidget *AOwner = nullptr);

protected:
    void onSetup() override;
    int UsuarioCache() const override { return 0; }
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    nlohmann::ordered_json Figura(TAbsQuery &pQuery, const TJanelaVersao &pJanela) override;
    const char *ChaveAtual() const override { return "TOTAL_TAREFAS"; }
    const char *ChaveAnterior() const override { return "TOTAL_TAREFAS_ANTERIOR"; }
};
