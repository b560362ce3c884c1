#pragma once
// Variant with the three states the database layer and the helpers tell apart: unassigned
// (empty), Null, and a value. QVariant alone cannot say "empty" versus "null".

#include "core/Rtl_DateTime.h"

#include <QVariant>

class Variant {
public:
    enum class TState { Unassigned, Null, Value };

    Variant() = default; // unassigned
    Variant(int pValue)
        : FState(TState::Value)
        , FValue(pValue)
    {
    }
    Variant(qint64 pValue)
        : FState(TState::Value)
        , FValue(pValue)
    {
    }
    Variant(double pValue)
        : FState(TState::Value)
        , FValue(pValue)
    {
    }
    Variant(bool pValue)
        : FState(TState::Value)
        , FValue(pValue)
    {
    }
    Variant(const QString &pValue)
        : FState(TState::Value)
        , FValue(pValue)
    {
    }
    Variant(const char *pValue)
        : Variant(QString::fromUtf8(pValue))
    {
    }
    Variant(const QByteArray &pValue)
        : FState(TState::Value)
        , FValue(pValue)
    {
    }
    // A TDateTime is a double; date-times from Qt keep their date type.
    Variant(const QDateTime &pValue);
    Variant(const QDate &pValue);
    static Variant Null();
    static Variant DateTime(TDateTime pValue);
    // Null for a null QVariant, unassigned for an invalid one.
    static Variant FromQVariant(const QVariant &pValue);

    bool IsNull() const { return FState == TState::Null; }
    bool IsEmpty() const { return FState == TState::Unassigned; }
    bool IsNullOrEmpty() const { return FState != TState::Value; }
    bool IsDateTime() const { return FIsDateTime; }
    TState State() const { return FState; }
    const QVariant &Value() const { return FValue; }
    QVariant ToQVariant() const; // Null and unassigned both become a null QVariant

    // Conversions as the original run-time does them: unassigned gives 0, "" or false;
    // Null and unconvertible values raise EConvertError.
    QString AsString() const;
    double AsFloat() const;
    qint64 AsInt64() const;
    int AsInteger() const;
    bool AsBoolean() const;
    TDateTime AsDateTime() const;

    bool operator==(const Variant &pOther) const;

private:
    TState FState = TState::Unassigned;
    QVariant FValue;
    bool FIsDateTime = false;
};
