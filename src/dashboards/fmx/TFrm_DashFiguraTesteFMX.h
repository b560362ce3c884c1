#pragma once
// What the cards of the "Testes" page share: the user's cache rows, the period read as a version
// id, the joins of a request every query of theirs counts over (customer, system, version,
// programmer, the linked tasks and the analyses), and the comparing cards' figure of the chosen version set
// against the previous version's over each one's release window.

#include "dashboards/fmx/TDashboardComparacao.h"
#include "dashboards/fmx/TFrm_ItemDashboardFMX.h"

#include <utility>
#include <vector>

class TFrm_DashFiguraTesteFMX : public TFrm_ItemDashboardUsuarioFMX {
    Q_OBJECT

public:
    // The task type no query here counts.
    static constexpr int kTipoImportacao = 2;

    // "Sem Informações", kept hidden: a card without figures shows its zeros instead.
    TPNLabel *Lbl_SemInformacoes;

protected:
    explicit TFrm_DashFiguraTesteFMX(QWidget *AOwner);

    // "from REQUISICAO R" with its customer, system, version and programmer, then the linked
    // tasks T; pAposVersao joins right after the version.
    static QString JuncoesRequisicao(const QString &pAposVersao = QString());
    // The request's analyses RTA.
    static QString JuncaoAnalise();
    // pSQL on pQuery, closed first, with the integer parameters bound, opened.
    static void Abrir(
        TAbsQuery &pQuery, const QString &pSQL, const std::vector<std::pair<const char *, int>> &pParametros);
};

// The four cards that set the chosen version's figure against the previous version's.
class TFrm_DashComparacaoTesteFMX : public TFrm_DashFiguraTesteFMX {
    Q_OBJECT

public:
    TPNLabel *Lbl_TotalPontos;
    TPNLabel *Lbl_TotalPontosAnt;
    TPNLabel *Lbl_Anterior;
    TPNLabel *Lbl_Percentual;
    TPNLabel *Lbl_Seta;

protected:
    TFrm_DashComparacaoTesteFMX(QWidget *AOwner, int pTamanhoFigura);

    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa) override;
    // The figure over one version's release window, on pQuery.
    virtual nlohmann::ordered_json Figura(TAbsQuery &pQuery, const TJanelaVersao &pJanela) = 0;
    virtual const char *ChaveAtual() const = 0;
    virtual const char *ChaveAnterior() const = 0;
    // The card type and the highlight colour, which the large figure takes too.
    void Destacar(TDashboardItem pTipo, TColor pCor);
    // The figures as pTexto writes them, then the change in the card's colours.
    void MostrarFiguras(const std::function<QString(double)> &pTexto, QColor pSubida, QColor pDescida);
    // pParte × 100 / pTotal, the integer 0 for a total of 0.
    static nlohmann::ordered_json Taxa(int pParte, int pTotal);

private:
    TDashboardComparacao FComparacao;
};
