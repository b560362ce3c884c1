#pragma once
// The classic main window's button bar: the open screens, as a row of tabs or as a drop-down
// list with "Fechar" (the user's navigation model), the global search box, the most-used
// screens, the useful links, the house utility, logout, the per-user theme, "Meu Sistema",
// the replication status, the signature generator, the alert central with its counter and the
// user's agenda. It reaches the main window only as IMainForm and everything else through the
// main controller.
//
// The list and the tabs are both kept whichever of them shows, keyed by the trimmed caption.
// A tab bar always has a current tab while it has tabs, so "no tab selected" (after "Meu
// Sistema") is the bar's own state, AbaSelecionada -1.

#include "widgets/TPNControles.h"
#include "shell/TCliquesMenu.h"
#include "widgets/TPNIcones.h"

#include <QSize>

class QComboBox;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QTabBar;
class QToolButton;

class Tfrm_BarraModularMainController : public TPNFrame {
    Q_OBJECT

public:
    explicit Tfrm_BarraModularMainController(QWidget *AOwner);

    void AddLista(const QString &pCaption);
    void RemoveLista(const QString &pCaption);
    void SetActive(const QString &pCaption);
    void ShowActive(const QString &pCaption);
    QTabBar *SetTabCtrlz() const { return TbCtrl_Forms; }
    // The selected tab, -1 while none is.
    int AbaSelecionada() const;
    // The click handlers of the bar's menu items.
    TCliquesMenu &Cliques() { return FCliques; }

    // The search box's width on a screen pLarguraTela wide.
    static int LarguraPesquisa(int pLarguraTela);
    // The list's width for a work area of that size.
    static int LarguraLista(const QSize &pAreaTrabalho);

    QTabBar *TbCtrl_Forms = nullptr;
    TPNPanel *pnTitulo = nullptr;
    QComboBox *CmbBox_Forms = nullptr;
    QToolButton *JvArrBtn_MaisAcessados = nullptr;
    QLineEdit *Ed_Pesquisa = nullptr;
    QToolButton *JvArwBtn_Link = nullptr;
    QToolButton *JvArrowButton1 = nullptr;
    QToolButton *JvArwBtn_Modulos = nullptr;
    QToolButton *Btn_FaturaVencida = nullptr;
    QToolButton *Btn_FaturaAberta = nullptr;
    QToolButton *JvArwBtn_Util = nullptr;
    QToolButton *JvArwBtn_Logout = nullptr;
    QToolButton *JvArwBtn_CorSistema = nullptr;
    QToolButton *JvArwBtn_MeuSistema = nullptr;
    QToolButton *JvArwBtn_ReplicacaoStatus = nullptr;
    QToolButton *JvArwBtn_GerarAssinatura = nullptr;
    QToolButton *JvArwBtn_Alerta = nullptr;
    TPNPanel *Shp_MessageCount = nullptr;
    TPNLabel *Lbl_MessageCount = nullptr;
    QToolButton *JvArwBtn_MinhaAgenda = nullptr;
    QToolButton *JvArwBtn_Ajuda = nullptr;
    QToolButton *JvArwBtn_Suporte = nullptr;
    QToolButton *JvArrowBtn_AcessoRemoto = nullptr;
    TPNButton *Btn_Fechar = nullptr;
    QMenu *PopMen_Link = nullptr;
    QMenu *PopMen_Back = nullptr;
    QMenu *PopMn_MaisAcessados = nullptr;

protected:
    void resizeEvent(QResizeEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void CriarControles();
    void CriarMenus();
    void LigarEventos();
    QToolButton *CriarBotao(const QString &pNome, const QString &pCaption, const QString &pHint, TPNIcone pIcone);
    // The row's buttons show their captions where all of them fit, else their icons (the
    // caption stays as the tool tip).
    void AjustarBotoesALargura();
    static int LarguraComTexto(const QToolButton &pBotao);
    void FrameCanResize();
    void TbCtrl_FormsChange(int pIndice);
    void TbCtrl_FormsClose(int pIndice);
    // A middle click on a tab closes its screen and selects again as the dashboard window does.
    void TbCtrl_FormsMouseDown(QMouseEvent *pEvento);
    void CmbBox_FormsChange(int pIndice);
    void ShowAgenda();
    void JvArwBtn_CorSistemaClick();
    void JvArwBtn_MeuSistemaClick();
    void SelecionarAba(int pIndice);
    int IndiceAba(const QString &pCaption) const;
    int IndiceLista(const QString &pCaption) const;
    bool ModoLista() const;

    TCliquesMenu FCliques { this };
    bool FSemSelecao = true;
    int FAbaAnterior = -1;
};
