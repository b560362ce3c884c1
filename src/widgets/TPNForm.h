#pragma once
// The base of every screen: the original form's caption, Tag, key preview and key-down hook,
// window state, form style (normal or MDI child of the main window), border style, position,
// modal result, close protocol and the components it owns in creation order.
//
// Key preview: while it is on, every key press aimed at the form or one of its controls
// reaches OnKeyDown first, as a virtual-key code; a handler that sets the key to 0 consumes
// it, any other change consumes it too (the handler has acted on the new key). OnMouseWheel
// sees the wheel the same way. PostKeyDown
// stands in for a key-down message posted to the form's window: OnKeyDown receives it once
// the event loop runs. Each time the form shows, OnKeyDown also runs once with no key (0),
// before the form's own show handling, so that what the toolkit's key protocol attaches to a
// screen is there before the user first touches it.

#include "widgets/TPNComponente.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <functional>

class QEventLoop;

// Stored orders of the original's enumerations.
enum class TFormStyle : quint8 { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum class TFormBorderStyle : quint8 { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TPosition : quint8 {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum class TCloseAction : quint8 { caNone, caHide, caFree, caMinimize };
enum TBorderIcon : quint8 { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;

using TCloseEvent = std::function<void(QObject *Sender, TCloseAction &Action)>;
using TCloseQueryEvent = std::function<void(QObject *Sender, bool &CanClose)>;

class TPNForm : public QWidget, public TPNComponente, public TPNComponentOwner {
    Q_OBJECT
public:
    // A form is a window of its own even with an owner; embedding it in a parent control
    // makes it a plain widget there (TPN_Interface::CreateForm does).
    explicit TPNForm(QWidget *pParent = nullptr);
    ~TPNForm() override;

    QWidget *OwnerWidget() override { return this; }

    // Every live form, in creation order (the original's screen list).
    static QList<TPNForm *> Forms();

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &pCaption) { setWindowTitle(pCaption); }

    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool pKeyPreview) { FKeyPreview = pKeyPreview; }
    TKeyEvent OnKeyDown;
    void PostKeyDown(quint16 pKey);
    // Every wheel turned over the form or one of its controls, before the control sees it.
    TMouseWheelEvent OnMouseWheel;

    TFormStyle FormStyle() const { return FFormStyle; }
    // fsMDIChild places the form in the main form's MDI area (none: stays a normal window).
    void SetFormStyle(TFormStyle pFormStyle);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle pBorderStyle);
    quint8 BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(quint8 pBorderIcons) { FBorderIcons = pBorderIcons; }
    TPosition Position() const { return FPosition; }
    // A centred position (main form, owner, screen) is applied each time the form shows as a
    // window of its own; the main form stands in for an owner that is not showing.
    void SetPosition(TPosition pPosition) { FPosition = pPosition; }
    void AplicarPosicao();
    Qt::WindowState WindowState() const;
    void SetWindowState(Qt::WindowState pWindowState);
    // A window of its own shown as large as the main window and centred on it, so that it stands
    // over the window it belongs to; maximised on the screen when no main window is showing.
    void MaximizarSobrePrincipal();
    // The MDI window that frames the form; nullptr for other styles.
    QMdiSubWindow *MdiSubWindow() const { return FSubJanela; }

    // Alignment of the form's layouts is suspended while disabled; calls nest.
    void DisableAlign();
    void EnableAlign();
    bool AlignDisabled() const { return FAlignDesligado > 0; }

    // Close protocol: CloseQuery asks OnCloseQuery; Close then runs OnClose and acts on the
    // action (hide by default; free deletes the form later).
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    bool CloseQuery();
    void Close();

    // Runs the form modally and returns its modal result (mrCancel when it was just closed).
    TModalResult ShowModal();
    // pAoMostrar runs once the form counts as modal, before it appears, as a show handler
    // does; its error ends the showing and reaches the caller.
    TModalResult ShowModal(const std::function<void()> &pAoMostrar);
    bool Modal() const { return FLoop != nullptr; }
    TModalResult ModalResult() const { return FModalResult; }
    // A result other than mrNone closes a modal form.
    void SetModalResult(TModalResult pModalResult);

protected:
    void closeEvent(QCloseEvent *pEvento) override;
    void customEvent(QEvent *pEvento) override;

private:
    void AplicarMoldura();

    bool FKeyPreview = false;
    TFormStyle FFormStyle = TFormStyle::fsNormal;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    quint8 FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition FPosition = TPosition::poDefaultPosOnly;
    Qt::WindowState FWindowState = Qt::WindowNoState;
    QPointer<QMdiSubWindow> FSubJanela;
    int FAlignDesligado = 0;
    TModalResult FModalResult = mrNone;
    QEventLoop *FLoop = nullptr;
    bool FFechando = false;
};

// The form a control sits on: the nearest TPNForm among the control and its parents.
TPNForm *FormOf(const QWidget *pControle);

// Memos take Enter as a line break, so Enter does not move the focus out of them.
bool EhMemo(const QWidget *pControle);
// Moves the focus to the next usable tab stop of pForm after its focused control.
void MoverFocoAdiante(TPNForm *pForm);
// Every page control pForm owns goes back to its first page (last created first).
void VoltarPaginas(TPNForm *pForm);
