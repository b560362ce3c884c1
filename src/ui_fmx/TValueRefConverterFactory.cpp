#include "ui_fmx/TValueRefConverterFactory.h"

#include <QHash>

namespace {

QHash<QString, TConverterDescription> &Conversores()
{
    static QHash<QString, TConverterDescription> conversores;
    return conversores;
}

} // namespace

bool TValueRefConverterFactory::HasConverter(const QString &pID)
{
    return Conversores().contains(pID);
}

void TValueRefConverterFactory::RegisterConversion(const TConverterDescription &pConverter)
{
    if (!HasConverter(pConverter.ID))
        Conversores().insert(pConverter.ID, pConverter);
}

const TConverterDescription *TValueRefConverterFactory::Converter(const QString &pID)
{
    const auto item = Conversores().constFind(pID);
    return item == Conversores().constEnd() ? nullptr : &item.value();
}
