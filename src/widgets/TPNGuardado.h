#pragma once
// A guarded pointer read through qobject_cast. Code that runs while the object is being
// destroyed (an event filter on it, the destructor of one of its children) then sees nullptr
// as soon as the object's own class part is gone, instead of reading what is left as that
// class: QPointer clears only at the very end of the destruction, after the children went.

#include <QObject>
#include <QPointer>

template <class T> class TPNGuardado {
public:
    TPNGuardado(T *pObjeto = nullptr)
        : FObjeto(pObjeto)
    {
    }
    TPNGuardado &operator=(T *pObjeto)
    {
        FObjeto = pObjeto;
        return *this;
    }

    T *data() const { return qobject_cast<T *>(FObjeto.data()); }
    operator T *() const { return data(); }
    T *operator->() const { return data(); }
    // Identity alone, at any stage of the object's life.
    bool Eh(const QObject *pObjeto) const { return pObjeto && pObjeto == FObjeto.data(); }

private:
    QPointer<QObject> FObjeto;
};
