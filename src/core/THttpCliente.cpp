#include "core/THttpCliente.h"

#include "core/TCertificadoPfx.h"
#include "core/THttpClientConfig.h"

#include <QFile>
#include <QIODevice>

#include <curl/curl.h>

#include <memory>

namespace {

// A download that receives less than a byte a second for a minute has stalled.
constexpr long kVelocidadeMinima = 1;
constexpr long kSegundosAbaixoDaMinima = 60;

size_t GuardarBloco(char *pDados, size_t pTamanho, size_t pQuantidade, void *pDestino)
{
    static_cast<QByteArray *>(pDestino)->append(pDados, qsizetype(pTamanho * pQuantidade));
    return pTamanho * pQuantidade;
}

size_t GuardarCabecalho(char *pDados, size_t pTamanho, size_t pQuantidade, void *pDestino)
{
    const QByteArray linha = QByteArray(pDados, qsizetype(pTamanho * pQuantidade)).trimmed();
    if (linha.contains(':'))
        static_cast<QByteArrayList *>(pDestino)->append(linha);
    return pTamanho * pQuantidade;
}

size_t GravarBloco(char *pDados, size_t pTamanho, size_t pQuantidade, void *pDestino)
{
    const size_t total = pTamanho * pQuantidade;
    auto *destino = static_cast<QIODevice *>(pDestino);
    return destino->write(pDados, qint64(total)) == qint64(total) ? total : 0;
}

// An exception must not cross libcurl: it ends the transfer like a refusal.
int InformarProgresso(void *pProgresso, curl_off_t pTotal, curl_off_t pRecebido, curl_off_t, curl_off_t)
{
    try {
        return (*static_cast<const THttpCliente::TProgresso *>(pProgresso))(pRecebido, pTotal) ? 0 : 1;
    } catch (...) {
        return 1;
    }
}

struct TCurl {
    CURL *Handle = curl_easy_init();
    curl_slist *Cabecalhos = nullptr;
    std::unique_ptr<THttpClientConfigValidade> Validade;
    ~TCurl()
    {
        curl_easy_cleanup(Handle);
        curl_slist_free_all(Cabecalhos);
    }
};

void Falhou(THttpResposta &pResposta, CURLcode pResultado)
{
    pResposta.Erro = QString::fromUtf8(curl_easy_strerror(pResultado));
    pResposta.Corpo.clear();
}

// The house's defaults, the address, the headers and the proxy; false when libcurl has no handle.
bool Preparar(TCurl &pCurl, const THttpCliente &pCliente, const QString &pUrl, THttpResposta &pResposta)
{
    if (!pCurl.Handle) {
        pResposta.Erro = QStringLiteral("Não foi possível iniciar o cliente HTTP");
        return false;
    }
    // Read here first, so a wrong password is named as such and no connection is opened for it.
    if (!pCliente.CertificadoPfx.isEmpty()) {
        const TCertificadoPfx certificado = TCertificadoPfx::Ler(pCliente.CertificadoPfx, pCliente.SenhaCertificado);
        if (!certificado.Valido()) {
            pResposta.Erro = QStringLiteral("O certificado digital do cliente não pôde ser lido: ") + certificado.Erro();
            return false;
        }
    }
    pCurl.Validade = THttpClientConfig::ConfiguraHttpNetClient(pCurl.Handle);
    THttpClientConfig::ConfiguraProxy(pCurl.Handle, pCliente.Proxy);
    curl_easy_setopt(pCurl.Handle, CURLOPT_URL, pUrl.toUtf8().constData());
    curl_easy_setopt(pCurl.Handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Replaces the defaults' header list, so its one header is repeated here.
    if (!pCliente.Cabecalhos.isEmpty())
        pCurl.Cabecalhos = curl_slist_append(pCurl.Cabecalhos, "Connection: Keep-Alive");
    for (const auto &[nome, valor] : pCliente.Cabecalhos)
        pCurl.Cabecalhos = curl_slist_append(pCurl.Cabecalhos, QByteArray(nome + ": " + valor).constData());
    if (pCurl.Cabecalhos)
        curl_easy_setopt(pCurl.Handle, CURLOPT_HTTPHEADER, pCurl.Cabecalhos);
    return true;
}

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
    if (!CertificadoPfx.isEmpty()) {
        // libcurl copies the blob, so the bytes need not outlive this call.
        curl_blob certificado { const_cast<char *>(CertificadoPfx.constData()), size_t(CertificadoPfx.size()),
            CURL_BLOB_COPY };
        curl_easy_setopt(pHandle, CURLOPT_SSLCERT_BLOB, &certificado);
        curl_easy_setopt(pHandle, CURLOPT_SSLCERTTYPE, "P12");
        curl_easy_setopt(pHandle, CURLOPT_KEYPASSWD, SenhaCertificado.toUtf8().constData());
    }
}

QByteArray THttpResposta::Cabecalho(const QByteArray &pNome) const
{
    for (auto linha = Cabecalhos.crbegin(); linha != Cabecalhos.crend(); ++linha) {
        const qsizetype separador = linha->indexOf(':');
        if (linha->left(separador).trimmed().compare(pNome, Qt::CaseInsensitive) == 0)
            return linha->mid(separador + 1).trimmed();
    }
    return {};
}

THttpResposta THttpCliente::Get(const QString &pUrl) const
{
    return Enviar("GET", pUrl, {});
}

THttpResposta THttpCliente::Head(const QString &pUrl) const
{
    return Enviar("HEAD", pUrl, {});
}

THttpResposta THttpCliente::Enviar(
    const QByteArray &pMetodo, const QString &pUrl, const QByteArray &pCorpo) const
{
    THttpResposta resposta;
    TCurl curl;
    if (!Preparar(curl, *this, pUrl, resposta))
        return resposta;
    curl_easy_setopt(curl.Handle, CURLOPT_TIMEOUT_MS, long(TimeoutMs));
    // A HEAD answer carries no body, and libcurl waits for one unless it is told so.
    if (pMetodo == "HEAD")
        curl_easy_setopt(curl.Handle, CURLOPT_NOBODY, 1L);
    else
        curl_easy_setopt(curl.Handle, CURLOPT_CUSTOMREQUEST, pMetodo.constData());
    AplicarOpcoesConexao(curl.Handle);
    if (!pCorpo.isEmpty()) {
        curl_easy_setopt(curl.Handle, CURLOPT_POSTFIELDS, pCorpo.constData());
        curl_easy_setopt(curl.Handle, CURLOPT_POSTFIELDSIZE, long(pCorpo.size()));
    }
    curl_easy_setopt(curl.Handle, CURLOPT_WRITEFUNCTION, &GuardarBloco);
    curl_easy_setopt(curl.Handle, CURLOPT_WRITEDATA, &resposta.Corpo);
    curl_easy_setopt(curl.Handle, CURLOPT_HEADERFUNCTION, &GuardarCabecalho);
    curl_easy_setopt(curl.Handle, CURLOPT_HEADERDATA, &resposta.Cabecalhos);
    const CURLcode resultado = curl_easy_perform(curl.Handle);
    if (resultado != CURLE_OK) {
        Falhou(resposta, resultado);
        return resposta;
    }
    curl_easy_getinfo(curl.Handle, CURLINFO_RESPONSE_CODE, &resposta.Status);
    return resposta;
}

THttpResposta THttpCliente::Baixar(
    const QString &pUrl, QIODevice &pDestino, const TProgresso &pProgresso) const
{
    THttpResposta resposta;
    TCurl curl;
    if (!Preparar(curl, *this, pUrl, resposta))
        return resposta;
    curl_easy_setopt(curl.Handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.Handle, CURLOPT_CONNECTTIMEOUT_MS, long(TimeoutMs));
    AplicarOpcoesConexao(curl.Handle);
    curl_easy_setopt(curl.Handle, CURLOPT_LOW_SPEED_LIMIT, kVelocidadeMinima);
    curl_easy_setopt(curl.Handle, CURLOPT_LOW_SPEED_TIME, kSegundosAbaixoDaMinima);
    curl_easy_setopt(curl.Handle, CURLOPT_WRITEFUNCTION, &GravarBloco);
    curl_easy_setopt(curl.Handle, CURLOPT_WRITEDATA, &pDestino);
    if (pProgresso) {
        curl_easy_setopt(curl.Handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl.Handle, CURLOPT_XFERINFOFUNCTION, &InformarProgresso);
        curl_easy_setopt(curl.Handle, CURLOPT_XFERINFODATA, &pProgresso);
    }
    const CURLcode resultado = curl_easy_perform(curl.Handle);
    curl_easy_getinfo(curl.Handle, CURLINFO_RESPONSE_CODE, &resposta.Status);
    if (resultado != CURLE_OK)
        Falhou(resposta, resultado);
    return resposta;
}
