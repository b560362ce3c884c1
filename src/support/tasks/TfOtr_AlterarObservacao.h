#pragma once
// The observation a technician appends to a task's description ("Adicionar Observação"): a
// memo, the warning that it cannot be changed afterwards, "Gravar" and "Cancelar".
// T_AlterarObservacao::Execute shows it for one call.

#include "widgets/TPNForm.h"

#include <QString>

class TPNButton;
class TPNLabel;
class TPNMemo;

class TfOtr_AlterarObservacao : public TPNForm {
    Q_OBJECT

public:
    explicit TfOtr_AlterarObservacao(QWidget *pOwner = nullptr);
    ~TfOtr_AlterarObservacao() override;

    TPNMemo *Mmo_Observacao = nullptr;
    TPNLabel *Lbl_Atencao = nullptr;
    TPNButton *Btn_Gravar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
};

class T_AlterarObservacao {
public:
    T_AlterarObservacao() = delete;

    // The typed text trimmed when "Gravar" closed the dialog, else empty.
    static QString Execute();
};
