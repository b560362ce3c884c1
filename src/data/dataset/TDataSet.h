#pragma once
// The in-memory dataset every record set, work table and grid of the system stands on.
//
// Life: field definitions are declared, then CreateDataSet (or Open) creates the fields
// and an empty table; Close drops the rows and the fields (the definitions stay).
// Rows: Append/Insert start a new row (OnNewRecord gives defaults), Edit copies the current
// row into an edit buffer; Post stores the buffer, Cancel drops it; Delete removes the
// current row through the overridable InternalDelete. Navigation follows the original
// platform: First sets Bof, Last sets Eof, Next on the last row sets Eof and stays there,
// and moving while a row is in edit first posts it (or cancels an untouched new row).
// View: the rows shown are those the filter accepts (filter text and OnFilterRecord, while
// Filtered), in the order of the current index (IndexName; none = the order rows were
// added). Index and filter order are kept as vectors of row numbers over a shared store.
// Controls: grids are told through the signals below, which stay silent while controls
// are disabled; the last EnableControls resets them.
// Reading on demand: a dataset that reads its rows from a source (a query's cursor) may keep
// some unread; they are read as navigation reaches them, as a grid scrolls (FetchMore), and
// all at once before anything that needs the whole result (counting, locating, filtering,
// sorting, adding or deleting rows, copying, saving).

#include "data/dataset/TDataSetFilter.h"
#include "data/dataset/TDataSetStore.h"
#include "data/dataset/TField.h"

#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

class TDataSet : public QObject {
    Q_OBJECT

public:
    using TDataSetNotifyEvent = std::function<void(TDataSet *)>;
    using TFilterRecordEvent = std::function<void(TDataSet *, bool &pAccept)>;

    explicit TDataSet(QObject *AOwner = nullptr);
    ~TDataSet() override;

    // Structure
    TFieldDefs &FieldDefs() { return FFieldDefs; }
    const TFieldDefs &FieldDefs() const { return FFieldDefs; }
    TIndexDefs &IndexDefs() { return FIndexDefs; }
    const TIndexDefs &IndexDefs() const { return FIndexDefs; }
    // Closes when open, then opens an empty table of the field definitions.
    virtual void CreateDataSet();
    // Derived datasets that fetch their rows (queries, tables) open through their own override.
    virtual void Open();
    void Close();
    bool Active() const { return FState != dsInactive; }
    void SetActive(bool pActive) { pActive ? Open() : Close(); }
    TDataSetState State() const { return FState; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool pReadOnly) { FReadOnly = pReadOnly; }
    int FieldCount() const { return int(FFields.size()); }
    TField *Fields(int pIndex) const { return FFields[pIndex].get(); }
    TField *FindField(const QString &pName) const;
    TField &FieldByName(const QString &pName) const; // EDatabaseError when absent
    // Field definitions taken from another dataset's fields (this one must be closed).
    void CopyStructure(const TDataSet &pSource);
    // Appends the rows of pSource from its current row to its end, by field name, and
    // leaves pSource at Eof. A closed dataset without definitions takes pSource's structure.
    void CopyDataSet(TDataSet &pSource);
    // Makes this dataset a second cursor over pSource's rows: the same table, its own
    // position, filter and index. Changes through either are seen by both.
    void CloneCursor(TDataSet &pSource);

    // Rows
    void Append();
    void Insert(); // the new row goes before the current one
    void Edit(); // on an empty dataset: Insert
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode(); // posts a pending edit, cancels an untouched new row
    bool Modified() const { return FModified; }
    virtual void EmptyDataSet();

