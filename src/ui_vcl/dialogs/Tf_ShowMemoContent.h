#pragma once
// The enlarged view of a memo's text: a borderless window over the main window with the memo
// and a close "X"; Escape, the "X" or a click on the panel close it. The memo link that opens
// it copies the text in and back out and tells it which kind of note the memo holds.

#include "core/TTipoComumEnums.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TModalEscurecer.h"

class Tf_ShowMemoContent : public TModalEscurecer {
    Q_OBJECT
public:
    explicit Tf_ShowMemoContent(QWidget *pOwner = nullptr);

    TObservacaoTipo TipoObs() const { return FTipoObs; }
    // Set before showing; a kind other than general notes is given to the memo.
    void SetTipoObs(TObservacaoTipo pTipo) { FTipoObs = pTipo; }

    TPNPanel *pnl_main;
    TPNLabel *lbl_dica;
    TPNLabel *lbl_exit;
    TPNMemo *memo_main;

private:
    void AoExibir();
    void CentralizarNaPrincipal();

    TObservacaoTipo FTipoObs = TObservacaoTipo::ObsTp_Geral;
};
