#pragma once
// The controls of the touch screens, as widgets of the shared kit. The touch family names its
// colours by `StyleName` (a palette entry of TPN_InterfaceFMX) and has events the classic
// controls lack: focus enter and exit, change tracking (every change of the text), key down
// with the key and the typed character, and typing (after a typed character was applied).
//
// The views (TView and its kin) carry their look as plain values: background and border
// colour and kind, text colour, font family and the text's side. Setting a value restyles the
// widget, and only it: a view's look never spreads to the views inside it. A colour 0 leaves
// Qt's default. Text views draw no background until given a solid one.

#include "core/TColorTypes.h"
#include "widgets/TPNControles.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

// Key is a virtual-key code and KeyChar the typed character; a handler that sets both to 0
// drops the key press.
using TFmxKeyEvent
    = std::function<void(QObject *Sender, quint16 &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)>;

enum class TBrushKind : quint8 { None, Solid };

// Events of the touch family's editable controls.
class TFmxEventos {
public:
    virtual ~TFmxEventos() = default;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnChangeTracking;
    TFmxKeyEvent OnKeyDown;
    TNotifyEvent OnTyping;

    // Runs OnExit and lets its exception reach the caller; losing the focus runs it and shows
    // the exception instead, since nothing may escape an event handler.
    void DoExit(QObject *pSender);

protected:
    // Key presses: OnKeyDown first; pPadrao types the (possibly changed) character.
    void TratarTecla(QWidget *pControle, QKeyEvent *pEvento, const std::function<void(QKeyEvent *)> &pPadrao);
    void Entrou(QObject *pSender);
    void Saiu(QObject *pSender);
};

// The look of a view, applied as a style sheet on the widget.
class TFmxVisual {
public:
    virtual ~TFmxVisual() = default;

    const QString &StyleName() const { return FStyleName; }
    void SetStyleName(const QString &pStyleName) { FStyleName = pStyleName; }

    TAlphaColor BackgroundColor() const { return FFundo; }
    void SetBackgroundColor(TAlphaColor pCor);
    TBrushKind BackgroundKind() const { return FTipoFundo; }
    void SetBackgroundKind(TBrushKind pTipo);
    TAlphaColor BorderColor() const { return FBorda; }
    void SetBorderColor(TAlphaColor pCor);
    TAlphaColor TextColor() const { return FTexto; }
    void SetTextColor(TAlphaColor pCor);
    const QString &FontFamily() const { return FFonte; }
    void SetFontFamily(const QString &pFonte);
    // Left, right or centred (Qt's default when none of them).
    Qt::Alignment TextAlign() const { return FAlinhamento; }
    void SetTextAlign(Qt::Alignment pAlinhamento);

protected:
    virtual QWidget *Widget() = 0;

private:
    void Aplicar();

    QString FStyleName;
    TAlphaColor FFundo = 0;
    TBrushKind FTipoFundo = TBrushKind::Solid;
    TAlphaColor FBorda = 0;
    TAlphaColor FTexto = 0;
    QString FFonte;
    Qt::Alignment FAlinhamento;
};

// A plain view: background, border.
class TView : public QFrame, public TPNComponente, public TFmxVisual {
    Q_OBJECT
public:
    explicit TView(QWidget *pParent = nullptr);

protected:
    QWidget *Widget() override { return this; }
};

// A view that holds other views (the row container of list views).
class TViewGroup : public TView {
    Q_OBJECT
public:
    explicit TViewGroup(QWidget *pParent = nullptr);
};

class TLinearLayout : public TViewGroup {
    Q_OBJECT
public:
    explicit TLinearLayout(QWidget *pParent = nullptr);
};

// Text shown in a view; Gravity is its alignment. Clickable as the classic label is.
class TTextView : public QLabel, public TPNComponente, public TFmxVisual, public TPNClicavel {
    Q_OBJECT
public:
    explicit TTextView(QWidget *pParent = nullptr);

    Qt::Alignment Gravity() const { return alignment(); }
    void SetGravity(Qt::Alignment pGravity) { setAlignment(pGravity); }

protected:
    QWidget *Widget() override { return this; }
    void mouseReleaseEvent(QMouseEvent *pEvento) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvento) override;
};

class TButtonView : public QPushButton, public TPNComponente, public TFmxVisual {
    Q_OBJECT
public:
    explicit TButtonView(QWidget *pParent = nullptr);

protected:
    QWidget *Widget() override { return this; }
};

// The edit of the touch family (the original's TEdit).
class TFmxEdit : public TPNEdit, public TFmxEventos {
    Q_OBJECT
public:
    // The touch family's own enter and exit events, not the classic ones.
    using TFmxEventos::OnEnter;
    using TFmxEventos::OnExit;
    explicit TFmxEdit(QWidget *pParent = nullptr);

    bool Password() const { return echoMode() == QLineEdit::Password; }
    void SetPassword(bool pPassword) { setEchoMode(pPassword ? QLineEdit::Password : QLineEdit::Normal); }
    Qt::InputMethodHints KeyboardType() const { return inputMethodHints(); }
    void SetKeyboardType(Qt::InputMethodHints pTipo) { setInputMethodHints(pTipo); }

protected:
    void focusInEvent(QFocusEvent *pEvento) override;
    void focusOutEvent(QFocusEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
};

// An edit drawn as a view (the view kit's TEditView): not an edit of the family.
class TEditView : public QLineEdit, public TPNComponente, public TFmxVisual, public TFmxEventos {
    Q_OBJECT
public:
    explicit TEditView(QWidget *pParent = nullptr);

    bool Password() const { return echoMode() == QLineEdit::Password; }
    void SetPassword(bool pPassword) { setEchoMode(pPassword ? QLineEdit::Password : QLineEdit::Normal); }

protected:
    QWidget *Widget() override { return this; }
    void focusInEvent(QFocusEvent *pEvento) override;
    void focusOutEvent(QFocusEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
};

class TFmxMemo : public TPNMemo, public TFmxEventos {
    Q_OBJECT
public:
    // The touch family's own enter and exit events, not the classic ones.
    using TFmxEventos::OnEnter;
    using TFmxEventos::OnExit;
    explicit TFmxMemo(QWidget *pParent = nullptr);

protected:
    void focusInEvent(QFocusEvent *pEvento) override;
    void focusOutEvent(QFocusEvent *pEvento) override;
    void keyPressEvent(QKeyEvent *pEvento) override;
};

// The events of a control of the family; nullptr for any other control.
TFmxEventos *FmxEventos(QObject *pControle);
// The family's edits (TFmxEdit and its subclasses), not edit views.
TFmxEdit *FmxEdit(QObject *pControle);
// The family at the size a touch form gives in its design (points).
QFont FonteFmx(const QString &pFamilia, int pTamanho);
