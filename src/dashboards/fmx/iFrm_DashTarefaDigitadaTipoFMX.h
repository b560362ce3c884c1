#pragma once
// "Tarefas Digitadas por Tipo": the first ten active testers by name with the tasks they typed
// in the selected version's release window, by task type, and each row's share of them all.

#include "dashboards/fmx/TFrm_DashTesteFMX.h"

class TFrm_DashTarefaDigitadaTipoFMX final : public TFrm_DashTabelaTesterFMX {
    Q_OBJECT

public:
    explicit TFrm_DashTarefaDigitadaTipoFMX(QWidget *AOwner = nullptr);

protected:
    void onSetup() override;
    void BuildMetaData(TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao,
        nlohmann::ordered_json &pDados) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
};
