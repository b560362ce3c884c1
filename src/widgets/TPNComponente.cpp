#include "widgets/TPNComponente.h"

QList<QObject *> TPNComponentOwner::Components() const
{
    QList<QObject *> vivos;
    vivos.reserve(FComponentes.size());
    for (const QPointer<QObject> &componente : FComponentes)
        if (componente)
            vivos.append(componente.data());
    return vivos;
}

QObject *TPNComponentOwner::FindComponent(const QString &pNome) const
{
    for (QObject *componente : Components())
        if (componente->objectName().compare(pNome, Qt::CaseInsensitive) == 0)
            return componente;
    return nullptr;
}

void TPNComponentOwner::InsertComponent(QObject *pComponente)
{
    if (pComponente && !FComponentes.contains(pComponente))
        FComponentes.append(pComponente);
}

void TPNComponentOwner::RemoveComponent(QObject *pComponente)
{
    FComponentes.removeAll(pComponente);
}

TPNComponentOwner *ComponentOwner(const QObject *pComponente)
{
    if (!pComponente)
        return nullptr;
    for (QObject *ancestral = pComponente->parent(); ancestral; ancestral = ancestral->parent()) {
        auto *dono = dynamic_cast<TPNComponentOwner *>(ancestral);
        if (dono && dono->Components().contains(const_cast<QObject *>(pComponente)))
            return dono;
    }
    return nullptr;
}

QObject *ComponentOwnerObject(const QObject *pComponente)
{
    TPNComponentOwner *dono = ComponentOwner(pComponente);
    return dono ? dono->OwnerWidget() : nullptr;
}

int TagOf(const QObject *pObjeto)
{
    const auto *componente = dynamic_cast<const TPNComponente *>(pObjeto);
    return componente ? componente->Tag() : 0;
}

bool TabStop(const QWidget *pControle)
{
    return pControle && (pControle->focusPolicy() & Qt::TabFocus);
}

void SetTabStop(QWidget *pControle, bool pTabStop)
{
    if (!pControle)
        return;
    const int politica
        = pTabStop ? (pControle->focusPolicy() | Qt::TabFocus) : (pControle->focusPolicy() & ~Qt::TabFocus);
    pControle->setFocusPolicy(static_cast<Qt::FocusPolicy>(politica));
}
