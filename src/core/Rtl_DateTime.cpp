#include "core/Rtl_DateTime.h"

#include <QRegularExpression>
#include <cmath>

namespace Rtl {

namespace {

// QDate is a literal type: the epoch is ready before any other file's start-up code runs.
constexpr QDate kEpoch = QDate::fromJulianDay(2415019);
constexpr qint64 kMSecsPerDay = 86400000;

// The calendar day and the milliseconds into it. Before the epoch the integer part is still
// the day and the fraction, taken without its sign, the time.
void splitValue(TDateTime pValue, qint64 &pDay, qint64 &pMSec)
{
    pDay = static_cast<qint64>(std::trunc(pValue));
    pMSec = std::llround(std::fabs(pValue - std::trunc(pValue)) * MSecsPerDay);
    if (pMSec >= kMSecsPerDay) {
        pMSec -= kMSecsPerDay;
        pDay += pValue < 0 ? -1 : 1;
    }
}

TDateTime joinValue(qint64 pDay, qint64 pMSec)
{
    const double time = static_cast<double>(pMSec) / MSecsPerDay;
    return pDay < 0 ? pDay - time : pDay + time;
}

[[noreturn]] void raiseDate(const QString &pText)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(pText));
}

} // namespace

bool TryEncodeDate(int pYear, int pMonth, int pDay, TDateTime &pDate)
{
    const QDate date(pYear, pMonth, pDay);
    if (!date.isValid() || pYear < 1 || pYear > 9999)
        return false;
    pDate = static_cast<double>(kEpoch.daysTo(date));
    return true;
}

TDateTime EncodeDate(int pYear, int pMonth, int pDay)
{
    TDateTime result = 0;
    if (!TryEncodeDate(pYear, pMonth, pDay, result))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return result;
}

TDateTime EncodeTime(int pHour, int pMin, int pSec, int pMSec)
{
    if (pHour < 0 || pHour > 23 || pMin < 0 || pMin > 59 || pSec < 0 || pSec > 59 || pMSec < 0 || pMSec > 999)
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return static_cast<double>(((pHour * 60 + pMin) * 60 + pSec) * 1000 + pMSec) / MSecsPerDay;
}

TDateTime EncodeDateTime(int pYear, int pMonth, int pDay, int pHour, int pMin, int pSec, int pMSec)
{
    const double day = EncodeDate(pYear, pMonth, pDay);
    const double time = EncodeTime(pHour, pMin, pSec, pMSec);
    return day < 0 ? day - time : day + time;
}

void DecodeDate(TDateTime pDate, int &pYear, int &pMonth, int &pDay)
{
    ToQDate(pDate).getDate(&pYear, &pMonth, &pDay);
}

void DecodeTime(TDateTime pTime, int &pHour, int &pMin, int &pSec, int &pMSec)
{
    qint64 day = 0, msec = 0;
    splitValue(pTime, day, msec);
    pMSec = static_cast<int>(msec % 1000);
    pSec = static_cast<int>(msec / 1000 % 60);
    pMin = static_cast<int>(msec / 60000 % 60);
    pHour = static_cast<int>(msec / 3600000);
}

TDateTime Now()
{
    return FromQDateTime(QDateTime::currentDateTime());
}

TDate Date()
{
    return FromQDate(QDate::currentDate());
}

TDate DateOf(TDateTime pValue)
{
    qint64 day = 0, msec = 0;
    splitValue(pValue, day, msec);
    return static_cast<double>(day);
}

TTime TimeOf(TDateTime pValue)
{
    qint64 day = 0, msec = 0;
    splitValue(pValue, day, msec);
    return static_cast<double>(msec) / MSecsPerDay;
}

int DayOfWeek(TDateTime pValue)
{
    return ToQDate(pValue).dayOfWeek() % 7 + 1;
}

int DayOfTheWeek(TDateTime pValue)
{
    return ToQDate(pValue).dayOfWeek();
}

int YearOf(TDateTime pValue)
{
    return ToQDate(pValue).year();
}
int MonthOf(TDateTime pValue)
{
    return ToQDate(pValue).month();
}
int DayOf(TDateTime pValue)
{
    return ToQDate(pValue).day();
}

int HourOf(TDateTime pValue)
{
    int h, n, s, z;
    DecodeTime(pValue, h, n, s, z);
    return h;
}

