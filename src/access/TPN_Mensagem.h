#pragma once
// The message facade of the screens: information messages, short notices and the exception
// dialogs of the three interface styles.
//
// Modal dialogs of the facade run through ExibirModal. A program shows them with ShowModal;
// a test (offscreen, with nobody to press a button) installs a display hook, which receives
// the built dialog instead and may inspect and close it.
//
// The dashboard and touch exception dialogs save what they show through ExceptionSaver: the
// log belongs to the form toolkit, which installs its saver at start-up.

#include <QString>

#include <exception>
#include <functional>

class QObject;
class TPNForm;

class TPN_Mensagem {
public:
    using TExibicao = std::function<void(TPNForm &pDialogo)>;
    using TSalvarExcecao = std::function<void(QObject *pSender, const std::exception &E)>;

    TPN_Mensagem() = delete;

    // An information message titled "Aviso"; returns when the user closes it.
    static void Aviso(const QString &pMensagem, TPNForm *pForm = nullptr);
    // A notice that closes itself after pTempo milliseconds (0: the standard time); returns at once.
    static void Toast(const QString &pMensagem, int pTempo = 0);

    // An empty hook restores modal display.
    static void InstalarExibicao(TExibicao pExibicao);
    static void ExibirModal(TPNForm &pDialogo);

    static void InstalarExceptionSaver(TSalvarExcecao pSalvar);
    // Does nothing before a saver is installed.
    static void ExceptionSave(QObject *pSender, const std::exception &E);
};

class TPN_MensagemDashboard2 {
public:
    TPN_MensagemDashboard2() = delete;
    // Shows E in the dashboard style; saves it unless it is a validation error.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
};

class TPN_MensagemTouch {
public:
    TPN_MensagemTouch() = delete;
    // Shows E in the touch style; saves it unless it is a validation error.
    static void ExceptionShowNew(QObject *Sender, const std::exception &E);
};
