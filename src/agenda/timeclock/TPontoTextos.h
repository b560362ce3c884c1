#pragma once
// The texts the time-clock reports print for hour-bank values (signed whole milliseconds) and
// for the tally's durations (date-time values: whole days plus the fraction of a day), with
// the hours counted past 24 and the Brazilian decimal comma whatever the process's settings.

#include "core/Rtl_DateTime.h"

#include <QString>

namespace TPontoTextos {

// "-" for a negative value, then the hours without leading zeros and ":mm" (":mm:ss" with
// pSegundos) of the magnitude: -5,400,000 gives -1:30 or -1:30:00.
QString BancoHoras(qint64 pMilissegundos, bool pSegundos);
// The value in hours with three decimals: -5,400,000 gives -1,500.
QString BancoHorasCentesimal(qint64 pMilissegundos);
// A duration as "hh:mm", hours with at least two digits, seconds dropped: 1 day 2 h 5 min
// gives 26:05.
QString Hora(TDateTime pDuracao);
// A duration in hours with three decimals: 1 day 2 h 5 min gives 26,083.
QString HoraCentesimal(TDateTime pDuracao);
// A workload in seconds as "hh:mm"; 0 prints nothing.
QString CargaHoraria(qint64 pSegundos);
// Day, month and year without leading zeros joined by "/": 7/9/2024.
QString DataSemZeros(TDateTime pData);

} // namespace TPontoTextos