int MinuteOf(TDateTime pValue)
{
    int h, n, s, z;
    DecodeTime(pValue, h, n, s, z);
    return n;
}

int SecondOf(TDateTime pValue)
{
    int h, n, s, z;
    DecodeTime(pValue, h, n, s, z);
    return s;
}

int MilliSecondOf(TDateTime pValue)
{
    int h, n, s, z;
    DecodeTime(pValue, h, n, s, z);
    return z;
}

bool IsLeapYear(int pYear)
{
    return QDate::isLeapYear(pYear);
}

int DaysInAMonth(int pYear, int pMonth)
{
    return QDate(pYear, pMonth, 1).daysInMonth();
}

TDateTime IncDay(TDateTime pValue, int pDays)
{
    return FromQDateTime(ToQDateTime(pValue).addDays(pDays));
}

TDateTime IncMonth(TDateTime pValue, int pMonths)
{
    return FromQDateTime(ToQDateTime(pValue).addMonths(pMonths));
}

TDateTime IncMinute(TDateTime pValue, qint64 pMinutes)
{
    return FromQDateTime(ToQDateTime(pValue).addSecs(pMinutes * 60));
}

TDateTime IncSecond(TDateTime pValue, qint64 pSeconds)
{
    return FromQDateTime(ToQDateTime(pValue).addSecs(pSeconds));
}

qint64 MilliSecondsBetween(TDateTime pNow, TDateTime pThen)
{
    return std::llabs(ToQDateTime(pThen).msecsTo(ToQDateTime(pNow)));
}

int DaysBetween(TDateTime pNow, TDateTime pThen)
{
    return static_cast<int>(MilliSecondsBetween(pNow, pThen) / kMSecsPerDay);
}

QDateTime ToQDateTime(TDateTime pValue)
{
    qint64 day = 0, msec = 0;
    splitValue(pValue, day, msec);
    return QDateTime(kEpoch.addDays(day), QTime::fromMSecsSinceStartOfDay(static_cast<int>(msec)));
}

QDate ToQDate(TDateTime pValue)
{
    qint64 day = 0, msec = 0;
    splitValue(pValue, day, msec);
    return kEpoch.addDays(day);
}

TDateTime FromQDateTime(const QDateTime &pValue)
{
    return joinValue(kEpoch.daysTo(pValue.date()), pValue.time().msecsSinceStartOfDay());
}

TDateTime FromQDate(const QDate &pValue)
{
    return static_cast<double>(kEpoch.daysTo(pValue));
}

TDateTime FromQTime(const QTime &pValue)
{
    return static_cast<double>(pValue.msecsSinceStartOfDay()) / MSecsPerDay;
}

