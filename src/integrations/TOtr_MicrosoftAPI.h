#pragma once
// The Microsoft mail client. For now only its lock exists, created at start-up; the
// client comes with the e-mail services.

#include <QMutex>

#include <memory>

class TOtr_MicrosoftAPI {
public:
    // Creates the lock.
    static void INICIALIZAR();

private:
    static std::unique_ptr<QMutex> FLock;
};
