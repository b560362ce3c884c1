#pragma once
// What the cards of the user's own work share (typed tasks and errors, the tasks waiting for
// development, points and requests): the computation of one version's figures on the loader's
// transaction, the period being the version id; the queries' common joins.

#include "dashboards/fmx/TFrm_ItemDashboardFMX.h"

class TFrm_DashUsuarioFMX : public TFrm_ItemDashboardUsuarioFMX {
    Q_OBJECT

public:
    explicit TFrm_DashUsuarioFMX(QWidget *AOwner = nullptr);

    // The joins of the task register's queries from TAREFA aliased TR: its customer and typist
    // (inner), its version, its requests (aliased Rq).
    static const QString kJuncoesTarefa;

protected:
    // The cache, then on a miss BuildMetaData with the period as a version id; a period that is
    // not a decimal integer raises.
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa) override;
    // Fills "DADOS" inside the transaction's bracket.
    virtual void BuildMetaData(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao, nlohmann::ordered_json &pDados)
        = 0;
    // What "DADOS" starts as: a dictionary, or an array for the cards that list.
    virtual nlohmann::ordered_json DadosIniciais() const { return nlohmann::ordered_json::object(); }

    // pSQL on pQuery, closed first, opened, with :USUARIO bound to the card's user when it is named.
    void Abrir(TAbsQuery &pQuery, const QString &pSQL) const;
};

class QChartView;
class QPieSeries;

// The donut of the task types the user typed in the current version's release window, one
// slice per type found, coloured from the card's fixed palette.
class TFrm_DashTiposDigitadosFMX : public TFrm_DashUsuarioFMX {
    Q_OBJECT

public:
    TPNPanel *Pnl_Grafico1;
    QChartView *TChrt_GraficoVendas;
    QPieSeries *SeriePie = nullptr;
    // "Sem Informações", kept hidden: without types the chart hides.
    TPNLabel *Lbl_SemInformacoes;

protected:
    TFrm_DashTiposDigitadosFMX(QWidget *AOwner, QList<QRgb> pPaleta);

    nlohmann::ordered_json DadosIniciais() const override { return nlohmann::ordered_json::array(); }
    void BuildMetaData(TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao,
        nlohmann::ordered_json &pDados) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    // The joins from TAREFA aliased TR and the types counted ("1, 5").
    virtual QString Juncoes() const = 0;
    virtual QString Tipos() const = 0;

private:
    QList<QRgb> FPaleta;
};
