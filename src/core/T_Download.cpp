#include "core/T_Download.h"

#include "core/THttpCliente.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// How long a server may take to accept the connection; a stalled transfer ends in the HTTP client.
constexpr int kConexaoMs = 30000;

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

struct TSoltarProgresso {
    TAbsProgressEvent &Progresso;
    ~TSoltarProgresso() { Progresso = nullptr; }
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
    THttpCliente cliente;
    cliente.TimeoutMs = kConexaoMs;
    const THttpCliente::TProgresso progresso
        = [this](qint64 pRecebido, qint64 pTotal) { return OnProgress(pRecebido, pTotal, 0, QString()); };
    const THttpResposta resposta = cliente.Baixar(pOrigem, arquivo, pComProgresso ? progresso : nullptr);
    return resposta.Erro.isEmpty() && arquivo.commit();
}
