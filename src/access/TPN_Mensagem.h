#pragma once
// The one entry point through which screens, record classes and services talk to the user
// outside their own forms. Every call looks at the interface mode of the running program
// (TDadosGerais::SistemaTouch, SistemaTouchNew, TCoresSistema::Tipo) and hands the message to
// the classic, dashboard, touch or toast family. Main thread only: workers hand their messages
// to the main thread first.
//
// Modal dialogs of every family run through ExibirModal. A program shows them with ShowModal;
// a test (offscreen, with nobody to press a button) installs a display hook, which receives
// the built dialog instead and may inspect it and press its buttons.
//
// The exception dialogs save what they show through ExceptionSave: the log belongs to the
// form toolkit, which installs its saver at start-up.

#include "access/TPN_MensagemDashboard2.h"
#include "access/TPN_MensagemTouch.h"
#include "core/TTipoComumEnums.h"

#include <QString>

#include <exception>
#include <functional>

class QObject;
class QWidget;
class TPNForm;

// Message-box flags and answers, with the values of the Windows message box that callers and
// stored settings use.
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_OKCANCEL = 0x01;
inline constexpr int MB_ABORTRETRYIGNORE = 0x02;
inline constexpr int MB_YESNOCANCEL = 0x03;
inline constexpr int MB_YESNO = 0x04;
inline constexpr int MB_RETRYCANCEL = 0x05;
inline constexpr int MB_ICONHAND = 0x10;
inline constexpr int MB_ICONERROR = MB_ICONHAND;
inline constexpr int MB_ICONSTOP = MB_ICONHAND;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONEXCLAMATION = 0x30;
inline constexpr int MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr int MB_ICONASTERISK = 0x40;
inline constexpr int MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr int MB_DEFBUTTON1 = 0x000;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// The question of pConfirmacao with pArgumento in place of its "%s".
QString TextoConfirmacao(TConfirmacaoMsg pConfirmacao, const QString &pArgumento);

class TPN_Mensagem {
public:
    using TExibicao = std::function<void(TPNForm &pDialogo)>;
    using TSalvarExcecao = std::function<void(QObject *pSender, const std::exception &E)>;

    TPN_Mensagem() = delete;

    // Returns when the user has closed the notice. pForm is accepted and not used.
    static void Aviso(const QString &Text, TPNForm *pForm = nullptr);
    // The classic notice inside pParent; not available in touch mode.
    static void Aviso(const QString &Text, QWidget *pParent);
    static bool Confirmacao(const QString &Text, bool pDefaultYes = true);
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, const QString &pArgumento, bool pDefaultYes = true);
    // The question Text built with Rtl::Format from pArgumento.
    static bool ConfirmacaoFmt(
        const QString &Text, const QList<Variant> &pArgumento, bool pDefaultYes = true);
    // A Windows result code (IDYES, IDNO, IDOK, ...). pForm is accepted and not used.
    static int MessageBox(const QString &Text, const QString &Caption, int Flags, TPNForm *pForm = nullptr);
    // Returns at once; pTimer 0 keeps the standard time.
    static void Toast(const QString &Text, int pTimer = 0);
    // A long read-only text in a scrolling window.
    static void AvisoForm(const QString &pFormCaption, const QString &pLabelCaption, int pVertScrollRange);
    static int ErroInterno(const QString &Text, const QString &Caption);
    // Kept for its callers; it writes and shows nothing.
    static void Debug(QObject *o, const QString &Text, bool pDiag = false, QObject *pDataSet = nullptr,
        bool pAppendToFile = false);
    // Escape closes the window of the sender.
    static void OnKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);

    // An empty hook restores modal display.
    static void InstalarExibicao(TExibicao pExibicao);
    static void ExibirModal(TPNForm &pDialogo);

    static void InstalarExceptionSaver(TSalvarExcecao pSalvar);
    // Does nothing before a saver is installed.
    static void ExceptionSave(QObject *pSender, const std::exception &E);
    // Saves E unless it is a validation error: the rule every exception dialog keeps.
    static void SalvarSeNaoValidacao(QObject *pSender, const std::exception &E);
};
