#pragma once
// The dashboard layout's home panel: one per process, created on first use as a maximised
// child screen of the main window. Until the dashboard pages come, it shows the three version
// cards for the newest version and the user's own punches and hour bank, loaded when the
// panel is first shown.

#include "core/IMainForm.h"
#include "platform/widgets/TPNForm.h"

#include <QPointer>

class TFrm_DashBancoHorasFMX;
class TFrm_DashFalhasVersaoFMX;
class TFrm_DashInfoVersoesFMX;
class TFrm_DashMinhasBatidasFMX;
class TFrm_DashPontosVersaoFMX;
class TOtr_DashboardItemControllerFMX;

class TfOtr_Dashboard : public TPNForm, public IDashboard {
    Q_OBJECT

public:
    explicit TfOtr_Dashboard(QWidget *AOwner = nullptr);
    ~TfOtr_Dashboard() override;

    // Creates the panel into the main window when there is none.
    static TfOtr_Dashboard *GetInstance();
    // Makes this panel the dashboard main window's home panel, and the home panels' tally the
    // personal settings'.
    static void INICIALIZAR();

    // Loads the cards again from their cache rows (recomputing the stale ones).
    void Atualizar() override;

    TOtr_DashboardItemControllerFMX *Controlador() const { return FControlador; }
    TFrm_DashPontosVersaoFMX *Pontos() const { return FPontos; }
    TFrm_DashFalhasVersaoFMX *Falhas() const { return FFalhas; }
    TFrm_DashInfoVersoesFMX *Versoes() const { return FVersoes; }
    TFrm_DashMinhasBatidasFMX *Batidas() const { return FBatidas; }
    TFrm_DashBancoHorasFMX *BancoHoras() const { return FBancoHoras; }

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    // The newest version's id as text, empty without a connection or a version.
    static QString VersaoMaisNova();

    static QPointer<TfOtr_Dashboard> FInstancia;
    // Created before the cards, so that it is gone (its loads finished) before they go.
    TOtr_DashboardItemControllerFMX *FControlador;
    TFrm_DashPontosVersaoFMX *FPontos;
    TFrm_DashFalhasVersaoFMX *FFalhas;
    TFrm_DashInfoVersoesFMX *FVersoes;
    TFrm_DashMinhasBatidasFMX *FBatidas;
    TFrm_DashBancoHorasFMX *FBancoHoras;
    bool FCarregado = false;
};
