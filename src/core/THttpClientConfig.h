#pragma once
// The defaults every HTTP client of the web integrations starts from.

#include <memory>

using CURL = void;
struct curl_slist;
struct TProxyConfigs;

// Holds what a configured handle points to (its header list). It must outlive every transfer
// of the handle, so keep it beside the handle and free it after curl_easy_cleanup.
class THttpClientConfigValidade {
public:
    explicit THttpClientConfigValidade(curl_slist *pHeaders);
    THttpClientConfigValidade(const THttpClientConfigValidade &) = delete;
    THttpClientConfigValidade &operator=(const THttpClientConfigValidade &) = delete;
    ~THttpClientConfigValidade();

private:
    friend class THttpClientConfig;
    curl_slist *FHeaders;
};

class THttpClientConfig {
public:
    // Verifies the server's certificate and name, accepts "gzip, deflate", sends
    // "Connection: Keep-Alive", keeps no cookies and follows redirects (to HTTP and HTTPS only).
    [[nodiscard]] static std::unique_ptr<THttpClientConfigValidade> ConfiguraHttpNetClient(CURL *pClient);
    // Only the certificate and name verification.
    static void ConfiguraHttpClient(CURL *pClient);
    // Through the proxy when its flag is on and it names a host, with its user and password when
    // it has a user; otherwise straight to the server, whatever proxy the environment names.
    static void ConfiguraProxy(CURL *pClient, const TProxyConfigs &pProxy);
};
