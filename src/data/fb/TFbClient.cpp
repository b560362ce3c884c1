#include "data/fb/TFbClient.h"

#include <vector>

Firebird::IMaster *TFbClient::Master()
{
    static Firebird::IMaster *master = Firebird::fb_get_master_interface();
    return master;
}

Firebird::IProvider *TFbClient::Provider()
{
    // The dispatcher routes a path without a host to the embedded engine and the rest
    // to the remote provider, so one code path serves both.
    static Firebird::IProvider *provider = Master()->getDispatcher();
    return provider;
}

Firebird::IUtil *TFbClient::Util()
{
    static Firebird::IUtil *util = Master()->getUtilInterface();
    return util;
}

namespace {

// Status objects come from the client library's heap; a fetch makes two calls a row, so each
// thread keeps the ones it has used. Calls nest (a call's code may call again), hence several.
class TStatusSobrando {
public:
    ~TStatusSobrando()
    {
        for (Firebird::IStatus *status : FLivres)
            status->dispose();
    }

    Firebird::IStatus *Tomar()
    {
        if (FLivres.empty())
            return TFbClient::Master()->getStatus();
        Firebird::IStatus *status = FLivres.back();
        FLivres.pop_back();
        // A failed call leaves its errors behind; the wrapper of the next call would take
        // them for its own.
        status->init();
        return status;
    }

    void Devolver(Firebird::IStatus *pStatus)
    {
        if (FLivres.size() < MaximoGuardado)
            FLivres.push_back(pStatus);
        else
            pStatus->dispose();
    }

private:
    static constexpr size_t MaximoGuardado = 8;
    std::vector<Firebird::IStatus *> FLivres;
};

thread_local TStatusSobrando GStatusSobrando;

} // namespace

TFbClient::TStatus::TStatus()
    : FStatus(GStatusSobrando.Tomar())
    , FWrapper(FStatus)
{
}

TFbClient::TStatus::~TStatus()
{
    GStatusSobrando.Devolver(FStatus);
}
