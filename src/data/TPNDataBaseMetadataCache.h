#pragma once
// The process-wide memo of metadata answers, shared by every connection and thread. The
// first caller of a key computes the answer outside every lock while later callers of the
// same key wait for it; a failed computation leaves no entry, so a waiting caller becomes
// the next loader. A loader must not ask for its own key.

#include <QHash>
#include <QString>
#include <QStringList>

#include <any>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class TAbsDataBase;
class TAbsTransaction;

enum class TPNDataBaseMetadataCacheEntryState { ceLoading, ceReady, ceFailed };

class IPNDataBaseMetadataCacheEntry {
public:
    virtual ~IPNDataBaseMetadataCacheEntry() = default;
    virtual QString GetConnectionKey() const = 0;
    // Waits until the entry is settled; true with the value when it is ready.
    virtual bool WaitForValue(std::any &pValue) = 0;
    // Both settle a loading entry only; a settled entry never changes again.
    virtual void SetValue(const std::any &pValue) = 0;
    virtual void SetFailed() = 0;
};

class TPNDataBaseMetadataCacheEntry : public IPNDataBaseMetadataCacheEntry {
public:
    explicit TPNDataBaseMetadataCacheEntry(QString pConnectionKey);

    QString GetConnectionKey() const override { return FConnectionKey; }
    bool WaitForValue(std::any &pValue) override;
    void SetValue(const std::any &pValue) override;
    void SetFailed() override;

private:
    void Settle(TPNDataBaseMetadataCacheEntryState pState, const std::any *pValue);

    const QString FConnectionKey;
    std::condition_variable FEvent;
    bool FEventSet = false; // the event stays set once set
    std::mutex FLock;
    TPNDataBaseMetadataCacheEntryState FState = TPNDataBaseMetadataCacheEntryState::ceLoading;
    std::any FValue;
};

class TPNDataBaseMetadataCache {
public:
    using TLoader = std::function<std::any()>;

    TPNDataBaseMetadataCache() = default;
    ~TPNDataBaseMetadataCache();
    TPNDataBaseMetadataCache(const TPNDataBaseMetadataCache &) = delete;
    TPNDataBaseMetadataCache &operator=(const TPNDataBaseMetadataCache &) = delete;

    static TPNDataBaseMetadataCache &Instance();

    // The loader's own exception reaches its caller; waiting callers retry instead.
    std::any GetOrAdd(const QString &pConnectionKey, const QString &pKey, const TLoader &pLoader);
    // Empty: every entry; otherwise the entries made with that connection key. Callers
    // waiting on a dropped entry start over.
    void Clear(const QString &pConnectionKey);

    // The connection a metadata operation asks: the transaction's, else pDataBase, else the
    // calling thread's default connection.
    static TAbsDataBase *DataBaseToUse(TAbsDataBase *pDataBase, TAbsTransaction *pTransaction);
    // SHA-256 of the host, port and alias of the last connection data; empty for nullptr.
    static QString ConnectionKey(const TAbsDataBase *pDataBase);
    // SHA-256 of the key word and the arguments, each preceded by its length.
    static QString OperationKey(const QString &pKeyWord, const QStringList &pArguments);
    // Every item preceded by its length and ":"; one argument of an operation key.
    static QString ListKey(const QStringList &pList);

private:
    using TEntry = std::shared_ptr<IPNDataBaseMetadataCacheEntry>;

    // The entry of pKey, and whether this caller created it and so must load it.
    std::pair<TEntry, bool> EntryFor(const QString &pConnectionKey, const QString &pKey);
    void RemoveIfSame(const QString &pKey, const TEntry &pEntry);

    std::mutex FLock;
    QHash<QString, TEntry> FValues;
};
