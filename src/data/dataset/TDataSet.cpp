#include "data/dataset/TDataSet.h"

#include <QDataStream>
#include <QIODevice>
#include <QScopeGuard>
#include <algorithm>

namespace {

[[noreturn]] void raiseDataSet(const QString &pMessage)
{
    throw EDatabaseError(pMessage);
}

} // namespace

// Points the fields at another row for the duration of one read.
struct TDataSet::TReadSlot {
    TReadSlot(const TDataSet &pDataSet, int pSlot)
        : FDataSet(pDataSet)
        , FSaved(pDataSet.FReadSlot)
    {
        FDataSet.FReadSlot = pSlot;
    }
    ~TReadSlot() { FDataSet.FReadSlot = FSaved; }
    const TDataSet &FDataSet;
    int FSaved;
};

TDataSet::TDataSet(QObject *AOwner)
    : QObject(AOwner)
{
}

TDataSet::~TDataSet()
{
    if (FStore)
        FStore->Detach(this);
}

void TDataSet::Fire(const TDataSetNotifyEvent &pEvent, TDataSet *pDataSet)
{
    if (pEvent)
        pEvent(pDataSet);
}

void TDataSet::DoBeforeOpen()
{
    Fire(BeforeOpen, this);
}
void TDataSet::DoAfterOpen()
{
    Fire(AfterOpen, this);
}
void TDataSet::DoBeforeClose()
{
    Fire(BeforeClose, this);
}
void TDataSet::DoAfterClose()
{
    Fire(AfterClose, this);
}
void TDataSet::DoBeforeInsert()
{
    Fire(BeforeInsert, this);
}
void TDataSet::DoAfterInsert()
{
    Fire(AfterInsert, this);
}
void TDataSet::DoOnNewRecord()
{
    Fire(OnNewRecord, this);
}
void TDataSet::DoBeforeEdit()
{
    Fire(BeforeEdit, this);
}
void TDataSet::DoAfterEdit()
{
    Fire(AfterEdit, this);
}
void TDataSet::DoBeforePost()
{
    Fire(BeforePost, this);
}
void TDataSet::DoAfterPost()
{
    Fire(AfterPost, this);
}
void TDataSet::DoBeforeCancel()
{
    Fire(BeforeCancel, this);
}
void TDataSet::DoAfterCancel()
{
    Fire(AfterCancel, this);
}
void TDataSet::DoBeforeDelete()
{
    Fire(BeforeDelete, this);
}
void TDataSet::DoAfterDelete()
{
    Fire(AfterDelete, this);
}
void TDataSet::DoBeforeScroll()
{
    Fire(BeforeScroll, this);
}
void TDataSet::DoAfterScroll()
{
    Fire(AfterScroll, this);
}

