#pragma once
// The messages of a technical call drawn as a conversation by the dataset panel grid: one row
// panel per message, the author and time on top and the text below, the logged-in user's own
// messages right-aligned on the inactive-caption colour and the others left-aligned on cream,
// each row as tall as its text needs at the width it is shown in, and a "Copiar" menu on the
// text. The host's grid calls PanelCreate for each new row panel and PanelSet for every row it
// fills, over a TCns_ChamadoTecnicoInteracao.
//
// Controls of a row whose panel is named N: N + "Pnl_Dados" (the data panel), N + "Lbl_Nome"
// and N + "Lbl_Interacao".

#include "core/TColorTypes.h"
#include "ui_vcl/layout/T_GridLayoutDinamico.h"

#include <QMenu>
#include <QPointer>

class TDataSet;

class TLyt_ChamadoTecnicoInteracao : public T_GridLayoutDinamico {
    Q_OBJECT
public:
    static constexpr TColor kCorCreme = 15793151;

    explicit TLyt_ChamadoTecnicoInteracao(QObject *AOwner);

    // TExceptionErroInterno "Query não instanciada em TLyt_ChamadoTecnicoInteracao!" without
    // a dataset.
    virtual void PanelCreate(QWidget *pControl, TDataSet *pDtSet);
    // TExceptionValidacao "Instancia do layout inválida!" when the owner is not a form.
    virtual void PanelSet(QWidget *pControl, TDataSet *pDtSet, const QString &pTagField);

    const TAbsClickEvent &OnItemClick() const { return FOnItemClick; }
    void SetOnItemClick(TAbsClickEvent pOnItemClick) { FOnItemClick = std::move(pOnItemClick); }
    QMenu *Popup() const { return FPopup; }

private:
    void CreatePopupMenu();
    // Puts the text of the control the menu was opened on on the clipboard.
    void ItemClick();
    // The width a row's text is wrapped at: the enclosing scroll box's, else the data panel's.
    static int LarguraTexto(QWidget *pDados);

    TAbsClickEvent FOnItemClick;
    QPointer<QMenu> FPopup;
    QPointer<QWidget> FAlvoPopup;
};
