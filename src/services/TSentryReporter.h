#pragma once
// Reports of unexpected errors to the house's error tracker, as envelopes of the Sentry
// protocol (newline-separated JSON items) posted to the envelope endpoint of a project, and
// one tracking session per login. Reports go out only in minutes of the hour divisible by 3.
// The caller's thread only tests the window, takes the picture of this program's own window
// and starts the background work; stacks, JPEG and network run on worker threads, and a
// failed post is dropped silently.
//
// Settings: "SENTRY_HOST" (host of the tracker, no scheme) and "SENTRY_CHAVE_<project>"
// (public key of projects 10, 11 and 29). Without a host, or without the project's key,
// nothing is sent.

#include "core/TPN_Versao.h"
#include "core/T_SysController.h"
#include "services/TPilhaChamadas.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <exception>
#include <functional>

class TSentryReporter {
public:
    TSentryReporter() = delete;

    static constexpr int kProjetoProduto = 10;
    static constexpr int kProjetoDesconhecido = 11;
    static constexpr int kProjetoThread = 29;

    // An error shown on the screen (empty pErrorClass) or caught in the worker thread class
    // pErrorClass. Main thread.
    static void SendErrorReport(const std::exception &e, const QString &pErrorClass);
    // Misuse noticed by the lower layers; any thread.
    static void SendErrorReport(const std::exception &e, int pClientID, const QString &pUsername);
    // Builds and posts the full report: pScreenShot is a JPEG. Main thread.
    static void SendErrorReport(const QString &pClassName, const QString &pMessage, const TStackList &Stacks,
        const QByteArray &pScreenShot, bool pThread);
    // Builds and posts the short report on the calling thread.
    static void SendErrorReport(const QString &pClassName, const QString &pMessage, const TStackList &Stacks,
        int pClientID, const QString &pUsername);
    static void StartSession();

    // The sender behind TErrorReportSink and the exception display.
    static void Instalar();
    // Gives pending posts at most pEsperaMs to finish (program end).
    static void AguardarEnvios(int pEsperaMs);

    // What the reporter reads of its surroundings; empty members mean the real ones. Tests
    // fix the clock, the identifiers, the version and the product code, and trust their own
    // certificate.
    struct TAmbiente {
        std::function<QDateTime()> Agora; // local time
        std::function<QString()> NovoId;
        std::function<TVersaoSistema()> Versao;
        std::function<QString()> CodigoProduto;
        QString ArquivoCA;
        // Takes the finished envelope in place of the post, on the post's thread.
        std::function<void(const QString &pEndpoint, const QByteArray &pEnvelope)> Enviar;
    };
    static void InstalarAmbiente(TAmbiente pAmbiente);
    // The session values, for the session update of the next full report.
    static QString SessionId();
    static int ErrorCount();
};

// After login: opens the tracking session unless this is a development build (major 2099).
class T_SysControlledInicializationSentrySession : public T_SysControlled {
    Q_OBJECT
public:
    void Execute() override;

protected:
    void AfterConstruction() override;
};
