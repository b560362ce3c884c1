#pragma once
// Runs a piece of work later or elsewhere without a thread class of its own.

#include "core/TTipoComum.h"

#include <exception>
#include <functional>

class TPN_Threads {
public:
    using TExceptionSink = std::function<void(std::exception_ptr)>;

    // On a pool thread: the work must not touch screens and uses its own database connection.
    static void Run(TAbsRunnable pRun);
    static void RunfterDelay(TAbsRunnable pRun, int pDelayMiliseconds);
    // On the main thread from its event loop, never inside this call, at the earliest after the delay.
    static void RunAfterDelayInUIThread(TAbsRunnable pRun, int pDelayMiliseconds);

    // An exception that escapes a runnable never reaches its caller nor a dialog; it goes to this
    // sink (the error reporter installs one) and is dropped when none is set. Called on the
    // thread the runnable ran on.
    static void SetExceptionSink(TExceptionSink pSink);
};
