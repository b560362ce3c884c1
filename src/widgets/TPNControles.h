#pragma once
// The controls of the widget kit: one Qt subclass per role the screens tell apart, standing in
// for the component packs of the original. Treatments dispatch on these classes by
// inheritance (qobject_cast), so a subclass keeps its role: a masked edit is an edit, a lookup
// combo is a combo. Each carries the integer Tag; data-aware roles carry the data field name;
// clickable roles carry OnClick/OnDblClick handlers, which a guard may keep aside and replace.
// The component name of the original is the objectName.

#include "core/TColorTypes.h"
#include "widgets/TPNComponente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

class TPNClicavel {
public:
    virtual ~TPNClicavel() = default;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    // True when a handler took the click, which then does not reach the parent as well.
    bool Click(QObject *pSender) const;
    bool DblClick(QObject *pSender) const;
};

// Enter and exit handlers of the editable controls: OnEnter runs when the control receives
// the keyboard focus, OnExit when it loses it. An exception of a handler cannot cross Qt's
// event delivery: it goes to the toolkit's exception display (TPNToolkitHook). As on the
// original's forms, leaving the window and coming back to it, and a pop-up that opens, move
// no focus: neither handler runs for them.
class TPNFoco {
public:
    virtual ~TPNFoco() = default;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void Entrar(QObject *pSender, const QFocusEvent *pEvento);
    void Sair(QObject *pSender, const QFocusEvent *pEvento);

private:
    bool FComFoco = false;
};

class TPNLabel : public QLabel, public TPNComponente, public TPNCampoDados, public TPNClicavel {
    Q_OBJECT
public:
    explicit TPNLabel(QWidget *pParent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *pEvento) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvento) override;
};

// Read-only is QLineEdit's own flag. OnKeyPress sees every typed character first.
class TPNEdit : public QLineEdit, public TPNComponente, public TPNCampoDados, public TPNFoco {
    Q_OBJECT
public:
    explicit TPNEdit(QWidget *pParent = nullptr);

    TKeyPressEvent OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent *pEvento) override;
    void focusInEvent(QFocusEvent *pEvento) override;
    void focusOutEvent(QFocusEvent *pEvento) override;
};

// What the user types into pEdit turns to upper case, the cursor staying where it was.
void MaiusculasAoDigitar(QLineEdit &pEdit);
void MinusculasAoDigitar(QLineEdit &pEdit);
// pEdit keeps only the digits 0-9 of whatever reaches it: typed, pasted, dropped or set by
// code (a value taken from the clipboard); "12a-3" becomes "123".
void SomenteDigitos(QLineEdit &pEdit);

// EditMask is the original's mask text ("99/99/9999;1; "), kept as written for the binders
// and validators, which compare it.
class TPNMaskEdit : public TPNEdit {
    Q_OBJECT
public:
    explicit TPNMaskEdit(QWidget *pParent = nullptr);

    const QString &EditMask() const { return FEditMask; }
    void SetEditMask(const QString &pEditMask) { FEditMask = pEditMask; }
    // EditMask and its Qt form together (TPNMascara); an empty mask leaves free text.
    void AplicarMascara(const QString &pEditMask);
    // The text as the original's masked edit holds it (TPNMascara::Texto).
    QString TextoMascarado() const;

private:
    QString FEditMask;
};

class TPNNumericEdit : public TPNEdit {
    Q_OBJECT
public:
    explicit TPNNumericEdit(QWidget *pParent = nullptr);
};

class TPNDateEdit : public QDateEdit, public TPNComponente, public TPNCampoDados, public TPNFoco {
    Q_OBJECT
public:
    explicit TPNDateEdit(QWidget *pParent = nullptr);

protected:
    void focusInEvent(QFocusEvent *pEvento) override;
    void focusOutEvent(QFocusEvent *pEvento) override;
};

// An edit with a button inside its right end; OnButtonClick runs when it or F5 alone presses it.
class TPNButtonEdit : public TPNEdit {
    Q_OBJECT
public:
    explicit TPNButtonEdit(QWidget *pParent = nullptr);

    TNotifyEvent OnButtonClick;
    QAction *Botao() const { return FBotao; }

private:
    QAction *FBotao;
};

// A whole number typed or stepped with the arrows, within its range.
class TPNSpinEdit : public QSpinBox, public TPNComponente, public TPNFoco {
    Q_OBJECT
public:
    explicit TPNSpinEdit(QWidget *pParent = nullptr);

protected:
    void focusInEvent(QFocusEvent *pEvento) override;
    void focusOutEvent(QFocusEvent *pEvento) override;
};

class TPNComboBox : public QComboBox, public TPNComponente, public TPNCampoDados, public TPNFoco {
    Q_OBJECT
public:
    explicit TPNComboBox(QWidget *pParent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent *pEvento) override;
    void focusOutEvent(QFocusEvent *pEvento) override;

private:
    QSize ComItensInteiros(QSize pTamanho) const;

