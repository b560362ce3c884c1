#pragma once
// The kind of a register of accounts (CAD_CONTAS.TIPO), and the date types the cash-register
// lookups take.

#include "core/Rtl_DateTime.h"
#include "core/TTipoComumEnums.h"

CALDRIX_STORED_ENUM(TCad_CadContasTipo, quint8, CadCta_CentroCusto, CadCta_ContaContabil)
