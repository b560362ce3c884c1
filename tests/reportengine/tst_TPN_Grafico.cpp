// The numbers on a chart's axes follow the program's locale: in Brazil 3542 reads "3.542,0" on
// an axis of the chart's own format and "3.542" on one of whole numbers, not "3542.0".

#include "reportengine/TPN_Grafico.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace {

// The texts the chart drew, labels and titles alike.
QStringList Textos(const QChartView &pVista)
{
    QStringList textos;
    for (const QGraphicsItem *item : pVista.scene()->items())
        if (const auto *texto = dynamic_cast<const QGraphicsTextItem *>(item))
            textos << texto->toPlainText();
    return textos;
}

TEST(TPN_Grafico, AxisNumbersReadInTheProgramsLocale)
{
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto *grafico = new QChart;
    auto *decimal = new QValueAxis(grafico);
    auto *inteiro = new QValueAxis(grafico);
    inteiro->setLabelFormat(QStringLiteral("%d"));
    for (QValueAxis *eixo : { decimal, inteiro }) {
        eixo->setRange(0, 3542);
        eixo->setTickCount(2);
    }
    grafico->addAxis(decimal, Qt::AlignBottom);
    grafico->addAxis(inteiro, Qt::AlignLeft);
    auto *linha = new QLineSeries(grafico);
    linha->append(0, 0);
    linha->append(3542, 3542);
    grafico->addSeries(linha);
    linha->attachAxis(inteiro);
    linha->attachAxis(decimal);
    TPN_Grafico::LocalizarNumeros(*grafico);
    QChartView vista(grafico);
    vista.resize(600, 400);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QStringList textos = Textos(vista);
        return textos.contains(QStringLiteral("3.542,0")) && textos.contains(QStringLiteral("3.542"));
    })) << Textos(vista).join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Textos(vista).contains(QStringLiteral("3542.0")));
    QLocale::setDefault(anterior);
}

} // namespace
