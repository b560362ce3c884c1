#pragma once
// "Atividades Pendentes": the first ten active testers by name with their analyses still
// awaiting test, whatever the version.

#include "dashboards/fmx/TFrm_DashTesteFMX.h"

class TFrm_DashAtividadePendenteFMX final : public TFrm_DashTesteFMX {
    Q_OBJECT

public:
    static constexpr int kLinhas = 10;

    explicit TFrm_DashAtividadePendenteFMX(QWidget *AOwner = nullptr);

    std::array<TPNLabel *, kLinhas> Lbl_Tester {};
    std::array<TPNLabel *, kLinhas> Lbl_Qtde {};

protected:
    void onSetup() override;
    void BuildMetaData(TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao,
        nlohmann::ordered_json &pDados) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
};
