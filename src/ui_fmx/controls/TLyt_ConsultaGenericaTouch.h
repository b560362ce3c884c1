#pragma once
// One result row of the touch lookup dialog drawn as a card: for every column of the lookup,
// its caption on the left and the record's value on the right, one column per line, the last
// column on the top line. The dialog's panel grid calls PanelCreate for each new row panel and
// PanelSet each time a row panel shows a record. Every panel and label of a row carries the
// record number in its Tag and the item click, so a tap anywhere on the card tells the dialog
// which record was chosen.
//
// Controls of a row whose panel is named N: the data panel N + "Pn_Dados"; per column with
// field F, the caption label N + F + "Desc" and the value label N + F.

#include "core/TConsultaColuna.h"
#include "ui_vcl/layout/T_GridLayoutDinamico.h"

class TDataSet;

class TLyt_ConsultaGenericaTouch : public T_GridLayoutDinamico {
    Q_OBJECT
public:
    explicit TLyt_ConsultaGenericaTouch(QObject *AOwner);

    // The height a card of pColunas rows needs to show its last row whole inside its margins.
    static int AlturaDoCartao(int pColunas);

    // TExceptionErroInterno without a dataset.
    virtual void PanelCreate(QWidget *pControl, TDataSet *pDtSet);
    // TExceptionValidacao "Instancia do layout inválida!" when the owner is not a form.
    virtual void PanelSet(QWidget *pControl, TDataSet *pDtSet, const QString &pTagField);

    const TAbsClickEvent &OnItemClick() const { return FOnItemClick; }
    void SetOnItemClick(TAbsClickEvent pOnItemClick) { FOnItemClick = std::move(pOnItemClick); }
    const TArrayOfConsultaColuna &Colunas() const { return FColunas; }
    void SetColunas(const TArrayOfConsultaColuna &pColunas) { FColunas = pColunas; }

private:
    TAbsClickEvent FOnItemClick;
    TArrayOfConsultaColuna FColunas;
};
