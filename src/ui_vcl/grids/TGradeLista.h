#pragma once
// What list screens do alike with their grids: a read-only grid that selects whole rows, bound
// to a data source with its columns in order; rows of one background colour with black text; and
// the legend under a grid, one colour swatch and caption per kind of row.

#include "ui_vcl/toolkit/TPN_Layout.h"

#include <QColor>
#include <QList>
#include <QString>

#include <initializer_list>

class QModelIndex;
class QStyleOptionViewItem;
class QWidget;
class TAbsDtSrc;
class TPNForm;
class TPNGrid;
struct TPNGridColuna;

namespace TGradeLista {

void SoLeitura(TPNGrid &pGrade);
// pGrade bound to pOrigem, showing pColunas in that order.
void LigarColunas(TPNGrid *pGrade, TAbsDtSrc *pOrigem, const QList<TPNGridColuna> &pColunas);

struct TCor {
    QColor Cor;
    QString Texto;
};

TPN_Layout::TItem Legenda(const QList<TCor> &pCores);
// pLegenda laid out at the foot of pPagina, a page already laid out (the grid above it).
void LegendaAbaixo(TPNForm &pTela, QWidget *pPagina, const TPN_Layout::TItem &pLegenda);
// The cell drawn on pFundo, black text also when selected.
void Pintar(QStyleOptionViewItem &Option, const QColor &pFundo);
// The stored value, as text, the model holds for pCampo in the row of pIndex (also for a column the grid
// hides).
QString ValorDaLinha(const TPNGrid *pGrade, const QModelIndex &pIndex, const QString &pCampo);

} // namespace TGradeLista
