#pragma once
// The home panels' small lists never query on the main thread: each card owns a data object
// (a TOtr_AtualizacaoItem) whose refresh is put on one application-wide serial queue. The
// queue runs one object at a time on a task of the default thread pool, on a connection of
// its own that each run opens and closes, and hands the rows back to the main thread by a
// queued call, where they replace the rows the card shows.
//
// Lifetime: the queue does not own the objects it runs. A data object freed while queued is
// skipped; one freed while its run is in progress waits in its destructor until the run is
// done (the run never waits for the main thread, so this ends), and the main-thread step of a
// finished run leaves a freed object alone. A concrete data object calls Retirar() first in
// its destructor, so that no run calls its RetornaSQL while it is being taken apart.

#include "data/TConexao.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class TAbsDataBase;
class TAbsDtSrc;
class TAbsMemDataSet;
class TAbsTransaction;
class TField;
class TOtr_AtualizacaoItem;

// What a queued run and the data object share, so that either may end first.
struct TControleAtualizacao {
    std::mutex Trava;
    std::condition_variable Terminou;
    bool Retirado = false; // the data object is being freed
    bool Rodando = false; // its run is between RetornaSQL and the end of its load
    bool CopiaPendente = false; // guarded by the queue's lock: rows loaded, not yet copied
};

class TFilaSerial {
public:
    TFilaSerial();
    ~TFilaSerial();
    TFilaSerial(const TFilaSerial &) = delete;
    TFilaSerial &operator=(const TFilaSerial &) = delete;

    // Main thread: the object takes the queue's connection and transaction and the default
    // connection's last parameters, its run is appended and the next run starts when none is
    // in progress. The same object may be queued several times: each entry is a run.
    void Enfileirar(TOtr_AtualizacaoItem *pAtuItem);
    // Starts the next queued run unless one is in progress, the queue is empty or the first
    // entry's object still has rows waiting for the main thread.
    void ExecutarProxima();

    bool Executando() const;
    int Pendentes() const;

private:
    struct TEntrada {
        TOtr_AtualizacaoItem *Item = nullptr;
        std::shared_ptr<TControleAtualizacao> Controle;
        // The caller's default connection when it was queued; the run connects with it.
        TConexao Conexao;
    };

    void Executar(TEntrada pEntrada);
    // Main thread, after a successful run.
    void Entregar(const TEntrada &pEntrada);

    std::unique_ptr<TAbsDataBase> FBaseDados;
    TAbsTransaction *FTransaction; // owned by FBaseDados
    std::deque<TEntrada> FQueue;
    mutable std::mutex FTrava; // guards FQueue, FExecutando and every CopiaPendente
    bool FExecutando = false;

    friend class TOtr_AtualizacaoItem;
};

class TOtr_AtualizacaoMeuSistemaBackground : public QObject {
    Q_OBJECT

public:
    // Made on first use and freed as the program ends.
    static TOtr_AtualizacaoMeuSistemaBackground *getInstance();
    TFilaSerial &FilaSerial() { return *FFilaSerial; }

private:
    TOtr_AtualizacaoMeuSistemaBackground();
    ~TOtr_AtualizacaoMeuSistemaBackground() override;

    std::unique_ptr<TFilaSerial> FFilaSerial;
};

class TOtr_AtualizacaoItem : public QObject {
    Q_OBJECT

public:
    using TEventoAtualizaInterface = std::function<void()>;

    ~TOtr_AtualizacaoItem() override;

    // The complete statement of the object. Called at construction (calling thread) and on
    // the queue's worker at every run: an override reaches the database only through
    // FTransaction's connection or TBaseDadosPadrao::BD().
    virtual QString RetornaSQL() { return QString(); }
    // The field of the rows shown; a name that is no field raises the dataset's error.
    virtual TField *Campo(const QString &pFieldName);

    // Queues a background refresh and returns at once; the rows arrive on the main thread.
    void Atualizar();
    // The run itself, on a pool thread; only the queue calls it.
    void AtualizarBackGround();
    // The rows loaded at once on the calling thread, in pTransaction (started by the caller),
    // by the same statement and copy as a background run: for loaders with a connection of
    // their own.
    void CarregarNaTransacao(TAbsTransaction *pTransaction);
    // Rolls the object's own transaction back until it is no longer active and frees it; an
    // error ends this silently, leaving the transaction as it was.
    void destruirTransaction();

    TAbsMemDataSet *DataSet() const { return FDataSet; }
    TAbsDtSrc *DataSource() const { return FDataSource; }
    int EmpresaID() const { return FEmpresaID; }
    bool MultiEmpresa() const { return FMultiEmpresa; }
    TAbsTransaction *Transaction() const { return FTransaction; }

    // Main thread, after new rows were placed; no card assigns it.
    TEventoAtualizaInterface FEventoAtualizaInterface;

protected:
    explicit TOtr_AtualizacaoItem(QObject *AOwner = nullptr);
    // The base's construction: connection, configuration, data source and both datasets with
    // the statement's fields. A concrete object calls it first in its constructor (the
    // statement is virtual and the object must be whole).
    void AfterConstruction();
    // First in a concrete object's destructor: withdraws the object from the queue.
    void Retirar();
    // The employee linked to pUsuario (SYS_USUARIO.FK_FUNCIONARIO), read on the run's
    // connection; 0 when there is none.
    int FuncionarioDoUsuario(int pUsuario) const;

    int FEmpresaID = 0;
    bool FMultiEmpresa = false;
    TAbsDataBase *FDataBase = nullptr;
    TAbsTransaction *FTransaction = nullptr;
    TConexao FConexao;
    TAbsMemDataSet *FDataSet = nullptr;
    TAbsMemDataSet *FDataSetVirtual = nullptr;
    TAbsDtSrc *FDataSource = nullptr;

private:
    void CarregarVirtual();
    void CopiarParaExibicao();

    bool FTransacaoPropria = false;
    std::shared_ptr<TControleAtualizacao> FControle;

    friend class TFilaSerial;
};