    // Navigation
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int pDistance);
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    bool IsEmpty() const;
    // Every row of the view, the unread ones read first.
    int RecordCount() const;
    // Rows of the view read so far.
    int FetchedCount() const;
    bool CanFetchMore() const;
    // The next rows of the source, told to grids as rows appended to the view.
    void FetchMore();
    void FetchAll() const;
    // 1-based position of the current row in the view; -1 without one or while inserting.
    int RecNo() const;
    void SetRecNo(int pRecNo);
    bool Locate(const QString &pKeyFields, const QList<Variant> &pKeyValues, TLocateOptions pOptions = {});
    bool Locate(const QString &pKeyFields, const Variant &pKeyValue, TLocateOptions pOptions = {});
    // The value of pResultField in the first row of the view matching the keys, without
    // moving; Null when none matches.
    Variant Lookup(
        const QString &pKeyFields, const QList<Variant> &pKeyValues, const QString &pResultField) const;
    Variant Lookup(const QString &pKeyFields, const Variant &pKeyValue, const QString &pResultField) const;
    TBookmark GetBookmark() const;
    bool BookmarkValid(const TBookmark &pBookmark) const; // the row lives and is in the view
    void GotoBookmark(const TBookmark &pBookmark); // EDatabaseError when not valid

    // Filter and index
    const QString &Filter() const { return FFilterText; }
    void SetFilter(const QString &pFilter); // EDatabaseError for a malformed text
    bool Filtered() const { return FFiltered; }
    virtual void SetFiltered(bool pFiltered);
    TFilterOptions FilterOptions() const { return FFilterOptions; }
    void SetFilterOptions(TFilterOptions pOptions);
    void SetOnFilterRecord(TFilterRecordEvent pEvent);
    const QString &IndexName() const { return FIndexName; }
    void SetIndexName(const QString &pIndexName); // "" = the order rows were added

    // Bound controls
    void DisableControls() { ++FDisableCount; }
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // Whole table to and from a stream: every row (the hidden ones too) with every value.
    // Loading replaces the rows; a closed dataset takes the stream's fields and opens.
    void SaveToStream(QIODevice &pStream);
    void LoadFromStream(QIODevice &pStream);

    // Grids read rows by position in the view without moving the cursor.
    Variant ValueAt(int pRow, int pField) const;
    // The stored value of the current row, which a pending edit has not changed; Null while a
    // new row is inserted or without a current row.
    Variant OldValue(int pField) const;
    QString DisplayTextAt(int pRow, int pField) const;
    QString TextAt(int pRow, int pField) const;
    // The 0-based view position of the current row, -1 without one.
    int CurrentRow() const { return FCurrent; }

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
    TDataSetNotifyEvent BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost;
    TDataSetNotifyEvent BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete;
    TDataSetNotifyEvent BeforeScroll, AfterScroll;

Q_SIGNALS:
    void AboutToReset();
    void Reset();
    void RowAboutToBeInserted(int pRow);
    void RowInserted(int pRow);
    void RowAboutToBeRemoved(int pRow);
    void RowRemoved(int pRow);
    void RowChanged(int pRow);
    // Rows read on demand joined the end of the view.
    void RowsFetched(int pFirst, int pLast);
    void CurrentChanged(int pRow);
    // For bound controls: a row went into or out of edit or insert, and a value of the row
    // in edit or insert changed.
    void StateChanged();
    void FieldChanged(TField *pField);

protected:
    // Hook points; each base version fires the event of the same name.
    virtual void DoBeforeOpen();
    virtual void DoAfterOpen();
    virtual void DoBeforeClose();
    virtual void DoAfterClose();
    virtual void DoBeforeInsert();
    virtual void DoAfterInsert();
    virtual void DoOnNewRecord();
    virtual void DoBeforeEdit();
    virtual void DoAfterEdit();
    virtual void DoBeforePost();
    virtual void DoAfterPost();
    virtual void DoBeforeCancel();
    virtual void DoAfterCancel();
    virtual void DoBeforeDelete();
    virtual void DoAfterDelete();
    virtual void DoBeforeScroll();
    virtual void DoAfterScroll();
    // Removes the current row. An override may keep the row instead (for example mark it
    // and post, so that the filter hides it).
    virtual void InternalDelete();

    // Appends a finished row without row events (stream loads); pValues are in field order
    // and converted to the fields' kinds.
    void AppendStoredRow(const QList<Variant> &pValues);
    // The same, the row filled cell by cell by pFill(store, slot) (query fetches, which
    // write typed values); a row whose filling fails is not kept.
    template <typename TFill> void AppendStoredCells(TFill &&pFill)
    {
        const int slot = FStore->AddRow(-1);
        try {
            pFill(*FStore, slot);
        } catch (...) {
            FStore->RemoveRow(slot);
            throw;
        }
        FViewStale = true;
    }
    // Every stored row but the one at pRow of the view goes, as EmptyDataSet removes them all;
    // the kept row needs no copy.
    void KeepOnlyRow(int pRow);
    // A source that keeps rows unread says so, and reads up to pMax more of them into the store
    // (pMax < 0: every one) through AppendStoredCells. The view must be neither filtered nor
    // sorted while rows are unread: the base reads them all before it becomes either.
    virtual bool RowsPending() const;
    virtual void FetchRows(int pMax);
    // What hears rows being added or changed: the insert, new-record, edit and post events, and
    // whatever an override's hooks for them do beyond filling the new row the same way every
    // time. While nothing does, rows may be stored without those steps.
    virtual bool HearsRowChanges() const;
    // What hears the cursor move: the scroll events and an override's scroll hooks.
    virtual bool HearsScrolls() const;
    // Stores pValue in the current browsed row without the edit and post steps, when nothing
    // hears them (nor the field's own events); the row then takes its place in the view as
    // after a post. False, with nothing changed, when those steps are needed.
    bool StoreQuietly(TField &pField, const Variant &pValue);

