#pragma once
// What the cards of the whole house's testing share: the computation of one version's figures
// on the loader's transaction (the period is the version id), the queries they count with, and
// the table of at most ten testers with a column per task type and the row's share of the total.

#include "dashboards/fmx/TFrm_ItemDashboardFMX.h"

#include <array>
#include <vector>

class QGridLayout;

class TFrm_DashTesteFMX : public TFrm_ItemDashboardFMX {
    Q_OBJECT

public:
    explicit TFrm_DashTesteFMX(QWidget *AOwner = nullptr);

    // "Sem Informações", kept hidden: a card without rows shows its empty rows instead.
    TPNLabel *Lbl_SemInformacoes;

protected:
    // The cache, then on a miss BuildMetaData with the period as a version id; a period that is
    // not a decimal integer raises.
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
        TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, int pEmpresa) override;
    // Fills "DADOS" (and whatever else the card keeps) inside the transaction's bracket.
    virtual void BuildMetaData(
        TAbsTransaction *pTransaction, TAbsQuery *pQuery, int pVersao, nlohmann::ordered_json &pDados)
        = 0;

    // pSQL on pQuery, closed first, opened.
    static void Abrir(TAbsQuery &pQuery, const QString &pSQL);
    // The first field of pSQL's first row on a new query of pTransaction, with pParametro bound
    // to :ID when given.
    static int Contar(TAbsTransaction &pTransaction, const QString &pSQL, std::optional<int> pParametro = {});
    // The version pair's current version, 0 without versions.
    static int VersaoAtual(TAbsTransaction &pTransaction, int pVersao);
};

// One column of a tester table: its label prefix, header and the document key prefix of its count.
struct TColunaTester {
    const char *Rotulo;
    const char *Titulo;
    const char *Chave;
};

// Ten tester rows under a header row; row n's labels are the column prefixes followed by n. The
// columns share the card's width in proportion to the tester column's and each other's width.
class TFrm_DashTabelaTesterFMX : public TFrm_DashTesteFMX {
    Q_OBJECT

public:
    static constexpr int kLinhas = 10;

    // The label of row n (1 to 10) of the column whose prefix is pPrefixo; nullptr when none.
    TPNLabel *Celula(const QString &pPrefixo, int n) const;

protected:
    TFrm_DashTabelaTesterFMX(
        QWidget *AOwner, std::vector<TColunaTester> pColunas, int pLarguraTester, int pLarguraColuna);

    // The testers of pSQL (LKP_TESTER, TESTER_ID) with one count per type column, each from
    // pContagem with the type in place of %1 and the tester bound to :ID; and "TOTAL_GERAL".
    void ListarTesters(TAbsTransaction &pTransaction, TAbsQuery &pQuery, const QString &pSQL,
        const QString &pContagem, const std::vector<std::pair<int, const char *>> &pTipos,
        const QString &pTotal, nlohmann::ordered_json &pDados);
    // Row by row: the tester, the counts, and the row's share of "TOTAL_GERAL" under "Total".
    // pZeroNasLinhas writes "0" for an absent count of a listed tester and keeps its "0%".
    void MostrarTabela(bool pZeroNasLinhas);

    std::vector<TColunaTester> FColunas;
};
