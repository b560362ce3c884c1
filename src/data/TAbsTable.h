#pragma once
// A dataset over one whole table: its field definitions are read from the table, and
// opening reads every row of it into memory. It checks no transaction: without a started
// one it brackets each read itself, on the attached transaction or, without one, on a
// private read-only transaction of its connection. Rows edited in it stay in memory.

#include "data/dataset/TDataSet.h"

#include <QPointer>

class TAbsDataBase;
class TAbsQuery;
class TAbsTransaction;

class TAbsTable : public TDataSet {
    Q_OBJECT

public:
    explicit TAbsTable(QObject *AOwner = nullptr);
    ~TAbsTable() override;

    TAbsDataBase *AbsDataBase() const;
    void SetAbsDataBase(TAbsDataBase *pAbsDataBase);
    TAbsTransaction *AbsTransaction() const;
    // Also attaches to the transaction's connection when it has one.
    void SetAbsTransaction(TAbsTransaction *pAbsTransaction);
    bool StoreDefs() const { return FStoreDefs; }
    void SetStoreDefs(bool pStoreDefs) { FStoreDefs = pStoreDefs; }

    const QString &TableName() const { return FTableName; }
    // Closes the dataset; the definitions of another table are dropped.
    void SetTableName(const QString &pTableName);

    // Replaces the field definitions with those of the table's columns, in column order.
    void UpdateFieldDefs();
    // Reads the definitions when none are held, then every row of the table.
    void Open() override;

private:
    template <typename TWork> void NaTransacao(TWork &&pWork);
    std::unique_ptr<TAbsQuery> NovaConsulta(TAbsTransaction &pTransacao) const;

    bool FStoreDefs = false;
    QPointer<TAbsDataBase> FAbsDataBase;
    QPointer<TAbsTransaction> FAbsTransaction;
    QString FTableName;
};
