#pragma once
// The internet probe: the process-wide internet flag (online at start), its lock, the registry
// of listeners told of every probe result on the main thread, the probe thread that keeps the
// flag current and the start-up hook that starts it before the login dialog shows.

#include "core/T_SysController.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>

class QObject;

using TOnChangeInternet = std::function<void(QObject *pSender, bool pEnabled)>;

class T_SysControlledInicializationInternetStatus : public T_SysControlled {
    Q_OBJECT
public:
    // Sets the flag online and creates its lock and the empty listener registry.
    static void INICIALIZAR();

    // The registry is read on the main thread only, so it is changed there too.
    static void AddListener(const QString &pNome, TOnChangeInternet pListener);
    static void RemoveListener(const QString &pNome);

    void Execute() override;

protected:
    void AfterConstruction() override;
};

// The flag, read under its lock; raises TExceptionErroInterno before INICIALIZAR.
bool GetGInternetStatus();
// Writes the flag under its lock, then tells every listener on the main thread, waiting for
// them; on every call, changed or not.
void SetGInternetStatus(bool pOnline);

// The two checks and the pause between cycles, replaceable so that tests decide what the
// network answers and do not wait the real seconds.
struct TVerificacoesInternet {
    std::function<bool()> Http; // a completed request, whatever its status
    std::function<bool()> Eco; // the resolver answered
    std::function<void(int pMs)> Esperar; // pauses; returns early when the probe is stopped
};

class TTrd_InternetStatus : public QThread {
    Q_OBJECT
public:
    static constexpr int kCicloOnlineMs = 10000;
    static constexpr int kCicloOfflineMs = 2000;
    static constexpr int kPausaAntesEcoMs = 100;
    static constexpr int kTimeoutHttpMs = 5000;
    static constexpr int kTimeoutEcoMs = 1000;
    // What the program's end gives a running probe to finish.
    static constexpr int kEsperaNoFimMs = 2000;

    // Sets the flag online (telling the listeners) and starts the probe. The probe frees
    // itself when it ends; one that an error ended is replaced by a new one.
    static void Iniciar();
    // Stops the running probe and waits at most pEsperaMs for it to end (program end, tests).
    static void Parar(int pEsperaMs);
    // Empty members mean the real checks and the real pause.
    static void InstalarVerificacoes(TVerificacoesInternet pVerificacoes);
    // Probes started so far, replacements included.
    static int Iniciados();

    // The real checks, over the settings "INTERNET_STATUS_URL" and "INTERNET_STATUS_DNS".
    static bool VerificarHttp();
    static bool VerificarEco();

protected:
    void run() override;

private:
    TTrd_InternetStatus();
    void Ciclo();
    void Esperar(int pMs);
    void AoTerminar();

    TVerificacoesInternet FVerificacoes;
    QMutex FPausaLock;
    QWaitCondition FPausa;
    bool FParar = false;
};
