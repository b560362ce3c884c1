#pragma once
// The nine cards of "Meu Sistema". Five list the user's work: requests whose test failed, the
// latest released versions, the coming on-site visits, the waiting support tasks and the
// follow-ups due; four watch hosting and the time clock: domains near expiry, disks at least
// 80 % full, the hour-bank balance and the tally of the last five days. A row's menu (or a
// double-click on a follow-up) opens the working screen on that row; the balance and tally
// open their reports. Each card answers its own permission (GetPermicao) before it is made.

#include "dashboards/home/TDBCtrlGrid.h"
#include "dashboards/home/TFrm_AtualizacaoItem.h"

#include <QMenu>

class TCns_Acompanhamento;
class TDataSet;
class TOtr_AtualizacaoApuracaoFuncionario;
class TOtr_AtualizacaoItemDominiosExpirar;
class TOtr_AtualizacaoItemRequisicaoErro;
class TOtr_AtualizacaoItemSuporteExterno;
class TOtr_AtualizacaoItemTarefaSuporte;
class TOtr_AtualizacaoItemUltimasVersoes;
class TOtr_AtualizacaoPercentualDisco;
class TOtr_AtualizacaoSaldoBancoHoras;
class TPNLabel;
class TPNPanel;

// A card whose rows sit in a repeating grid under a white bold title.
class TFrm_AtualizacaoLista : public TFrm_AtualizacaoItem {
    Q_OBJECT

public:
    TDBCtrlGrid *GetContainer() const override { return DBCtrlGrid_Dados; }
    bool TemRegistro() const override;
    // The data object's background refresh, then the grid or the no-rows picture.
    void Atualizar() override;
    TDataSet *Dados() const;

    TPNLabel *Lbl_Titulo = nullptr;
    TDBCtrlGrid *DBCtrlGrid_Dados = nullptr;

protected:
    struct TDesenho {
        TColor Cor;
        QString Titulo;
        QList<TColunaGrade> Colunas;
        QRect Grade = { 0, 36, 350, 228 };
        int AlturaLinha = 19;
    };
    TFrm_AtualizacaoLista(QWidget *AOwner, const TDesenho &pDesenho);

    // The card shows pDados' rows; the no-rows picture follows them as they arrive.
    void Mostrar(TOtr_AtualizacaoItem *pDados);
    // The grid's click pops up pMenu at the pointer.
    void AbrirMenuAoClicar(QMenu *pMenu);
    // A menu with pAbrir (tag 1, runs pClick) and "Cancelar", which does nothing.
    QMenu *CriarMenu(const QString &pNome, const QString &pAbrir, std::function<void()> pClick);

    TOtr_AtualizacaoItem *FDados = nullptr;
};

class TFrm_AtualizacaoRequisicaoErro final : public TFrm_AtualizacaoLista {
    Q_OBJECT

public:
    explicit TFrm_AtualizacaoRequisicaoErro(QWidget *AOwner = nullptr);

    TTamanho GetTamanho() const override { return TTamanho::Tm_M; }
    bool GetVisiblePadrao() const override { return true; }
    TColor Cor() const override { return Color(); }
    QString GetDescricao() const override;
    QString GetUUID() const override;
    static bool GetPermicao();

    // "Abrir Digitação": the request of the current row opens for editing.
    void MenuItemClick(QAction *pItem);

    QMenu *Menu_AbrirRequisicao = nullptr;
    TOtr_AtualizacaoItemRequisicaoErro *FRequisicaoErro = nullptr;
};

class TFrm_UltimasVersoes final : public TFrm_AtualizacaoLista {
    Q_OBJECT

public:
    explicit TFrm_UltimasVersoes(QWidget *AOwner = nullptr);

    TTamanho GetTamanho() const override { return TTamanho::Tm_M; }
    bool GetVisiblePadrao() const override { return true; }
    int GetDefaultLeft() const override { return 355; }
    QString GetDescricao() const override;
    QString GetUUID() const override;
    static bool GetPermicao() { return true; }
    void Atualizar() override;

    TOtr_AtualizacaoItemUltimasVersoes *FUltimasVersoes = nullptr;
};

class TFrm_AtualizacaoItemSuporteExterno final : public TFrm_AtualizacaoLista {
    Q_OBJECT

public:
    explicit TFrm_AtualizacaoItemSuporteExterno(QWidget *AOwner = nullptr);

    TTamanho GetTamanho() const override { return TTamanho::Tm_M; }
    int GetDefaultLeft() const override { return 610; }
    QString GetDescricao() const override;
    QString GetUUID() const override;
    static bool GetPermicao();

    // "Abrir": the visit scheduling screen on the current row's visit.
    void MenuItemClick(QAction *pItem);

    QMenu *Menu_AbrirSuporteExterno = nullptr;
    TOtr_AtualizacaoItemSuporteExterno *FConsulta = nullptr;
};

