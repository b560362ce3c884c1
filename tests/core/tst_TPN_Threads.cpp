#include "core/TExceptions.h"
#include "core/TPN_Threads.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the event loop until pQuitter is called or five seconds pass; true when it was called.
class TBoundedLoop {
public:
    bool Run()
    {
        QTimer::singleShot(5000, &FLoop, [this] { FLoop.exit(1); });
        return FLoop.exec() == 0;
    }
    void Quit()
    {
        QMetaObject::invokeMethod(
            &FLoop, [this] { FLoop.exit(0); }, Qt::QueuedConnection);
    }

private:
    QEventLoop FLoop;
};

QString MessageOf(std::exception_ptr pError)
{
    try {
        std::rethrow_exception(pError);
    } catch (const Exception &e) {
        return e.Message();
    } catch (...) {
        return QStringLiteral("?");
    }
}

class Threads : public ::testing::Test {
protected:
    void TearDown() override { TPN_Threads::SetExceptionSink({}); }
};

TEST_F(Threads, UiRunWithZeroDelayRunsLaterFromTheEventLoopOnTheMainThread)
{
    TBoundedLoop loop;
    bool ran = false;
    QThread *thread = nullptr;
    TPN_Threads::RunAfterDelayInUIThread(
        [&] {
            ran = true;
            thread = QThread::currentThread();
            loop.Quit();
        },
        0);
    EXPECT_FALSE(ran);
    ASSERT_TRUE(loop.Run());
    EXPECT_TRUE(ran);
    EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

TEST_F(Threads, UiRunFromAWorkerThreadWaitsForItsDelay)
{
    TBoundedLoop loop;
    QStringList order;
    TPN_Threads::Run([&] {
        TPN_Threads::RunAfterDelayInUIThread(
            [&] {
                order << QStringLiteral("delayed");
                loop.Quit();
            },
            200);
        TPN_Threads::RunAfterDelayInUIThread([&] { order << QStringLiteral("at once"); }, 0);
    });
    ASSERT_TRUE(loop.Run());
    EXPECT_EQ(order, QStringList({ "at once", "delayed" }));
}

TEST_F(Threads, UiRunErrorIsSwallowedOrGoesToTheSink)
{
    TBoundedLoop loop;
    // Without a sink the error is dropped and the loop carries on with the next call.
    TPN_Threads::RunAfterDelayInUIThread(
        [] { throw TExceptionErroInterno(QStringLiteral("Sem destino")); }, 0);
    TPN_Threads::RunAfterDelayInUIThread({}, 0);
    TPN_Threads::RunAfterDelayInUIThread([&] { loop.Quit(); }, 0);
    ASSERT_TRUE(loop.Run());

    QString reported;
    TPN_Threads::SetExceptionSink([&](std::exception_ptr pError) { reported = MessageOf(pError); });
    TPN_Threads::RunAfterDelayInUIThread(
        [] { throw TExceptionErroInterno(QStringLiteral("Falha adiada")); }, 0);
    TPN_Threads::RunAfterDelayInUIThread([&] { loop.Quit(); }, 0);
    ASSERT_TRUE(loop.Run());
    EXPECT_EQ(reported, QStringLiteral("Falha adiada"));
}

TEST_F(Threads, PoolRunsOffTheMainThreadWithAndWithoutDelay)
{
    for (int delay : { -1, 0, 20 }) {
        QSemaphore done;
        QThread *thread = nullptr;
        auto work = [&] {
            thread = QThread::currentThread();
            done.release();
        };
        if (delay < 0)
            TPN_Threads::Run(work);
        else
            TPN_Threads::RunfterDelay(work, delay);
        ASSERT_TRUE(done.tryAcquire(1, 5000)) << delay;
        EXPECT_NE(thread, QCoreApplication::instance()->thread()) << delay;
    }
}

TEST_F(Threads, PoolErrorGoesToTheSinkOnThePoolThread)
{
    QSemaphore reported;
    QString message;
    QThread *thread = nullptr;
    TPN_Threads::SetExceptionSink([&](std::exception_ptr pError) {
        message = MessageOf(pError);
        thread = QThread::currentThread();
        reported.release();
    });
    TPN_Threads::Run({});
    TPN_Threads::RunfterDelay([] { throw TExceptionValidacao(QStringLiteral("Falha no pool")); }, 0);
    ASSERT_TRUE(reported.tryAcquire(1, 5000));
    EXPECT_EQ(message, QStringLiteral("Falha no pool"));
    EXPECT_NE(thread, QCoreApplication::instance()->thread());
}

} // namespace
