#pragma once
// The lists of one framed panel per row (a task's items, a tester's runs) that the task and
// request screens show in a scroll box, rebuilt whenever their rows are read again.

#include <functional>

class QFormLayout;
class QString;
class TDataSet;
class TPNLabel;
class TPNPanel;
class TPNScrollBox;

// One panel named pNomePainel per row of pLinhas (none while they are closed), its fields laid
// out by pMontar on the row as current; the rows are left on the first one.
void MostrarLinhas(TPNScrollBox &pLista, TDataSet &pLinhas, const QString &pNomePainel,
    const std::function<void(TPNPanel &pPainel, QFormLayout &pCampos, const TDataSet &pLinha)> &pMontar);
// A label on pPainel showing pCampo's display text in the current row, named "Lbl_" + the field.
TPNLabel *RotuloDoCampo(TPNPanel &pPainel, const TDataSet &pLinha, const QString &pCampo);
