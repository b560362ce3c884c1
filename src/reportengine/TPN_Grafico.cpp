#include "reportengine/TPN_Grafico.h"

#include <QChart>
#include <QLocale>
#include <QRegularExpression>
#include <QValueAxis>

void TPN_Grafico::LocalizarNumeros(QChart &pChart)
{
    pChart.setLocale(QLocale());
    pChart.setLocalizeNumbers(true);
    static const QRegularExpression inteiro(QStringLiteral("%([-+ #0-9]*)[di]"));
    for (QAbstractAxis *eixo : pChart.axes())
        if (auto *valores = qobject_cast<QValueAxis *>(eixo))
            valores->setLabelFormat(QString(valores->labelFormat()).replace(inteiro, QStringLiteral("%\\1.0f")));
}
