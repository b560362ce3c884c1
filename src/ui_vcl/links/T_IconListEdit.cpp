#include "ui_vcl/links/T_IconListEdit.h"

#include "ui_vcl/dialogs/Tf_PopUpListEdit.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"

#include <QEnterEvent>

namespace {

constexpr int kTagIcone = -703;

} // namespace

T_IconListEdit::T_IconListEdit(QWidget *AOwner)
    : TPNLabel(AOwner)
    , FPopUp(new Tf_PopUpListEdit(this))
{
    FPopUp->hide();
}

void T_IconListEdit::MostrarDica()
{
    if (!FPopUp || FPopUp->isVisible())
        return;
    FPopUp->move(mapToGlobal(QPoint(width() + 3, 0)));
    FPopUp->show();
}

void T_IconListEdit::EsconderDica()
{
    if (FPopUp && FPopUp->isVisible())
        FPopUp->hide();
}

void T_IconListEdit::enterEvent(QEnterEvent *pEvento)
{
    TPNLabel::enterEvent(pEvento);
    MostrarDica();
}

void T_IconListEdit::leaveEvent(QEvent *pEvento)
{
    TPNLabel::leaveEvent(pEvento);
    EsconderDica();
}

QObject *CriarIconeLista(QWidget *pEdit)
{
    auto *icone = new T_IconListEdit(pEdit->parentWidget());
    RegistrarLinkNoDono(icone, pEdit, QStringLiteral("_LISTA"));
    icone->SetTag(kTagIcone);
    AplicarVisualLink(icone, TPNIcone::Lista);
    const QRect r = pEdit->geometry();
    icone->setGeometry(r.left() + r.width() - r.height(), r.top() + 1, r.height() - 2, r.height() - 2);
    QPalette paleta = icone->palette();
    paleta.setColor(QPalette::Window, pEdit->palette().color(QPalette::Base));
    icone->setPalette(paleta);
    icone->setVisible(pEdit->isVisibleTo(pEdit->parentWidget()));
    icone->raise();
    return icone;
}
