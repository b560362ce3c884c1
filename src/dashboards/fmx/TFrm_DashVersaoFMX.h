#pragma once
// The three version cards: "Pontos" (estimated points delivered in the chosen version against
// the version before it), "Falhas" (the share of delivered tasks whose test failed, against the
// version before it) and "Historico de Versão" (the six newest versions with their first and
// last log dates and their status). Points and failures come as a team instance and as the
// user's own (FiltrarUsuario), each with cache rows of its own card type.

#include "dashboards/fmx/TDashboardComparacao.h"
#include "dashboards/fmx/TFrm_ItemDashboardFMX.h"

#include <array>

// The comparing cards' common part: the team, the scope of the user's own instance and the
// large figure above the comparison row.
class TFrm_DashComparacaoVersaoFMX : public TFrm_ItemDashboardUsuarioFMX {
    Q_OBJECT

public:
    bool FiltrarUsuario() const { return FFiltrarUsuario; }
    virtual void SetFiltrarUsuario(bool pValue) = 0;
    int Equipe() const { return FEquipe; }

protected:
    TDashboardComparacao FComparacao;

public:
    TPNLabel *Lbl_Anterior;
    TPNLabel *Lbl_Percentual;
    TPNLabel *Lbl_Seta;

protected:
    TFrm_DashComparacaoVersaoFMX(QWidget *AOwner, const QString &pNomeTotal, const QString &pNomeAnterior);

    // FiltrarUsuario off, the team read, the card type and the highlight colour.
    void Preparar(TColor pCor);
    // "R.FK_PROGRAMADOR = :USUARIO" for the user's own instance, "T.FK_EQUIPE = :EQUIPE" otherwise.
    QString CondicaoEscopo() const;
    void LigarEscopo(class TAbsCustomQuery &pConsulta) const;
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa) override;
    // The figure of one version over its development window.
    virtual nlohmann::ordered_json Figura(TAbsTransaction &pTransaction, int pVersao) = 0;
    virtual const char *ChaveAtual() const = 0;
    virtual const char *ChaveAnterior() const = 0;
    // The two figures as pTexto writes them, the comparison row and the title.
    void MostrarComparacao(const QString &pTitulo, const std::function<QString(double)> &pTexto,
        QColor pSubida, QColor pDescida);

    int FEquipe = 0;
    bool FFiltrarUsuario = false;
};

class TFrm_DashPontosVersaoFMX final : public TFrm_DashComparacaoVersaoFMX {
    Q_OBJECT

public:
    explicit TFrm_DashPontosVersaoFMX(QWidget *AOwner = nullptr);
    void SetFiltrarUsuario(bool pValue) override;

    TPNLabel *Lbl_TotalPontos;
    TPNLabel *Lbl_TotalPontosAnt;

protected:
    void onSetup() override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    nlohmann::ordered_json Figura(TAbsTransaction &pTransaction, int pVersao) override;
    const char *ChaveAtual() const override { return "TOTAL_PONTOS"; }
    const char *ChaveAnterior() const override { return "TOTAL_PONTOS_ANTERIOR"; }
};

class TFrm_DashFalhasVersaoFMX final : public TFrm_DashComparacaoVersaoFMX {
    Q_OBJECT

public:
    explicit TFrm_DashFalhasVersaoFMX(QWidget *AOwner = nullptr);
    void SetFiltrarUsuario(bool pValue) override;

    TPNLabel *Lbl_TotalQualidade;
    TPNLabel *Lbl_TotalQualidadeAnt;

protected:
    void onSetup() override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    nlohmann::ordered_json Figura(TAbsTransaction &pTransaction, int pVersao) override;
    const char *ChaveAtual() const override { return "TOTAL_QTD"; }
    const char *ChaveAnterior() const override { return "TOTAL_QTD_ANTERIOR"; }

private:
    int Contar(TAbsTransaction &pTransaction, const QString &pSQL) const;
};

class TFrm_DashInfoVersoesFMX final : public TFrm_ItemDashboardFMX {
    Q_OBJECT

public:
    static constexpr int kLinhas = 6;

    explicit TFrm_DashInfoVersoesFMX(QWidget *AOwner = nullptr);

    std::array<TPNLabel *, kLinhas> Lbl_Versao {};
    std::array<TPNLabel *, kLinhas> Lbl_Inicio {};
    std::array<TPNLabel *, kLinhas> Lbl_Fim {};
    std::array<TPNLabel *, kLinhas> Lbl_Status {};

    // The caption of a version status; empty for a code outside the list.
    static QString TextoStatus(int pStatus);

protected:
    void onSetup() override;
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa) override;
    void onLoadComplete(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
};
