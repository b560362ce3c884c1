#include "core/TPN_Variant.h"

bool TPN_Variant::IsEmptyOrNull(const Variant &pValue)
{
    // Comparing with an unassigned variant matches only unassigned, so the state test covers it.
    if (pValue.IsNullOrEmpty())
        return true;
    const QVariant &value = pValue.Value();
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isEmpty();
    case QMetaType::QByteArray:
        return value.toByteArray().isEmpty();
    default:
        return false;
    }
}

bool TPN_Variant::IsNotEmptyOrNotNull(const Variant &pValue)
{
    return !IsEmptyOrNull(pValue);
}