class TFrm_AtualizacaoTarefaSuporte final : public TFrm_AtualizacaoLista {
    Q_OBJECT

public:
    explicit TFrm_AtualizacaoTarefaSuporte(QWidget *AOwner = nullptr);

    TTamanho GetTamanho() const override { return TTamanho::Tm_M; }
    int GetDefaultLeft() const override { return 916; }
    QString GetDescricao() const override;
    QString GetUUID() const override;
    static bool GetPermicao();

    // "Abrir": the task execution screen on the current row's task.
    void MenuItemClick(QAction *pItem);

    QMenu *Menu_AbrirTarefaSuporte = nullptr;
    TOtr_AtualizacaoItemTarefaSuporte *FTarefaSuporte = nullptr;
};

// The follow-ups due, read on the main thread by the follow-up query itself.
class TFrm_Acompanhamento final : public TFrm_AtualizacaoLista {
    Q_OBJECT

public:
    explicit TFrm_Acompanhamento(QWidget *AOwner = nullptr);

    TTamanho GetTamanho() const override { return TTamanho::Tm_M; }
    int GetDefaultLeft() const override { return 916; }
    QString GetDescricao() const override;
    QString GetUUID() const override;
    bool TemRegistro() const override;
    static bool GetPermicao();
    // The first ten follow-ups not finished; an error of the query reaches the caller.
    void Atualizar() override;

    // Double-click: the follow-up screen on the current row.
    void A1Click();

    TCns_Acompanhamento *FConsulta = nullptr;
};

class TFrm_AtualizacaoDominioExpirarem final : public TFrm_AtualizacaoLista {
    Q_OBJECT

public:
    explicit TFrm_AtualizacaoDominioExpirarem(QWidget *AOwner = nullptr);

    TTamanho GetTamanho() const override { return TTamanho::Tm_M; }
    int GetDefaultTop() const override { return 298; }
    TColor Cor() const override { return Color(); }
    QString GetDescricao() const override;
    QString GetUUID() const override;
    static bool GetPermicao();

    TOtr_AtualizacaoItemDominiosExpirar *FDominio = nullptr;
};

class TFrm_PercentualDisco final : public TFrm_AtualizacaoLista {
    Q_OBJECT

public:
    explicit TFrm_PercentualDisco(QWidget *AOwner = nullptr);

    TTamanho GetTamanho() const override { return TTamanho::Tm_M; }
    int GetDefaultLeft() const override { return 355; }
    int GetDefaultTop() const override { return 298; }
    QString GetDescricao() const override;
    QString GetUUID() const override;
    static bool GetPermicao();

    TOtr_AtualizacaoPercentualDisco *FPercentualDisco = nullptr;
};

// The user's current hour-bank balance; a click opens the hour-bank report.
class TFrm_SaldoBancoHoras final : public TFrm_AtualizacaoItem {
    Q_OBJECT

public:
    explicit TFrm_SaldoBancoHoras(QWidget *AOwner = nullptr);

    TTamanho GetTamanho() const override { return TTamanho::Tm_P; }
    bool GetVisiblePadrao() const override { return true; }
    int GetDefaultLeft() const override { return 713; }
    QWidget *GetContainer() const override;
    bool TemRegistro() const override;
    QString GetDescricao() const override;
    QString GetUUID() const override;
    // An employee synchronised with the time clock whose schedule keeps an hour bank, with
    // access to the hour-bank report.
    static bool GetPermicao();
    void Atualizar() override;

    void AbrirRelatorio();

    TPNLabel *Lbl_Titulo = nullptr;
    TPNPanel *Pnl_SaldoAtual = nullptr;
    TPNLabel *DBLbl_SaldoAtual = nullptr;
    TPNLabel *Lbl_Saldo = nullptr;
    TOtr_AtualizacaoSaldoBancoHoras *FBancoHoras = nullptr;
};

// The user's tally of the last five days, today first; a click opens the time-card report.
class TFrm_ApuracaoFuncionario final : public TFrm_AtualizacaoLista {
    Q_OBJECT

public:
    explicit TFrm_ApuracaoFuncionario(QWidget *AOwner = nullptr);

    TTamanho GetTamanho() const override { return TTamanho::Tm_Custom; }
    bool GetVisiblePadrao() const override { return true; }
    int GetDefaultLeft() const override { return 1; }
    int GetDefaultTop() const override { return 304; }
    QString GetDescricao() const override;
    QString GetUUID() const override;
    // As the balance card's, with access to the time-card report.
    static bool GetPermicao();

    void AbrirRelatorio();

    TPNLabel *Lbl_Dia = nullptr;
    TPNLabel *Lbl_Batidas = nullptr;
    TPNLabel *Lbl_Trabalhadas = nullptr;
    TOtr_AtualizacaoApuracaoFuncionario *FApuracao = nullptr;
};
