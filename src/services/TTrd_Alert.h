#pragma once
// The alert delivery thread. For now only its start-up state exists: the thread reference,
// empty, and the lock of its queue of event names; the thread comes with the alerts.

#include <QMutex>

#include <memory>

class TTrd_Alert {
public:
    // Clears the thread reference and creates the queue's lock.
    static void INICIALIZAR();

private:
    static TTrd_Alert *FInstancia;
    static std::unique_ptr<QMutex> FLockFila;
};
