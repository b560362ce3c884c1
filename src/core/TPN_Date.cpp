#include "core/TPN_Date.h"

#include <cstdlib>

namespace {

constexpr int Domingo = 1;
constexpr int Sabado = 7;
constexpr int IsoSabado = 6;
constexpr int IsoDomingo = 7;

} // namespace

bool TPN_Date::AnoBissexto(int pAno)
{
    return pAno % 4 == 0 && (pAno % 100 != 0 || pAno % 400 == 0);
}

TDate TPN_Date::FirstDayOfMonth(TDateTime pData, bool pSoDiasUteis)
{
    const TDateTime first = Rtl::EncodeDate(Rtl::YearOf(pData), Rtl::MonthOf(pData), 1) + Rtl::TimeOf(pData);
    if (!pSoDiasUteis)
        return first;
    switch (Rtl::DayOfWeek(first)) {
    case Domingo:
        return Rtl::IncDay(first, 1);
    case Sabado:
        return Rtl::IncDay(first, 2);
    default:
        return first;
    }
}

TDate TPN_Date::LastDayOfMonth(TDateTime pData, bool pSoDiasUteis)
{
    const int year = Rtl::YearOf(pData);
    const int month = Rtl::MonthOf(pData);
    const TDateTime last = Rtl::EncodeDateTime(year, month, Rtl::DaysInAMonth(year, month), 23, 59, 59, 999);
    if (!pSoDiasUteis)
        return last;
    switch (Rtl::DayOfWeek(last)) {
    case Domingo:
        return Rtl::IncDay(last, -2);
    case Sabado:
        return Rtl::IncDay(last, -1);
    default:
        return last;
    }
}

qint16 TPN_Date::MesQtdeDias(TDate pData)
{
    return static_cast<qint16>(Rtl::DaysInAMonth(Rtl::YearOf(pData), Rtl::MonthOf(pData)));
}

int TPN_Date::PeriodoQtdeDias(TDateTime pDtIni, TDateTime pDtFinal)
{
    return static_cast<int>(Rtl::Trunc(pDtFinal - pDtIni));
}

bool TPN_Date::PeriodoValido(TDate pDtIni, TDate pDtFim)
{
    return pDtIni != 0 && pDtFim != 0 && pDtIni <= pDtFim;
}

QString TPN_Date::RetornoData(TDate pDtIni, int pQtdeDias)
{
    return Rtl::DateToStr(Rtl::IncDay(pDtIni, pQtdeDias));
}

TDiaSemana TPN_Date::GetDiaDaSemana(TDateTime pData)
{
    return static_cast<TDiaSemana>(Rtl::DayOfWeek(pData) - 1);
}

bool TPN_Date::FinalDeSemana(TDateTime pData)
{
    const int day = Rtl::DayOfWeek(pData);
    return day == Domingo || day == Sabado;
}

int TPN_Date::DiasUteis(TDate pDtIni, TDate pDtFim, bool pSabadoUtil)
{
    if (pDtIni >= pDtFim)
        return 0;
    int count = 0;
    for (TDate day = pDtIni; day <= pDtFim; day = Rtl::IncDay(day, 1)) {
        const int isoDay = Rtl::DayOfTheWeek(day);
        if (isoDay != IsoDomingo && (pSabadoUtil || isoDay != IsoSabado))
            ++count;
    }
    return count;
}

QString TPN_Date::FormatarTime(TDateTime pValor)
{
    const qint64 hours = Rtl::Trunc(pValor) * 24 + Rtl::HourOf(pValor);
    return Rtl::IntToStr(hours) + QLatin1Char(':') + Rtl::FormatDateTime(QStringLiteral("nn:ss"), pValor);
}

qint64 TPN_Date::DateTimeToBigInt(TDateTime pDateTime)
{
    return std::llabs(Rtl::MilliSecondsBetween(pDateTime, 0));
}

TDateTime TPN_Date::BigIntToDateTime(qint64 pValor)
{
    return std::llabs(pValor) / Rtl::MSecsPerDay;
}
