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

// The named colours and stored integers the screens paint rows and legends with, in one place
// so that a legend and the rows it explains cannot drift apart. Classic values are blue, green,
// red from the high byte down: 16575386 is red 154, green 235, blue 252.
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clBtnFace = clSystemColor | 15;
// The light yellow and light red of the task queues' legends.
inline constexpr TColor kCorAguardandoReanalise = 16575386;
inline constexpr TColor kCorClienteNegativado = 9803263;
// A request that failed its test, painted as a rejected analysis.
inline constexpr TColor kCorErroTeste = kCorClienteNegativado;
// The stages of a task on its way to a version (the follow-up console paints an approved
// analysis in its own green, the project screen in clMoneyGreen).
inline constexpr TColor kCorAnaliseAprovada = 0x5FCF6C;
inline constexpr TColor kCorAguardandoTeste = 12630047;
inline constexpr TColor kCorEmTeste = 14525453;
inline constexpr TColor kCorAguardandoVersao = 6599167;
inline constexpr TColor kCorDisponivel = 3642681;

// The plain red, green and blue of pColor: a system colour becomes its current value.
TColor ColorToRGB(TColor pColor);
// The Qt colour that pColor paints (a system colour as its current value).
QColor ColorToQColor(TColor pColor);
