#pragma once
// The base of every statistic card of the dashboard layout. A card computes its figures into a
// JSON document on a loader thread, keeps the document in CACHE_DASHBOARD so that loads within
// 25 minutes (by the server's clock) reuse it, and renders the document on the main thread.
// The base gives every card the same chrome: title, reload and info buttons, a turning ring
// while loading, the "Atualizado em" stamp and the error label.
//
// A concrete card calls Montar() at the end of its constructor: the card's own set-up
// (onSetup) is virtual and cannot run from this constructor. Montar also runs the two styling
// passes: the classic toolkit's one-time set-up before onSetup, the touch toolkit's dashboard
// look (theme background, text colour and font on the chrome's views) at the end.

#include "core/Rtl_DateTime.h"
#include "core/TColorTypes.h"
#include "core/TTipoComum.h"
#include "core/TTipoComumEnums.h"
#include "widgets/TPNControles.h"
#include "ui_fmx/toolkit/TFmxControles.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <functional>
#include <optional>

class TAbsDataBase;
class TAbsQuery;
class TAbsTransaction;
class TIndicadorGiro;
class TFrm_ItemDashboardFMX;

// The loader list that loads a card.
enum class TThreadGroup : quint8 { ThrdGrp_1, ThrdGrp_2, ThrdGrp_Pesada };
enum class TTamanhoMonitor : quint8 { TTmMntr_Pequeno, TTmMntr_Medio, TTmMntr_Grande };

using TReload = std::function<void(TFrm_ItemDashboardFMX *pFrame, bool pForce,
    TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa)>;

using TInfoAjuda = std::function<TDashInfoAjudaREC()>;

class TFrm_ItemDashboardFMX : public TPNFrame {
    Q_OBJECT

public:
    static constexpr int kMinutosCache = 25;

    explicit TFrm_ItemDashboardFMX(QWidget *AOwner = nullptr);
    ~TFrm_ItemDashboardFMX() override;

    virtual void FrameResize();
    // The least height its page gives the card; a content that needs more gets more. An explicit
    // minimum height would instead let the page squeeze the content below what it needs.
    void SetAlturaMinima(int pAltura);
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // Runs on a loader thread with the loader's read-only transaction and query.
    virtual void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa)
        = 0;
    // Main thread: renders FMetaData into Pnl_Conteudo.
    virtual void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo)
        = 0;
    virtual void onLoadError(const QString &pError);
    // Switches the card to its loading display; false when it is loading already or disabled.
    virtual bool Reload(
        bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa);

    // The cache row of the card's key that is still fresh: its document becomes FMetaData and its
    // stamp the card's. Read on a transaction of its own, never from the lookup memory.
    bool CheckCache(TAbsTransaction *pTransaction, TAbsQuery *pQuery, const QString &pPeriodo, int pEmpresa,
        int pUsuario);
    // Writes FMetaData into the row of the card's key (a new row when there is none). A failed
    // write is rolled back and raised.
    void SaveCache(TAbsTransaction *pTransaction, TAbsQuery *pQuery, const QString &pPeriodo, int pEmpresa,
        int pUsuario);
    void SetAtualizado(TDateTime pStamp);
    // Shows the stamp that a load found or wrote (main thread).
    void AplicarAtualizado();

    bool Habilitado() const { return FHabilitado; }
    void SetHabilitado(bool pValue);
    TThreadGroup ThreadGroup() const { return FThreadGroup; }
    void SetThreadGroup(TThreadGroup pValue) { FThreadGroup = pValue; }
    TDashboardItem Tipo() const { return FTipo; }
    bool Loading() const { return FLoading; }
    void SetLoading(bool pValue) { FLoading = pValue; }
    const QString &Erro() const { return FErro; }
    const nlohmann::ordered_json &MetaData() const { return FMetaData; }
    TAlphaColor CorDestaque() const { return FCorDestaque; }
    TTamanhoMonitor TamanhoMonitor() const { return FTamanhoMonitor; }
    TInfoAjuda InfoAjuda() const { return FInfoAjuda; }
    void SetInfoAjuda(TInfoAjuda pValue) { FInfoAjuda = std::move(pValue); }
    // Renders a document computed elsewhere (another client's cache row), as a load would.
    void MostrarDocumento(const nlohmann::ordered_json &pDocumento);
    // Picture of the card for printing, without the reload button, on white.
    QPixmap getPrint();

    // The card back from its loading display: content and stamp shown, ring hidden.
    void MostrarConteudo();
    // The card idle again: its reload button usable.
    void Liberar();

    TReload onReload;
    bool Loaded = false;

    TViewGroup *Pnl_Fundo;
    TLinearLayout *Pnl_Principal;
    TLinearLayout *Pnl_Destaque;
    TLinearLayout *Pnl_Geral;
    TLinearLayout *Pnl_Titulo;
    TTextView *Lbl_Titulo;
    TButtonView *Btn_Recarregar;
    TButtonView *Btn_Info;
    TLinearLayout *Pnl_Conteudo;
    TViewGroup *Grp_Progress;
    TIndicadorGiro *Progress;
    TViewGroup *Vw_Bottom;
    TTextView *Lbl_Atualizado;
    TTextView *Lbl_Erro;

