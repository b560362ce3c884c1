#pragma once
// Loads the data of a fixed report off the main thread. The runner hands it the report's
// queries, unhooked from the main connection, one report table per query (already behind the
// report's pipelines), the connection to use and two callbacks. The thread opens the queries
// one way only in a read-only transaction of a private connection, after running the
// executar_antes blocks of their texts in that same transaction, copies every row of query i
// into table i, releases its connection and runs the success or the failure callback on the
// main thread. It runs once and frees itself afterwards.
//
// While it reads, two things may reach the main thread without the thread waiting for them: the
// count of rows read, now and then, and a copy of the first rows of query 0 in a table of their
// own that the thread lets go of once it is full, so that a preview can be made of them while
// the rest is read.
//
// When the program quits while a thread still reads, the thread is cancelled and joined before
// the program goes on: the engine is told to stop the statement under way (a query may compute
// for minutes before its first row), the thread stops at the latest at the next row read, skips
// its callbacks and lets go of its connection, instead of waiting for a main thread that no
// longer runs them.

#include "data/TConexao.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class TAbsDataBase;
class TAbsQuery;
class TAbsRelDataset;
class TAbsTransaction;

using TOpenCnsThreadingFinish = std::function<void()>;
using TOpenCnsThreadingProgresso = std::function<void(int pLinhas)>;
// Called by Copiar after each row copied, the query on that row and pLinhas rows copied.
using TOpenCnsThreadingLinha = std::function<void(const TAbsQuery &pQuery, int pLinhas)>;
// Runs the executar_antes blocks in the thread's connection and transaction, before any query
// opens; set, it takes the place of the plain run of the blocks found in the queries' texts.
using TOpenCnsThreadingAntes = std::function<void(TAbsDataBase &pDataBase, TAbsTransaction &pTransaction)>;

class TOpenCnsThreading : public QThread {
    Q_OBJECT

public:
    explicit TOpenCnsThreading(QObject *AOwner = nullptr);
    ~TOpenCnsThreading() override;

    // Set by the creator before start; the creator leaves queries and tables alone until a
    // callback runs.
    TConexao FConexao;
    QList<QPointer<TAbsQuery>> FListaOpen;
    QList<QPointer<TAbsRelDataset>> FListaDataSet; // entry i receives the rows of query i
    TOpenCnsThreadingFinish FFinish;
    TOpenCnsThreadingFinish FFinishError;
    TOpenCnsThreadingAntes FExecutarAntes;
    // Optional: the first FLinhasPrevia rows of query 0 go also into FPrevia; FPreviaPronta runs
    // once it holds them all, and never when the query has fewer. The thread does not touch
    // FPrevia afterwards.
    QPointer<TAbsRelDataset> FPrevia;
    int FLinhasPrevia = 0;
    TOpenCnsThreadingFinish FPreviaPronta;
    // Optional: the rows of the query being read, at most every kIntervaloProgressoMs.
    TOpenCnsThreadingProgresso FProgresso;
    static constexpr int kIntervaloProgressoMs = 250;
    // How often CancelarTodos tells the engine again while a thread has not ended.
    static constexpr int kIntervaloCancelamentoMs = 100;

    // Reads the rest of pQuery, opening it, into pDestino, which gets the query's columns and
    // ends read-only on its first row; pLinha, when set, after each row.
    static void Copiar(
        TAbsQuery &pQuery, TAbsRelDataset &pDestino, const TOpenCnsThreadingLinha &pLinha = {});

    // Main thread only. Asks the thread to stop the statement the engine runs for it, or at its
    // next row, and to skip its callbacks; a callback already running on the main thread ends
    // first.
    void Cancelar();
    bool Cancelado() const { return FCancelado; }
    // Cancels every thread still running and waits for each to end; runs when the program quits.
    static void CancelarTodos();

    bool Error() const { return FError; }
    const QString &ErrorMsg() const { return FErrorMsg; }

protected:
    void run() override;

private:
    void Carregar();
    void Anexar();
    void ExecutarAntes();
    // From here to Liberar the private connection stays as it is, so Cancelar may reach it.
    void PermitirCancelamento();
    void ProibirCancelamento();
    void Liberar() noexcept;
    void Finish();
    void FinishError();
    // Runs the success or the failure callback on the main thread and waits until it has run
    // or the thread is cancelled.
    void Entregar();
    static void Chamar(const TOpenCnsThreadingFinish &pCallback);
    // Runs pCallback on the main thread without waiting for it.
    static void Avisar(TOpenCnsThreadingFinish pCallback);
    static void Criar(const TAbsQuery &pQuery, TAbsRelDataset &pTabela);
    static void Concluir(TAbsRelDataset &pTabela);
    void LinhaLida(const TAbsQuery &pQuery, int pLinhas, bool pPrimeira);

    std::unique_ptr<TAbsDataBase> FDB;
    QPointer<TAbsTransaction> FTrans;
    QElapsedTimer FRelogioProgresso;
    bool FError = false;
    QString FErrorMsg;
    std::atomic<bool> FCancelado = false;
    QMutex FTravaCancelamento;
    bool FCancelavel = false; // under FTravaCancelamento

    // What the thread and the main thread share about the delivery of the callback; the queued
    // delivery keeps it alive when the thread has gone.
    struct TEntrega {
        QMutex Trava;
        QWaitCondition Sinal;
        bool Feita = false;
        bool Cancelada = false;
    };
    std::shared_ptr<TEntrega> FEntrega = std::make_shared<TEntrega>();
};
