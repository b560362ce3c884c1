#include "ui_fmx/toolkit/TFMXButtonEdit.h"

#include "widgets/TPNTeclado.h"

#include <QKeyEvent>

namespace {

constexpr int kMargem = 2;

} // namespace

TButtonViewEditButton::TButtonViewEditButton(QWidget *pParent)
    : TButtonView(pParent)
{
    setObjectName(QStringLiteral("ButtonView"));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setText(QStringLiteral("F5"));
    QFont fonte = font();
    fonte.setPointSize(16);
    setFont(fonte);
    SetBackgroundColor(0xFFFFFFFF);
    SetBorderColor(0xFFE7EEF4);
    SetTextColor(0xFF434343);
}

TFMXButtonEdit::TFMXButtonEdit(QWidget *AOwner)
    : TFmxEdit(AOwner)
    , FButtonView(new TButtonViewEditButton(this))
{
    setFixedHeight(40);
    QFont fonte = font();
    fonte.setPointSize(18);
    setFont(fonte);
    connect(FButtonView, &QPushButton::clicked, this, [this] { DoButtonClick(); });
    RealignButtons();
}

void TFMXButtonEdit::SetButtonWidth(double pWidth)
{
    FButtonWidth = std::max(pWidth, kLarguraMinima);
    RealignButtons();
}

void TFMXButtonEdit::SetButtonVisible(bool pVisible)
{
    if (pVisible == FButtonVisible)
        return;
    FButtonVisible = pVisible;
    FButtonView->setVisible(pVisible);
    RealignButtons();
}

int TFMXButtonEdit::ButtonsAreaWidth() const
{
    return FButtonVisible ? int(FButtonWidth) : 0;
}

void TFMXButtonEdit::RealignButtons()
{
    const int largura = ButtonsAreaWidth();
    FButtonView->setGeometry(width() - largura, kMargem, std::max(0, largura - kMargem), height() - 2 * kMargem);
    setTextMargins(0, 0, largura, 0);
}

void TFMXButtonEdit::ClickButton()
{
    if (FButtonVisible && FButtonView->isEnabled())
        DoButtonClick();
}

void TFMXButtonEdit::DoButtonClick()
{
    if (OnButtonClick)
        OnButtonClick(this);
}

void TFMXButtonEdit::keyPressEvent(QKeyEvent *pEvento)
{
    const bool semModificador
        = (pEvento->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (FShortcutKey != 0 && TPNTeclado::VirtualKey(pEvento->key()) == FShortcutKey && semModificador
        && FButtonVisible && FButtonView->isEnabled()) {
        DoButtonClick();
        pEvento->accept();
        return;
    }
    TFmxEdit::keyPressEvent(pEvento);
}

void TFMXButtonEdit::resizeEvent(QResizeEvent *pEvento)
{
    TFmxEdit::resizeEvent(pEvento);
    RealignButtons();
}
