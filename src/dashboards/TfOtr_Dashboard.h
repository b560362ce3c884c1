#pragma once
// The dashboard layout's home panel "Meu Sistema": one per process, created on first use as a
// maximised child screen of the main window. A column of buttons switches between the three
// card dashboards (shown by the dashboard screen, loaded through the version filter in the
// header) and four web pages of the house (shown as their title and address, opened in the
// desktop's browser on request). A button shows only where the user may use its dashboard or
// the page has an address; the panel opens on the first page the user has, and a user who has
// none reads what the panel would show and how each of its pages is given. Every 30 minutes
// the shown dashboard loads again through the filter.
//
// The four addresses are installation settings, empty unless set:
// "DASHBOARD_URL_ANALISE_CLIENTES" (the public dashboard of the business-analytics server, its
// share id included), "DASHBOARD_URL_ANALYTICS", "DASHBOARD_URL_ANALISE_BUGS" and
// "DASHBOARD_URL_MONITOR_RECURSOS".

#include "core/IMainForm.h"
#include "core/TTipoComumEnums.h"
#include "widgets/TPNForm.h"

#include <QPointer>

class QStackedWidget;
class QTimer;
class TFrm_DashboardFiltros;
class TFrm_Navegador;
class TPNButton;
class TPNLabel;
class TPNPanel;
class TfOtr_DashboardFMX;

class TfOtr_Dashboard : public TPNForm, public IDashboard {
    Q_OBJECT

public:
    static constexpr int kRecargaMs = 30 * 60 * 1000;

    explicit TfOtr_Dashboard(QWidget *AOwner = nullptr);
    ~TfOtr_Dashboard() override;

    // Creates the panel into the main window when there is none, with the main window's
    // screen area not redrawn meanwhile.
    static TfOtr_Dashboard *GetInstance();
    // Makes this panel the dashboard main window's home panel, and the home panels' tally the
    // personal settings'.
    static void INICIALIZAR();

    // The cards load through the filter; nothing to do here.
    void Atualizar() override { }
    // The filter of the card page the dashboard screen shows.
    TDashboardFiltro SetTipoDashboard() const;
    // Marks the pressed option button.
    void DestacarBotao(TPNButton *Sender);

    TfOtr_DashboardFMX *Form() const { return FForm; }

    TPNPanel *Pnl_Selecao;
    TPNPanel *Pnl_Opcoes;
    TPNPanel *Pnl_Divisoria;
    TPNPanel *Pnl_Principal;
    TPNPanel *Pnl_Header;
    TPNLabel *Lbl_TituloTela;
    TPNPanel *Pnl_Filtros;
    TFrm_DashboardFiltros *Frm_DashboardFiltros1;
    QStackedWidget *TbCtrl_Principal;
    QWidget *TbSht_FMX;
    QWidget *TbSht_Navegador;
    TFrm_Navegador *frm_Navegador;
    QWidget *TbSht_SemPaineis;
    TPNLabel *Lbl_SemPaineis;
    QTimer *Tm_Relodad;
    TPNButton *Btn_AnaliseClientes;
    TPNButton *Btn_GerenciamentoTeste;
    TPNButton *Btn_Teste;
    TPNButton *Btn_Programacao;
    TPNButton *Btn_DashboardAnalytics;
    TPNButton *Btn_Bug;
    TPNButton *Btn_Monitor;

protected:
    void showEvent(QShowEvent *pEvento) override;
    void resizeEvent(QResizeEvent *pEvento) override;

private:
    void MontarOpcoes();
    void MontarPrincipal();
    void FormShow();
    // The title's size, and the filters centred in the header at the panel's own width (a main
    // window narrower than its screen has it so), right of the title whatever its length.
    void Centralizar();
    // A card dashboard's button: refused while cards load, else the page shown and loaded.
    void AbrirCartoes(TPNButton *pBotao, TDashboardFiltro pFiltro, const QString &pTitulo,
        void (TfOtr_DashboardFMX::*pAbrir)());
    // A web page's button: shown at once, whatever loads meanwhile.
    void AbrirPagina(TPNButton *pBotao, const QString &pTitulo, const QString &pChave);
    static QString Endereco(const QString &pChave);
    void Tm_RelodadTimer();

    static QPointer<TfOtr_Dashboard> FInstancia;
    TfOtr_DashboardFMX *FForm;
    bool FMostrado = false;
    // The window opening on its first page by itself, not by a click of the person.
    bool FAbrindo = false;
};
