#pragma once
// Touch mode of the classic screens. While the program runs as a touch system
// (TDadosGerais::SistemaTouch) the set-up walk hands every screen here, and each editable
// edit, combo box and memo whose Tag is 0 or more is hooked: when it receives the focus the
// screen shows the input that suits it beside it (the on-screen keyboard, the option picker of
// a combo box, the calendar of a date field), and when it loses the focus that input goes
// away. Nothing is shown while the keyboard switch (TDadosGerais::TecladoTouch) is off.
//
// The control's own enter and exit handlers are kept in a registry keyed by the names of the
// owner, the form and the control, and run after the touch input has been shown or removed.
// Showing and removing are queued to the form, so they follow the focus in the order it moved;
// neither runs pending events itself, which would let a later focus change overtake it.
//
// The input kind is the low byte of Tag: 0 text, 1 number, 2 and 7+ other (the keyboard as it
// is), 3 and 4 text or number of a lookup field (with the search button), 5 date (calendar),
// 6 time (the numeric keypad).

#include "core/TNotifyEvent.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

class QPixmap;
class TFrm_TecladoTouch;
class TPNForm;
class TPNPanel;

// The enter and exit handlers a control had before it was hooked.
class TOnEventListener {
public:
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
};

class TPN_InterfaceTouch {
public:
    enum TTipoEntrada : quint8 {
        kTexto = 0,
        kNumero = 1,
        kOutro = 2,
        kTextoConsulta = 3,
        kNumeroConsulta = 4,
        kData = 5,
        kHora = 6
    };
    static constexpr int kLarguraMinimaForm = 910;
    static constexpr int kAlturaMinimaForm = 605;

    TPN_InterfaceTouch() = delete;

    // Empties the handler registry and offers touch mode to the set-up walk.
    static void INICIALIZAR();
    static QHash<QString, std::shared_ptr<TOnEventListener>> &Listeners();

    // Hooks every component pComponent owns (a form or a frame); only in a touch system.
    static void SetTecladoTouch(QObject *pComponent);
    static void SetEventoTouchComponent(QObject *pComponent);
    // pSender itself when it is a form, else the form among its owners.
    static TPNForm *GetForm(QObject *pSender);
    // Created on first use and then found again among the form's components.
    static TFrm_TecladoTouch *GetKeyBoard(TPNForm *pSender);
    static TPNPanel *GetPanelCloseButton(TPNForm *pSender);
    static TPNPanel *GetPanelSearchButton(TPNForm *pSender);
    // Pictures: 0 search, 2 close, 3 confirm, 4 cancel; 48 x 48.
    static QPixmap GetKeyBoardIcons(TPNForm *pSender, int pIndex);
    // Switches the on-screen input on or off; off also hides what is shown.
    static void AtivarTecladoTouch(bool pAtivar);
    // One press and release of a Windows virtual-key code into the focused control.
    static void SimulaDigitarTecla(int pTeclaCodigo);
    static void SetSizeForm(QWidget *pForm);

    // The registry key of a control: owner, form and control names joined by "-".
    static QString ChaveDe(QObject *pControle);
    // Whether the control is hooked.
    static bool Enganchado(const QObject *pControle);

    // What the touch enter and exit handlers queue; run at once by tests.
    static void Mostrar(QObject *pControle);
    static void Remover(QObject *pControle);

private:
    static void Enganchar(QObject *pComponent);
    static void MostrarTeclado(TPNForm *pForm, QWidget *pControle, int pTipo, bool pPesquisa);
    static void PosicionarTeclado(TPNForm *pForm, QWidget *pTeclado);
    static void PosicionarSeletor(TPNForm *pForm, QWidget *pControle, TPNForm *pSeletor);
    static void EsconderTeclado(TPNForm *pForm);
    static void Centralizar(TPNForm *pForm);
};
