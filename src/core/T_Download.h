#pragma once
// Downloads a URL to a file, optionally reporting progress. The embedded browser, the
// exception correction and the main shell fetch files with it.
//
// Only http and https addresses are fetched, with the house's HTTP client defaults (verified
// certificates, bounded redirects). The file is replaced only by a complete download.

#include "core/TTipoComum.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The progress window of the message services while a download runs: shown, its cancel
// button hidden, closed when the object is destroyed.
class TDownloadJanelaProgresso {
public:
    virtual ~TDownloadJanelaProgresso() = default;
    virtual TAbsProgressEvent Progresso() = 0;
};

class T_Download : public QObject {
    Q_OBJECT

public:
    // The yes/no question of the message services.
    using TConfirmacao = std::function<bool(const QString &pMensagem)>;
    using TCriarJanelaProgresso = std::function<std::unique_ptr<TDownloadJanelaProgresso>(QObject *pOwner)>;

    explicit T_Download(QObject *AOwner = nullptr);

    // The message services install these at start-up. Without a question an existing file is
    // never replaced; without a window the download runs without one.
    static void InstalarConfirmacao(TConfirmacao pConfirmacao);
    static void InstalarJanelaProgresso(TCriarJanelaProgresso pCriar);

    // Never raises: any failure answers false.
    bool DownloadFile(const QString &Source, const QString &DestPathFile, bool Progress,
        const QString &TitleProgress, bool CheckFileExists);
    bool DownloadFile(const QString &Source, const QString &DestPathFile, bool CheckFileExists,
        const TAbsProgressEvent &pOnProgress);

    // Forwards the transfer's progress to FProgress; a maximum of 0 (size unknown) reports 0 of 100.
    bool OnProgress(
        qint64 ulProgress, qint64 ulProgressMax, quint32 ulStatusCode, const QString &szStatusText);

    TAbsProgressEvent FProgress;

private:
    bool PodeGravar(const QString &pDestino, bool pCheckFileExists) const;
    bool Baixar(const QString &pOrigem, const QString &pDestino, bool pComProgresso);

    QString FTitulo;
};
