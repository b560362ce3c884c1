#include "ui_vcl/dialogs/TOtr_ScrollBar.h"

#include "widgets/TPNControles.h"

#include <QScrollBar>

namespace {

// A box on a page that is not its page control's active page cannot be under the pointer.
bool EmPaginaOculta(const QWidget *pCaixa)
{
    for (const QWidget *w = pCaixa->parentWidget(); w; w = w->parentWidget())
        if (const auto *pagina = qobject_cast<const TPNTabSheet *>(w))
            if (const TPNPageControl *paginas = pagina->PageControl();
                paginas && paginas->ActivePage() != pagina)
                return true;
    return false;
}

} // namespace

TOtr_ScrollBar::TOtr_ScrollBar(QObject *AOwner)
    : QObject(AOwner)
{
    setObjectName(QStringLiteral("FScrollMouse"));
    auto *form = qobject_cast<TPNForm *>(AOwner);
    if (!form)
        return;
    for (QObject *componente : form->Components())
        if (auto *caixa = qobject_cast<TPNScrollBox *>(componente); caixa && !FScrools.contains(caixa))
            FScrools.append(caixa);
    FEvent = form->OnMouseWheel;
    form->OnMouseWheel = [this](QObject *pSender, Qt::KeyboardModifiers pShift, int pDelta, QPoint pPos,
                             bool &pHandled) { OnMouseWheel(pSender, pShift, pDelta, pPos, pHandled); };
}

void TOtr_ScrollBar::OnMouseWheel(
    QObject *Sender, Qt::KeyboardModifiers Shift, int WheelDelta, QPoint MousePos, bool &Handled)
{
    for (const QPointer<TPNScrollBox> &caixa : FScrools) {
        if (!caixa || EmPaginaOculta(caixa))
            continue;
        if (QRect(caixa->mapToGlobal(QPoint(0, 0)), caixa->size()).contains(MousePos)) {
            QScrollBar *barra = caixa->verticalScrollBar();
            barra->setValue(barra->value() - WheelDelta / 8);
            Handled = true;
            break;
        }
    }
    if (FEvent)
        FEvent(Sender, Shift, WheelDelta, MousePos, Handled);
}
