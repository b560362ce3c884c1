#pragma once

// Decorator families (memo links, grid link buttons) keep their decorators by name in a state
// component of the form, so that finding one is a hash look-up, not a walk of the form.

#include "widgets/TPNComponente.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

// Names compare case-insensitively, as component names do; a freed decorator reads as absent.
template <class TLink> class TInstanciasDecoradores {
public:
    void Registrar(const QString &pNome, TLink *pLink)
    {
        if (pLink)
            FInstancias.insert(pNome.toUpper(), pLink);
    }
    TLink *Obter(const QString &pNome) const { return FInstancias.value(pNome.toUpper()); }

private:
    QHash<QString, QPointer<TLink>> FInstancias;
};

// The decorator of pControle under its name + pSufixo: the one its form's state knows, else
// the owner's component of that name (made before the state existed), which is then recorded.
template <class TLink, class TEstado>
TLink *InstanciaDecorador(QWidget *pControle, const QString &pSufixo, TEstado *(*pEstadoDe)(QObject *))
{
    if (!pControle)
        return nullptr;
    const QString nome = pControle->objectName() + pSufixo;
    TEstado *estado = pEstadoDe(ComponentOwnerObject(pControle));
    if (estado)
        if (TLink *registrado = estado->Obter(nome))
            return registrado;
    TPNComponentOwner *dono = ComponentOwner(pControle);
    auto *encontrado = dono ? qobject_cast<TLink *>(dono->FindComponent(nome)) : nullptr;
    if (encontrado && estado)
        estado->Registrar(nome, encontrado);
    return encontrado;
}
