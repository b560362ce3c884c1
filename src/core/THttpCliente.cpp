#include "core/THttpCliente.h"

#include "core/THttpClientConfig.h"

#include <QFile>

#include <curl/curl.h>

#include <memory>

namespace {

size_t GuardarBloco(char *pDados, size_t pTamanho, size_t pQuantidade, void *pDestino)
{
    static_cast<QByteArray *>(pDestino)->append(pDados, qsizetype(pTamanho * pQuantidade));
    return pTamanho * pQuantidade;
}

struct TCurl {
    CURL *Handle = curl_easy_init();
    curl_slist *Cabecalhos = nullptr;
    ~TCurl()
    {
        curl_easy_cleanup(Handle);
        curl_slist_free_all(Cabecalhos);
    }
};

} // namespace

void THttpCliente::AplicarOpcoesConexao(void *pHandle) const
{
    if (ConexaoTimeoutMs > 0)
        curl_easy_setopt(pHandle, CURLOPT_CONNECTTIMEOUT_MS, long(ConexaoTimeoutMs));
    if (SemProxy)
        curl_easy_setopt(pHandle, CURLOPT_PROXY, "");
    if (Cookies)
        curl_easy_setopt(pHandle, CURLOPT_COOKIEFILE, "");
    if (!ArquivoCA.isEmpty())
        curl_easy_setopt(pHandle, CURLOPT_CAINFO, QFile::encodeName(ArquivoCA).constData());
}

THttpResposta THttpCliente::Get(const QString &pUrl) const
{
    return Enviar("GET", pUrl, {});
}

THttpResposta THttpCliente::Enviar(
    const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo) const
{
    THttpResposta resposta;
    TCurl curl;
    if (!curl.Handle) {
        resposta.Erro = QStringLiteral("Não foi possível iniciar o cliente HTTP");
        return resposta;
    }
    const std::unique_ptr<THttpClientConfigValidade> validade
        = THttpClientConfig::ConfiguraHttpNetClient(curl.Handle);
    const QByteArray url = pUrl.toUtf8();
    curl_easy_setopt(curl.Handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl.Handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.Handle, CURLOPT_TIMEOUT_MS, long(TimeoutMs));
    curl_easy_setopt(curl.Handle, CURLOPT_CUSTOMREQUEST, pMetodo.constData());
    AplicarOpcoesConexao(curl.Handle);
    // Replaces the defaults' header list, so its one header is repeated here.
    if (!Cabecalhos.isEmpty())
        curl.Cabecalhos = curl_slist_append(curl.Cabecalhos, "Connection: Keep-Alive");
    for (const auto &[nome, valor] : Cabecalhos)
        curl.Cabecalhos = curl_slist_append(curl.Cabecalhos, QByteArray(nome + ": " + valor).constData());
    if (curl.Cabecalhos)
        curl_easy_setopt(curl.Handle, CURLOPT_HTTPHEADER, curl.Cabecalhos);
    if (!pCorpo.isEmpty()) {
        curl_easy_setopt(curl.Handle, CURLOPT_POSTFIELDS, pCorpo.constData());
        curl_easy_setopt(curl.Handle, CURLOPT_POSTFIELDSIZE, long(pCorpo.size()));
    }
    curl_easy_setopt(curl.Handle, CURLOPT_WRITEFUNCTION, &GuardarBloco);
    curl_easy_setopt(curl.Handle, CURLOPT_WRITEDATA, &resposta.Corpo);
    const CURLcode resultado = curl_easy_perform(curl.Handle);
    if (resultado != CURLE_OK) {
        resposta.Erro = QString::fromUtf8(curl_easy_strerror(resultado));
        resposta.Corpo.clear();
        return resposta;
    }
    curl_easy_getinfo(curl.Handle, CURLINFO_RESPONSE_CODE, &resposta.Status);
    return resposta;
}
