#pragma once
// Whether a field or parameter value counts as empty.

#include "core/Rtl_Variant.h"

class TPN_Variant {
public:
    // True for unassigned, Null and the empty text; a text of blanks and the number 0 are values.
    static bool IsEmptyOrNull(const Variant &pValue);
    static bool IsNotEmptyOrNotNull(const Variant &pValue);
};
