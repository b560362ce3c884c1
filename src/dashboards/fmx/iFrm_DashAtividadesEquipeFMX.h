#pragma once
// "Tarefas por Equipe": three donuts of the requests per development team, counted by the
// request's last analysis: waiting for test, in test, and finished with a passed test in the
// selected version's release window.

#include "dashboards/fmx/TFrm_DashTesteFMX.h"

class QChartView;
class QPieSeries;

class TFrm_DashAtividadesEquipeFMX final : public TFrm_DashTesteFMX {
    Q_OBJECT

public:
    explicit TFrm_DashAtividadesEquipeFMX(QWidget *AOwner = nullptr);

    TPNPanel *Pnl_Grafico1;
    TPNPanel *Pnl_Grafico2;
    TPNPanel *Pnl_Grafico3;
    QChartView *TChrt_Grafico1;
    QChartView *TChrt_Grafico2;
    QChartView *TChrt_Grafico3;
    QPieSeries *SeriePie = nullptr;
    QPieSeries *SeriePie2 = nullptr;
    QPieSeries *SeriePie3 = nullptr;

protected:
    void onSetup() override;
    void BuildMetaData(TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao,
        nlohmann::ordered_json &pDados) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;

private:
    TPNPanel *Grafico(int n, const QString &pTitulo, const QString &pDica, QChartView *&pVista,
        QPieSeries *&pSerie, const QString &pNomeSerie);
};
