#pragma once
// The text tables of the support set-up's coded columns, which are stored as ordinals: the
// grades (TSuporteDeptoGrau), status, yes/no and the waiting-list order
// (TDepartamentoListaEspera). A field bound to a table through kRegras shows the text of its
// value and takes a typed text as its position.

#include "data/dataset/TTextosCampo.h"

#include <QStringList>

namespace TTextosSuporte {

// "Administrador", "Grau 1" to "Grau 6".
const QStringList &Graus();
// "Ativo", "Inativo".
const QStringList &Status();
// "Sim", "Não".
const QStringList &SimNao();
// "Fila", "Pontuação".
const QStringList &ListaEspera();

// A text outside the table, the blank one included, leaves the value as it was; a stored ordinal
// outside the table shows as its number.
inline constexpr TTextosCampo::TRegras kRegras { .ForaDaLista = TTextosCampo::TForaDaLista::MostraCodigo };

} // namespace TTextosSuporte
