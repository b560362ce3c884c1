#pragma once
// The full-screen input dialog of the touch interface: a title bar, a card with heading,
// prompt and one edit beside the retractable on-screen keyboard, and the buttons "Gravar" and
// "Cancelar". Letters are upper case in every mode (the touch set-up puts its upper-case hook
// on the edit); in numeric mode only the digits stay, the caret keeping its place among them.
// Esc cancels; F10 and Enter confirm; both close with the slide-out.

#include "lookup/TModalTecladoTouchRetratilFMX.h"

class TButtonView;
class TFmxEdit;
class TTextView;
class TView;
class TViewGroup;

class TfOtr_InputQueryFMX : public TModalTecladoTouchRetratilFMX {
    Q_OBJECT

public:
    explicit TfOtr_InputQueryFMX(QWidget *AOwner = nullptr);

    TView *ScaledLayout1 = nullptr;
    TViewGroup *Vw_Top = nullptr;
    TTextView *TxtVw_Titulo = nullptr;
    TTextView *TxtVw_SubTitulo = nullptr;
    TViewGroup *Vw_Bottom = nullptr;
    TButtonView *Btn_Cancelar = nullptr;
    TButtonView *Btn_Confirmar = nullptr;
    TViewGroup *Vw_Content = nullptr;
    TViewGroup *Vw_Editor = nullptr;
    TTextView *TxtVw_Descricao = nullptr;
    TTextView *TxtVw_Prompt = nullptr;
    TFmxEdit *Ed_Valor = nullptr;

    bool FAtualizandoTexto = false;
    bool FNumeric = false;
    bool FUpperCase = false;

    void NormalizarTexto();

protected:
    TViewGroup *ObterCardEditor() override { return Vw_Editor; }
    TViewGroup *ObterContainerTeclado() override { return Vw_Content; }

private:
    void CriarTopo(QWidget *pPai);
    void CriarEditor(QWidget *pPai);
    void CriarRodape(QWidget *pPai);
    void FormCreate();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void FormShowHandler(QObject *Sender);
    void ButtonClick(QObject *Sender);
    void Ed_ValorChangeTracking(QObject *Sender);
    void Ed_ValorKeyDown(QObject *Sender, quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift);
};

class T_InputQueryFMX {
public:
    T_InputQueryFMX() = delete;

    // True when the user confirmed; Value then holds the text as shown, else it is unchanged.
    // A length limit below 1 is 255; blank captions give "Gravar" and "Cancelar".
    static bool Execute(const QString &ACaption, const QString &APrompt, QString &Value, bool pUpperCase,
        bool pNumeric, const QString &pButtonOK, const QString &pButtonCancel, int AMaxInputLength);
};
