#pragma once
// The two mixins every member of the widget kit is built from.
//
// TPNComponente carries what the screens of the original set on every component: the integer
// `Tag` that selects a control's treatment. TPNComponentOwner is the owner of components (a
// form or a frame): it keeps the components it owns in creation order, which is the order the
// set-up walk visits. Ownership is a registry beside Qt's parent tree: a control is a child of
// the widget it sits on and is owned by the form or frame that created it, so the control of
// a panel is still found among the form's components. Owned components are always descendants
// of their owner, so a destroyed owner takes them with it.

#include "core/TNotifyEvent.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <type_traits>

// The original's key handler types. An empty handler means none is assigned.
// Key is a Windows virtual-key code (TPNTeclado); a handler that sets it to 0 consumes the key.
using TKeyEvent = std::function<void(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift)>;
// MousePos is in global coordinates; a handler that sets Handled consumes the wheel.
using TMouseWheelEvent = std::function<void(
    QObject *Sender, Qt::KeyboardModifiers Shift, int WheelDelta, QPoint MousePos, bool &Handled)>;
// A handler that sets Key to the null character drops the key press.
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;

class TPNComponente {
public:
    virtual ~TPNComponente() = default;

    int Tag() const { return FTag; }
    void SetTag(int pTag) { FTag = pTag; }

private:
    int FTag = 0;
};

// The field a data-aware control shows, for the binders.
class TPNCampoDados {
public:
    virtual ~TPNCampoDados() = default;

    const QString &DataField() const { return FDataField; }
    void SetDataField(const QString &pDataField) { FDataField = pDataField; }

private:
    QString FDataField;
};

class TPNComponentOwner {
public:
    virtual ~TPNComponentOwner() = default;

    // The live owned components in creation order.
    QList<QObject *> Components() const;
    int ComponentCount() const { return Components().size(); }
    // Compared case-insensitively, as component names are; nullptr when none.
    QObject *FindComponent(const QString &pNome) const;
    // Appends an object created elsewhere; it must be a descendant of this owner. Once only.
    void InsertComponent(QObject *pComponente);
    void RemoveComponent(QObject *pComponente);

    // The component of that name and class, created here when absent.
    template <class T> T *ObterOuCriar(const QString &pNome)
    {
        if (auto *existente = qobject_cast<T *>(FindComponent(pNome)))
            return existente;
        return Criar<T>(pNome);
    }

    // Creates a component owned here with that name. A widget sits on pParent (this owner's
    // widget when none); any other object is a child of this owner.
    template <class T, class... TArgs>
    T *Criar(const QString &pNome, QWidget *pParent = nullptr, TArgs &&...pArgs)
    {
        T *componente;
        if constexpr (std::is_base_of_v<QWidget, T>)
            componente = new T(std::forward<TArgs>(pArgs)..., pParent ? pParent : OwnerWidget());
        else
            componente = new T(std::forward<TArgs>(pArgs)..., OwnerWidget());
        componente->setObjectName(pNome);
        InsertComponent(componente);
        return componente;
    }

    // The widget this owner is.
    virtual QWidget *OwnerWidget() = 0;

private:
    QList<QPointer<QObject>> FComponentes;
};

// The owner of pComponente: the nearest ancestor that lists it; nullptr for a top-level
// form and for objects outside the kit's ownership.
TPNComponentOwner *ComponentOwner(const QObject *pComponente);
QObject *ComponentOwnerObject(const QObject *pComponente);

// The Tag of a kit component; 0 for any other object, as an untouched Tag would be.
int TagOf(const QObject *pObjeto);
// Tab stop is Qt's tab focus.
bool TabStop(const QWidget *pControle);
void SetTabStop(QWidget *pControle, bool pTabStop);
