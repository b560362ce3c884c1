#pragma once
// "Análises de Tarefas": how the analysis of the tasks the user typed came out, of the tasks
// finished (or, unfinished, typed) in the selected version's release window: approved (every
// status from the approval on), rejected, awaiting analysis and awaiting a new analysis, each
// with its share and a proportional bar.

#include "dashboards/fmx/TDashboardBarras.h"
#include "dashboards/fmx/TFrm_DashUsuarioFMX.h"

class TFrm_DashTarefasAnaliseFMX final : public TFrm_DashUsuarioFMX {
    Q_OBJECT

public:
    explicit TFrm_DashTarefasAnaliseFMX(QWidget *AOwner = nullptr);

    TLinhaBarra Aguardando;
    TLinhaBarra Aprovadas;
    TLinhaBarra Reanalise;
    TLinhaBarra Reprovadas;
    TPNPanel *Pnl_Total;
    TPNLabel *Lbl_Total;
    TPNLabel *Lbl_TotalPerc;
    TPNLabel *Lbl_SemInformacoes;

protected:
    void onSetup() override;
    void BuildMetaData(TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao,
        nlohmann::ordered_json &pDados) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;

private:
    TDashboardBarras *FBarras;
};
