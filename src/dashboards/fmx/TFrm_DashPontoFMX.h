#pragma once
// The logged-in user's own time clock as dashboard cards: "Minhas Batidas" lists the punches
// and worked hours of the last five days, today first, and "Banco de Horas" shows the
// hour-bank balance. Each computation fills its time-clock data object at once on the
// loader's transaction.

#include "dashboards/fmx/TFrm_ItemDashboardFMX.h"

#include <array>

class TFrm_DashMinhasBatidasFMX final : public TFrm_ItemDashboardUsuarioFMX {
    Q_OBJECT

public:
    static constexpr int kLinhas = 5;

    explicit TFrm_DashMinhasBatidasFMX(QWidget *AOwner = nullptr);

    std::array<TPNLabel *, kLinhas> lbl_dia {};
    std::array<TPNLabel *, kLinhas> lbl_batida {};
    std::array<TPNLabel *, kLinhas> lbl_trabalhada {};

protected:
    void onSetup() override;
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
};

class TFrm_DashBancoHorasFMX final : public TFrm_ItemDashboardUsuarioFMX {
    Q_OBJECT

public:
    explicit TFrm_DashBancoHorasFMX(QWidget *AOwner = nullptr);

    TPNLabel *Lbl_Saldo;

protected:
    void onSetup() override;
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
};
