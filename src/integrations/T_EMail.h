#pragma once
// E-mail composition and sending. For now only the sender's lock exists, created at
// start-up; composing and sending come with the e-mail services.

#include <QMutex>

#include <memory>

class T_EMail {
public:
    // Creates the lock.
    static void INICIALIZAR();

private:
    static std::unique_ptr<QMutex> FLock;
};
