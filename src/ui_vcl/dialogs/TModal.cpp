#include "ui_vcl/dialogs/TModal.h"

TModal::TModal(QWidget *pOwner)
    : TModalEscurecer(pOwner)
{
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
