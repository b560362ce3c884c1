#include "dashboards/fmx/TDashboardRosca.h"

#include "reportengine/TPN_Grafico.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

struct TFatia {
    QString Rotulo;
    double Valor;
    QRgb Cor;
};

QString Marca(double pParte, double pTotal)
{
    return QString::number(qRound(pTotal == 0 ? 0.0 : pParte * 100.0 / pTotal)) + u'%';
}

QPieSlice *Adicionar(QPieSeries &pSerie, const QString &pLegenda, double pValor, double pTotal, QRgb pCor)
{
    auto *fatia = new QPieSlice(Marca(pValor, pTotal), pValor);
    fatia->setColor(QColor::fromRgba(pCor));
    fatia->setBorderColor(Qt::white);
    fatia->setLabelVisible(true);
    fatia->setLabelPosition(QPieSlice::LabelInsideNormal);
    fatia->setProperty("Legenda", pLegenda);
    pSerie.append(fatia);
    return fatia;
}

} // namespace

const QList<QRgb> &TDashboardRosca::PaletaAutomatica()
{
    static const QList<QRgb> paleta { 0xFF4A7EBB, 0xFFBE4B48, 0xFF98B954, 0xFF7D60A0, 0xFF46AAC5, 0xFFF79646,
        0xFF2C4D75, 0xFF772C2A, 0xFF5F7530, 0xFF4D3B62, 0xFF276A7C, 0xFFB65708 };
    return paleta;
}

namespace {

constexpr int kLadoMinimo = 150;
// The donut fills nearly all of what its legend leaves.
constexpr double kTamanhoRosca = 0.92;
// A view this much wider than high puts the legend beside the donut, so the donut takes the
// whole height; a narrower one keeps it underneath.
constexpr double kProporcaoLegendaAoLado = 1.6;

// The donut follows its panel: the chart has no margins of its own, and the legend stands
// beside the donut in a wide view (on the side the card chose, the right unless it chose the
// left) and below it in a narrow one.
class TVistaRosca : public QChartView {
public:
    using QChartView::QChartView;

protected:
    void resizeEvent(QResizeEvent *pEvento) override
    {
        QLegend *legenda = chart()->legend();
        if (legenda->alignment() == Qt::AlignLeft || legenda->alignment() == Qt::AlignRight)
            FAoLado = legenda->alignment();
        const Qt::Alignment lado = width() >= kProporcaoLegendaAoLado * height() ? FAoLado : Qt::AlignBottom;
        if (legenda->alignment() != lado)
            legenda->setAlignment(lado);
        QChartView::resizeEvent(pEvento);
    }

private:
    Qt::Alignment FAoLado = Qt::AlignRight;
};

} // namespace

QChartView *TDashboardRosca::Criar(
    QWidget *pPai, const QString &pNome, const QString &pSerie, QPieSeries *&pSerieCriada)
{
    auto *grafico = new QChart;
    grafico->setBackgroundVisible(false);
    grafico->setAnimationOptions(QChart::NoAnimation);
    TPN_Grafico::LocalizarNumeros(*grafico);
    grafico->setMargins(QMargins(0, 0, 0, 0));
    grafico->layout()->setContentsMargins(0, 0, 0, 0);
    grafico->setBackgroundRoundness(0);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->legend()->setBackgroundVisible(false);
    grafico->legend()->setMarkerShape(QLegend::MarkerShapeRectangle);
    pSerieCriada = new QPieSeries(grafico);
    pSerieCriada->setObjectName(pSerie);
    pSerieCriada->setHoleSize(0.5);
    pSerieCriada->setPieSize(kTamanhoRosca);
    grafico->addSeries(pSerieCriada);
    auto *vista = new TVistaRosca(grafico, pPai);
    vista->setObjectName(pNome);
    vista->setRenderHint(QPainter::Antialiasing);
    // The card's own background shows around the donut.
    vista->setFrameShape(QFrame::NoFrame);
    vista->setBackgroundBrush(Qt::NoBrush);
    vista->viewport()->setAutoFillBackground(false);
    vista->setStyleSheet(u"background: transparent"_s);
    // A card's layout would squeeze the chart to a sliver: the donut and its legend keep room.
    vista->setMinimumSize(kLadoMinimo, kLadoMinimo);
    vista->hide();
    return vista;
}

void TDashboardRosca::Preencher(QChartView &pGrafico, QPieSeries &pSerie, const ordered_json &pItens,
    const QList<QRgb> &pFixas, const char *pRotulo, const char *pValor)
{
    pSerie.clear();
    std::vector<TFatia> fatias;
    double total = 0;
    if (pItens.is_array())
        for (const ordered_json &item : pItens) {
            const int n = int(fatias.size());
            const QRgb cor = n < pFixas.size()
                ? pFixas[n]
                : PaletaAutomatica()[(n - pFixas.size()) % PaletaAutomatica().size()];
            const double valor = item.value(pValor, 0.0);
            fatias.push_back({ QString::fromStdString(item.value(pRotulo, std::string())), valor, cor });
            total += valor;
        }
    double outros = 0;
    for (const TFatia &fatia : fatias) {
        if (total > 0 && fatia.Valor / total < kLimiteOutros)
            outros += fatia.Valor;
        else
            Adicionar(
                pSerie, fatia.Rotulo + u"  "_s + QString::number(fatia.Valor), fatia.Valor, total, fatia.Cor);
    }
    QPieSlice *fatiaOutros = outros > 0 ? Adicionar(pSerie, u"Outros"_s, outros, total,
                                 PaletaAutomatica()[fatias.size() % PaletaAutomatica().size()])
                                        : nullptr;
    if (fatiaOutros)
        fatiaOutros->setObjectName(u"Outros"_s);
    // The legend names each team with its value; the gathered slice has no entry.
    const QList<QLegendMarker *> marcadores = pGrafico.chart()->legend()->markers(&pSerie);
    for (QLegendMarker *marcador : marcadores) {
        const auto *fatia = static_cast<QPieLegendMarker *>(marcador)->slice();
        marcador->setLabel(fatia->property("Legenda").toString());
        marcador->setVisible(fatia != fatiaOutros);
    }
    pGrafico.setVisible(pSerie.count() > 0);
}
