#pragma once
// The two colour layouts of the original toolkits, kept as their 32-bit values because
// colours are stored and exchanged in these layouts (themes, layouts, configuration).

#include <QColor>
#include <QtGlobal>

// Classic colour: red in the lowest byte, then green, then blue (0x00BBGGRR). A negative
// value (high byte 0xFF) names a system colour whose index is in the lowest byte.
using TColor = qint32;
// Colour with alpha: 0xAARRGGBB.
using TAlphaColor = quint32;

inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
inline constexpr TColor clWindowText = clSystemColor | 8;

// The plain red, green and blue of pColor: a system colour becomes its current value.
TColor ColorToRGB(TColor pColor);
// The Qt colour that pColor paints (a system colour as its current value).
QColor ColorToQColor(TColor pColor);
