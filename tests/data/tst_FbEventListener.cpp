#include "data/fb/TFbEventListener.h"
#include "data/fb/TFbTransaction.h"
#include "support/TestDatabase.h"

#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

using TestSupport::TestDatabase;

namespace {

constexpr int DeliveryTimeoutMs = 10000;

class FbEventListener : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = TestDatabase::NewDatabase();
        FListening = TestDatabase::Connect(path);
        FPosting = TestDatabase::Connect(path);
    }

    void TearDown() override
    {
        FListener.Stop();
        FPosting.reset();
        FListening.reset();
    }

    // Events are delivered when the posting transaction commits.
    void Post(const QStringList &pNames)
    {
        QString body;
        for (const QString &name : pNames)
            body += QStringLiteral("POST_EVENT '%1'; ").arg(name);
        TFbTransaction transaction(*FPosting);
        transaction.Start();
        FPosting->ExecuteImmediate(transaction, QStringLiteral("execute block as begin %1end").arg(body));
        transaction.Commit();
    }

    // Waits for pCount signals in all, without sleeping; the names in arrival order.
    QStringList WaitFor(QSignalSpy &pSpy, int pCount)
    {
        while (pSpy.count() < pCount)
            if (!pSpy.wait(DeliveryTimeoutMs))
                break;
        QStringList names;
        for (const QList<QVariant> &arguments : pSpy)
            names.append(arguments.at(0).toString());
        return names;
    }

    std::unique_ptr<TFbAttachment> FListening;
    std::unique_ptr<TFbAttachment> FPosting;
    TFbEventListener FListener;
};

TEST_F(FbEventListener, DeliversEachPostOnTheOwnersThread)
{
    FListener.SetEvents({ QStringLiteral("ALERTA"), QStringLiteral("OUTRO") });
    QThread *deliveryThread = nullptr;
    QObject::connect(
        &FListener, &TFbEventListener::EventFired, [&] { deliveryThread = QThread::currentThread(); });
    QSignalSpy spy(&FListener, &TFbEventListener::EventFired);
    FListener.Start(*FListening);
    ASSERT_TRUE(FListener.IsActive());

    Post({ QStringLiteral("ALERTA") });
    EXPECT_EQ(WaitFor(spy, 1), QStringList { QStringLiteral("ALERTA") });
    EXPECT_EQ(deliveryThread, QThread::currentThread());

    // The subscription was queued again after the first delivery.
    Post({ QStringLiteral("OUTRO"), QStringLiteral("NAO_ASSINADO") });
    EXPECT_EQ(WaitFor(spy, 2), (QStringList { QStringLiteral("ALERTA"), QStringLiteral("OUTRO") }));
}

TEST_F(FbEventListener, ManyNamesAndReplacedNames)
{
    QStringList names;
    for (int i = 0; i < 20; ++i)
        names.append(QStringLiteral("EVENTO_%1").arg(i));
    FListener.SetEvents(names);
    QSignalSpy spy(&FListener, &TFbEventListener::EventFired);
    FListener.Start(*FListening);
    Post({ QStringLiteral("EVENTO_19") });
    EXPECT_EQ(WaitFor(spy, 1), QStringList { QStringLiteral("EVENTO_19") });

    FListener.SetEvents({ QStringLiteral("NOVO") });
    EXPECT_TRUE(FListener.IsActive());
    Post({ QStringLiteral("EVENTO_19"), QStringLiteral("NOVO") });
    EXPECT_EQ(WaitFor(spy, 2), (QStringList { QStringLiteral("EVENTO_19"), QStringLiteral("NOVO") }));
}

TEST_F(FbEventListener, StoppedListenerDeliversNothing)
{
    FListener.SetEvents({ QStringLiteral("ALERTA"), QStringLiteral("FIM") });
    QSignalSpy spy(&FListener, &TFbEventListener::EventFired);
    FListener.Start(*FListening);
    FListener.Stop();
    EXPECT_FALSE(FListener.IsActive());
    Post({ QStringLiteral("ALERTA") });

    // A second listener on the same names proves the post went out and has been delivered.
    TFbEventListener witness;
    witness.SetEvents({ QStringLiteral("ALERTA") });
    QSignalSpy witnessSpy(&witness, &TFbEventListener::EventFired);
    witness.Start(*FListening);
    Post({ QStringLiteral("ALERTA") });
    EXPECT_EQ(WaitFor(witnessSpy, 1), QStringList { QStringLiteral("ALERTA") });
    EXPECT_EQ(spy.count(), 0);
}

} // namespace
