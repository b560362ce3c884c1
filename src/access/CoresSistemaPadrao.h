#pragma once
// The built-in theme catalogue: 26 complete colour sets. Rows 0 to 12 are classic themes,
// 13 to 25 dashboard themes; row 0 is the default classic theme and row 13 the default
// dashboard theme. A user's or the system's stored theme names its row (TEMA); start-up
// takes the row "Tema.ini" names.

#include "core/TTipoComum.h"

#include <array>

inline constexpr int kTemaPadraoClassico = 0;
inline constexpr int kTemaPadraoDashboard = 13;

const std::array<TCoresSistema, 26> &CoresSistemaPadrao();
