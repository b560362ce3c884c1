#pragma once
// Where the toolkit hands each screen visit for analytics. The analytics sender lives in a
// higher layer and installs itself at start-up; until then visits go nowhere.

#include <QString>

#include <functional>

class TAnalyticsTelaSink {
public:
    using TSender = std::function<void(const QString &pClassName, const QString &pCaption)>;

    // An empty sender switches reporting off again. Main thread only, like screen creation.
    static void Install(TSender pSender) { Sender() = std::move(pSender); }
    // Never raises: a failed report must not fail the screen.
    static void SendTela(const QString &pClassName, const QString &pCaption) noexcept
    {
        try {
            if (Sender())
                Sender()(pClassName, pCaption);
        } catch (...) {
        }
    }

private:
    static TSender &Sender()
    {
        static TSender sender;
        return sender;
    }
};
