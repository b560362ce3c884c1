#pragma once
// The classic layout's home panel "Meu Sistema": one per process, created on first use as a
// maximised child screen of the main window. The cards the user may have float on it in
// panels of their own, where the user left them; they are refreshed at most once every ten
// minutes however often the window asks (or at once through "Atualizar"), and only while
// shown. "Exibir" hides and shows cards, "Padrão" puts every card back to its defaults.
// While no card shows, the panel says what the cards would show and how to choose them (or
// that none is permitted to the user).

#include "core/IMainForm.h"
#include "dashboards/home/TCartoesMeuSistema.h"
#include "data/TBase.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "widgets/TPNIcones.h"

#include <QDateTime>
#include <QList>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QTimer;
class Tf_Log;
class QScrollArea;
class TArrastoPainel;

// The home form's cards, created in list order when permitted; owns them.
class TOtr_AtualizacaoMeuSistema : public TBase {
    Q_OBJECT
public:
    using TEventoErro
        = std::function<void(QObject *pSender, const std::exception &E, const QString &pMensagem)>;

    explicit TOtr_AtualizacaoMeuSistema(QObject *AOwner);
    ~TOtr_AtualizacaoMeuSistema() override;

    // Every card of pCartoes whose permission allows it is made with pDono as owner; a card
    // whose permission or creation fails goes to FOnError with its message, and the next
    // follows.
    void Popular(const QList<TCartaoMeuSistema> &pCartoes, QWidget *pDono);
    // Frees the cards, each storing its arrangement.
    void Clear();
    int Count() const { return static_cast<int>(vListaFrames.size()); }
    // Raises EArgumentOutOfRangeException for an index outside the list.
    TFrm_AtualizacaoItem *Get(int pIndice) const;

    TEventoErro FOnError;

private:
    std::vector<QPointer<TFrm_AtualizacaoItem>> vListaFrames;
};

class TfOtr_AtualizacaoMeuSistema : public TPNForm, public IDashboard {
    Q_OBJECT

public:
    static constexpr qint64 kIntervaloAtualizacao = 600;
    static constexpr int kIntervaloTimer = 300000;
    static constexpr int kTagPainel = -2;

    // The home panel's own cards.
    explicit TfOtr_AtualizacaoMeuSistema(QWidget *AOwner = nullptr);
    // The cards pCartoes instead (tests).
    TfOtr_AtualizacaoMeuSistema(QWidget *AOwner, const QList<TCartaoMeuSistema> &pCartoes);
    ~TfOtr_AtualizacaoMeuSistema() override;

    // Creates the panel into the main window when there is none.
    static TfOtr_AtualizacaoMeuSistema *GetInstance();
    // Makes this panel the classic main window's home panel.
    static void INICIALIZAR();

    void Atualizar() override;
    // Refreshes when none happened yet or the last is kIntervaloAtualizacao seconds before
    // pAgora or more; true when it refreshed.
    bool AtualizarEm(const QDateTime &pAgora);
    // The next refresh runs whatever the time of the last.
    void AtualizarForcado();
    QDateTime UltimaAtualizacao() const { return FUltimaAtualizacao; }

    TOtr_AtualizacaoMeuSistema *Controle() const { return FOtr_Controle; }
    // The card panels in creation order.
    QList<TPNPanel *> Paineis() const;
    static TFrm_AtualizacaoItem *CartaoDoPainel(const TPNPanel *pPainel);
    Tf_Log *Log() const { return FLog; }
    QTimer *Timer() const { return FFTimer; }
    QMenu *MenuVisible() const { return FMenuVisible; }

    TPNPanel *Pn_Topo;
    TPNLabel *Lbl_Titulo;
    TPNImage *Btn_Atualizar;
    TPNImage *Btn_Exibir;
    TPNImage *Btn_ExibirTodos;
    TPNLabel *Lbl_Atualizar;
    TPNLabel *Lbl_Exibir;
    TPNLabel *Lbl_ExibirTodos;
    // The cards' surface, in a scroll area: a card past the window's right or bottom (a smaller
    // window, a card dragged there) is reached by scrolling.
    QScrollArea *Scr_Principal;
    TPNPanel *Pn_Principal;
    TPNImage *Img_Fundo = nullptr;
    TPNPanel *Pn_SemCartoes;
    TPNLabel *Lbl_SemCartoes;
    TPNButton *Btn_EscolherCartoes;

protected:
    bool event(QEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
    void resizeEvent(QResizeEvent *pEvento) override;
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void FormCreate(const QList<TCartaoMeuSistema> &pCartoes);
    void CriarBarraTopo();
    TPNImage *CriarBotao(const QString &pNome, const QString &pLegenda, TPNLabel *&pLabel, TPNIcone pIcone,
        const std::function<void()> &pClique);
    void PosicionarBotoes();
    // The surface as large as its window's room and the cards shown.
    void AjustarSuperficie();
    void CriarAvisoSemCartoes();
    void MostrarAvisoSemCartoes();
    void AssumirImagemInicial();
    void CriarPainelItem(TFrm_AtualizacaoItem *pCartao);
    void SeguirAtivacaoDaMoldura();
    void FormActivate();
    void FormDeactivate();
    void FormClose(TCloseAction &Action);
    void Btn_AtualizarClick();
    void Btn_ExibirClick();
    void Btn_ExibirTodosClick();
    void MenuVisibleClick(int pTag);
    void TimerAtualizar();
    void ShowSearchMenu(const QString &pTexto);

    static QPointer<TfOtr_AtualizacaoMeuSistema> FInstancia;
    QDateTime FUltimaAtualizacao;
    QTimer *FFTimer = nullptr;
    TOtr_AtualizacaoMeuSistema *FOtr_Controle = nullptr;
    Tf_Log *FLog = nullptr;
    QMenu *FMenuVisible = nullptr;
    TArrastoPainel *FArrasto = nullptr;
    QPixmap FImagemFundo;
};
