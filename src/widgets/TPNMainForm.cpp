#include "widgets/TPNMainForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {

QPointer<TPNMainForm> &Principal()
{
    static QPointer<TPNMainForm> principal;
    return principal;
}

} // namespace

TPNMainForm::TPNMainForm(QWidget *pParent)
    : TPNForm(pParent)
    , FMdi(new QMdiArea(this))
{
    FMdi->setObjectName(QStringLiteral("MDIClient"));
    // A screen larger than the window (a small monitor) scrolls inside it, as a form's client
    // area does, instead of losing its right and bottom edges.
    FMdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FMdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(FMdi);
    SetFormStyle(TFormStyle::fsMDIForm);
    if (!Principal())
        Principal() = this;
}

TPNMainForm::~TPNMainForm() = default;

TPNMainForm *TPNMainForm::MainForm()
{
    return Principal();
}

TPNForm *TPNMainForm::ActiveMDIChild() const
{
    QMdiSubWindow *ativa = FMdi->activeSubWindow();
    return ativa ? qobject_cast<TPNForm *>(ativa->widget()) : nullptr;
}

QList<TPNForm *> TPNMainForm::MDIChildren() const
{
    QList<TPNForm *> filhos;
    for (QMdiSubWindow *janela : FMdi->subWindowList(QMdiArea::CreationOrder))
        if (auto *form = qobject_cast<TPNForm *>(janela->widget()))
            filhos.append(form);
    return filhos;
}
