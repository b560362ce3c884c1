#pragma once
// The colour picker of the home-panel cards: twenty colour bars of the Material palette in the
// intensity chosen above them ("700", "800", "900"). A click on a bar chooses its colour;
// Escape cancels.

#include "core/TColorTypes.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"

#include <QList>

class QLabel;

class TfOtr_AtualizacaoItemCores : public TPNForm {
    Q_OBJECT
public:
    explicit TfOtr_AtualizacaoItemCores(QWidget *AOwner = nullptr);

    // The colour of a code of six hexadecimal digits, red, green and blue in that order.
    static TColor CorDoCodigo(const QString &pCodigo);

    QList<TPNLabel *> Barras() const { return FBarras; }

    TPNPanel *Pn_Topo;
    TPNLabel *Lbl_Intensidade;
    TPNComboBox *CmbBox_Intensidade;
    TPNScrollBox *ScrBox_Fundo;
    TColor ResultColor = -1;

protected:
    void showEvent(QShowEvent *pEvento) override;

private:
    void PreencherBarras();

    QList<TPNLabel *> FBarras;
};

class TCorSelecao {
public:
    TCorSelecao() = delete;

    // The chosen colour, or -1 when the user cancelled.
    static TColor SelecionarCor();
};
