#pragma once
// The impact and urgency bands of a ticket going back to a waiting list ordered by score
// ("Urgência" and "Impacto", each 1, 2, 3, 5 or 7). Both start at 1 whatever the ticket had;
// "Continuar" or Enter leaves them in the record for the caller to save, Escape cancels.

#include "ui_vcl/dialogs/TModalEscurecer.h"

class TCad_NovoSuporte;
class TPNButton;
class TPNComboBox;

class TfCad_NovoSuportePontuacao : public TModalEscurecer {
    Q_OBJECT

public:
    explicit TfCad_NovoSuportePontuacao(QWidget *pOwner = nullptr);
    ~TfCad_NovoSuportePontuacao() override;

    // Shows the dialog on pCadastro (in edit) and answers its result.
    static TModalResult Mostrar(QWidget *pOwner, TCad_NovoSuporte *pCadastro);

    TCad_NovoSuporte *FCadastro = nullptr;
    TPNComboBox *DBCmbBox_Urgencia = nullptr;
    TPNComboBox *DBCmbBox_Impacto = nullptr;
    TPNButton *Btn_Continuar = nullptr;

protected:
    void FormShow(QObject *Sender) override;

private:
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
};
