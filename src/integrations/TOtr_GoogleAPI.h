#pragma once
// The Google client. For now only its start-up state exists: the singleton reference, empty,
// and its lock; the client comes with the integrations.

#include <QMutex>

#include <memory>

class TOtr_GoogleAPI {
public:
    // Clears the singleton reference and creates the lock.
    static void INICIALIZAR();

private:
    static TOtr_GoogleAPI *FInstancia;
    static std::unique_ptr<QMutex> FLock;
};
