#include "core/Rtl_Variant.h"

#include "core/Rtl_Ansi.h"

#include <cmath>
#include <limits>

namespace {

[[noreturn]] void raiseCast(const Variant &pValue, const char *pTarget)
{
    const QString from
        = pValue.IsNull() ? QStringLiteral("Null") : QString::fromLatin1(pValue.Value().typeName());
    throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                            .arg(from, QLatin1String(pTarget)));
}

bool isNumber(const QVariant &pValue)
{
    switch (pValue.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

} // namespace

Variant::Variant(const QDateTime &pValue)
    : FState(TState::Value)
    , FValue(Rtl::FromQDateTime(pValue))
    , FIsDateTime(true)
{
}

Variant::Variant(const QDate &pValue)
    : FState(TState::Value)
    , FValue(Rtl::FromQDate(pValue))
    , FIsDateTime(true)
{
}

Variant Variant::Null()
{
    Variant v;
    v.FState = TState::Null;
    return v;
}

Variant Variant::DateTime(TDateTime pValue)
{
    Variant v(pValue);
    v.FIsDateTime = true;
    return v;
}

Variant Variant::FromQVariant(const QVariant &pValue)
{
    if (!pValue.isValid())
        return Variant();
    if (pValue.isNull())
        return Null();
    switch (pValue.typeId()) {
    case QMetaType::QDateTime:
        return Variant(pValue.toDateTime());
    case QMetaType::QDate:
        return Variant(pValue.toDate());
    case QMetaType::QTime:
        return DateTime(Rtl::FromQTime(pValue.toTime()));
    default:
        break;
    }
    Variant v;
    v.FState = TState::Value;
    v.FValue = pValue;
    return v;
}

QVariant Variant::ToQVariant() const
{
    if (FState != TState::Value)
        return QVariant();
    if (FIsDateTime)
        return Rtl::ToQDateTime(FValue.toDouble());
    return FValue;
}

QString Variant::AsString() const
{
    if (FState == TState::Unassigned)
        return QString();
    if (FState == TState::Null)
        raiseCast(*this, "String");
    if (FIsDateTime)
        return Rtl::DateTimeToStr(FValue.toDouble());
    switch (FValue.typeId()) {
    case QMetaType::QString: // shared as it is, without a conversion
        return *static_cast<const QString *>(FValue.constData());
    case QMetaType::Double:
    case QMetaType::Float:
        return Rtl::FloatToStr(FValue.toDouble());
    case QMetaType::Bool:
        return FValue.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return Rtl::FromAnsi(FValue.toByteArray());
    default:
        return FValue.toString();
    }
}

double Variant::AsFloat() const
{
    if (FState == TState::Unassigned)
        return 0;
    if (FState == TState::Null)
        raiseCast(*this, "Double");
    // The kinds a dataset stores, read in place: a save converts every value of every row.
    switch (FValue.typeId()) {
    case QMetaType::Double:
        return *static_cast<const double *>(FValue.constData());
    case QMetaType::Int:
        return *static_cast<const int *>(FValue.constData());
    case QMetaType::LongLong:
        return double(*static_cast<const qlonglong *>(FValue.constData()));
    default:
        break;
    }
    if (isNumber(FValue))
        return FValue.toDouble();
    if (FValue.typeId() == QMetaType::Bool)
        return FValue.toBool() ? -1 : 0;
    double value = 0;
    if (!Rtl::TryStrToFloat(AsString(), value))
        raiseCast(*this, "Double");
    return value;
}

qint64 Variant::AsInt64() const
{
    if (FState == TState::Unassigned)
        return 0;
    if (FState == TState::Null)
        raiseCast(*this, "Int64");
    switch (FValue.typeId()) {
    case QMetaType::Int:
        return *static_cast<const int *>(FValue.constData());
    case QMetaType::LongLong:
        return *static_cast<const qlonglong *>(FValue.constData());
    default:
        break;
    }
    if (isNumber(FValue)) {
        if (FValue.typeId() == QMetaType::Double || FValue.typeId() == QMetaType::Float)
            return Rtl::Round(FValue.toDouble());
        return FValue.toLongLong();
    }
    if (FValue.typeId() == QMetaType::Bool)
        return FValue.toBool() ? -1 : 0;
    const QString text = AsString();
    qint64 value = 0;
    if (Rtl::TryStrToInt64(text, value))
        return value;
    double number = 0;
    if (Rtl::TryStrToFloat(text, number))
        return Rtl::Round(number);
    raiseCast(*this, "Int64");
}

int Variant::AsInteger() const
{
    const qint64 value = AsInt64();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        raiseCast(*this, "Integer");
    return static_cast<int>(value);
}

bool Variant::AsBoolean() const
{
    if (FState == TState::Unassigned)
        return false;
    if (FState == TState::Null)
        raiseCast(*this, "Boolean");
    if (FValue.typeId() == QMetaType::Bool)
        return FValue.toBool();
    if (isNumber(FValue))
        return FValue.toDouble() != 0;
    const QString text = AsString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    double number = 0;
    if (Rtl::TryStrToFloat(text, number))
        return number != 0;
    raiseCast(*this, "Boolean");
}

TDateTime Variant::AsDateTime() const
{
    if (FState == TState::Unassigned)
        return 0;
    if (FState == TState::Null)
        raiseCast(*this, "Date");
    if (FIsDateTime || isNumber(FValue))
        return FValue.toDouble();
    TDateTime value = 0;
    if (!Rtl::TryStrToDateTime(AsString(), value))
        raiseCast(*this, "Date");
    return value;
}

bool Variant::operator==(const Variant &pOther) const
{
    if (FState != pOther.FState)
        return false;
    if (FState != TState::Value)
        return true;
    if (isNumber(FValue) && isNumber(pOther.FValue))
        return FValue.toDouble() == pOther.FValue.toDouble();
    return FValue == pOther.FValue;
}
