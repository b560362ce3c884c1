#pragma once
// What the login's background workers share: a thread of their own, a database connection
// of their own opened from a copy of the default connection's last connection (the copy,
// password included, stays in this object's memory: never written or logged), a clock and
// waits that a request to stop interrupts. Workers are started through Iniciar and kept by
// one registry; at program end every worker is asked to stop and is joined.
//
// Tests install an environment (InstalarAmbiente) before starting workers: their clock, and
// a wait that records what a worker asked for instead of sleeping, so one cycle runs at once.

#include "data/TConexao.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class TAbsDataBase;

class TTrd_Trabalhador {
public:
    using TRelogio = std::function<QDateTime()>;
    // Called instead of sleeping pMs; false asks the worker to stop.
    using TEspera = std::function<bool(const QString &pClasse, int pMs)>;
    struct TAmbiente {
        TRelogio Relogio; // empty: the local clock
        TEspera Espera; // empty: a real wait
    };

    virtual ~TTrd_Trabalhador();
    TTrd_Trabalhador(const TTrd_Trabalhador &) = delete;
    TTrd_Trabalhador &operator=(const TTrd_Trabalhador &) = delete;

    // Copied by every worker created afterwards.
    static void InstalarAmbiente(TAmbiente pAmbiente);
    // Creates the worker on the calling thread, starts its thread and keeps it until PararTodos.
    template <class TWorker, class... TArgs> static TWorker *Iniciar(TArgs &&...pArgs)
    {
        auto *trabalhador = new TWorker(std::forward<TArgs>(pArgs)...);
        Registrar(trabalhador);
        return trabalhador;
    }
    // Program end: asks every worker to stop, wakes its wait, joins it and frees it.
    static void PararTodos();
    // Workers whose thread has not ended yet.
    static int EmExecucao();
    // Workers started so far whose class is pClasse, ended ones included, until PararTodos.
    static int Iniciados(const QString &pClasse);

    // True when the host of the default connection's last connection holds the house's
    // hosted-database domain (setting "BASE_HOSPEDADA_DOMINIO"; plain, case-sensitive test).
    // No domain is set by default: every base counts as the customer's own.
    static bool BaseHospedada();

    const QString &NomeClasse() const { return FNomeClasse; }
    void Parar();
    bool Terminado() const { return FTerminado; }

protected:
    explicit TTrd_Trabalhador(QString pNomeClasse);

    // The worker's loop, on its thread; returning ends the thread.
    virtual void Execute() = 0;

    bool PedidoParar() const;
    // Sleeps pMs unless asked to stop first; false when asked to stop.
    bool Aguarda(int pMs);
    QDateTime Agora() const;

    // Made on the worker's thread before Execute, closed and freed after it.
    TAbsDataBase &DB() { return *FDB; }
    void Conectar();
    // Errors of a lost connection are of no use to anybody at this point.
    void Desconectar() noexcept;
    // A thread report of the error reporter, with this worker's class name.
    void Reportar(const std::exception &E) const;
    // Runs pTrabalho on the main thread and waits for it; its error is raised here. False when
    // the worker was asked to stop before the main thread ran it.
    bool Sincronizar(std::function<void()> pTrabalho);

private:
    struct TEstado {
        std::mutex Mutex;
        std::condition_variable Acordar;
        bool Parar = false;
    };

    static void Registrar(TTrd_Trabalhador *pTrabalhador);
    void Rodar();

    const QString FNomeClasse;
    TConexao FConexao;
    TAmbiente FAmbiente;
    std::shared_ptr<TEstado> FEstado = std::make_shared<TEstado>();
    std::unique_ptr<TAbsDataBase> FDB;
    std::atomic<bool> FTerminado = false;
    std::thread FThread;
};

// A setting holding a comma-separated list: its items trimmed, empty ones left out.
QStringList ListaConfigurada(const QString &pChave, const QString &pPadrao);
// The same for a list of whole numbers; items that are no number are left out.
QList<int> ListaNumerosConfigurada(const QString &pChave, const QString &pPadrao);
