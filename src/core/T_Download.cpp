#include "core/T_Download.h"

#include "core/THttpClientConfig.h"

#include <QFileInfo>
#include <QSaveFile>

#include <curl/curl.h>

namespace {

// A stalled peer would otherwise block the calling thread for ever.
constexpr long kConexaoSegundos = 30;
constexpr long kVelocidadeMinima = 1;
constexpr long kSegundosAbaixoDaMinima = 60;

const QString kSubstituir = QStringLiteral("Esse arquivo já existe, deseja substitui-lo?");

T_Download::TConfirmacao &Confirmacao()
{
    static T_Download::TConfirmacao confirmacao;
    return confirmacao;
}

T_Download::TCriarJanelaProgresso &CriarJanela()
{
    static T_Download::TCriarJanelaProgresso criar;
    return criar;
}

size_t GravarBloco(char *pDados, size_t pTamanho, size_t pQuantidade, void *pArquivo)
{
    const size_t total = pTamanho * pQuantidade;
    auto *arquivo = static_cast<QSaveFile *>(pArquivo);
    return arquivo->write(pDados, static_cast<qint64>(total)) == static_cast<qint64>(total) ? total : 0;
}

// An exception must not cross libcurl: it ends the transfer, which then answers false.
int InformarProgresso(void *pDownload, curl_off_t pTotal, curl_off_t pRecebido, curl_off_t, curl_off_t)
{
    try {
        static_cast<T_Download *>(pDownload)->OnProgress(pRecebido, pTotal, 0, QString());
        return 0;
    } catch (...) {
        return 1;
    }
}

struct TSoltarProgresso {
    TAbsProgressEvent &Progresso;
    ~TSoltarProgresso() { Progresso = nullptr; }
};

struct TCurlEasy {
    CURL *Handle = curl_easy_init();
    ~TCurlEasy() { curl_easy_cleanup(Handle); }
};

} // namespace

T_Download::T_Download(QObject *AOwner)
    : QObject(AOwner)
{
}

void T_Download::InstalarConfirmacao(TConfirmacao pConfirmacao)
{
    Confirmacao() = std::move(pConfirmacao);
}

void T_Download::InstalarJanelaProgresso(TCriarJanelaProgresso pCriar)
{
    CriarJanela() = std::move(pCriar);
}

bool T_Download::DownloadFile(const QString &Source, const QString &DestPathFile, bool Progress,
    const QString &TitleProgress, bool CheckFileExists)
{
    try {
        if (!PodeGravar(DestPathFile, CheckFileExists))
            return false;
        if (!Progress || !CriarJanela())
            return Baixar(Source, DestPathFile, false);
        const std::unique_ptr<TDownloadJanelaProgresso> janela = CriarJanela()(this);
        // The window's handler must not outlive the window, even when the download throws.
        const TSoltarProgresso soltar { FProgress };
        FProgress = janela->Progresso();
        FTitulo = TitleProgress;
        return Baixar(Source, DestPathFile, true);
    } catch (...) {
        return false;
    }
}

bool T_Download::DownloadFile(const QString &Source, const QString &DestPathFile, bool CheckFileExists,
    const TAbsProgressEvent &pOnProgress)
{
    try {
        if (!PodeGravar(DestPathFile, CheckFileExists))
            return false;
        FProgress = pOnProgress;
        return Baixar(Source, DestPathFile, true);
    } catch (...) {
        return false;
    }
}

bool T_Download::OnProgress(qint64 ulProgress, qint64 ulProgressMax, quint32, const QString &)
{
    if (!FProgress)
        return true;
    if (ulProgressMax != 0)
        FProgress(this, FTitulo, static_cast<int>(ulProgress), static_cast<int>(ulProgressMax),
            TProgressOperacao::ProgressOp_Atualizar);
    else
        FProgress(this, FTitulo, 0, 100, TProgressOperacao::ProgressOp_Atualizar);
    return true;
}

bool T_Download::PodeGravar(const QString &pDestino, bool pCheckFileExists) const
{
    if (!pCheckFileExists || !QFileInfo::exists(pDestino))
        return true;
    return Confirmacao() && Confirmacao()(kSubstituir);
}

bool T_Download::Baixar(const QString &pOrigem, const QString &pDestino, bool pComProgresso)
{
    QSaveFile arquivo(pDestino);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    TCurlEasy curl;
    if (!curl.Handle)
        return false;
    const std::unique_ptr<THttpClientConfigValidade> validade
        = THttpClientConfig::ConfiguraHttpNetClient(curl.Handle);
    const QByteArray url = pOrigem.toUtf8();
    curl_easy_setopt(curl.Handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl.Handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.Handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.Handle, CURLOPT_CONNECTTIMEOUT, kConexaoSegundos);
    curl_easy_setopt(curl.Handle, CURLOPT_LOW_SPEED_LIMIT, kVelocidadeMinima);
    curl_easy_setopt(curl.Handle, CURLOPT_LOW_SPEED_TIME, kSegundosAbaixoDaMinima);
    curl_easy_setopt(curl.Handle, CURLOPT_WRITEFUNCTION, &GravarBloco);
    curl_easy_setopt(curl.Handle, CURLOPT_WRITEDATA, &arquivo);
    if (pComProgresso) {
        curl_easy_setopt(curl.Handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl.Handle, CURLOPT_XFERINFOFUNCTION, &InformarProgresso);
        curl_easy_setopt(curl.Handle, CURLOPT_XFERINFODATA, this);
    }
    if (curl_easy_perform(curl.Handle) != CURLE_OK)
        return false;
    return arquivo.commit();
}
