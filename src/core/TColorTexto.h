#pragma once
// Colours written as text in stored settings, as the classic toolkit writes them.

#include "core/TColorTypes.h"

#include <QString>

// The colour's identifier name when it has one ("clGreen", "clBtnFace"), else "$" and eight
// hexadecimal digits.
QString ColorToString(TColor pColor);
// Reverse of ColorToString, names compared regardless of case; decimal and "$" hexadecimal
// numbers are read too. Raises EConvertError for any other text.
TColor StringToColor(const QString &pText);
