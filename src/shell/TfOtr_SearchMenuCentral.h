#pragma once
// The two popups of the global screen search: the dashboard's (ten rows of two lines, the
// online manual beside them) and the classic layout's (thirty one-line rows). Typing waits
// 400 ms before it searches; Down and Up move the highlight (the list scrolls by groups of
// seven rows), Enter or a click opens the entry, Escape and the loss of focus close.
//
// The manual panel has no embedded browser here: it stays empty, as on the systems the
// original served without one.

#include "core/IMainForm.h"
#include "shell/TAlertCommon.h"
#include "shell/TOtr_GlobalSearchMenu.h"

#include <QTimer>

class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class TPNLabel;
class TPNPanel;

// One result row: the panel and its labels (three ancestors and the own caption).
struct TListaComponentes {
    TPNPanel *Panel = nullptr;
    TPNPanel *PanelTop = nullptr; // dashboard only
    TPNPanel *PanelBottom = nullptr; // dashboard only
    TPNLabel *Nivel1 = nullptr;
    TPNLabel *Nivel2 = nullptr;
    TPNLabel *Nivel3 = nullptr;
    TPNLabel *Nivel4 = nullptr;
    bool Destacado = false;
};

class TfOtr_SearchMenuCentralBase : public TAlertCommon, public IGlobalSearch {
    Q_OBJECT
public:
    TfOtr_SearchMenuCentralBase(QWidget *pOwner, int pLinhas, int pAlturaLinha);

    void MostrarTelasMaisAcessadas() override;
    void setEdPesquisaText(const QString &pText) override;
    QString getPesquisaText() override;
    void Deactivate() override;

    GlobalSearch::TTipoPesquisa TipoPesquisa() const { return FTipoPesquisa; }
    const QList<TListaComponentes> &Linhas() const { return FListaPanels; }
    QLineEdit *Edt_Pesquisa = nullptr;
    TPNLabel *Lbl_Exibicao = nullptr;
    QScrollArea *ScrollLista = nullptr;
    QTimer &Timer() { return FTimer; }

protected:
    // Fills the rows with the entries of pLista marked as matching, up to the row count.
    void Listar(const QList<GlobalSearch::TEventos *> &pLista, bool pSoFiltrados);
    void LimparLinhas();
    virtual TListaComponentes CriarLinha(int pNumero) = 0;
    virtual void Destacar(TListaComponentes &pLinha, bool pDestacar) = 0;
    // The list a row's tag indexes in the current mode.
    virtual const QList<GlobalSearch::TEventos *> &ListaAtual() const = 0;
    virtual void Escolher(GlobalSearch::TEventos &pEvento) = 0;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
    void ConectarClique(QWidget *pParte, int pNumero);
    int AlturaLinha() const { return FAlturaLinha; }

    QVBoxLayout *FLista = nullptr;
    QWidget *FConteudo = nullptr;
    GlobalSearch::TTipoPesquisa FTipoPesquisa = GlobalSearch::TpPsq_MaisAcessadas;
    QList<TListaComponentes> FListaPanels;
    QList<int> FTags;
    bool FFechar = false;
    QTimer FTimer;

private:
    void Preencher(TListaComponentes &pLinha, const GlobalSearch::TEventos &pEvento, int pTag);
    void TextoMudou();
    void Atualizar();
    void Descer();
    void Subir();
    void EscolherLinha(int pNumero);

    int FAlturaLinha;
};

class TfOtr_SearchMenuCentralDashboard2 : public TfOtr_SearchMenuCentralBase {
    Q_OBJECT
public:
    explicit TfOtr_SearchMenuCentralDashboard2(QWidget *pOwner);

    void AddListaSetEvento(QObject *pMenu, TIniFile &pIniFile) override;
    void MostrarTelasMaisAcessadas() override;
    void MostrarTelasPesquisadas() override;

    QWidget *Pnl_Manual = nullptr;
    TPNLabel *Lbl_Carregando = nullptr;

protected:
    void showEvent(QShowEvent *pEvento) override;
    TListaComponentes CriarLinha(int pNumero) override;
    void Destacar(TListaComponentes &pLinha, bool pDestacar) override;
    const QList<GlobalSearch::TEventos *> &ListaAtual() const override;
    void Escolher(GlobalSearch::TEventos &pEvento) override;

private:
    void Dividir(bool pMetade);
    bool FOrdenado = false;
};

class TfOtr_SearchMenuCentral : public TfOtr_SearchMenuCentralBase {
    Q_OBJECT
public:
    explicit TfOtr_SearchMenuCentral(QWidget *pOwner);

    void AddListaSetEvento(QObject *pMenu, TIniFile &pIniFile) override;
    void MostrarTelasPesquisadas() override;

protected:
    void showEvent(QShowEvent *pEvento) override;
    TListaComponentes CriarLinha(int pNumero) override;
    void Destacar(TListaComponentes &pLinha, bool pDestacar) override;
    const QList<GlobalSearch::TEventos *> &ListaAtual() const override;
    void Escolher(GlobalSearch::TEventos &pEvento) override;
};
