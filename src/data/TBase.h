#pragma once
// Root of every data object (records, queries, selections). A data object has a transaction,
// its own or its owner's: a data object owned by another shares that one's transaction and
// has it as its master, so a record and its details save in one server transaction.

#include <QObject>
#include <QString>

class TAbsDataBase;
class TAbsTransaction;
class TField;

class TBase : public QObject {
    Q_OBJECT

public:
    // AOwner may be a transaction (borrowed), another data object (its transaction borrowed,
    // and it becomes the master) or anything else (a new transaction on pBase, or on the
    // calling thread's default connection). pBase is refused with an owner that already
    // supplies a transaction.
    explicit TBase(QObject *AOwner, TAbsDataBase *pBase = nullptr);

    TAbsTransaction *Transaction() const { return FTransaction; }
    TBase *MasterBase() const { return FMasterBase; }
    // The field of the object's data set; data classes without one answer nullptr.
    virtual TField *Campo(const QString &pFieldName);

protected:
    TAbsTransaction *FTransaction = nullptr;

private:
    static TAbsTransaction *TransacaoDoDono(QObject *pOwner, TAbsDataBase *pBase);

    TBase *FMasterBase = nullptr;
};
