#pragma once
// The cards' donut: a pie with a hole, marks with each slice's share, a transparent legend with
// each entry's value; the slices under 5 % of the whole gathered into one "Outros" slice that
// the legend leaves out.

#include <nlohmann/json.hpp>

#include <QList>
#include <QRgb>
#include <QString>

class QChartView;
class QPieSeries;
class QWidget;

class TDashboardRosca {
public:
    TDashboardRosca() = delete;

    static constexpr double kLimiteOutros = 0.05;

    // A chart on pPai named pNome with one empty donut series named pSerie.
    static QChartView *Criar(
        QWidget *pPai, const QString &pNome, const QString &pSerie, QPieSeries *&pSerieCriada);
    // pSerie cleared and filled from pItens ({pRotulo: text, pValor: integer}, in order): the
    // first slices take pFixas, the later ones the automatic palette; the view shows only with
    // at least one slice.
    static void Preencher(QChartView &pGrafico, QPieSeries &pSerie, const nlohmann::ordered_json &pItens,
        const QList<QRgb> &pFixas, const char *pRotulo = "EQUIPE", const char *pValor = "TOTAL");
    // The automatic colours of the slices past the fixed ones.
    static const QList<QRgb> &PaletaAutomatica();
};
