#pragma once
// The eraser beside an optional data-aware combo box (Tag 2): a click empties the combo's
// field. A query's combo, a combo bound to nothing and errors on the way leave it alone.

#include "widgets/TPNControles.h"

#include "widgets/TPNGuardado.h"

class T_EmptyComboboxLabel : public TPNLabel {
    Q_OBJECT
public:
    explicit T_EmptyComboboxLabel(QWidget *AOwner = nullptr);

    TPNGuardado<TPNComboBox> FComboBox;

    void SetComboBox(TPNComboBox *pComboBox);
    void Limpar();
    void ComboBoxEnabled(QObject *Sender);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;
};

QObject *CriarBorracha(QWidget *pComboBox);
