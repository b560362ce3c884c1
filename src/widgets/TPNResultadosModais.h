#pragma once
// The modal results of question dialogs beside those of TPNForm.h, with the original's values.

#include "widgets/TPNForm.h"

inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
