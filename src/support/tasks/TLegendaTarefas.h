#pragma once
// What the task screens paint alike: rows of one background colour with black text, and the
// legend under a grid, one colour swatch and caption per kind of row.

#include "ui/vcl/toolkit/TPN_Layout.h"

#include <QColor>
#include <QString>

#include <initializer_list>

class QModelIndex;
class QStyleOptionViewItem;
class QWidget;
class TPNForm;
class TPNGrid;

namespace TLegendaTarefas {

struct TCor {
    QColor Cor;
    QString Texto;
};

TPN_Layout::TItem Legenda(std::initializer_list<TCor> pCores);
// pLegenda laid out at the foot of pPagina, a page already laid out (the grid above it).
void LegendaAbaixo(TPNForm &pTela, QWidget *pPagina, const TPN_Layout::TItem &pLegenda);
// The cell drawn on pFundo, black text also when selected.
void Pintar(QStyleOptionViewItem &Option, const QColor &pFundo);
// The stored value, as text, the model holds for pCampo in the row of pIndex (also for a column the grid
// hides).
QString ValorDaLinha(const TPNGrid *pGrade, const QModelIndex &pIndex, const QString &pCampo);
// The task lists' rows by STATUS: waiting white, executing gray, finished light green.
void PintarPorStatus(const TPNGrid *pGrade, QStyleOptionViewItem &Option, const QModelIndex &Index);
TPN_Layout::TItem LegendaStatus();

} // namespace TLegendaTarefas
