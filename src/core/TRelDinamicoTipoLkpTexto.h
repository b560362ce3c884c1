#pragma once
// The display text of each lookup kind of a dynamic-report filter: the report-definition screen
// lists them and the lookup messages name them. Most are the member names without their prefix;
// a few kinds have a caption of their own, and kind 106 keeps its member name whole.

#include "core/TTipoComumEnums.h"

#include <QString>

#include <array>
#include <string_view>

extern const std::array<std::u16string_view, EnumCount<TRelDinamicoTipoLkp>> RelDinamicoTipoLkpTexto;

// The text of pTipo.
QString TextoTipoLookup(TRelDinamicoTipoLkp pTipo);
// The text of the kind stored as pOrdinal; a number that is no kind (invalid data in the
// TIPO_LOOKUP column) is named by its number.
QString TextoTipoLookup(int pOrdinal);
