#pragma once
// The captions of the appointment statuses (AGENDA.STATE, TCadastroAgendaStatus of core).

#include "core/TTipoComumEnums.h"

#include <array>

// By ordinal (UTF-8).
inline constexpr std::array<const char *, EnumCount<TCadastroAgendaStatus>> TCadastroAgendaStatusDescricao
    = { "Programado", "Realizado", "Cancelado" };