namespace {

qsizetype runLength(const QString &pText, qsizetype pAt)
{
    const QChar c = pText.at(pAt).toLower();
    qsizetype n = 1;
    while (pAt + n < pText.size() && pText.at(pAt + n).toLower() == c)
        ++n;
    return n;
}

QString formatWith(const QString &pFormat, TDateTime pValue, const TFormatSettings &s, int pDepth);

QString formatToken(const QString &pFormat, qsizetype &i, TDateTime pValue, const TFormatSettings &s,
    bool &pLastWasHour, int pDepth)
{
    int year, month, day, hour, minute, second, msec;
    DecodeDate(pValue, year, month, day);
    DecodeTime(pValue, hour, minute, second, msec);
    const QChar c = pFormat.at(i);
    const QChar lower = c.toLower();
    const qsizetype n = runLength(pFormat, i);
    auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    const int weekday = DayOfWeek(pValue) - 1;
    QString out;
    bool hourToken = false;
    qsizetype used = n;
    if (lower == QLatin1Char('d')) {
        switch (n) {
        case 1:
            out = QString::number(day);
            break;
        case 2:
            out = two(day);
            break;
        case 3:
            out = s.ShortDayNames.value(weekday);
            break;
        case 4:
            out = s.LongDayNames.value(weekday);
            break;
        case 5:
            out = formatWith(s.ShortDateFormat, pValue, s, pDepth + 1);
            break;
        default:
            out = formatWith(s.LongDateFormat, pValue, s, pDepth + 1);
            used = 6;
            break;
        }
    } else if (lower == QLatin1Char('m')) {
        // Right after an hour token "m" means minutes, as in "hh:mm".
        const bool minutes = pLastWasHour && n <= 2;
        if (minutes)
            out = n == 1 ? QString::number(minute) : two(minute);
        else if (n == 1)
            out = QString::number(month);
        else if (n == 2)
            out = two(month);
        else if (n == 3)
            out = s.ShortMonthNames.value(month - 1);
        else {
            out = s.LongMonthNames.value(month - 1);
            used = 4;
        }
    } else if (lower == QLatin1Char('y')) {
        out = n <= 2 ? two(year % 100) : QString::number(year).rightJustified(4, QLatin1Char('0'));
    } else if (lower == QLatin1Char('h')) {
        bool ampm = false;
        for (qsizetype k = i; k + 1 < pFormat.size(); ++k)
            if (QStringView(pFormat).mid(k, 2).compare(QLatin1String("am"), Qt::CaseInsensitive) == 0
                || QStringView(pFormat).mid(k, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0)
                ampm = true;
        int shown = hour;
        if (ampm) {
            shown = hour % 12;
            if (shown == 0)
                shown = 12;
        }
        out = n == 1 ? QString::number(shown) : two(shown);
        used = std::min<qsizetype>(n, 2);
        hourToken = true;
    } else if (lower == QLatin1Char('n')) {
        out = n == 1 ? QString::number(minute) : two(minute);
        used = std::min<qsizetype>(n, 2);
    } else if (lower == QLatin1Char('s')) {
        out = n == 1 ? QString::number(second) : two(second);
        used = std::min<qsizetype>(n, 2);
    } else if (lower == QLatin1Char('z')) {
        out = n >= 3 ? QString::number(msec).rightJustified(3, QLatin1Char('0')) : QString::number(msec);
        used = n >= 3 ? 3 : 1;
    } else if (lower == QLatin1Char('t')) {
        out = formatWith(n == 1 ? s.ShortTimeFormat : s.LongTimeFormat, pValue, s, pDepth + 1);
        used = std::min<qsizetype>(n, 2);
    } else if (lower == QLatin1Char('c')) {
        out = formatWith(s.ShortDateFormat, pValue, s, pDepth + 1);
        if (TimeOf(pValue) != 0)
            out += QLatin1Char(' ') + formatWith(s.LongTimeFormat, pValue, s, pDepth + 1);
        used = 1;
    }
    i += used;
    pLastWasHour = hourToken;
    return out;
}

QString formatWith(const QString &pFormat, TDateTime pValue, const TFormatSettings &s, int pDepth)
{
    if (pDepth > 2)
        return QString();
    QString result;
    bool lastWasHour = false;
    int hour, minute, second, msec;
    DecodeTime(pValue, hour, minute, second, msec);
    for (qsizetype i = 0; i < pFormat.size();) {
        const QChar c = pFormat.at(i);
        const QChar lower = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = pFormat.indexOf(c, i + 1);
            result += pFormat.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? pFormat.size() : end + 1;
        } else if (QStringView(pFormat).mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            const QString text = hour < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            result += c.isUpper() ? text.toUpper() : text;
            i += 5;
        } else if (QStringView(pFormat).mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            const QString text = hour < 12 ? QStringLiteral("a") : QStringLiteral("p");
            result += c.isUpper() ? text.toUpper() : text;
            i += 3;
        } else if (QStringLiteral("dmyhnsztc").contains(lower)) {
            result += formatToken(pFormat, i, pValue, s, lastWasHour, pDepth);
        } else {
            if (c == QLatin1Char('/'))
                result += s.DateSeparator;
            else if (c == QLatin1Char(':'))
                result += s.TimeSeparator;
            else
                result += c;
            ++i;
        }
    }
    return result;
}

// The order in which day, month and year appear in the short date format.
QString dateOrder(const TFormatSettings &s)
{
    QString order;
    for (const QChar c : s.ShortDateFormat) {
        const QChar lower = c.toLower();
        if ((lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('y'))
            && !order.contains(lower))
            order += lower;
    }
    return order.size() == 3 ? order : QStringLiteral("mdy");
}

bool parseDate(const QString &pText, TDateTime &pValue, const TFormatSettings &s)
{
    const QStringList parts = pText.trimmed().split(s.DateSeparator);
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    QList<int> numbers;
    for (const QString &part : parts) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok || part.trimmed().isEmpty())
            return false;
        numbers << v;
    }
    const QString order = dateOrder(s);
    int day = 0, month = 0, year = QDate::currentDate().year();
    bool twoDigitYear = false;
    if (numbers.size() == 3) {
        for (int k = 0; k < 3; ++k) {
            if (order.at(k) == QLatin1Char('d'))
                day = numbers[k];
            else if (order.at(k) == QLatin1Char('m'))
                month = numbers[k];
            else {
                year = numbers[k];
                twoDigitYear = parts[k].trimmed().size() <= 2;
            }
        }
    } else {
        // Day and month only: the current year.
        const QString dm = QString(order).remove(QLatin1Char('y'));
        day = numbers[dm.indexOf(QLatin1Char('d'))];
        month = numbers[dm.indexOf(QLatin1Char('m'))];
    }
    if (twoDigitYear) {
        // Two-digit years fall within 50 years around the current one.
        const int current = QDate::currentDate().year();
        const int century = (current - 50) / 100 * 100;
        year += century;
        if (year < current - 50)
            year += 100;
    }
    return TryEncodeDate(year, month, day, pValue);
}

