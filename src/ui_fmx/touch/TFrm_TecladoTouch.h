#pragma once
// The on-screen keyboard of the touch screens: a designed numeric keypad and two generated
// text layouts (letters, symbols) with a bar of up to five word suggestions above them. It
// types by simulating key presses and releases into the control that has the keyboard focus
// (its own keys never take the focus), and keeps a shadow copy of the text being typed to
// suggest and learn words through the one word predictor of the process. A host that wants
// the text itself switches SendToFocusedControl off or handles the two events.
//
// The word file "icf.txt" and the user dictionary "user_dictionary.json" are read from and
// written to the install folder. Nothing is predicted or learned while a password field has
// the focus.

#include "widgets/TPNControles.h"
#include "ui_fmx/toolkit/TPN_FMXBindContext.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QTimer>

#include <functional>

class TButtonView;
class TKeyboardPredictor;
class TTextView;
class TViewGroup;

enum class TKeyboardFrameMode : quint8 { kfmNumeric, kfmLetters, kfmSymbols };
using enum TKeyboardFrameMode;

using TKeyboardFrameWordEvent = std::function<void(QObject *Sender, const QString &AWord)>;
using TKeyboardFrameTextEvent = std::function<void(QObject *Sender, const QString &AText)>;

// What a key of a generated layout does.
enum class TAcaoTecla : quint8 { Caractere, Espaco, Tab, Enter, Simbolos, Letras, Numerico, Backspace };

struct TTeclaGerada {
    QString Legenda;
    TAcaoTecla Acao;
    QRectF Area;
};

class TFrm_TecladoTouch : public TPNFrame,
                          public IPN_FMXKeyboardFrame,
                          public IPN_FMXKeyboardPredictionFrame,
                          public IPN_FMXKeyboardTextFrame {
    Q_OBJECT
public:
    static constexpr int kRepeticaoInicialMs = 450;
    static constexpr int kRepeticaoMs = 65;

    explicit TFrm_TecladoTouch(QWidget *AOwner = nullptr);
    ~TFrm_TecladoTouch() override;

    TKeyboardFrameMode Mode() const { return FMode; }
    Q_INVOKABLE void ShowNumericLayout() override;
    Q_INVOKABLE void ShowLettersLayout() override;
    Q_INVOKABLE void LearnActiveWord() override;
    Q_INVOKABLE void SetPredictionEnabled(bool pEnabled) override;
    Q_INVOKABLE void SetText(const QString &pText) override;
    Q_INVOKABLE void ShowTextLayout(int AMode) { ShowTextLayout(TKeyboardFrameMode(AMode)); }
    void ShowTextLayout(TKeyboardFrameMode AMode);

    const QString &Text() const { return FText; }
    bool SendToFocusedControl() const { return FSendToFocusedControl; }
    void SetSendToFocusedControl(bool pSend) { FSendToFocusedControl = pSend; }
    TKeyboardFrameWordEvent OnWordSelected;
    TKeyboardFrameTextEvent OnTextChanged;

    // Starts the desktop's own on-screen keyboard ("onboard") when it is installed.
    static void OpenKeyBoard();

    // The keys of a generated layout for a keyboard W pixels wide (400 when W is 0 or less).
    static QList<TTeclaGerada> LayoutTeclas(TKeyboardFrameMode AMode, double W);
    // The shared predictor while any keyboard lives; nullptr otherwise.
    static TKeyboardPredictor *Predictor();

    // The visible suggestion buttons' texts, in order.
    QStringList SugestoesVisiveis() const;
    void EscolherSugestao(const QString &pWord);
    // The key of the generated layout with that caption (nullptr when none is shown).
    TButtonView *TeclaGerada(const QString &pLegenda) const;
    TButtonView *TeclaBackspace() const;
    QTimer &BackspaceRepeatTimer() { return FBackspaceRepeatTimer; }
    // One tick of the hold-to-repeat: the first switches to the fast interval.
    void TickRepeticao();

    // The keypad's handlers.
    void Btn_DeleteClick();
    void Btn_TecladoClick();
    void TextView12Click() { EnterOuTab(true); }
    void TextView15Click() { EnterOuTab(false); }

private:
    bool PredictionActive() const;
    QString ActiveWord() const;
    void LearnActive();
    void Digitar(QChar ch);
    void Backspace();
    void EnterOuTab(bool pEnter);
    void RefreshSuggestions();
    void AssumirControleFocado();
    void ConstruirTeclado();
    void CriarBarraSugestoes(double W);
    void CriarTecla(const TTeclaGerada &pTecla);
    void CriarTeclado();
    TButtonView *NovaTecla(QWidget *pPai, const QString &pLegenda, const QRectF &pArea);
    void PrepararRepeticao(TButtonView *pTecla);
    void IniciarRepeticao();
    void PararRepeticao();
    void AvisarTexto();
    QWidget *ControleFocado() const;

    TKeyboardFrameMode FMode = kfmNumeric;
    QWidget *FTecladoNumerico = nullptr;
    QPointer<TViewGroup> FKeyboardRoot;
    QPointer<TViewGroup> FSuggestionsBar;
    QList<QPointer<TButtonView>> FSuggestionButtons;
    QTimer FBackspaceRepeatTimer;
    bool FBackspaceRepeatStarted = false;
    QString FText;
    bool FSendToFocusedControl = true;
    bool FPredictionEnabled = true;
};
