#pragma once
// The three in-memory tables the rest of the system derives from: the general work table
// with named indexes and listener lists, the page buffer of paged queries, and the report
// table. None keeps a change log: a posted row is final in memory.

#include "data/dataset/TDataSet.h"

#include <QList>

using TOnIndexChange = std::function<void(TDataSet *)>;
using TOnAfterOpen = std::function<void(TDataSet *)>;
using TOnAfterPOst = std::function<void(TDataSet *)>;

class TAbsMemDataSet : public TDataSet {
    Q_OBJECT

public:
    explicit TAbsMemDataSet(QObject *AOwner = nullptr);
    ~TAbsMemDataSet() override;

    // Adds the index and makes it current: descending as a whole with pDecrescente,
    // else descending on the fields of pFieldsDescrescente. Tells the index listeners.
    void IndexAdd(const QString &pName, const QString &pFields, bool pDecrescente = false,
        const QString &pFieldsDescrescente = QString());
    const TIndexDef *IndexFind(const QString &pIndexName) const;
    // No current index and no index definitions; tells the index listeners.
    void ClearIndex();
    // Float fields take the precision at once; decimal (BCD) fields only while the table is
    // closed; other fields raise TExceptionErroInterno.
    void SetPrecision(const QString &pFieldName, int pPrecision);
    void AddEventIndex(const TOnIndexChange &pEvent);
    void AddAfterPost(const TOnAfterPOst &pEvent);
    // Switching the filter on in a table with rows makes the first visible row current.
    void SetFiltered(bool pFiltered) override;

protected:
    void DoAfterPost() override;
    bool HearsRowChanges() const override;

private:
    void NotifyIndexChange();

    QList<TOnAfterPOst> FListAfterPost;
    QList<TOnIndexChange> FListIndex;
};

class TAbsDataSetPaginado : public TAbsMemDataSet {
    Q_OBJECT

public:
    explicit TAbsDataSetPaginado(QObject *AOwner = nullptr);

    void AddAfterScrollListener(const TDataSetNotifyEvent &pAfterScroll);
    void BeginLoading() { ++FLoadingCount; }
    void EndLoading();
    bool Loading() const { return FLoadingCount > 0; }

protected:
    // The after-scroll listeners stay silent while a page is being added.
    void DoAfterScroll() override;
    bool HearsScrolls() const override;

private:
    QList<TDataSetNotifyEvent> FAfterScrollListener;
    int FLoadingCount = 0;
};

// The table handed to fixed reports; it has no listener lists.
class TAbsRelDataset : public TDataSet {
    Q_OBJECT

public:
    explicit TAbsRelDataset(QObject *AOwner = nullptr);
    ~TAbsRelDataset() override;

    void SetFiltered(bool pFiltered) override;
};
