#include "data/fb/TFbClient.h"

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

TFbClient::TStatus::TStatus()
    : FStatus(Master()->getStatus())
    , FWrapper(FStatus)
{
}

TFbClient::TStatus::~TStatus()
{
    FStatus->dispose();
}
