#pragma once
// Subscription to database events (names posted by POST_EVENT) on one attachment. The
// server delivers on a thread of its own; each delivery is handed to the thread that owns
// this object, where the fired names are signalled and the subscription is queued again.

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class TFbAttachment;

class TFbEventListener : public QObject {
    Q_OBJECT
public:
    explicit TFbEventListener(QObject *pParent = nullptr);
    ~TFbEventListener() override;

    const QStringList &Events() const { return FEvents; }
    // Replaces the names; an active subscription moves to the new names.
    void SetEvents(const QStringList &pEvents);

    // The attachment must outlive the subscription (Stop before detaching it).
    void Start(TFbAttachment &pAttachment);
    // Cancels the subscription; never raises.
    void Stop();
    bool IsActive() const { return FAttachment != nullptr; }

Q_SIGNALS:
    void EventFired(const QString &pName);

private:
    class TBlock;
    class TCallback;
    void QueueAll();
    void Delivered(quint64 pGeneration, int pBlock, const QByteArray &pCounts);

    QStringList FEvents;
    TFbAttachment *FAttachment = nullptr;
    std::vector<std::unique_ptr<TBlock>> FBlocks;
    quint64 FGeneration = 0;
};
