#pragma once
// "Atividades Encerradas": the first ten active testers by name with the finished tests of the
// selected version (a passed test run in its release window), by task type, and each row's
// share of the version's finished analyses.

#include "dashboards/fmx/TFrm_DashTesteFMX.h"

class TFrm_DashAtividadeEncerradaFMX final : public TFrm_DashTabelaTesterFMX {
    Q_OBJECT

public:
    explicit TFrm_DashAtividadeEncerradaFMX(QWidget *AOwner = nullptr);

protected:
    void onSetup() override;
    void BuildMetaData(TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao,
        nlohmann::ordered_json &pDados) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
};
