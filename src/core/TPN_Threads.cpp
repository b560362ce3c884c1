#include "core/TPN_Threads.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <mutex>

namespace {

std::mutex GSinkLock;
TPN_Threads::TExceptionSink GSink;

void ReportEscaped(std::exception_ptr pError)
{
    TPN_Threads::TExceptionSink sink;
    {
        std::lock_guard lock(GSinkLock);
        sink = GSink;
    }
    if (!sink)
        return;
    try {
        sink(pError);
    } catch (...) {
        // A failing sink must not take down the thread that reported to it.
    }
}

void RunGuarded(const TAbsRunnable &pRun)
{
    if (!pRun)
        return;
    try {
        pRun();
    } catch (...) {
        ReportEscaped(std::current_exception());
    }
}

} // namespace

void TPN_Threads::Run(TAbsRunnable pRun)
{
    QThreadPool::globalInstance()->start([run = std::move(pRun)] { RunGuarded(run); });
}

void TPN_Threads::RunfterDelay(TAbsRunnable pRun, int pDelayMiliseconds)
{
    QThreadPool::globalInstance()->start([run = std::move(pRun), pDelayMiliseconds] {
        if (pDelayMiliseconds > 0)
            QThread::msleep(static_cast<unsigned long>(pDelayMiliseconds));
        RunGuarded(run);
    });
}

void TPN_Threads::RunAfterDelayInUIThread(TAbsRunnable pRun, int pDelayMiliseconds)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    // A main-thread timer instead of a sleeping pool thread: the delay then costs no pool thread.
    // Queued first, so that even a zero delay runs from the event loop and never inside this call.
    QMetaObject::invokeMethod(
        application,
        [application, run = std::move(pRun), pDelayMiliseconds] {
            QTimer::singleShot(std::max(pDelayMiliseconds, 0), application, [run] { RunGuarded(run); });
        },
        Qt::QueuedConnection);
}

void TPN_Threads::SetExceptionSink(TExceptionSink pSink)
{
    std::lock_guard lock(GSinkLock);
    GSink = std::move(pSink);
}
