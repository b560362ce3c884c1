#pragma once
// The web proxy of this computer, kept in "proxyConfig.ini" in the install folder.
//
// The password is stored enciphered with a key bound to this machine under
// "PROXY_PASS_PROTEGIDA", never in clear; a "PROXY_PASS" written by hand is still read.

#include <QString>

struct TProxyConfigs {
    QString Proxy_Host;
    int Proxy_port = 0;
    QString Proxy_user;
    QString Proxy_pass;
    bool Proxy_Utiliza = false;
};

class TProxyCfgIni {
public:
    TProxyCfgIni() = delete;

    // Creates the file with empty values when it is missing.
    static TProxyConfigs RetornaConfigsProxy();
    static void GravaConfigsProxy(
        const QString &pHost, int pPort, const QString &pUser, const QString &pPass, bool pProxyUtiliza);
    static QString ArquivoIni();
};
