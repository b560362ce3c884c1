#pragma once
// "Erros Corrigidos": the user's errors and critical errors, delivered or awaiting their version,
// whose request passed a test in the selected version's release window, against the version
// before it.

#include "dashboards/fmx/TFrm_DashUsuarioFMX.h"

class TFrm_DashErrosDigitadosCorrigidosFMX final : public TFrm_DashUsuarioFMX {
    Q_OBJECT

public:
    explicit TFrm_DashErrosDigitadosCorrigidosFMX(QWidget *AOwner = nullptr);

    TPNLabel *Lbl_TotalPontos;
    TPNLabel *Lbl_Anterior;
    TPNLabel *Lbl_TotalPontosAnt;
    TPNLabel *Lbl_Percentual;
    TPNLabel *Lbl_Seta;

protected:
    void onSetup() override;
    void BuildMetaData(TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao,
        nlohmann::ordered_json &pDados) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;

private:
    double Corrigidos(TAbsTransaction &pTransaction, TAbsQuery &pQuery, int pVersao) const;
};
