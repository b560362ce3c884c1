#include "data/fb/TFbEventListener.h"

#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbClient.h"

#include <QMetaObject>
#include <QMutex>
#include <QWaitCondition>
#include <atomic>
#include <ibase.h>

namespace {

// The server's event parameter block holds at most this many names.
constexpr int NamesPerBlock = 15;
// The server answers a new registration at once with the counts so far.
constexpr int PrimingTimeoutMs = 5000;

QByteArray eventParameterBlock(const QList<QByteArray> &pNames)
{
    QByteArray block(1, char(1)); // EPB_version1
    for (const QByteArray &name : pNames) {
        block.append(char(name.size()));
        block.append(name);
        block.append(4, '\0'); // count seen so far
    }
    return block;
}

} // namespace

// Called on the server's delivery thread: copies the counts and posts them to the owner.
// The owner detaches the callback under the lock before it goes away, and a posted
// delivery whose owner was destroyed meanwhile is dropped by Qt with the owner.
class TFbEventListener::TCallback
    : public Firebird::IEventCallbackImpl<TCallback, Firebird::ThrowStatusWrapper> {
public:
    TCallback(TFbEventListener *pOwner, quint64 pGeneration, int pBlock)
        : FOwner(pOwner)
        , FGeneration(pGeneration)
        , FBlock(pBlock)
    {
    }

    void Detach()
    {
        QMutexLocker lock(&FMutex);
        FOwner = nullptr;
    }

    void ExpectPriming()
    {
        QMutexLocker lock(&FMutex);
        FAwaitingPriming = true;
        FPrimingCounts.clear();
    }

    // The counts of the server's first answer, or empty when it did not come in time (it
    // is then delivered like any other).
    QByteArray WaitPriming()
    {
        QMutexLocker lock(&FMutex);
        if (FAwaitingPriming)
            FPrimingArrived.wait(&FMutex, PrimingTimeoutMs);
        FAwaitingPriming = false;
        return FPrimingCounts;
    }

    void eventCallbackFunction(unsigned pLength, const unsigned char *pEvents) override
    {
        const QByteArray counts(reinterpret_cast<const char *>(pEvents), int(pLength));
        QMutexLocker lock(&FMutex);
        if (FAwaitingPriming) {
            FPrimingCounts = counts;
            FAwaitingPriming = false;
            FPrimingArrived.wakeAll();
            return;
        }
        if (!FOwner)
            return;
        QMetaObject::invokeMethod(
            FOwner,
            [owner = FOwner, generation = FGeneration, block = FBlock, counts] {
                owner->Delivered(generation, block, counts);
            },
            Qt::QueuedConnection);
    }

    void addRef() override { ++FRefCount; }
    int release() override
    {
        const int count = --FRefCount;
        if (count == 0)
            delete this;
        return count;
    }

private:
    QMutex FMutex;
    QWaitCondition FPrimingArrived;
    bool FAwaitingPriming = false;
    QByteArray FPrimingCounts;
    TFbEventListener *FOwner;
    const quint64 FGeneration;
    const int FBlock;
    std::atomic<int> FRefCount { 1 };
};

// Up to 15 names with the counts last seen, and their live registration on the server.
class TFbEventListener::TBlock {
public:
    TBlock(TFbEventListener *pOwner, quint64 pGeneration, int pIndex, QList<QByteArray> pNames)
        : FNames(std::move(pNames))
        , FBuffer(eventParameterBlock(FNames))
        , FCallback(new TCallback(pOwner, pGeneration, pIndex))
    {
    }

    ~TBlock()
    {
        Cancel();
        FCallback->Detach();
        FCallback->release();
    }

    // The first registration's answer only sets the counts so far. It is awaited here, so
    // that a post made after Start returns is reported, never taken for that answer.
    void Start(TFbAttachment &pAttachment)
    {
        FCallback->ExpectPriming();
        Queue(pAttachment);
        const QByteArray counts = FCallback->WaitPriming();
        if (!counts.isEmpty()) {
            Fired(counts);
            Queue(pAttachment);
        }
    }

    // Each registration delivers once; Fired has released the one that delivered.
    void Queue(TFbAttachment &pAttachment)
    {
        FEvents = TFbClient::Call([&](TFbStatusWrapper *pStatus) {
            return pAttachment.Handle()->queEvents(pStatus, FCallback, unsigned(FBuffer.size()),
                reinterpret_cast<const unsigned char *>(FBuffer.constData()));
        });
    }

    void Cancel()
    {
        if (!FEvents)
            return;
        try {
            TFbClient::Call([&](TFbStatusWrapper *pStatus) { FEvents->cancel(pStatus); });
            FEvents = nullptr; // cancel releases the interface
        } catch (const EFbError &) {
            ReleaseEvents();
        }
    }

    // Names whose count grew since the last delivery; the first delivery after queueing
    // only reports the counts so far, so a fresh block reports nothing.
    QStringList Fired(const QByteArray &pCounts)
    {
        ReleaseEvents();
        QStringList fired;
        if (pCounts.size() != FBuffer.size())
            return fired;
        ISC_ULONG differences[ISC_STATUS_LENGTH] = {};
        isc_event_counts(differences, short(FBuffer.size()), reinterpret_cast<ISC_UCHAR *>(FBuffer.data()),
            reinterpret_cast<const ISC_UCHAR *>(pCounts.constData()));
        if (std::exchange(FPrimed, true))
            for (int i = 0; i < FNames.size(); ++i)
                if (differences[i] > 0)
                    fired.append(QString::fromUtf8(FNames[i]));
        return fired;
    }

private:
    void ReleaseEvents()
    {
        if (FEvents) {
            FEvents->release();
            FEvents = nullptr;
        }
    }

    QList<QByteArray> FNames;
    QByteArray FBuffer;
    TCallback *FCallback;
    Firebird::IEvents *FEvents = nullptr;
    bool FPrimed = false;
};

TFbEventListener::TFbEventListener(QObject *pParent)
    : QObject(pParent)
{
}

TFbEventListener::~TFbEventListener()
{
    Stop();
}

void TFbEventListener::SetEvents(const QStringList &pEvents)
{
    TFbAttachment *attachment = FAttachment;
    Stop();
    FEvents = pEvents;
    if (attachment)
        Start(*attachment);
}

void TFbEventListener::Start(TFbAttachment &pAttachment)
{
    Stop();
    FAttachment = &pAttachment;
    try {
        QueueAll();
    } catch (...) {
        Stop();
        throw;
    }
}

void TFbEventListener::QueueAll()
{
    QList<QByteArray> names;
    for (const QString &event : FEvents)
        names.append(FAttachment->EncodeText(event));
    for (int first = 0; first < names.size(); first += NamesPerBlock) {
        FBlocks.push_back(std::make_unique<TBlock>(
            this, FGeneration, int(FBlocks.size()), names.mid(first, NamesPerBlock)));
        FBlocks.back()->Start(*FAttachment);
    }
}

void TFbEventListener::Stop()
{
    ++FGeneration; // deliveries already posted for the old blocks are ignored
    FBlocks.clear();
    FAttachment = nullptr;
}

void TFbEventListener::Delivered(quint64 pGeneration, int pBlock, const QByteArray &pCounts)
{
    if (pGeneration != FGeneration || !FAttachment)
        return;
    TBlock &block = *FBlocks[size_t(pBlock)];
    const QStringList fired = block.Fired(pCounts);
    try {
        block.Queue(*FAttachment);
    } catch (const EFbError &) {
        // The attachment is gone; the owner reconnects and starts again.
        Stop();
    }
    for (const QString &name : fired)
        Q_EMIT EventFired(name);
}