protected:
    // Sets the card type and, as the card needs, its colour, help text and own look-ups.
    virtual void onSetup() = 0;
    // The user of the card's cache rows: 0 (none) for the cards of every user.
    virtual int UsuarioCache() const { return 0; }
    // The rest of the creation, once the concrete card is whole.
    void Montar();

    // The template every card's onLoading follows: the cache read, then, on a miss or when
    // forced, pCalcular fills FMetaData and the document is written back.
    void CarregarComCache(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        const QString &pPeriodo, int pEmpresa, const std::function<void()> &pCalcular);
    // The same for the cards whose period is a version id: pCalcular gets the version and the
    // fresh "DADOS" inside the computation's bracket. A period that is not a decimal integer raises.
    void CarregarVersao(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        const QString &pPeriodo, int pEmpresa,
        const std::function<void(int pVersao, nlohmann::ordered_json &pDados)> &pCalcular);
    // A computation's bracket: starts the transaction and rolls it back until it is no longer
    // active, also on failure; a computation writes nothing.
    static void EmLeitura(TAbsTransaction *pTransaction, const std::function<void()> &pLeitura);
    // A fresh document whose "DADOS" the computation fills.
    nlohmann::ordered_json &NovosDados(const char *pChave = "DADOS");
    static QFont Fonte(const QString &pFamilia, int pTamanho);

    QString FInfo;
    TThreadGroup FThreadGroup = TThreadGroup::ThrdGrp_1;
    TDashboardItem FTipo = TDashboardItem::TDshbdIt_VendasGeral;
    nlohmann::ordered_json FMetaData;
    TAlphaColor FCorDestaque = 0;
    TTamanhoMonitor FTamanhoMonitor = TTamanhoMonitor::TTmMntr_Pequeno;
    QString FErro;
    TDashboardPeriodoTipo FCurrentPeriodoTipo = TDashboardPeriodoTipo::TDshbdPrdTp_Mensal;
    QString FCurrentPeriodo;
    int FCurrentEmpresa = 0;
    bool FHabilitado = true;
    TInfoAjuda FInfoAjuda;
    bool FLoading = false;
    int FAlturaMinima = 0;

private:
    void MontarControles();
    void PintarDestaque();
    void Btn_RecarregarClick();
    void Btn_InfoClick();
    void Lbl_ErroDblClick();
    // ID of the row of the card's key, whatever its age; nullopt when there is none.
    std::optional<int> IdDaChave(
        TAbsTransaction *pTransaction, const QString &pPeriodo, int pEmpresa, int pUsuario);

    // Found or written on the loader thread, shown on the main thread.
    std::optional<TDateTime> FStampPendente;
};

// The base of the cards whose figures and cache rows belong to the logged-in user.
class TFrm_ItemDashboardUsuarioFMX : public TFrm_ItemDashboardFMX {
    Q_OBJECT

public:
    explicit TFrm_ItemDashboardUsuarioFMX(QWidget *AOwner = nullptr);
    int Usuario() const { return FUsuario; }

protected:
    int UsuarioCache() const override { return FUsuario; }

    int FUsuario = 0;
};
