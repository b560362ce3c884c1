#pragma once
// The option picker of touch mode: the options of a combo box in large rows. A tapped option
// is chosen in the combo box as if the user had picked it there (its binding and change
// handlers run); the picker stays open for another tap, except on the combo's include-new
// entry.

#include "ui_fmx/touch/TfOtr_TecladoSeletor.h"

class QListWidget;
class TPNButton;
class TPNPanel;

class TfOtr_TecladoComboBox : public TfOtr_TecladoSeletor {
    Q_OBJECT
public:
    static constexpr int kLargura = 729;
    static constexpr int kAltura = 297;

    TfOtr_TecladoComboBox(TPNForm *AOwner, QWidget *pSender);

    QListWidget *LstBox_Opcoes() const { return FLstBox_Opcoes; }
    TPNButton *Btn_Next() const { return FBtn_Next; }
    TPNButton *Btn_Fechar() const { return FBtn_Fechar; }

    void LstBox_OpcoesClick();
    void Btn_FecharClick();
    // Closes the picker and moves the focus on to the next control.
    void Btn_NextClick();

private:
    QListWidget *FLstBox_Opcoes;
    TPNPanel *FRzPanel1;
    TPNButton *FBtn_Next;
    TPNButton *FBtn_Fechar;
};
