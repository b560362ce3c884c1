#pragma once
// "Qtd. Testes Equipe" / "Meus Testes - Finalizados": the approved analyses finished on requests
// that passed a test in the chosen version's release window, by anyone or, in the user's own
// instance, by the user; against the previous version.

#include "dashboards/fmx/TFrm_DashFiguraTesteFMX.h"

class TFrm_DashQtdTesteFMX final : public TFrm_DashComparacaoTesteFMX {
    Q_OBJECT

public:
    explicit TFrm_DashQtdTesteFMX(QWidget *AOwner = nullptr);

    bool FiltrarUsuario() const { return FFiltrarUsuario; }
    // The user's own instance keeps cache rows of a card type of its own.
    void SetFiltrarUsuario(bool pValue);

protected:
    void onSetup() override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    nlohmann::ordered_json Figura(TAbsQuery &pQuery, const TJanelaVersao &pJanela) override;
    const char *ChaveAtual() const override { return "TOTAL_TESTE"; }
    const char *ChaveAnterior() const override { return "TOTAL_TESTE_ANTERIOR"; }

private:
    bool FFiltrarUsuario = false;
};
