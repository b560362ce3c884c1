#pragma once
// Where a person clicks on the scheduler's views: a point inside the slot of an hour of the day
// view, or on the box of an event of any view.

#include "ui_vcl/scheduler/TSchedulerVisao.h"

#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

#include <functional>

#include <gtest/gtest.h>

namespace TestSupport {

// A point of the day view's first column in the slot of pHora (of the hours, not the strip).
inline QPoint PontoDoHorario(TSchedulerVisao &pVisao, const QTime &pHora)
{
    const int x = TSchedulerVisao::kLarguraRegua + 40;
    for (int y = 0; y < pVisao.viewport()->height(); ++y) {
        QDateTime inicio;
        Variant recurso;
        bool diaInteiro = false;
        if (pVisao.HorarioEm(QPoint(x, y), inicio, recurso, diaInteiro) && !diaInteiro
            && inicio.time() == pHora)
            return { x, y + 4 };
    }
    ADD_FAILURE() << "no slot at " << pHora.toString().toStdString();
    return {};
}

// A point on the box of the first event on screen pEscolher picks, looked for as the eye reads
// the view (top to bottom, left to right); null when none shows.
inline QPoint PontoDoEvento(
    TSchedulerVisao &pVisao, const std::function<bool(const TSchedulerEvento &)> &pEscolher)
{
    for (int y = 0; y < pVisao.viewport()->height(); y += 3)
        for (int x = 0; x < pVisao.viewport()->width(); x += 6)
            if (const TSchedulerEvento *evento = pVisao.EventoEm(QPoint(x, y)); evento && pEscolher(*evento))
                return { x, y };
    return {};
}

// The time typed as a person does: a double click selects the hours, the digits follow (the
// edit goes on to the minutes by itself).
inline void DigitarHora(QTimeEdit *pEdit, const QTime &pHora)
{
    auto *texto = pEdit->findChild<QLineEdit *>();
    ASSERT_TRUE(texto);
    QTest::mouseDClick(texto, Qt::LeftButton, {}, QPoint(8, texto->height() / 2));
    QTest::keyClicks(pEdit, pHora.toString(QStringLiteral("HHmm")));
    EXPECT_EQ(pEdit->time(), pHora);
}

// The date typed as a person does: a double click selects the day, the digits follow.
inline void DigitarData(QDateEdit *pEdit, const QDate &pData)
{
    auto *texto = pEdit->findChild<QLineEdit *>();
    ASSERT_TRUE(texto);
    QTest::mouseDClick(texto, Qt::LeftButton, {}, QPoint(8, texto->height() / 2));
    QTest::keyClicks(pEdit, pData.toString(QStringLiteral("ddMMyyyy")));
    EXPECT_EQ(pEdit->date(), pData);
}

} // namespace TestSupport
