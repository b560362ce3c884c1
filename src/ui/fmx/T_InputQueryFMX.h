#pragma once
// The full-screen input dialog of the touch interface: title bar, heading, prompt, one edit
// and the buttons "Gravar" and "Cancelar". The edit's letters are always upper case; in
// numeric mode it keeps only digits. Esc cancels; F10 and Enter confirm. The retractable
// on-screen keyboard and the slide animations come with the touch keyboard.

#include "platform/widgets/TPNForm.h"

class TPNButton;
class TPNEdit;
class TPNLabel;

class TfOtr_InputQueryFMX : public TPNForm {
    Q_OBJECT

public:
    explicit TfOtr_InputQueryFMX(QWidget *AOwner = nullptr);

    TPNEdit *Ed_Valor = nullptr;
    TPNButton *Btn_Confirmar = nullptr;
    TPNButton *Btn_Cancelar = nullptr;
    TPNLabel *TxtVw_Titulo = nullptr;
    TPNLabel *TxtVw_SubTitulo = nullptr;
    TPNLabel *TxtVw_Descricao = nullptr;
    TPNLabel *TxtVw_Prompt = nullptr;

    bool FAtualizandoTexto = false;
    bool FNumeric = false;
    bool FUpperCase = false;

    // Upper case always, digits only in numeric mode; the caret keeps its place among the
    // characters that stay.
    void NormalizarTexto();

private:
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
};

class T_InputQueryFMX {
public:
    T_InputQueryFMX() = delete;

    static bool Execute(const QString &ACaption, const QString &APrompt, QString &Value, bool pUpperCase,
        bool pNumeric, const QString &pButtonOK, const QString &pButtonCancel, int AMaxInputLength);
};
