#pragma once
// What the product lookups write of a product into their conditions.

#include "core/TTipoComumEnums.h"

// PRODUTO.STATUS.
CALDRIX_STORED_ENUM(TProdutoStatus, quint8, PrSt_Ativo, PrSt_Inativo)

// The PRODUTO.TIPO values the lookups tell apart (the kind has more values, read by no lookup).
namespace TProdutoTipo {
constexpr int PrTp_Servico = 1;
constexpr int PrTp_Acabado = 6;
constexpr int PrTp_RevendaRefeicao = 13;
constexpr int PrTp_RefeicaoIngredientes = 15;
constexpr int PrTp_AcabadoGrade = 16;
} // namespace TProdutoTipo
