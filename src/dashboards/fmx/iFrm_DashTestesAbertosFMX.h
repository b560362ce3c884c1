#pragma once
// "Meus Testes em Aberto": the approved analyses still open that the user holds or that nobody
// holds yet, split by the request's status (awaiting test apart for the free ones), each row
// with its count, its share and a bar of that share; whatever version is chosen.

#include "dashboards/fmx/TFrm_DashFiguraTesteFMX.h"

#include <array>

class TFrm_DashTestesAbertosFMX final : public TFrm_DashFiguraTesteFMX {
    Q_OBJECT

public:
    static constexpr int kLinhas = 6;

    // One row: its panel, bar, count and share labels, and the document key of its count.
    struct TLinha {
        TPNPanel *Painel = nullptr;
        TPNPanel *Barra = nullptr;
        TPNLabel *Qtde = nullptr;
        TPNLabel *Perc = nullptr;
        const char *Chave = nullptr;
    };

    explicit TFrm_DashTestesAbertosFMX(QWidget *AOwner = nullptr);

    // The rows from top to bottom: awaiting test, awaiting test (free), started, error,
    // contested, re-evaluated.
    const std::array<TLinha, kLinhas> &Linhas() const { return FLinhas; }
    // The document key of a request status and holder ("LIVRE" or "VINCULADA"); nullptr for a
    // status the card does not show.
    static const char *ChaveDoStatus(int pStatus, const QString &pTipoTarefa);

protected:
    void onSetup() override;
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    // A row that changes width takes its bar along.
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    void BuildMetaData(TAbsQuery &pQuery, nlohmann::ordered_json &pDados);
    void AjustarBarras();
    // The sum of the six counts.
    int Soma() const;

    std::array<TLinha, kLinhas> FLinhas;
};
