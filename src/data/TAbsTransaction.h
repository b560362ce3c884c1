#pragma once
// One server transaction of a connection, nested by a count: only the outermost start,
// commit and rollback reach the server, so every unit of work brackets itself and the
// outermost caller decides. A lost connection found while starting is reconnected once.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <type_traits>

class TAbsCustomQuery;
class TAbsDataBase;
class TAbsQuery;
class TAbsSQL;
class TFbTransaction;

class TAbsTransaction : public QObject {
    Q_OBJECT

public:
    explicit TAbsTransaction(QObject *AOwner = nullptr);
    // Rolls back a transaction still active on the server and reports it to the error
    // tracker; raising is Release's.
    ~TAbsTransaction() override;

    TAbsDataBase *AbsDataBase() const;
    // Detaching keeps the count.
    void SetAbsDataBase(TAbsDataBase *pAbsDataBase);

    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    bool InTransaction() const { return FNroTransactionAberta != 0; }
    // Work that must wait until the work of this transaction is committed (a notice to other
    // users of what it wrote): run right after the outermost commit reaches the server, in the
    // order given; at once when no transaction is open; dropped by a rollback. The commit has
    // happened when it runs, so it must not raise: what it raises is reported to the error
    // tracker and dropped.
    void AposConfirmar(std::function<void()> pTrabalho);

    // Take effect at the next server start.
    void AddReadOnly();
    void RemoveReadOnly();
    // "read_committed", "rec_version", "nowait" and "write" or "read".
    const QStringList &Params() const { return FParams; }
    bool ReadOnly() const { return FParams.contains(QLatin1String("read")); }

    // Owned by this transaction and attached to it and to its connection.
    TAbsQuery *GetNewAbsQuery();
    TAbsSQL *GetNewAbsSQL();

    // The freeing step: rolls back a transaction still active on the server and then,
    // unless it is read-only or the application is terminating, raises
    // TExceptionErroInterno with the owner's class name. Call it before freeing.
    void Release();

    // The server transaction while one is active, else nullptr.
    TFbTransaction *InternalTransaction() const;

    // Queries whose cursors in this transaction keep rows unread: the server's commit or
    // rollback closes those cursors, so the rows are read just before it.
    void RegistrarLeitura(TAbsCustomQuery *pQuery);
    void RemoverLeitura(TAbsCustomQuery *pQuery);

private:
    void IniciarServidor();
    void ReconectarSePerdida();
    void ConfirmarNoServidor(TFbTransaction &pTransacao);
    bool RollbackAutomatico();
    QString MensagemRollbackAutomatico() const;
    void DescartarServidor();
    void LerPendentes();
    void EncerrarLeituras();
    void ExecutarConfirmados();

    int FNroTransactionAberta = 0;
    QPointer<TAbsDataBase> FAbsDataBase;
    std::unique_ptr<TFbTransaction> FInternalTransaction;
    QStringList FParams;
    QString FClasseDono; // taken at each server start, while the owner is whole
    QList<QPointer<TAbsCustomQuery>> FLeituras;
    QList<std::function<void()>> FAposConfirmar;
};

class TAbsTransactionReadOnly : public TAbsTransaction {
    Q_OBJECT

public:
    explicit TAbsTransactionReadOnly(QObject *AOwner = nullptr);
};

// The bracket every unit of database work follows: start, the work, commit; on an error
// roll the level back and raise the error again.
template <typename TWork> auto EmTransacao(TAbsTransaction &pTransaction, TWork &&pWork)
{
    pTransaction.StartTransaction();
    try {
        if constexpr (std::is_void_v<decltype(pWork())>) {
            pWork();
            pTransaction.Commit();
        } else {
            auto resultado = pWork();
            pTransaction.Commit();
            return resultado;
        }
    } catch (...) {
        try {
            pTransaction.Rollback();
        } catch (...) {
            // The work's error is the one the caller must see.
        }
        throw;
    }
}