void TDataSet::CheckActive() const
{
    if (!Active())
        raiseDataSet(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataSet::CheckCanModify() const
{
    if (FReadOnly)
        raiseDataSet(QStringLiteral("Cannot modify a read-only dataset"));
}

void TDataSet::CheckEditing(const TField &pField) const
{
    if (FState != dsEdit && FState != dsInsert)
        raiseDataSet(QStringLiteral("Dataset not in edit or insert mode"));
    if (pField.ReadOnly())
        raiseDataSet(QStringLiteral("Field '%1' cannot be modified").arg(pField.FieldName()));
}

// ---- structure ----------------------------------------------------------------------

void TDataSet::CreateDataSet()
{
    Close();
    Open();
}

void TDataSet::Open()
{
    if (Active())
        return;
    DoBeforeOpen();
    if (FFieldDefs.Count() == 0)
        raiseDataSet(QStringLiteral("Cannot open a dataset without field definitions"));
    OpenStore(std::make_shared<TDataSetStore>(FFieldDefs.Items()));
    DoAfterOpen();
    DoAfterScroll();
}

void TDataSet::OpenStore(std::shared_ptr<TDataSetStore> pStore)
{
    ResetControls([&] {
        FStore = std::move(pStore);
        FStore->Attach(this);
        CreateFields();
        FState = dsBrowse;
        try {
            BindFilter();
            BindIndex();
        } catch (...) {
            FStore->Detach(this);
            FStore.reset();
            FFields.clear();
            FState = dsInactive;
            throw;
        }
        RebuildView(false);
    });
}

void TDataSet::CreateFields()
{
    FFields.clear();
    const QList<TFieldDef> &defs = FStore->Defs();
    for (int i = 0; i < defs.size(); ++i)
        FFields.push_back(std::make_unique<TField>(this, i, defs[i]));
}

void TDataSet::Close()
{
    if (!Active())
        return;
    DoBeforeClose();
    ResetControls([&] {
        DiscardBuffer();
        FStore->Detach(this);
        FStore.reset();
        FFields.clear();
        FView.clear();
        FCurrent = -1;
        FBof = FEof = true;
        FState = dsInactive;
    });
    DoAfterClose();
}

TField *TDataSet::FindField(const QString &pName) const
{
    // Nearly every caller spells the name as declared, and a report asks once per field and row.
    for (const auto &field : FFields)
        if (field->FieldName() == pName)
            return field.get();
    const QString name = pName.trimmed();
    for (const auto &field : FFields)
        if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    return nullptr;
}

TField &TDataSet::FieldByName(const QString &pName) const
{
    TField *field = FindField(pName);
    if (!field)
        raiseDataSet(QStringLiteral("Field '%1' not found").arg(pName));
    return *field;
}

void TDataSet::CopyStructure(const TDataSet &pSource)
{
    if (Active())
        raiseDataSet(QStringLiteral("Cannot perform this operation on an open dataset"));
    FFieldDefs.Clear();
    for (const auto &field : pSource.FFields) {
        TFieldDef def;
        def.Name = field->FieldName();
        def.DataType = field->DataType();
        def.Size = field->Size();
        def.Precision = field->Precision();
        def.Required = field->Required();
        def.ReadOnly = field->ReadOnly();
        FFieldDefs.Add(def);
    }
}

void TDataSet::CopyDataSet(TDataSet &pSource)
{
    pSource.CheckActive();
    pSource.FetchAll();
    if (!Active()) {
        if (FFieldDefs.Count() == 0)
            CopyStructure(pSource);
        Open();
    }
    TCopyPairs pairs;
    for (const auto &field : FFields)
        if (const TField *source = pSource.FindField(field->FieldName()))
            pairs.emplace_back(field->Index(), source->Index());
    DisableControls();
    try {
        // The first row goes through every step and shows what a new row starts with; the
        // rest go straight into the table while nothing hears their steps.
        bool first = true;
        while (!pSource.Eof() && !pSource.IsEmpty()) {
            QList<Variant> newRow;
            CopyRowWithEvents(pSource, pairs, first ? &newRow : nullptr);
            pSource.Next();
            if (first && CanCopyQuietly(pSource))
                CopyRowsQuietly(pSource, pairs, newRow);
            first = false;
        }
    } catch (...) {
        EnableControls();
        throw;
    }
    EnableControls();
}

void TDataSet::CopyRowWithEvents(TDataSet &pSource, const TCopyPairs &pPairs, QList<Variant> *pNewRow)
{
    Append();
    if (pNewRow)
        *pNewRow = FBuffer;
    for (const auto &[index, source] : pPairs)
        FBuffer[index] = TDataSetStore::ConvertToKind(FFields[index]->DataType(), pSource.FieldValue(source));
    FModified = true;
    Post();
}

bool TDataSet::CanCopyQuietly(const TDataSet &pSource) const
{
    if (HearsRowChanges() || HearsScrolls() || FFiltered || !FSortKeys.empty() || FReadOnly
        || FState != dsBrowse || pSource.FState != dsBrowse || pSource.FStore == FStore)
        return false;
    return std::none_of(
        FFields.begin(), FFields.end(), [](const auto &pField) { return pField->HasChangeEvents(); });
}

// Column by column from the source's store, each new row starting as pNewRow. Stops before a
// row that the evented path must refuse (a value that does not convert, a required value
// missing), so that the caller's next Append and Post raise as they always did.
void TDataSet::CopyRowsQuietly(TDataSet &pSource, const TCopyPairs &pPairs, const QList<Variant> &pNewRow)
{
    std::vector<bool> copied(FFields.size(), false);
    for (const auto &[index, source] : pPairs)
        copied[size_t(index)] = true;
    std::vector<int> defaults; // columns no source column fills but a new row does
    for (int i = 0; i < int(FFields.size()); ++i)
        if (!copied[size_t(i)] && !pNewRow[i].IsNullOrEmpty())
            defaults.push_back(i);
    EnsureView();
    const size_t before = FView.size();
    auto finish = [&] {
        if (FView.size() == before)
            return;
        FCurrent = int(FView.size()) - 1;
        FBof = FEof = false;
        ChangedRows();
    };
    try {
        while (!pSource.Eof() && !pSource.IsEmpty() && CopyRowQuietly(pSource, pPairs, pNewRow, defaults))
            pSource.Next();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

bool TDataSet::CopyRowQuietly(const TDataSet &pSource, const TCopyPairs &pPairs,
    const QList<Variant> &pNewRow, const std::vector<int> &pDefaults)
{
    const int from = pSource.CurrentSlot();
    const int slot = FStore->AddRow(-1);
    try {
        for (const auto &[index, source] : pPairs)
            FStore->CopyCell(index, slot, *pSource.FStore, source, from);
        for (int column : pDefaults)
            FStore->Set(column, slot, pNewRow[column]);
    } catch (...) {
        FStore->RemoveRow(slot);
        return false;
    }
    if (LacksRequiredValue(slot)) {
        FStore->RemoveRow(slot);
        return false;
    }
    FView.push_back(slot);
    return true;
}

void TDataSet::CloneCursor(TDataSet &pSource)
{
    pSource.CheckActive();
    pSource.FetchAll();
    Close();
    FFieldDefs.Clear();
    for (const TFieldDef &def : pSource.FStore->Defs())
        FFieldDefs.Add(def);
    FFilterText.clear();
    FFilter.reset();
    FFiltered = false;
    FIndexName.clear();
    DoBeforeOpen();
    OpenStore(pSource.FStore);
    DoAfterOpen();
    DoAfterScroll();
}

// ---- current row and values -----------------------------------------------------------

int TDataSet::CurrentSlot() const
{
    EnsureView();
    return FCurrent >= 0 && FCurrent < int(FView.size()) ? FView[FCurrent] : -1;
}

Variant TDataSet::FieldValue(int pField) const
{
    CheckActive();
    const bool editing = FState == dsEdit || FState == dsInsert;
    if (FReadSlot >= 0) {
        if (editing && FReadSlot == FEditSlot)
            return FBuffer[pField];
        return FStore->Get(pField, FReadSlot);
    }
    if (editing)
        return FBuffer[pField];
    const int slot = CurrentSlot();
    return slot < 0 ? Variant::Null() : FStore->Get(pField, slot);
}

void TDataSet::SetFieldValue(TField &pField, const Variant &pValue)
{
    CheckEditing(pField);
    const int index = pField.Index();
    Variant old = FBuffer[index];
    FBuffer[index] = TDataSetStore::ConvertToKind(pField.DataType(), pValue);
    if (pField.OnValidate) {
        try {
            pField.OnValidate(&pField);
        } catch (...) {
            FBuffer[index] = std::move(old);
            throw;
        }
    }
    FModified = true;
    pField.Change();
    if (FState == dsEdit && Notifying())
        Q_EMIT RowChanged(FCurrent);
    if (Notifying())
        Q_EMIT FieldChanged(&pField);
}

void TDataSet::AppendStoredRow(const QList<Variant> &pValues)
{
    AppendStoredCells([&](TDataSetStore &pStore, int pSlot) {
        for (int i = 0; i < pValues.size() && i < pStore.ColumnCount(); ++i)
            pStore.Store(i, pSlot, pValues[i]);
    });
}

// ---- editing ------------------------------------------------------------------------------

void TDataSet::Append()
{
    BeginNewRow(true);
}

void TDataSet::Insert()
{
    BeginNewRow(false);
}

void TDataSet::BeginNewRow(bool pAppend)
{
    CheckActive();
    CheckCanModify();
    CheckBrowseMode();
    FetchAll(); // a new row goes among the rows of the whole result
    DoBeforeInsert();
    DoBeforeScroll();
    FBuffer = QList<Variant>(FieldCount(), Variant::Null());
    FEditSlot = -1;
    FInsertBefore = pAppend ? -1 : CurrentSlot();
    FState = dsInsert;
    try {
        DoOnNewRecord();
    } catch (...) {
        DiscardBuffer();
        throw;
    }
    FModified = false;
    if (Notifying())
        Q_EMIT StateChanged();
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::Edit()
{
    CheckActive();
    if (FState == dsEdit || FState == dsInsert)
        return;
    if (IsEmpty()) {
        Insert();
        return;
    }
    CheckCanModify();
    DoBeforeEdit();
    const int slot = CurrentSlot();
    FBuffer.resize(FieldCount());
    for (int i = 0; i < FieldCount(); ++i)
        FBuffer[i] = FStore->Get(i, slot);
    FEditSlot = slot;
    FState = dsEdit;
    FModified = false;
    if (Notifying())
        Q_EMIT StateChanged();
    DoAfterEdit();
}

void TDataSet::Post()
{
    CheckActive();
    if (FState != dsEdit && FState != dsInsert)
        return;
    DoBeforePost();
    CheckRequiredFields();
    if (FState == dsInsert)
        PostNewRow();
    else
        PostEditedRow();
    ChangedRows();
    DoAfterPost();
}

bool TDataSet::LacksRequiredValue(int pSlot) const
{
    for (const auto &field : FFields)
        if (field->Required() && !field->ReadOnly() && FStore->IsNull(field->Index(), pSlot))
            return true;
    return false;
}

void TDataSet::CheckRequiredFields() const
{
    for (const auto &field : FFields)
        if (field->Required() && !field->ReadOnly() && FBuffer[field->Index()].IsNullOrEmpty())
            raiseDataSet(QStringLiteral("Field '%1' must have a value").arg(field->FieldName()));
}

void TDataSet::WriteBuffer(int pSlot)
{
    for (int i = 0; i < FBuffer.size(); ++i)
        FStore->Set(i, pSlot, FBuffer[i]);
}

void TDataSet::PostNewRow()
{
    EnsureView();
    const auto &order = FStore->Order();
    int naturalPos = -1;
    if (FInsertBefore >= 0)
        naturalPos = int(std::find(order.begin(), order.end(), FInsertBefore) - order.begin());
    const int slot = FStore->AddRow(naturalPos);
    WriteBuffer(slot);
    const int insertBeforeRow = FInsertBefore >= 0 ? ViewPosition(FInsertBefore) : -1;
    DiscardBuffer();
    if (!Accepts(slot))
        return;
    const int row = !FSortKeys.empty() ? SortedPosition(slot)
                                       : (insertBeforeRow >= 0 ? insertBeforeRow : int(FView.size()));
    if (Notifying())
        Q_EMIT RowAboutToBeInserted(row);
    FView.insert(FView.begin() + row, slot);
    FCurrent = row;
    FBof = FEof = false;
    if (Notifying()) {
        Q_EMIT RowInserted(row);
        Q_EMIT CurrentChanged(row);
    }
}

void TDataSet::PostEditedRow()
{
    const int slot = FEditSlot;
    const int oldRow = FCurrent;
    WriteBuffer(slot);
    DiscardBuffer();
    PlaceEditedRow(slot, oldRow);
}

void TDataSet::PlaceEditedRow(int pSlot, int pOldRow)
{
    const bool keep = Accepts(pSlot);
    if (keep && StaysInPlace(pOldRow)) {
        if (Notifying())
            Q_EMIT RowChanged(pOldRow);
        return;
    }
    if (Notifying())
        Q_EMIT RowAboutToBeRemoved(pOldRow);
    FView.erase(FView.begin() + pOldRow);
    if (Notifying())
        Q_EMIT RowRemoved(pOldRow);
    if (!keep) {
        FCurrent = std::min(pOldRow, int(FView.size()) - 1);
        FBof = FEof = FView.empty();
    } else {
        const int row = SortedPosition(pSlot);
        if (Notifying())
            Q_EMIT RowAboutToBeInserted(row);
        FView.insert(FView.begin() + row, pSlot);
        FCurrent = row;
        if (Notifying())
            Q_EMIT RowInserted(row);
    }
    if (Notifying())
        Q_EMIT CurrentChanged(FCurrent);
}

bool TDataSet::HearsRowChanges() const
{
    return BeforeInsert || AfterInsert || OnNewRecord || BeforeEdit || AfterEdit || BeforePost || AfterPost;
}

bool TDataSet::HearsScrolls() const
{
    return BeforeScroll || AfterScroll;
}

bool TDataSet::StoreQuietly(TField &pField, const Variant &pValue)
{
    CheckActive();
    if (FState != dsBrowse || FReadOnly || pField.ReadOnly() || pField.HasChangeEvents() || HearsRowChanges())
        return false;
    const int slot = CurrentSlot();
    if (slot < 0)
        return false;
    const int column = pField.Index();
    const Variant value = TDataSetStore::ConvertToKind(pField.DataType(), pValue);
    const Variant old = FStore->Get(column, slot);
    FStore->Set(column, slot, value);
    if (LacksRequiredValue(slot)) {
        FStore->Set(column, slot, old);
        return false;
    }
    PlaceEditedRow(slot, FCurrent);
    ChangedRows();
    return true;
}

// An edited row keeps its place while its neighbours still bracket it, so editing a
// column outside the index never reorders rows of equal keys.
bool TDataSet::StaysInPlace(int pRow) const
{
    if (FSortKeys.empty())
        return true;
    const int slot = FView[pRow];
    if (pRow > 0 && SlotLess(slot, FView[pRow - 1]))
        return false;
    return pRow + 1 >= int(FView.size()) || !SlotLess(FView[pRow + 1], slot);
}

void TDataSet::DiscardBuffer()
{
    FBuffer.clear();
    FEditSlot = -1;
    FInsertBefore = -1;
    FModified = false;
    if (FState != dsEdit && FState != dsInsert)
        return;
    FState = dsBrowse;
    if (Notifying())
        Q_EMIT StateChanged();
}

void TDataSet::Cancel()
{
    if (FState != dsEdit && FState != dsInsert)
        return;
    DoBeforeCancel();
    const bool wasInsert = FState == dsInsert;
    if (wasInsert)
        DoBeforeScroll();
    DiscardBuffer();
    if (!wasInsert && Notifying())
        Q_EMIT RowChanged(FCurrent);
    DoAfterCancel();
    if (wasInsert)
        DoAfterScroll();
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (FState != dsEdit && FState != dsInsert)
        return;
    if (FModified)
        Post();
    else
        Cancel();
}

void TDataSet::Delete()
{
    CheckActive();
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty())
        raiseDataSet(QStringLiteral("Cannot perform this operation on an empty dataset"));
    CheckCanModify();
    DoBeforeDelete();
    DoBeforeScroll();
    DiscardBuffer();
    InternalDelete();
    EnsureView();
    FCurrent = std::min(FCurrent, int(FView.size()) - 1);
    FBof = FEof = FView.empty();
    if (Notifying())
        Q_EMIT CurrentChanged(FCurrent);
    DoAfterDelete();
    DoAfterScroll();
}

void TDataSet::InternalDelete()
{
    const int row = FCurrent;
    const int slot = CurrentSlot();
    if (Notifying())
        Q_EMIT RowAboutToBeRemoved(row);
    FView.erase(FView.begin() + row);
    FStore->RemoveRow(slot);
    if (Notifying())
        Q_EMIT RowRemoved(row);
    ChangedRows();
}

void TDataSet::EmptyDataSet()
{
    CheckActive();
    Cancel();
    FetchAll();
    ResetControls([&] {
        FStore->Clear();
        FView.clear();
        FCurrent = -1;
        FBof = FEof = true;
    });
    ChangedRows();
}

void TDataSet::KeepOnlyRow(int pRow)
{
    CheckActive();
    Cancel();
    const int keep = FView.at(pRow);
    ResetControls([&] {
        FStore->RemoveAllRowsBut(keep);
        FView.clear();
        FCurrent = -1;
        FBof = FEof = true;
        FViewStale = true;
    });
    ChangedRows();
}

void TDataSet::ChangedRows()
{
    FStore->NotifyChanged(this);
}

void TDataSet::StoreChangedElsewhere()
{
    if (!FViewStale)
        FCurrentSlotWhenStale = FCurrent >= 0 && FCurrent < int(FView.size()) ? FView[FCurrent] : -1;
    FViewStale = true;
    if (Notifying()) {
        Q_EMIT AboutToReset();
        Q_EMIT Reset();
    }
}

// ---- navigation -------------------------------------------------------------------------------

void TDataSet::MoveTo(int pRow, bool pBof, bool pEof)
{
    FCurrent = pRow;
    FBof = pBof;
    FEof = pEof;
    if (Notifying())
        Q_EMIT CurrentChanged(FCurrent);
}

void TDataSet::First()
{
    CheckBrowseMode();
    DoBeforeScroll();
    EnsureView();
    const bool empty = FView.empty();
    MoveTo(empty ? -1 : 0, true, empty);
    DoAfterScroll();
}

void TDataSet::Last()
{
    CheckBrowseMode();
    DoBeforeScroll();
    FetchAll();
    EnsureView();
    const bool empty = FView.empty();
    MoveTo(int(FView.size()) - 1, empty, true);
    DoAfterScroll();
}

int TDataSet::MoveBy(int pDistance)
{
    CheckBrowseMode();
    DoBeforeScroll();
    EnsureView();
    int target = FCurrent + pDistance;
    if (target >= int(FView.size()) && CanFetchMore())
        ReadPendingRows(target - int(FView.size()) + 1);
    const int count = int(FView.size());
    bool bof = false, eof = false;
    if (target >= count) {
        target = count - 1;
        eof = true;
    }
    if (target < 0) {
        target = count > 0 ? 0 : -1;
        bof = true;
        eof = eof || count == 0;
    }
    const int moved = target - FCurrent;
    MoveTo(target, bof, eof);
    DoAfterScroll();
    return moved;
}

void TDataSet::Next()
{
    MoveBy(1);
}

void TDataSet::Prior()
{
    MoveBy(-1);
}

bool TDataSet::IsEmpty() const
{
    if (!Active())
        return true;
    if (FetchedCount() == 0)
        FetchAll();
    return FState != dsInsert && FetchedCount() == 0;
}

int TDataSet::RecordCount() const
{
    FetchAll();
    return FetchedCount();
}

int TDataSet::FetchedCount() const
{
    if (!Active())
        return 0;
    EnsureView();
    return int(FView.size());
}

bool TDataSet::CanFetchMore() const
{
    return Active() && RowsPending();
}

void TDataSet::FetchMore()
{
    if (CanFetchMore())
        ReadPendingRows(1);
}

void TDataSet::FetchAll() const
{
    if (CanFetchMore())
        const_cast<TDataSet *>(this)->ReadPendingRows(-1);
}

bool TDataSet::RowsPending() const
{
    return false;
}

void TDataSet::FetchRows(int) { }

// Rows read on demand join the end of the view in the order they were stored: the view is
// neither filtered nor sorted while some are unread. Rows stored before a failing read stay.
void TDataSet::ReadPendingRows(int pMax)
{
    EnsureView();
    const int first = int(FView.size());
    const size_t stored = FStore->Order().size();
    const auto extendView = qScopeGuard([&] {
        const std::deque<int> &order = FStore->Order();
        FView.insert(FView.end(), order.begin() + qsizetype(stored), order.end());
        FViewStale = false;
        FCurrentSlotWhenStale = -1;
        if (FCurrent < 0 && !FView.empty())
            FCurrent = 0;
        const int last = int(FView.size()) - 1;
        if (last >= first && Notifying())
            Q_EMIT RowsFetched(first, last);
    });
    FetchRows(pMax);
}

int TDataSet::RecNo() const
{
    if (!Active() || FState == dsInsert)
        return -1;
    EnsureView();
    return FCurrent < 0 ? -1 : FCurrent + 1;
}

void TDataSet::SetRecNo(int pRecNo)
{
    CheckBrowseMode();
    EnsureView();
    if (pRecNo > int(FView.size()) && CanFetchMore())
        ReadPendingRows(pRecNo - int(FView.size()));
    if (pRecNo < 1 || pRecNo > int(FView.size()) || pRecNo == FCurrent + 1)
        return;
    DoBeforeScroll();
    MoveTo(pRecNo - 1, false, false);
    DoAfterScroll();
}

bool TDataSet::CellMatches(int pColumn, int pSlot, const Variant &pValue, TLocateOptions pOptions) const
{
    const TFieldType type = FStore->Defs()[pColumn].DataType;
    const Variant key = TDataSetStore::ConvertToKind(type, pValue);
    if (key.IsNull() || FStore->IsNull(pColumn, pSlot))
        return key.IsNull() && FStore->IsNull(pColumn, pSlot);
    if (!TFieldKind::IsString(type))
        return FStore->Get(pColumn, pSlot) == key;
    const QStringView cell = FStore->StringView(pColumn, pSlot);
    const QString text = key.Value().toString();
    const Qt::CaseSensitivity cs
        = pOptions.testFlag(loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (pOptions.testFlag(loPartialKey))
        return cell.startsWith(text, cs);
    return cell.compare(text, cs) == 0;
}

int TDataSet::MatchRow(
    const QStringList &pFields, const QList<Variant> &pValues, TLocateOptions pOptions) const
{
    if (pFields.size() != pValues.size())
        raiseDataSet(QStringLiteral("Key fields and key values do not match"));
    std::vector<int> columns;
    for (const QString &name : pFields)
        columns.push_back(FieldByName(name).Index());
    FetchAll();
    EnsureView();
    for (int row = 0; row < int(FView.size()); ++row) {
        bool all = true;
        for (size_t k = 0; k < columns.size() && all; ++k)
            all = CellMatches(columns[k], FView[row], pValues[k], pOptions);
        if (all)
            return row;
    }
    return -1;
}

bool TDataSet::Locate(const QString &pKeyFields, const QList<Variant> &pKeyValues, TLocateOptions pOptions)
{
    CheckBrowseMode();
    const int row = MatchRow(SplitFieldNames(pKeyFields), pKeyValues, pOptions);
    if (row < 0)
        return false;
    DoBeforeScroll();
    MoveTo(row, false, false);
    DoAfterScroll();
    return true;
}

bool TDataSet::Locate(const QString &pKeyFields, const Variant &pKeyValue, TLocateOptions pOptions)
{
    return Locate(pKeyFields, QList<Variant> { pKeyValue }, pOptions);
}

Variant TDataSet::Lookup(
    const QString &pKeyFields, const QList<Variant> &pKeyValues, const QString &pResultField) const
{
    CheckActive();
    const int result = FieldByName(pResultField).Index();
    const int row = MatchRow(SplitFieldNames(pKeyFields), pKeyValues, {});
    return row < 0 ? Variant::Null() : FStore->Get(result, FView[row]);
}

Variant TDataSet::Lookup(
    const QString &pKeyFields, const Variant &pKeyValue, const QString &pResultField) const
{
    return Lookup(pKeyFields, QList<Variant> { pKeyValue }, pResultField);
}

TBookmark TDataSet::GetBookmark() const
{
    if (!Active())
        return {};
    const int slot = CurrentSlot();
    if (slot < 0)
        return {};
    return { slot, FStore->Generation(slot) };
}

bool TDataSet::BookmarkValid(const TBookmark &pBookmark) const
{
    if (!Active() || pBookmark.IsEmpty() || !FStore->IsAlive(pBookmark.Slot))
        return false;
    return FStore->Generation(pBookmark.Slot) == pBookmark.Generation && ViewPosition(pBookmark.Slot) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark &pBookmark)
{
    CheckBrowseMode();
    if (!BookmarkValid(pBookmark))
        raiseDataSet(QStringLiteral("Record not found"));
    DoBeforeScroll();
    MoveTo(ViewPosition(pBookmark.Slot), false, false);
    DoAfterScroll();
}

// ---- view: filter and index ---------------------------------------------------------------

bool TDataSet::Accepts(int pSlot) const
{
    if (!FFiltered)
        return true;
    if (FFilter && !FFilter->Accepts(*FStore, pSlot))
        return false;
    if (!FOnFilterRecord)
        return true;
    TReadSlot read(*this, pSlot);
    bool accept = true;
    FOnFilterRecord(const_cast<TDataSet *>(this), accept);
    return accept;
}

bool TDataSet::SlotLess(int pA, int pB) const
{
    for (const TSortKey &key : FSortKeys) {
        const int order = FStore->Compare(key.Column, pA, pB, key.CaseInsensitive);
        if (order != 0)
            return key.Descending ? order > 0 : order < 0;
    }
    return false;
}

int TDataSet::SortedPosition(int pSlot) const
{
    auto it = std::upper_bound(
        FView.begin(), FView.end(), pSlot, [this](int a, int b) { return SlotLess(a, b); });
    return int(it - FView.begin());
}

int TDataSet::ViewPosition(int pSlot) const
{
    EnsureView();
    auto it = std::find(FView.begin(), FView.end(), pSlot);
    return it == FView.end() ? -1 : int(it - FView.begin());
}

void TDataSet::EnsureView() const
{
    if (!FViewStale || !FStore)
        return;
    const int keep = FCurrentSlotWhenStale;
    const_cast<TDataSet *>(this)->RebuildView(false);
    if (keep >= 0) {
        auto it = std::find(FView.begin(), FView.end(), keep);
        if (it != FView.end())
            FCurrent = int(it - FView.begin());
    }
}

void TDataSet::RebuildView(bool pKeepCurrent)
{
    const int keep = pKeepCurrent && !FViewStale
        ? (FCurrent >= 0 && FCurrent < int(FView.size()) ? FView[FCurrent] : -1)
        : -1;
    FViewStale = false;
    FCurrentSlotWhenStale = -1;
    FView.clear();
    for (int slot : FStore->Order())
        if (Accepts(slot))
            FView.push_back(slot);
    if (!FSortKeys.empty())
        std::stable_sort(FView.begin(), FView.end(), [this](int a, int b) { return SlotLess(a, b); });
    auto it = keep >= 0 ? std::find(FView.begin(), FView.end(), keep) : FView.end();
    FCurrent = it != FView.end() ? int(it - FView.begin()) : (FView.empty() ? -1 : 0);
    FBof = FCurrent <= 0;
    FEof = FView.empty();
}

void TDataSet::BindFilter()
{
    if (FFiltered && FFilter)
        FFilter->Bind(*FStore, FFilterOptions);
}

void TDataSet::BindIndex()
{
    FSortKeys.clear();
    if (FIndexName.isEmpty())
        return;
    const TIndexDef *def = FIndexDefs.Find(FIndexName);
    if (!def)
        raiseDataSet(QStringLiteral("Index '%1' not found").arg(FIndexName));
    std::vector<TSortKey> keys;
    for (const QString &name : def->FieldList()) {
        const int column = FieldByName(name).Index();
        keys.push_back({ column, def->IsDescending(name), def->Options.testFlag(ixCaseInsensitive) });
    }
    FSortKeys = std::move(keys);
}

void TDataSet::SetFilter(const QString &pFilter)
{
    FetchAll();
    std::unique_ptr<TDataSetFilter> filter;
    if (!pFilter.trimmed().isEmpty())
        filter = std::make_unique<TDataSetFilter>(pFilter);
    if (Active() && FFiltered) {
        CheckBrowseMode();
        if (filter)
            filter->Bind(*FStore, FFilterOptions);
    }
    FFilterText = pFilter;
    FFilter = std::move(filter);
    if (Active() && FFiltered)
        ResetControls([&] { RebuildView(true); });
}

void TDataSet::SetFiltered(bool pFiltered)
{
    if (FFiltered == pFiltered)
        return;
    FetchAll();
    if (Active()) {
        CheckBrowseMode();
        if (pFiltered && FFilter)
            FFilter->Bind(*FStore, FFilterOptions);
    }
    FFiltered = pFiltered;
    if (Active())
        ResetControls([&] { RebuildView(true); });
}

void TDataSet::SetFilterOptions(TFilterOptions pOptions)
{
    FetchAll();
    FFilterOptions = pOptions;
    if (Active() && FFiltered) {
        CheckBrowseMode();
        BindFilter();
        ResetControls([&] { RebuildView(true); });
    }
}

void TDataSet::SetOnFilterRecord(TFilterRecordEvent pEvent)
{
    FetchAll();
    FOnFilterRecord = std::move(pEvent);
    if (Active() && FFiltered) {
        CheckBrowseMode();
        ResetControls([&] { RebuildView(true); });
    }
}

void TDataSet::SetIndexName(const QString &pIndexName)
{
    FetchAll();
    const QString previous = FIndexName;
    FIndexName = pIndexName.trimmed();
    if (!Active())
        return;
    CheckBrowseMode();
    try {
        BindIndex();
    } catch (...) {
        FIndexName = previous;
        BindIndex();
        throw;
    }
    ResetControls([&] { RebuildView(true); });
}

// ---- controls ---------------------------------------------------------------------------------

void TDataSet::ResetControls(const std::function<void()> &pChange)
{
    if (Notifying())
        Q_EMIT AboutToReset();
    struct TEmitReset {
        TDataSet *FDataSet;
        ~TEmitReset()
        {
            if (FDataSet->Notifying())
                Q_EMIT FDataSet->Reset();
        }
    } emitReset { this };
    pChange();
}

void TDataSet::EnableControls()
{
    if (FDisableCount == 0)
        return;
    if (--FDisableCount == 0)
        ResetControls([] {});
}

void TDataSet::FieldLayoutChanged()
{
    if (Active())
        ResetControls([] {});
}

Variant TDataSet::ValueAt(int pRow, int pField) const
{
    EnsureView();
    TReadSlot read(*this, FView.at(pRow));
    return FieldValue(pField);
}

Variant TDataSet::OldValue(int pField) const
{
    const int slot = FState == dsInsert ? -1 : CurrentSlot();
    return slot < 0 ? Variant::Null() : FStore->Get(pField, slot);
}

QString TDataSet::DisplayTextAt(int pRow, int pField) const
{
    EnsureView();
    TReadSlot read(*this, FView.at(pRow));
    return FFields[pField]->DisplayText();
}

QString TDataSet::TextAt(int pRow, int pField) const
{
    EnsureView();
    TReadSlot read(*this, FView.at(pRow));
    return FFields[pField]->Text();
}

// ---- stream -------------------------------------------------------------------------------------
// Layout: magic "CDXD", format version (quint16), field count, per field its name, kind
// ordinal, size, precision, required and read-only flags; row count; per row and field a
// null flag and, when not null, the value as qint32, qint64, double, bool, QString or
// QByteArray by the field's kind. Rows are in the order they were added.

namespace {

constexpr quint32 StreamMagic = 0x43445844; // "CDXD"
constexpr quint16 StreamVersion = 1;

void writeValue(QDataStream &pOut, const Variant &pValue)
{
    const QVariant &value = pValue.Value();
    switch (value.typeId()) {
    case QMetaType::Int:
        pOut << qint32(value.toInt());
        break;
    case QMetaType::LongLong:
        pOut << qint64(value.toLongLong());
        break;
    case QMetaType::Double:
        pOut << value.toDouble();
        break;
    case QMetaType::Bool:
        pOut << value.toBool();
        break;
    case QMetaType::QByteArray:
        pOut << value.toByteArray();
        break;
    default:
        pOut << value.toString();
        break;
    }
}

template <typename T> Variant readAs(QDataStream &pIn)
{
    T value {};
    pIn >> value;
    return Variant(value);
}

Variant readValue(QDataStream &pIn, TFieldType pType)
{
    if (TFieldKind::IsLargeInt(pType))
        return readAs<qint64>(pIn);
    if (TFieldKind::IsInteger(pType))
        return Variant(int(readAs<qint32>(pIn).Value().toInt()));
    if (TFieldKind::IsDateTime(pType))
        return Variant::DateTime(readAs<double>(pIn).Value().toDouble());
    if (TFieldKind::IsNumeric(pType))
        return readAs<double>(pIn);
    if (pType == ftBoolean)
        return readAs<bool>(pIn);
    if (TFieldKind::IsBlob(pType))
        return readAs<QByteArray>(pIn);
    return readAs<QString>(pIn);
}

} // namespace

void TDataSet::SaveToStream(QIODevice &pStream)
{
    CheckBrowseMode();
    FetchAll();
    QDataStream out(&pStream);
    out.setVersion(QDataStream::Qt_6_4);
    out << StreamMagic << StreamVersion;
    const QList<TFieldDef> &defs = FStore->Defs();
    out << qint32(defs.size());
    for (const auto &field : FFields)
        out << field->FieldName() << qint32(field->DataType()) << qint32(field->Size())
            << qint32(field->Precision()) << field->Required() << field->ReadOnly();
    out << qint32(FStore->RowCount());
    for (int slot : FStore->Order())
        for (int column = 0; column < FStore->ColumnCount(); ++column) {
            const bool isNull = FStore->IsNull(column, slot);
            out << isNull;
            if (!isNull)
                writeValue(out, FStore->Get(column, slot));
        }
}

void TDataSet::LoadFromStream(QIODevice &pStream)
{
    QDataStream in(&pStream);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    if (magic != StreamMagic || version != StreamVersion)
        raiseDataSet(QStringLiteral("The stream holds no dataset of this format"));
    qint32 fieldCount = 0;
    in >> fieldCount;
    TFieldDefs defs;
    for (int i = 0; i < fieldCount && in.status() == QDataStream::Ok; ++i) {
        TFieldDef def;
        qint32 type = 0, size = 0, precision = 0;
        in >> def.Name >> type >> size >> precision >> def.Required >> def.ReadOnly;
        def.DataType = TFieldType(type);
        def.Size = size;
        def.Precision = precision;
        defs.Add(def);
    }
    if (!Active()) {
        FFieldDefs = defs;
        Open();
    }
    std::vector<int> target; // own field of each stream field, -1 when absent
    for (const TFieldDef &def : defs.Items()) {
        const TField *field = FindField(def.Name);
        target.push_back(field ? field->Index() : -1);
    }
    DiscardBuffer();
    qint32 rowCount = 0;
    in >> rowCount;
    ResetControls([&] {
        FStore->Clear();
        QList<Variant> row(FieldCount(), Variant::Null());
        for (int r = 0; r < rowCount && in.status() == QDataStream::Ok; ++r) {
            row.fill(Variant::Null());
            for (int i = 0; i < fieldCount; ++i) {
                bool isNull = true;
                in >> isNull;
                const Variant value = isNull ? Variant::Null() : readValue(in, defs[i].DataType);
                if (target[i] >= 0)
                    row[target[i]] = value;
            }
            AppendStoredRow(row);
        }
        RebuildView(false);
    });
    ChangedRows();
    if (in.status() != QDataStream::Ok)
        raiseDataSet(QStringLiteral("The stream ended before the dataset"));
}