bool parseTime(const QString &pText, TDateTime &pValue, const TFormatSettings &s)
{
    QString text = pText.trimmed();
    int shift = -1;
    if (text.endsWith(QLatin1String("am"), Qt::CaseInsensitive)
        || text.endsWith(QLatin1String("pm"), Qt::CaseInsensitive)) {
        shift = text.endsWith(QLatin1String("pm"), Qt::CaseInsensitive) ? 12 : 0;
        text = text.left(text.size() - 2).trimmed();
    }
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})(?:X(\\d{1,2})(?:X(\\d{1,2})(?:[.,](\\d{1,3}))?)?)?$"));
    QString normalised = text;
    normalised.replace(s.TimeSeparator, QLatin1Char('X'));
    const auto match = pattern.match(normalised);
    if (!match.hasMatch() || match.captured(2).isEmpty())
        return false;
    int hour = match.captured(1).toInt();
    if (shift >= 0) {
        if (hour < 1 || hour > 12)
            return false;
        hour = hour % 12 + shift;
    }
    const int minute = match.captured(2).toInt();
    const int second = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    const int msec
        = match.captured(4).isEmpty() ? 0 : match.captured(4).leftJustified(3, QLatin1Char('0')).toInt();
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    pValue = EncodeTime(hour, minute, second, msec);
    return true;
}

} // namespace

QString FormatDateTime(const QString &pFormat, TDateTime pValue, const TFormatSettings &pSettings)
{
    return formatWith(pFormat.isEmpty() ? QStringLiteral("c") : pFormat, pValue, pSettings, 0);
}

QString FormatDateTime(const QString &pFormat, TDateTime pValue)
{
    return FormatDateTime(pFormat, pValue, FormatSettings());
}

QString DateToStr(TDateTime pValue)
{
    return FormatDateTime(QStringLiteral("ddddd"), pValue);
}

QString TimeToStr(TDateTime pValue)
{
    return FormatDateTime(QStringLiteral("tt"), pValue);
}

QString DateTimeToStr(TDateTime pValue)
{
    return FormatDateTime(QStringLiteral("c"), pValue);
}

bool TryStrToDate(const QString &pText, TDateTime &pValue)
{
    return parseDate(pText, pValue, FormatSettings());
}

TDateTime StrToDate(const QString &pText)
{
    TDateTime value = 0;
    if (!TryStrToDate(pText, value))
        raiseDate(pText);
    return value;
}

bool TryStrToDateTime(const QString &pText, TDateTime &pValue)
{
    const TFormatSettings &s = FormatSettings();
    const QString text = pText.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    TDateTime date = 0, time = 0;
    if (blank < 0) {
        if (parseDate(text, date, s)) {
            pValue = date;
            return true;
        }
        if (parseTime(text, time, s)) {
            pValue = time;
            return true;
        }
        return false;
    }
    if (!parseDate(text.left(blank), date, s) || !parseTime(text.mid(blank + 1), time, s))
        return false;
    pValue = date < 0 ? date - time : date + time;
    return true;
}

TDateTime StrToDateTime(const QString &pText)
{
    TDateTime value = 0;
    if (!TryStrToDateTime(pText, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(pText));
    return value;
}

TDateTime StrToTime(const QString &pText)
{
    TDateTime value = 0;
    if (!parseTime(pText, value, FormatSettings()))
        throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(pText));
    return value;
}

} // namespace Rtl
