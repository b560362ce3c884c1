#pragma once
// The header frame of the dashboard window: the one filter of the card dashboards, the version
// (the 20 newest, newest first), and the reload and print buttons. It starts every load of the
// card pages and remembers, for each dashboard, the version chosen last. The memory is one for
// the whole process, from Inicializar to Destruir.

#include "core/TTipoComumEnums.h"
#include "widgets/TPNControles.h"

#include <QList>

#include <functional>
#include <memory>

class TfOtr_DashboardFMX;

// One remembered filter: the dashboard and the index of its version in the version list.
struct TRecordFiltros {
    TDashboardFiltro FTipo;
    int FVersao = 0;
};

using T_OnGetTipo = std::function<TDashboardFiltro()>;

// Tells the frame which dashboard is shown; the host window sets it.
class T_GetTipo {
public:
    T_OnGetTipo OnGetTipo;
};

class TFrm_DashboardFiltros : public TPNFrame {
    Q_OBJECT

public:
    // How many of the newest versions the combo lists.
    static constexpr int kVersoes = 20;

    explicit TFrm_DashboardFiltros(QWidget *AOwner = nullptr);

    // A fresh filter memory and version list; pForm becomes the screen loaded when given.
    void Inicializar(TfOtr_DashboardFMX *pForm);
    void Destruir();
    void Recarregar(TDashboardFiltro pTipo);
    // Loads the shown dashboard with the chosen version and remembers the choice; a forced load
    // recomputes every card. Without any version it refuses, loading nothing.
    void RecarregarDashboard(bool pForce);
    void CheckFiltroCache(TDashboardFiltro pTipo);
    void SaveFiltroCache(TDashboardFiltro pTipo);
    void CarregarVersoes();

    static T_GetTipo *GetTipo() { return FGetTipo.get(); }
    static const QList<TRecordFiltros> *Filtros() { return FFiltros.get(); }
    const QList<int> &ListaVersoesID() const { return FListaVersoesID; }
    TDashboardFiltro Tipo() const { return FTipo; }

    TPNPanel *Pnl_Filtros;
    TPNLabel *RzLabel1;
    TPNComboBox *CmbBox_Versao;
    TPNButton *Btn_Recarregar;
    TPNButton *Btn_Print;

private:
    void Btn_RecarregarClick();
    void Btn_PrintClick();
    // Refuses when the version list is empty: there is nothing to load or print.
    void ExigirVersao() const;
    // The chosen version's id as text.
    QString Periodo() const;
    // The index in the memory of the first entry of pTipo, -1 when there is none.
    static qsizetype Procurar(TDashboardFiltro pTipo);

    static std::unique_ptr<T_GetTipo> FGetTipo;
    static std::unique_ptr<QList<TRecordFiltros>> FFiltros;
    QList<int> FListaVersoesID;
    TfOtr_DashboardFMX *FForm = nullptr;
    TDashboardFiltro FTipo = TDashboardFiltro::TDshbdFltr_FiltroTestes;
};