private:
    friend class TField;
    friend class TDataSetStore;

    static void Fire(const TDataSetNotifyEvent &pEvent, TDataSet *pDataSet);
    bool Notifying() const { return FDisableCount == 0; }
    void CheckActive() const;
    void CheckCanModify() const;
    void CheckEditing(const TField &pField) const;
    void OpenStore(std::shared_ptr<TDataSetStore> pStore);
    void CreateFields();
    int CurrentSlot() const;
    void BeginNewRow(bool pAppend);
    void PostNewRow();
    void PostEditedRow();
    void PlaceEditedRow(int pSlot, int pOldRow);
    bool LacksRequiredValue(int pSlot) const;
    using TCopyPairs = std::vector<std::pair<int, int>>; // own field, source field
    void CopyRowWithEvents(TDataSet &pSource, const TCopyPairs &pPairs, QList<Variant> *pNewRow);
    bool CanCopyQuietly(const TDataSet &pSource) const;
    void CopyRowsQuietly(TDataSet &pSource, const TCopyPairs &pPairs, const QList<Variant> &pNewRow);
    bool CopyRowQuietly(const TDataSet &pSource, const TCopyPairs &pPairs, const QList<Variant> &pNewRow,
        const std::vector<int> &pDefaults);
    void CheckRequiredFields() const;
    void WriteBuffer(int pSlot);
    void DiscardBuffer();
    void MoveTo(int pRow, bool pBof, bool pEof);
    void ReadPendingRows(int pMax);
    void ResetControls(const std::function<void()> &pChange);
    void FieldLayoutChanged();
    void StoreChangedElsewhere();
    void ChangedRows();

    Variant FieldValue(int pField) const;
    void SetFieldValue(TField &pField, const Variant &pValue);

    // View
    void EnsureView() const;
    void RebuildView(bool pKeepCurrent);
    bool Accepts(int pSlot) const;
    bool SlotLess(int pA, int pB) const;
    int SortedPosition(int pSlot) const; // pSlot not in the view
    bool StaysInPlace(int pRow) const;
    int ViewPosition(int pSlot) const;
    void BindFilter();
    void BindIndex();
    int MatchRow(const QStringList &pFields, const QList<Variant> &pValues, TLocateOptions pOptions) const;
    bool CellMatches(int pColumn, int pSlot, const Variant &pValue, TLocateOptions pOptions) const;

    struct TSortKey {
        int Column;
        bool Descending;
        bool CaseInsensitive;
    };
    struct TReadSlot; // scoped read of another row

    TFieldDefs FFieldDefs;
    TIndexDefs FIndexDefs;
    std::shared_ptr<TDataSetStore> FStore;
    std::vector<std::unique_ptr<TField>> FFields;
    TDataSetState FState = dsInactive;
    bool FReadOnly = false;

    mutable std::deque<int> FView; // a deque: rows leave from the front as a save writes them
    mutable bool FViewStale = false;
    mutable int FCurrent = -1;
    mutable int FCurrentSlotWhenStale = -1;
    bool FBof = true;
    bool FEof = true;
    mutable int FReadSlot = -1;

    QList<Variant> FBuffer;
    int FEditSlot = -1; // slot of the row in edit
    int FInsertBefore = -1; // slot the new row goes before; -1 at the end
    bool FModified = false;

    QString FFilterText;
    std::unique_ptr<TDataSetFilter> FFilter;
    bool FFiltered = false;
    TFilterOptions FFilterOptions;
    TFilterRecordEvent FOnFilterRecord;
    QString FIndexName;
    std::vector<TSortKey> FSortKeys;

    int FDisableCount = 0;
};
