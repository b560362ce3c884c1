#pragma once
// The caption of a coded column's value, as the customer area's queries and records show it.

#include "data/dataset/TField.h"

#include <QStringList>

// Empty for null or a code outside the list.
inline QString LegendaCodigo(const QStringList &pTextos, const TField &pField)
{
    return pField.IsNull() ? QString() : pTextos.value(pField.AsInteger());
}
