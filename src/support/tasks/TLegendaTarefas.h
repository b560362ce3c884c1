#pragma once
// The task screens' rows and legend by task state, on the list screens' shared painting.

#include "ui_vcl/grids/TGradeLista.h"

class QModelIndex;
class QStyleOptionViewItem;
class TPNGrid;

namespace TLegendaTarefas {

using TGradeLista::Legenda;
using TGradeLista::LegendaAbaixo;
using TGradeLista::Pintar;
using TGradeLista::TCor;
using TGradeLista::ValorDaLinha;

// The task lists' rows by STATUS: waiting white, executing gray, finished light green.
void PintarPorStatus(const TPNGrid *pGrade, QStyleOptionViewItem &Option, const QModelIndex &Index);
TPN_Layout::TItem LegendaStatus();

} // namespace TLegendaTarefas
