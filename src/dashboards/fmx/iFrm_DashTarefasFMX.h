#pragma once
// "Tarefas": the tasks awaiting development of the user's teams (or of no team) that have items:
// handed to the user ("Para Mim"), and free to take, with no developer and an estimated
// difficulty below 4 ("Livres"). The figures are the same for every version.

#include "dashboards/fmx/TFrm_DashUsuarioFMX.h"

class TFrm_DashTarefasFMX final : public TFrm_DashUsuarioFMX {
    Q_OBJECT

public:
    explicit TFrm_DashTarefasFMX(QWidget *AOwner = nullptr);

    TPNLabel *Lbl_ParaMim;
    TPNLabel *Lbl_Livres;

protected:
    void onSetup() override;
    void BuildMetaData(TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao,
        nlohmann::ordered_json &pDados) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;

private:
    double Contar(TAbsQuery &pQuery, const QString &pCondicao) const;
};
