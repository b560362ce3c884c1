#include "services/TfOtr_AlertPopup.h"

#include "core/TColorTypes.h"
#include "core/TTipoComum.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNMainForm.h"
#include "services/TOtr_GlobalAlert.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

TfOtr_AlertPopup::TfOtr_AlertPopup(TOtr_GlobalAlert &pServico)
    : TAlertCommon(nullptr, false)
    , FServico(pServico)
{
    setObjectName(u"fOtr_AlertPopup"_s);
    FDesabilitarEscurecimento = true;
    // A tool window that never takes the focus from the user's work.
    setWindowFlags(
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    QFont fonte(u"Tahoma"_s);
    fonte.setPixelSize(11);
    setFont(fonte);
    FPosition = FServico.GetFreePosition();
    FServico.ShowingList().append(FPosition);
    setFixedSize(kLargura, kAltura);
    ScrollBox = new TPNScrollBox(this);
    ScrollBox->setObjectName(u"ScrollBox"_s);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox);
    const QColor cor = ColorToQColor(CoresSistema().CorNotificacao);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, cor);
    setPalette(paleta);
    setAutoFillBackground(true);
    ScrollBox->viewport()->setAutoFillBackground(false);
    try {
        Posicionar();
    } catch (...) {
        // A popup that cannot be placed still shows where the system puts it.
    }
    FCloseTimer.setInterval(kIntervaloFechar);
    connect(&FCloseTimer, &QTimer::timeout, this, &TfOtr_AlertPopup::OnCloseTime);
    FCloseTimer.start();
}

void TfOtr_AlertPopup::Posicionar()
{
    QWidget *principal = TPNMainForm::MainForm();
    QScreen *tela = principal ? principal->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    // Stacked up from the bottom right corner; a stack taller than the screen goes on in a
    // further column to the left, so that no popup lands above the screen's top.
    const int porColuna = std::max(1, (area.height() + 5) / (kAltura + 5));
    const int coluna = (FPosition - 1) / porColuna;
    const int linha = (FPosition - 1) % porColuna + 1;
    const int x = std::max(area.left(), area.left() + area.width() - (coluna + 1) * kLargura);
    move(x, std::max(area.top(), Topo(area.top() + area.height(), linha)));
}

void TfOtr_AlertPopup::OnCloseTime()
{
    // A popup hidden before (by the central, an open or a dismissal) gave its slot back then.
    FRemoverLista = isVisible();
    Animation(true);
}

void TfOtr_AlertPopup::SetInvisible()
{
    hide();
    if (FRemoverLista) {
        FServico.ShowingList().removeOne(FPosition);
        FRemoverLista = false;
    }
}
