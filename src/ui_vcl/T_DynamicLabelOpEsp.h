#pragma once
// The dynamic-label dispatcher: one process-wide object with two handler events that the
// house's programs may set to resolve a dynamic label's lookup. Created at start-up with both
// events empty; this program sets neither.

#include "core/TTipoComumEnums.h"

#include <QString>

#include <functional>
#include <memory>

using T_OnLinkDynamicLabel = std::function<void(
    TTipoLookup &pTipoLookup, QString &pTableLookup, int &pValue, QString &pResultTable)>;
using T_OnDynamicLabel = std::function<void(
    TRelDinamicoTipoLkp &pTipoLookup, QString &pTableLookup, int &pValue, QString &pResultTable)>;

class T_DynamicLabelOpEsp {
public:
    // Creates the dispatcher with both events empty.
    static void INICIALIZAR();
    // nullptr before INICIALIZAR.
    static T_DynamicLabelOpEsp *Instancia();

    T_OnLinkDynamicLabel FOnLinkDynamicLabel;
    T_OnDynamicLabel FOnDynamicLabel;

private:
    static std::unique_ptr<T_DynamicLabelOpEsp> FInstancia;
};
