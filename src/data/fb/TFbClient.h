#pragma once
// Entry point to the Firebird client library. Every call into the library goes through
// Call, so that a Firebird failure always leaves the data layer as EFbError.

#include "data/fb/EFbError.h"

#include <firebird/Interface.h>

#include <utility>

class TFbClient {
public:
    static Firebird::IMaster *Master();
    static Firebird::IProvider *Provider();
    static Firebird::IUtil *Util();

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
