#pragma once
// The comparing cards' content: the figure of the chosen version large, and below it the row
// "vs versão anterior" with the previous version's figure, the change in percent and its arrow;
// and the computation that fills the two figures and the change of a version pair.

#include "dashboards/fmx/TDashboardVersao.h"

#include <nlohmann/json.hpp>

#include <QColor>
#include <QString>

#include <functional>

class QWidget;
class TAbsTransaction;
class TPNComponentOwner;
class TPNLabel;

class TDashboardComparacao {
public:
    // The labels on pConteudo, owned by pDono; the large figure at pTamanho pixels.
    TDashboardComparacao(TPNComponentOwner &pDono, QWidget *pConteudo, const QString &pNomeTotal,
        const QString &pNomeAnterior, int pTamanho = 45);

    // pFigura of the version pair's current and previous version under pAtual and pAnterior,
    // then their change under "PERCENTUAL". On pTransaction, which is open.
    static void Comparar(TAbsTransaction &pTransaction, int pVersao, nlohmann::ordered_json &pDados,
        const char *pAtual, const char *pAnterior, const std::function<nlohmann::ordered_json(int)> &pFigura);
    // The two figures of pDados as pTexto writes them, then the change in its colours.
    void Mostrar(const nlohmann::ordered_json &pDados, const char *pAtual, const char *pAnterior,
        const std::function<QString(double)> &pTexto, QColor pSubida, QColor pDescida) const;

    TPNLabel *Total;
    TPNLabel *TotalAnterior;
    TPNLabel *Anterior;
    TPNLabel *Percentual;
    TPNLabel *Seta;
};
