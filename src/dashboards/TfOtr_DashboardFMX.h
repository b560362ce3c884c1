#pragma once
// Every card of the dashboard layout, on one page per dashboard (Testes, Gerenciamento de Teste,
// Programação, and the empty Início and Analytics), each a vertically scrolling column of rows
// in which the cards share the width by weight. The pages are switched by code; the loader
// holds the cards of the page shown, and the filter frame starts its loads. The user's job role
// and permission decide which dashboards are usable: the others are disabled and hidden.

#include "core/TTipoComumEnums.h"
#include "widgets/TPNControles.h"

#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QScrollArea;
class QStackedWidget;
class TFrm_ItemDashboardFMX;
class TOtr_DashboardItemControllerFMX;

class TfOtr_DashboardFMX : public TPNFrame {
    Q_OBJECT

public:
    // The job role of a user without an employee record or function.
    static constexpr int kSemCargo = 255;

    explicit TfOtr_DashboardFMX(QWidget *AOwner = nullptr);
    // The loader goes first: it waits for its running loads, whose cards must outlive them.
    ~TfOtr_DashboardFMX() override;

    // Each puts its page's cards in the loader's lists, in place of the previous ones, and shows
    // the page; they load nothing.
    void AbrirProgramacao();
    void AbrirTeste();
    void AbrirGerenciamentoTeste();
    void AbrirAnalytics();
    void Reload(TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa, bool pForce);
    // The shown card page as one long page of the dashboard report; its picture lives in a
    // private temporary folder that is removed, and the page's layout restored, in every case.
    void Print(const QString &pEmpresa);
    // The whole content of pRolagem, at its full height, saved as the picture file pArquivo (the
    // format by its extension); its size in pixels. The layout is restored in every case.
    static QSize FotografarPagina(QScrollArea *pRolagem, const QString &pArquivo);

    // The logged-in user's job role (CADASTRO_FUNCAO.TIPO), kSemCargo when there is none.
    static int CargoUsuario();
    static bool ProgramacaoValido();
    static bool TesteValido();
    static bool GerenciamentoTesteValido();
    static bool AnalyticsValido();
    // The three access tests, made once per screen, so that a permission granted through an
    // approving login asks for it once.
    struct TAcesso {
        bool Programacao;
        bool Teste;
        bool GerenciamentoTeste;
    };
    const TAcesso &Acesso();

    TOtr_DashboardItemControllerFMX *DashController() const { return FDashController; }
    // The card of that frame name on any page; nullptr when there is none.
    TFrm_ItemDashboardFMX *Cartao(const QString &pNome) const;

    TPNPanel *Vw_Geral;
    QStackedWidget *TbCtrl_Principal;
    QWidget *TbIt_Testes;
    QWidget *TbIt_GerenciamentoTeste;
    QWidget *TbIt_Programacao;
    QWidget *TbIt_Inicio;
    QWidget *TbIt_Analytics;
    QScrollArea *Scrl_Teste;
    QScrollArea *Scrl_GerenciamentoTeste;
    QScrollArea *Scrl_Prog;
    QScrollArea *Scrl_Inicio;
    QScrollArea *Scrl_Analytics;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    struct TPagina {
        QWidget *Aba;
        QScrollArea *Rolagem;
        std::vector<TFrm_ItemDashboardFMX *> Cartoes;
    };

    QScrollArea *CriarPagina(const QString &pAba, const QString &pRolagem, QWidget *&pPagina);
    void Abrir(const TPagina &pPagina);
    void FormShow();
    // Disables the cards of a page the user may not use and hides its scroll view.
    static void Bloquear(const TPagina &pPagina);

    TOtr_DashboardItemControllerFMX *FDashController;
    TPagina FTestes;
    TPagina FGerenciamentoTeste;
    TPagina FProgramacao;
    std::optional<TAcesso> FAcesso;
    bool FMostrado = false;
};
