#include "core/THttpClientConfig.h"

#include "core/TProxyCfgIni.h"

#include <curl/curl.h>

namespace {
// A bound on redirect chains, so that a redirect loop ends with an error instead of running forever.
constexpr long MaxRedirects = 5;
}

THttpClientConfigValidade::THttpClientConfigValidade(curl_slist *pHeaders)
    : FHeaders(pHeaders)
{
}

THttpClientConfigValidade::~THttpClientConfigValidade()
{
    curl_slist_free_all(FHeaders);
}

std::unique_ptr<THttpClientConfigValidade> THttpClientConfig::ConfiguraHttpNetClient(CURL *pClient)
{
    ConfiguraHttpClient(pClient);
    auto companion
        = std::make_unique<THttpClientConfigValidade>(curl_slist_append(nullptr, "Connection: Keep-Alive"));
    curl_easy_setopt(pClient, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(pClient, CURLOPT_HTTPHEADER, companion->FHeaders);
    // libcurl keeps cookies only once a cookie file, jar or list is set on the handle; none is.
    curl_easy_setopt(pClient, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(pClient, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(pClient, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    return companion;
}

void THttpClientConfig::ConfiguraHttpClient(CURL *pClient)
{
    curl_easy_setopt(pClient, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(pClient, CURLOPT_SSL_VERIFYHOST, 2L);
}

void THttpClientConfig::ConfiguraProxy(CURL *pClient, const TProxyConfigs &pProxy)
{
    if (!pProxy.Proxy_Utiliza || pProxy.Proxy_Host.trimmed().isEmpty()) {
        // An empty proxy turns off the one libcurl would take from http_proxy and its kin.
        curl_easy_setopt(pClient, CURLOPT_PROXY, "");
        return;
    }
    curl_easy_setopt(pClient, CURLOPT_PROXY, pProxy.Proxy_Host.trimmed().toUtf8().constData());
    if (pProxy.Proxy_port > 0)
        curl_easy_setopt(pClient, CURLOPT_PROXYPORT, long(pProxy.Proxy_port));
    if (!pProxy.Proxy_user.isEmpty()) {
        curl_easy_setopt(pClient, CURLOPT_PROXYUSERNAME, pProxy.Proxy_user.toUtf8().constData());
        curl_easy_setopt(pClient, CURLOPT_PROXYPASSWORD, pProxy.Proxy_pass.toUtf8().constData());
    }
}
