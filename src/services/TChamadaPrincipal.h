#pragma once
// Work that a service's own thread hands to the main thread, where the default connection and
// the windows live.

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace TChamadaPrincipal {

// On the application's thread, or with no application to hand work to.
inline bool NaThreadPrincipal()
{
    QCoreApplication *aplicacao = QCoreApplication::instance();
    return !aplicacao || QThread::currentThread() == aplicacao->thread();
}

// Runs pTrabalho on the main thread and waits for it, raising what it raised. The thread's
// state pEstado holds Mutex and the condition Acordar, notified when its flag pParar is set:
// once the flag is set a call not yet begun is dropped, the wait ends and false is returned,
// so that a thread being stopped never waits on a main thread that waits for it.
template <class TEstado>
bool Executar(const std::shared_ptr<TEstado> &pEstado, bool TEstado::*pParar, std::function<void()> pTrabalho)
{
    if (NaThreadPrincipal()) {
        pTrabalho();
        return true;
    }
    struct TChamada {
        bool Feita = false;
        std::exception_ptr Erro;
    };
    auto chamada = std::make_shared<TChamada>();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [estado = pEstado, pParar, chamada, trabalho = std::move(pTrabalho)] {
            {
                std::lock_guard trava(estado->Mutex);
                if ((*estado).*pParar)
                    return;
            }
            try {
                trabalho();
            } catch (...) {
                chamada->Erro = std::current_exception();
            }
            {
                std::lock_guard trava(estado->Mutex);
                chamada->Feita = true;
            }
            estado->Acordar.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock trava(pEstado->Mutex);
    pEstado->Acordar.wait(trava, [&] { return chamada->Feita || (*pEstado).*pParar; });
    if (!chamada->Feita)
        return false;
    trava.unlock();
    if (chamada->Erro)
        std::rethrow_exception(chamada->Erro);
    return true;
}

} // namespace TChamadaPrincipal
