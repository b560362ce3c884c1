#pragma once
// "Análises de Testes": of the requests now under test (by their last analysis), how many are
// approved and how many still await analysis, each with its share and a proportional bar.

#include "dashboards/fmx/TFrm_DashTesteFMX.h"

class TFrm_DashTesteAnaliseFMX final : public TFrm_DashTesteFMX {
    Q_OBJECT

public:
    explicit TFrm_DashTesteAnaliseFMX(QWidget *AOwner = nullptr);

    TPNPanel *Pnl_Aguardando = nullptr;
    TPNPanel *Pnl_AguardandoBarra = nullptr;
    TPNPanel *Lbl_AguardAnaliseShp = nullptr;
    TPNLabel *Lbl_AguardAnaliseQtd = nullptr;
    TPNLabel *Lbl_AguardAnalisePerc = nullptr;
    TPNPanel *Pnl_Aprovadas = nullptr;
    TPNPanel *Pnl_AprovadasBarra = nullptr;
    TPNPanel *Lbl_AprovadasShp = nullptr;
    TPNLabel *Lbl_AprovadasQtd = nullptr;
    TPNLabel *Lbl_AprovadasPerc = nullptr;
    TPNPanel *Pnl_Total = nullptr;
    TPNLabel *Lbl_Total = nullptr;
    TPNLabel *Lbl_TotalPerc = nullptr;

protected:
    void onSetup() override;
    void BuildMetaData(TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao,
        nlohmann::ordered_json &pDados) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    // A bar panel that changes width takes its bar along.
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    TPNPanel *Linha(const QString &pNome, const QString &pTitulo, QRgb pCor, TPNPanel *&pBarraPainel,
        TPNPanel *&pBarra, TPNLabel *&pQtde, TPNLabel *&pPerc, const QString &pQtdeNome,
        const QString &pPercNome, const QString &pBarraNome);
    void AjustarBarras();
};
