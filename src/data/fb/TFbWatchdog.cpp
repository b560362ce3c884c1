#include "data/fb/TFbWatchdog.h"

#include "data/fb/TFbClient.h"

#include <QCoreApplication>
#include <QThread>

#include <ibase.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using TRelogio = std::chrono::steady_clock;

bool NaThreadPrincipal()
{
    const QCoreApplication *aplicacao = QCoreApplication::instance();
    return aplicacao && aplicacao->thread() == QThread::currentThread();
}

// Only the main thread is watched, so there is one watched call at a time (calls nest: the
// outermost one holds the deadline). A fetch runs two calls a row, so arming takes one
// uncontended lock and wakes the watchdog only when it sleeps past the new deadline.
class TVigia {
public:
    static TVigia &Instancia()
    {
        static TVigia vigia;
        return vigia;
    }

    ~TVigia()
    {
        {
            std::lock_guard trava(FMutex);
            FParar = true;
        }
        FCondicao.notify_all();
        if (FThread.joinable())
            FThread.join();
    }

    void Armar(Firebird::IAttachment *pAttachment, int pLimiteMs)
    {
        std::lock_guard trava(FMutex);
        if (!FThread.joinable())
            FThread = std::thread([this] { Vigiar(); });
        if (FProfundidade++ > 0)
            return;
        FAttachment = pAttachment;
        FPrazo = TRelogio::now() + std::chrono::milliseconds(pLimiteMs);
        FDisparado = false;
        if (FPrazo < FDormeAte)
            FCondicao.notify_all();
    }

    // The abort of this call, when under way, is over before the attachment can go.
    void Desarmar()
    {
        std::unique_lock trava(FMutex);
        FCondicao.wait(trava, [this] { return !FAbortando; });
        if (--FProfundidade == 0)
            FAttachment = nullptr;
    }

    bool Disparado()
    {
        std::lock_guard trava(FMutex);
        return FDisparado;
    }

private:
    TVigia() = default;

    void Vigiar()
    {
        std::unique_lock trava(FMutex);
        while (!FParar) {
            if (!FAttachment || FDisparado) {
                FDormeAte = TRelogio::time_point::max();
                FCondicao.wait(trava);
            } else if (TRelogio::now() < FPrazo) {
                FDormeAte = FPrazo;
                FCondicao.wait_until(trava, FPrazo);
            } else {
                FDisparado = true;
                FAbortando = true;
                Firebird::IAttachment *attachment = FAttachment;
                trava.unlock();
                Abortar(attachment);
                trava.lock();
                FAbortando = false;
                FCondicao.notify_all();
            }
        }
    }

    static void Abortar(Firebird::IAttachment *pAttachment)
    {
        try {
            TFbClient::Call(
                [&](TFbStatusWrapper *pStatus) { pAttachment->cancelOperation(pStatus, fb_cancel_abort); });
        } catch (const EFbError &) {
            // The call ended by itself meanwhile, or the attachment is gone already.
        }
    }

    std::mutex FMutex;
    std::condition_variable FCondicao;
    std::thread FThread;
    bool FParar = false;
    int FProfundidade = 0;
    Firebird::IAttachment *FAttachment = nullptr;
    TRelogio::time_point FPrazo;
    TRelogio::time_point FDormeAte = TRelogio::time_point::max();
    bool FDisparado = false;
    bool FAbortando = false;
};

} // namespace

TFbWatchdog::TGuard::TGuard(Firebird::IAttachment *pAttachment, int pLimitMs)
{
    if (!pAttachment || pLimitMs <= 0 || !NaThreadPrincipal())
        return;
    FArmed = true;
    TVigia::Instancia().Armar(pAttachment, pLimitMs);
}

TFbWatchdog::TGuard::~TGuard()
{
    if (FArmed)
        TVigia::Instancia().Desarmar();
}

bool TFbWatchdog::TGuard::Fired() const
{
    return FArmed && TVigia::Instancia().Disparado();
}
