#pragma once
// TDateTime as the rest of the system knows it: days since 30 December 1899 in the integer
// part and the time of day as the fraction. Stored values, JSON and SQL literals are built
// from it, so conversions to Qt types happen here only.

#include "core/Rtl_Format.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

using TDateTime = double;
using TDate = double;
using TTime = double;

namespace Rtl {

constexpr double MSecsPerDay = 86400000.0;

TDateTime EncodeDate(int pYear, int pMonth, int pDay); // EConvertError when invalid
TDateTime EncodeTime(int pHour, int pMin, int pSec, int pMSec); // EConvertError when invalid
TDateTime EncodeDateTime(int pYear, int pMonth, int pDay, int pHour, int pMin, int pSec, int pMSec);
bool TryEncodeDate(int pYear, int pMonth, int pDay, TDateTime &pDate);
void DecodeDate(TDateTime pDate, int &pYear, int &pMonth, int &pDay);
void DecodeTime(TDateTime pTime, int &pHour, int &pMin, int &pSec, int &pMSec);

TDateTime Now();
TDate Date();
TDate DateOf(TDateTime pValue);
TTime TimeOf(TDateTime pValue);

int DayOfWeek(TDateTime pValue); // 1 Sunday .. 7 Saturday
int DayOfTheWeek(TDateTime pValue); // ISO: 1 Monday .. 7 Sunday
int YearOf(TDateTime pValue);
int MonthOf(TDateTime pValue);
int DayOf(TDateTime pValue);
int HourOf(TDateTime pValue);
int MinuteOf(TDateTime pValue);
int SecondOf(TDateTime pValue);
int MilliSecondOf(TDateTime pValue);
bool IsLeapYear(int pYear);
int DaysInAMonth(int pYear, int pMonth);
TDateTime IncDay(TDateTime pValue, int pDays);
TDateTime IncMonth(TDateTime pValue, int pMonths);
TDateTime IncMinute(TDateTime pValue, qint64 pMinutes);
TDateTime IncSecond(TDateTime pValue, qint64 pSeconds);
qint64 MilliSecondsBetween(TDateTime pNow, TDateTime pThen);
int DaysBetween(TDateTime pNow, TDateTime pThen);

// Qt boundary. A zero TDateTime is 30/12/1899 00:00 like any other value; callers that treat
// 0 as "empty" test for it themselves.
QDateTime ToQDateTime(TDateTime pValue);
QDate ToQDate(TDateTime pValue);
TDateTime FromQDateTime(const QDateTime &pValue);
TDateTime FromQDate(const QDate &pValue);
TDateTime FromQTime(const QTime &pValue);

// FormatDateTime tokens: d dd ddd dddd, m mm mmm mmmm (month; minutes after h or before s),
// yy yyyy, h hh, n nn, s ss, z zzz, am/pm, '/' and ':' as the settings' separators, "c" the
// short date and long time, quoted literals.
QString FormatDateTime(const QString &pFormat, TDateTime pValue);
QString FormatDateTime(const QString &pFormat, TDateTime pValue, const TFormatSettings &pSettings);
QString DateToStr(TDateTime pValue);
QString TimeToStr(TDateTime pValue);
QString DateTimeToStr(TDateTime pValue);
// Reads a date in the order of the settings' short date format with its separator;
// EConvertError names the text when it is no date.
TDateTime StrToDate(const QString &pText);
bool TryStrToDate(const QString &pText, TDateTime &pValue);
TDateTime StrToDateTime(const QString &pText);
bool TryStrToDateTime(const QString &pText, TDateTime &pValue);
TDateTime StrToTime(const QString &pText);

} // namespace Rtl
