#pragma once
// The alert delivery thread: one per process. The main thread queues the names of the database
// events that arrive (AddLista); the thread, on a connection of its own, reads the rows of
// that type not yet shown to this registration and hands each one to the alert service on the
// main thread, waiting for it, where it is decided on; then it marks them shown itself.
//
// The connection record it copies (password included) stays in this object's memory: it is
// never written or logged. The service owns the thread; freeing it asks the thread to stop,
// wakes it, joins it and closes its connection.

#include "data/TConexao.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class TAbsDataBase;
class TAbsQuery;
class TAbsTransaction;

class TTrd_Alert {
public:
    // Starts at once with the default connection's last connection; a second one fails.
    explicit TTrd_Alert(int pRegistroId);
    ~TTrd_Alert();
    TTrd_Alert(const TTrd_Alert &) = delete;
    TTrd_Alert &operator=(const TTrd_Alert &) = delete;

    // Clears the thread reference and creates the queue's lock.
    static void INICIALIZAR();

    // Main thread: queues an event name and wakes the thread.
    void AddLista(const QString &pString);
    int RegistroId() const { return FRegistroId; }

private:
    // What the thread and the calls it queued on the main thread share; a queued call may
    // outlive the thread object, so it holds this and never the thread.
    struct TEstado {
        std::mutex Mutex;
        std::condition_variable Acordar;
        bool Sinalizado = true; // the first pass connects at once
        bool Terminar = false;
    };

    void Execute();
    // One wake-up: connection, then the queue until it is empty.
    void Passo();
    bool Esperar();
    QString Retirar();
    // Lists the type's rows not yet shown, then marks those shown in one statement.
    void EnviarAlertas(int pTipo);
    void LerTipo(int pTipo, QList<int> &pExibidos);
    // Runs pTrabalho on the main thread and waits for it; its error is raised here. False when
    // the thread was asked to stop meanwhile.
    bool Sincronizar(std::function<void()> pTrabalho);
    void Reportar(std::exception_ptr pErro);
    void Desconectar();

    static TTrd_Alert *FInstancia;
    static std::unique_ptr<QMutex> FLockFila;

    const int FRegistroId;
    TConexao FConexao;
    QStringList FLista;
    std::shared_ptr<TEstado> FEstado;
    // Created, used and freed on the thread.
    std::unique_ptr<TAbsDataBase> FDB;
    std::unique_ptr<TAbsTransaction> FTrans;
    std::unique_ptr<TAbsQuery> FQuery;
    std::thread FThread;
};
