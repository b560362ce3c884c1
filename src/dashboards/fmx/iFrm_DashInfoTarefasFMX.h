#pragma once
// "Minhas Tarefas - Pontuação": the points (estimated difficulty) of the user's requests that
// ended in the selected version's development, per task type, against the version before it.

#include "dashboards/fmx/TFrm_DashUsuarioFMX.h"

#include <array>

class TFrm_DashInfoTarefasFMX final : public TFrm_DashUsuarioFMX {
    Q_OBJECT

public:
    static constexpr int kLinhas = 6;

    explicit TFrm_DashInfoTarefasFMX(QWidget *AOwner = nullptr);

    // Top to bottom: errors, critical errors, imports, new functions, configurations, analyses.
    std::array<TPNLabel *, kLinhas> Lbl_Atual {};
    std::array<TPNLabel *, kLinhas> Lbl_Anterior {};
    TPNLabel *Lbl_SemInformacoes;

protected:
    void onSetup() override;
    void BuildMetaData(TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao,
        nlohmann::ordered_json &pDados) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;

private:
    int Pontos(TAbsTransaction &pTransaction, TAbsQuery &pQuery, int pVersao, int pTipo) const;
};
