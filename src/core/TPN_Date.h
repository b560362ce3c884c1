#pragma once
// Calendar questions that need no database: leap years, month bounds (optionally off the
// weekend), period checks, weekdays, working days without holidays, durations in hours and
// a 64-bit millisecond encoding of date-times.

#include "core/Rtl_DateTime.h"
#include "core/TTipoComum.h"

#include <QString>

class TPNMaskEdit;

class TPN_Date {
public:
    TPN_Date() = delete;

    static bool AnoBissexto(int pAno);
    // Day 1 keeping the time of day; with pSoDiasUteis a weekend moves on to the Monday.
    static TDate FirstDayOfMonth(TDateTime pData, bool pSoDiasUteis);
    // Last day at 23:59:59.999; with pSoDiasUteis a weekend moves back to the Friday.
    static TDate LastDayOfMonth(TDateTime pData, bool pSoDiasUteis);
    static qint16 MesQtdeDias(TDate pData);
    // Whole days, truncated toward zero.
    static int PeriodoQtdeDias(TDateTime pDtIni, TDateTime pDtFinal);
    // A zero date is the empty date.
    static bool PeriodoValido(TDate pDtIni, TDate pDtFim);
    static QString RetornoData(TDate pDtIni, int pQtdeDias);
    static TDiaSemana GetDiaDaSemana(TDateTime pData);
    static bool FinalDeSemana(TDateTime pData);
    // Both ends included; holidays are not known here.
    static int DiasUteis(TDate pDtIni, TDate pDtFim, bool pSabadoUtil);
    // Hours beyond 24, then "nn:ss": one day and a half is 36:00:00.
    static QString FormatarTime(TDateTime pValor);
    static qint64 DateTimeToBigInt(TDateTime pDateTime);
    static TDateTime BigIntToDateTime(qint64 pValor);

    // Fills the date-range edits of a query screen with the configured default period and
    // marks them (Tag -998) for the calendar link of the form toolkit's set-up. Built with
    // the classic toolkit (ui_vcl/TPN_Date_Pesquisa.cpp), which has the edits and the
    // configuration; main thread.
    static void GetPesquisaPadrao(TPNMaskEdit *pDataInicial, TPNMaskEdit *pDataFinal);
};
