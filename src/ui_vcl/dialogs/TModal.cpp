#include "ui_vcl/dialogs/TModal.h"

#include <QPainter>

namespace {

// The line around a borderless dialog; clicks pass through it to what lies under.
class TMolduraModal : public QWidget {
public:
    explicit TMolduraModal(QWidget *pDialogo)
        : QWidget(pDialogo)
    {
        setObjectName(QStringLiteral("Moldura_Modal"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter pintor(this);
        pintor.setPen(QColor::fromRgba(TModal::kCorMoldura));
        pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

TModal::TModal(QWidget *pOwner)
    : TModalEscurecer(pOwner)
    , FMoldura(new TMolduraModal(this))
{
    FMoldura->hide();
}

void TModal::showEvent(QShowEvent *pEvento)
{
    TModalEscurecer::showEvent(pEvento);
    AjustarMoldura();
}

void TModal::resizeEvent(QResizeEvent *pEvento)
{
    TModalEscurecer::resizeEvent(pEvento);
    AjustarMoldura();
}

// A window the window manager frames needs no line of its own.
void TModal::AjustarMoldura()
{
    const bool semMoldura = isWindow() && windowFlags().testFlag(Qt::FramelessWindowHint);
    FMoldura->setVisible(semMoldura);
    if (!semMoldura)
        return;
    FMoldura->setGeometry(rect());
    FMoldura->raise();
}

int TModal::LarguraBorda() const
{
    return frameGeometry().width() - width();
}

int TModal::AlturaTitulo() const
{
    if (auto *titulo = qobject_cast<QWidget *>(FindComponent(QStringLiteral("Pnl_Titulo_Topo_Form"))))
        return titulo->height();
    return frameGeometry().height() - height();
}

void TModal::SetAlturaTotal(int pAltura)
{
    resize(width(), pAltura - (frameGeometry().height() - height()));
}

void TModal::SetLarguraTotal(int pLargura)
{
    resize(pLargura - LarguraBorda(), height());
}
