#pragma once
// The edit of the touch screens with one button inside its right end (a search or lookup
// button), pressed with the mouse, a finger or its shortcut key (F5 unless changed; 0 turns
// the shortcut off). The edit's text ends where the button begins.

#include "ui_fmx/toolkit/TFmxControles.h"

class TButtonViewEditButton : public TButtonView {
    Q_OBJECT
public:
    explicit TButtonViewEditButton(QWidget *pParent = nullptr);
};

class TFMXButtonEdit : public TFmxEdit {
    Q_OBJECT
public:
    static constexpr double kLarguraMinima = 24;

    explicit TFMXButtonEdit(QWidget *AOwner = nullptr);

    TButtonViewEditButton *ButtonView() const { return FButtonView; }
    QString ButtonText() const { return FButtonView->text(); }
    void SetButtonText(const QString &pText) { FButtonView->setText(pText); }
    QFont ButtonFont() const { return FButtonView->font(); }
    void SetButtonFont(const QFont &pFont) { FButtonView->setFont(pFont); }
    double ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(double pWidth);
    bool ButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool pVisible);
    bool ButtonEnabled() const { return FButtonView->isEnabled(); }
    void SetButtonEnabled(bool pEnabled) { FButtonView->setEnabled(pEnabled); }
    quint16 ShortcutKey() const { return FShortcutKey; }
    void SetShortcutKey(quint16 pKey) { FShortcutKey = pKey; }
    TNotifyEvent OnButtonClick;

    // Presses the button when it is visible and enabled.
    void ClickButton();
    // The width the button takes from the edit: 0 while it is hidden.
    int ButtonsAreaWidth() const;

protected:
    virtual void DoButtonClick();
    void keyPressEvent(QKeyEvent *pEvento) override;
    void resizeEvent(QResizeEvent *pEvento) override;

private:
    void RealignButtons();

    TButtonViewEditButton *FButtonView;
    double FButtonWidth = 58;
    bool FButtonVisible = true;
    quint16 FShortcutKey = 116;
};
