#pragma once
// Entry point to the Firebird client library. Every call into the library goes through
// Call, so that a Firebird failure always leaves the data layer as EFbError.

#include "data/fb/EFbError.h"

#include <firebird/Interface.h>

#include <utility>

class QString;

class TFbClient {
public:
    // The first call prepares the embedded engine's lock folder (EmbeddedLockFolder) before
    // the library reads its environment.
    static Firebird::IMaster *Master();
    static Firebird::IProvider *Provider();
    static Firebird::IUtil *Util();

    // The folder of the embedded engine's lock files: FIREBIRD_LOCK when set, else one of the
    // user's own under $XDG_RUNTIME_DIR, else under the data folder ($CALDRIX_DATA, else
    // $XDG_DATA_HOME/caldrix or ~/.local/share/caldrix). The engine's own default belongs to
    // the firebird account, which a desktop user cannot write. A folder of the user's own is
    // enough: an embedded database is a file of the user's data folder, and a database that
    // several users share is opened through the Firebird server, which keeps its own locks.
    static QString EmbeddedLockFolder();
    // The embedded engine could not lock the database file: another program (another instance
    // of this one) has it open. TFbAttachment::Connect then says so plainly.
    static bool IsFileInUse(const EFbError &pError);

    template <typename TCall> static auto Call(TCall &&pCall)
    {
        TStatus status;
        try {
            return pCall(&status.FWrapper);
        } catch (const Firebird::FbException &e) {
            throw EFbError::FromStatus(e.getStatus());
        }
    }

private:
    struct TStatus {
        TStatus();
        ~TStatus();
        Firebird::IStatus *FStatus;
        Firebird::ThrowStatusWrapper FWrapper;
    };
};

using TFbStatusWrapper = Firebird::ThrowStatusWrapper;