    // The widest item's room, for the items, font and style it was measured with.
    mutable struct {
        int Itens = -1;
        QString Fonte;
        const QStyle *Estilo = nullptr;
        int Largura = 0;
    } FLarguraDosItens;
};

// A combo whose items come from a lookup table; the binders fill it.
class TPNLookupComboBox : public TPNComboBox {
    Q_OBJECT
public:
    explicit TPNLookupComboBox(QWidget *pParent = nullptr);
};

// Read-only is QPlainTextEdit's own flag; Enter belongs to the memo.
class TPNMemo : public QPlainTextEdit, public TPNComponente, public TPNCampoDados, public TPNFoco {
    Q_OBJECT
public:
    explicit TPNMemo(QWidget *pParent = nullptr);

protected:
    void focusInEvent(QFocusEvent *pEvento) override;
    void focusOutEvent(QFocusEvent *pEvento) override;
};

class TPNCheckBox : public QCheckBox, public TPNComponente, public TPNCampoDados {
    Q_OBJECT
public:
    explicit TPNCheckBox(QWidget *pParent = nullptr);
};

// Enter belongs to the grid.
class TPNGrid : public QTableView, public TPNComponente {
    Q_OBJECT
public:
    explicit TPNGrid(QWidget *pParent = nullptr);

    // The look of a list: whole rows chosen, nothing edited in place.
    static void SomenteLeitura(TPNGrid &pGrade);
    // A list whose buttons act on one row: as above, one row chosen at a time.
    static void SomenteLeituraUmaLinha(TPNGrid &pGrade);

    // Sees every key pressed in the grid first; a handler that sets Key to 0 consumes it.
    TKeyEvent OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent *pEvento) override;
};

class TPNButton : public QPushButton, public TPNComponente, public TPNClicavel {
    Q_OBJECT
public:
    explicit TPNButton(QWidget *pParent = nullptr);
};

class TPNPanel : public QFrame, public TPNComponente, public TPNClicavel {
    Q_OBJECT
public:
    explicit TPNPanel(QWidget *pParent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *pEvento) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvento) override;
};

class TPNScrollBox : public QScrollArea, public TPNComponente {
    Q_OBJECT
public:
    explicit TPNScrollBox(QWidget *pParent = nullptr);
};

class TPNPageControl;

// One page of a page control; created on the page control it belongs to.
class TPNTabSheet : public QWidget, public TPNComponente {
    Q_OBJECT
public:
    explicit TPNTabSheet(QWidget *pParent = nullptr);

    // nullptr until added to a page control.
    TPNPageControl *PageControl() const;
};

class TPNPageControl : public QTabWidget, public TPNComponente {
    Q_OBJECT
public:
    explicit TPNPageControl(QWidget *pParent = nullptr);

    void AddPage(TPNTabSheet *pPagina, const QString &pCaption);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int pIndice) { setCurrentIndex(pIndice); }
    QWidget *ActivePage() const { return currentWidget(); }
};

// The height a row of tabs of pAbas needs for its captions to show whole, in its font and style
// (with the close buttons it has): for a tab bar placed at a fixed height, which it keeps even
// while it has no tab.
int AlturaDeUmaFileiraDeAbas(const QTabBar &pAbas);
// Fixes pAbas at that height, now and again on every change of its font or style.
void ManterAlturaDeUmaFileiraDeAbas(QTabBar &pAbas);

class TPNGroupBox : public QGroupBox, public TPNComponente {
    Q_OBJECT
public:
    explicit TPNGroupBox(QWidget *pParent = nullptr);
};

class TPNImage : public QLabel, public TPNComponente, public TPNCampoDados, public TPNClicavel {
    Q_OBJECT
public:
    explicit TPNImage(QWidget *pParent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *pEvento) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvento) override;
};

// A filled rectangle (the legend swatches): brush and pen colours in the classic layout
// (0x00BBGGRR). Mouse-down, click, enter and leave go to their handlers.
class TPNShape : public QWidget, public TPNComponente, public TPNClicavel {
    Q_OBJECT
public:
    explicit TPNShape(QWidget *pParent = nullptr);

    TColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor pCor);
    TColor PenColor() const { return FPenColor; }
    int PenWidth() const { return FPenWidth; }
    void SetPen(TColor pCor, int pLargura);

    TNotifyEvent OnMouseDown; // left button; a double click raises it too, then OnDblClick
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    void paintEvent(QPaintEvent *pEvento) override;
    void mousePressEvent(QMouseEvent *pEvento) override;
    void mouseReleaseEvent(QMouseEvent *pEvento) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvento) override;
    void enterEvent(QEnterEvent *pEvento) override;
    void leaveEvent(QEvent *pEvento) override;

private:
    TColor FBrushColor = 0xFFFFFF;
    TColor FPenColor = 0;
    int FPenWidth = 1;
};

// A reusable block of controls that owns them itself; the set-up walk enters it.
class TPNFrame : public QFrame, public TPNComponente, public TPNComponentOwner {
    Q_OBJECT
public:
    explicit TPNFrame(QWidget *pParent = nullptr);

    QWidget *OwnerWidget() override { return this; }
};
