#pragma once
// The observation dialog: a title, a memo and "Confirmar"/"Cancelar". The caller sets the
// title, shows it modally and reads Mm_Observacao after an OK; a blank text is refused.

#include "widgets/TPNControles.h"
#include "ui_vcl/dialogs/TModal.h"

class Tf_Memo : public TModal {
    Q_OBJECT
public:
    explicit Tf_Memo(QWidget *pOwner = nullptr);

    void LabelCaption(const QString &pText);

    // Raises TExceptionValidacao and stays open when the text is blank; otherwise OK.
    void Btn_GravarClick();
    void Btn_CancelarClick();

    TPNLabel *Lbl_Titulo;
    TPNMemo *Mm_Observacao;
    TPNButton *Btn_Gravar;
    TPNButton *Btn_Cancelar;
};
