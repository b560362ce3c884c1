#pragma once
// Where a person clicks on the scheduler's day view: a point inside the slot of an hour.

#include "ui_vcl/scheduler/TSchedulerVisao.h"

#include <QDateTime>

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

} // namespace TestSupport
