#pragma once
// Keeps a server that stopped answering from freezing the window for good. A call into the
// client library made on the main thread is watched while it runs: one that still waits on
// the server when its attachment's wait limit has passed is aborted from the watchdog's own
// thread (fb_cancel_abort closes the attachment's side of the connection), so the call
// returns with a lost connection, which the next use reconnects from. Calls on other threads
// are not watched: reports and other work there keep their own "Cancelar".

namespace Firebird {
class IAttachment;
}

class TFbWatchdog {
public:
    TFbWatchdog() = delete;

    // Watches the current call from construction to destruction; does nothing off the main
    // thread, without an attachment or for a limit of 0 or less.
    class TGuard {
    public:
        TGuard(Firebird::IAttachment *pAttachment, int pLimitMs);
        ~TGuard();
        TGuard(const TGuard &) = delete;
        TGuard &operator=(const TGuard &) = delete;

        // Whether the watchdog aborted the call.
        bool Fired() const;

    private:
        bool FArmed = false;
    };
};
