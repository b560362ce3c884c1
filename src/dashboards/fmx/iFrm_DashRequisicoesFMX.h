#pragma once
// "Requisições": how the requests the user finished or started during the selected version's
// development spread over the request statuses, as one stacked bar of shares.

#include "dashboards/fmx/TFrm_DashUsuarioFMX.h"

class QBarSet;
class QChartView;
class QHorizontalStackedBarSeries;

class TFrm_DashRequisicoesFMX final : public TFrm_DashUsuarioFMX {
    Q_OBJECT

public:
    explicit TFrm_DashRequisicoesFMX(QWidget *AOwner = nullptr);

    QChartView *TChrt_GraficoCarteira;
    QHorizontalStackedBarSeries *Barras;
    // One part of the bar per status, in the legend's order; each named after its series.
    QList<QBarSet *> Series;

    // The set named pNome (S_EmDesenvolvimento, ...); nullptr when none.
    QBarSet *Serie(const QString &pNome) const;
    // The share as the bar draws it: the nearest integer, a half to the even neighbour.
    static qint64 Arredondado(double pPercentual);

protected:
    void onSetup() override;
    void BuildMetaData(TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao,
        nlohmann::ordered_json &pDados) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
};
