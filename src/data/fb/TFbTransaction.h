#pragma once
// One server transaction of an attachment: read committed, record versions, no wait on
// locks; read-write or read-only. An attachment may run several at once.

namespace Firebird {
class ITransaction;
}
class TFbAttachment;

enum class TFbTransactionMode { ReadWrite, ReadOnly };

class TFbTransaction {
public:
    explicit TFbTransaction(
        TFbAttachment &pAttachment, TFbTransactionMode pMode = TFbTransactionMode::ReadWrite);
    // Rolls an active transaction back; never raises.
    ~TFbTransaction();
    TFbTransaction(const TFbTransaction &) = delete;
    TFbTransaction &operator=(const TFbTransaction &) = delete;

    TFbAttachment &Attachment() const { return FAttachment; }
    TFbTransactionMode Mode() const { return FMode; }
    // Takes effect at the next Start.
    void SetMode(TFbTransactionMode pMode) { FMode = pMode; }

    void Start();
    void Commit();
    void CommitRetaining();
    void Rollback();
    bool IsActive() const { return FTransaction != nullptr; }

    Firebird::ITransaction *Handle() const;

private:
    void ReleaseHandle();

    TFbAttachment &FAttachment;
    TFbTransactionMode FMode;
    Firebird::ITransaction *FTransaction = nullptr;
};
