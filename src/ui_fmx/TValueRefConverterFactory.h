#pragma once
// The registry of data-binding value converters of the touch toolkit: converters are found by
// their name, and each name is registered once.

#include <QString>
#include <QVariant>

#include <functional>

struct TConverterDescription {
    QString ID;
    QString Description;
    QString UnitName;
    std::function<QVariant(const QVariant &pValue)> Converter;
};

class TValueRefConverterFactory {
public:
    TValueRefConverterFactory() = delete;

    static bool HasConverter(const QString &pID);
    // A name already registered keeps its first converter.
    static void RegisterConversion(const TConverterDescription &pConverter);
    // nullptr for a name never registered.
    static const TConverterDescription *Converter(const QString &pID);
};
