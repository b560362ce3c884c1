#pragma once
// The program's icon, drawn with shapes only, so that it looks the same whatever fonts the
// machine has. The windows take it from the application; the build writes it at the desktop's
// icon sizes for the menu entry that starts the program.

#include <QImage>

namespace TIconePrograma {

// The sizes window managers, task bars and the desktop's icon theme ask for.
inline constexpr int kLados[] = { 16, 24, 32, 48, 64, 128, 256 };

// A white open ring, the "C" of the name, on a rounded square of the house blue.
QImage Desenhar(int pLado);

} // namespace TIconePrograma
