#pragma once
// The grid of a check list (TBaseSelecaoCursor): a ticked row in the colour of the legend
// "Selecionado", the others in that of "Nao Selecionado", the text black; the tick alone colours
// a row, not the grid's current row. A click on a cell ticks or unticks its row.

#include "core/TColorTypes.h"

#include <QStyledItemDelegate>

class QTableView;
class TBaseSelecaoCursor;
class TDataSet;

class TPinturaSelecao : public QStyledItemDelegate {
public:
    static constexpr TColor CorSelecionado = 12639424; // money green
    static constexpr TColor CorNaoSelecionado = 16777215; // white

    TPinturaSelecao(TDataSet &pDtSet, QObject *pParent);

    // Paints pGrade by the ticks of pSelecao and ticks a row on a click; what a tick raises goes
    // to the toolkit's exception display with pTela as sender.
    static void Ligar(QTableView *pGrade, TBaseSelecaoCursor &pSelecao, QObject *pTela);

protected:
    void initStyleOption(QStyleOptionViewItem *pOpcao, const QModelIndex &pIndice) const override;

private:
    TDataSet &FDtSet;
};
