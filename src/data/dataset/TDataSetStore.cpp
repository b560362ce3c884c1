#include "data/dataset/TDataSetStore.h"

#include "core/Rtl_Ansi.h"
#include "data/dataset/TDataSet.h"

#include <algorithm>
#include <cstring>

namespace {

template <typename T> int compareValues(const T &pA, const T &pB)
{
    return pA < pB ? -1 : (pB < pA ? 1 : 0);
}

// Pools grow by a quarter rather than doubling: a large table's texts stay close to their
// raw size, and the copies still cost a constant per character.
void ReservePool(std::vector<char16_t> &pPool, size_t pMore)
{
    const size_t needed = pPool.size() + pMore;
    if (needed > pPool.capacity())
        pPool.reserve(std::max(needed, pPool.size() + std::max<size_t>(pPool.size() / 4, 4096)));
}

// A pool is compacted once its dead text outweighs its live text and is worth the copy.
constexpr size_t MinGarbageToCompact = 1u << 16;

constexpr size_t SmallStoreRows = 64;

} // namespace

TDataSetStore::TDataSetStore(const QList<TFieldDef> &pDefs)
    : FDefs(pDefs)
{
    FColumns.resize(pDefs.size());
    for (int i = 0; i < pDefs.size(); ++i)
        FColumns[i].Storage = StorageOf(pDefs[i].DataType);
}

TDataSetStore::TStorage TDataSetStore::StorageOf(TFieldType pType)
{
    if (TFieldKind::IsLargeInt(pType))
        return TStorage::Int64;
    if (TFieldKind::IsInteger(pType))
        return TStorage::Int32;
    if (TFieldKind::IsNumeric(pType) || TFieldKind::IsDateTime(pType))
        return TStorage::Double;
    if (pType == ftBoolean)
        return TStorage::Bool;
    if (TFieldKind::IsBlob(pType))
        return TStorage::Bytes;
    return TStorage::String;
}

Variant TDataSetStore::ConvertToKind(TFieldType pType, const Variant &pValue)
{
    if (pValue.IsNullOrEmpty())
        return Variant::Null();
    if (TFieldKind::IsLargeInt(pType))
        return Variant(pValue.AsInt64());
    if (TFieldKind::IsInteger(pType))
        return Variant(pValue.AsInteger());
    if (TFieldKind::IsDateTime(pType))
        return Variant::DateTime(pValue.AsDateTime());
    if (TFieldKind::IsNumeric(pType))
        return Variant(pValue.AsFloat());
    if (pType == ftBoolean)
        return Variant(pValue.AsBoolean());
    if (TFieldKind::IsBlob(pType)) {
        if (pValue.Value().typeId() == QMetaType::QByteArray)
            return pValue;
        return Variant(Rtl::ToAnsi(pValue.AsString()));
    }
    return Variant(pValue.AsString());
}

void TDataSetStore::GrowColumns()
{
    for (TColumn &column : FColumns) {
        column.Null.push_back(true);
        switch (column.Storage) {
        case TStorage::Int32:
            column.Int32.push_back(0);
            break;
        case TStorage::Int64:
            column.Int64.push_back(0);
            break;
        case TStorage::Double:
            column.Double.push_back(0);
            break;
        case TStorage::Bool:
            column.Bool.push_back(0);
            break;
        case TStorage::String:
            column.Strings.push_back({});
            break;
        case TStorage::Bytes:
            column.Bytes.emplace_back();
            break;
        }
    }
}

void TDataSetStore::ResetCell(TColumn &pColumn, int pSlot)
{
    pColumn.Null[pSlot] = true;
    if (pColumn.Storage == TStorage::String) {
        pColumn.Garbage += pColumn.Strings[pSlot].Length;
        pColumn.Strings[pSlot] = {};
    } else if (pColumn.Storage == TStorage::Bytes) {
        pColumn.Bytes[pSlot] = QByteArray();
    }
}

int TDataSetStore::AddRow(int pBefore)
{
    int slot;
    if (!FFree.empty()) {
        slot = FFree.back();
        FFree.pop_back();
    } else {
        slot = FGeneration.size();
        FGeneration.push_back(0);
        FAlive.push_back(false);
        GrowColumns();
    }
    FAlive[slot] = true;
    if (pBefore < 0 || pBefore >= int(FOrder.size()))
        FOrder.push_back(slot);
    else
        FOrder.insert(FOrder.begin() + pBefore, slot);
    return slot;
}

void TDataSetStore::RemoveRow(int pSlot)
{
    auto it = std::find(FOrder.begin(), FOrder.end(), pSlot);
    if (it == FOrder.end())
        return;
    FOrder.erase(it);
    FreeSlot(pSlot);
}

void TDataSetStore::FreeSlot(int pSlot)
{
    for (TColumn &column : FColumns)
        ResetCell(column, pSlot);
    FAlive[pSlot] = false;
    ++FGeneration[pSlot];
    FFree.push_back(pSlot);
}

void TDataSetStore::RemoveAllRowsBut(int pSlot)
{
    bool kept = false;
    for (int slot : FOrder) {
        if (slot == pSlot)
            kept = true;
        else
            FreeSlot(slot);
    }
    FOrder.clear();
    if (!kept)
        return;
    FOrder.push_back(pSlot);
    for (TColumn &column : FColumns) {
        if (column.Storage != TStorage::String)
            continue;
        TStrRef &ref = column.Strings[pSlot];
        if (ref.Offset != 0)
            std::memmove(column.Pool.data(), column.Pool.data() + ref.Offset, ref.Length * sizeof(char16_t));
        ref.Offset = 0;
        column.Pool.resize(ref.Length);
        column.Garbage = 0;
    }
}

void TDataSetStore::Clear()
{
    // A small store is emptied in place and keeps its buffers: a one-way query empties its
    // two-row window at every row. A large one gives its memory back.
    if (FGeneration.size() <= SmallStoreRows) {
        for (TColumn &column : FColumns) {
            column.Null.clear();
            column.Int32.clear();
            column.Int64.clear();
            column.Double.clear();
            column.Bool.clear();
            column.Strings.clear();
            column.Pool.clear();
            column.Garbage = 0;
            column.Bytes.clear();
        }
        FOrder.clear();
        FGeneration.clear();
        FAlive.clear();
        FFree.clear();
        return;
    }
    const QList<TFieldDef> defs = FDefs;
    std::vector<TDataSet *> cursors = FCursors;
    *this = TDataSetStore(defs);
    FCursors = std::move(cursors);
}

bool TDataSetStore::IsAlive(int pSlot) const
{
    return pSlot >= 0 && pSlot < int(FAlive.size()) && FAlive[pSlot];
}

bool TDataSetStore::IsNull(int pColumn, int pSlot) const
{
    return FColumns[pColumn].Null[pSlot];
}

Variant TDataSetStore::Get(int pColumn, int pSlot) const
{
    const TColumn &column = FColumns[pColumn];
    if (column.Null[pSlot])
        return Variant::Null();
    switch (column.Storage) {
    case TStorage::Int32:
        return Variant(int(column.Int32[pSlot]));
    case TStorage::Int64:
        return Variant(qint64(column.Int64[pSlot]));
    case TStorage::Double:
        if (TFieldKind::IsDateTime(FDefs[pColumn].DataType))
            return Variant::DateTime(column.Double[pSlot]);
        return Variant(column.Double[pSlot]);
    case TStorage::Bool:
        return Variant(column.Bool[pSlot] != 0);
    case TStorage::String:
        return Variant(StringView(pColumn, pSlot).toString());
    case TStorage::Bytes:
        return Variant(column.Bytes[pSlot]);
    }
    return Variant::Null();
}

QStringView TDataSetStore::StringView(int pColumn, int pSlot) const
{
    const TColumn &column = FColumns[pColumn];
    if (column.Storage != TStorage::String || column.Null[pSlot])
        return {};
    const TStrRef ref = column.Strings[pSlot];
    return QStringView(column.Pool.data() + ref.Offset, qsizetype(ref.Length));
}

qint64 TDataSetStore::IntegerAt(int pColumn, int pSlot) const
{
    const TColumn &column = FColumns[pColumn];
    switch (column.Storage) {
    case TStorage::Int32:
        return column.Int32[pSlot];
    case TStorage::Int64:
        return column.Int64[pSlot];
    case TStorage::Bool:
        return column.Bool[pSlot];
    default:
        return Get(pColumn, pSlot).AsInt64();
    }
}

double TDataSetStore::NumberAt(int pColumn, int pSlot) const
{
    const TColumn &column = FColumns[pColumn];
    switch (column.Storage) {
    case TStorage::Double:
        return column.Double[pSlot];
    case TStorage::Int32:
    case TStorage::Int64:
    case TStorage::Bool:
        return double(IntegerAt(pColumn, pSlot));
    default:
        return Get(pColumn, pSlot).AsFloat();
    }
}

void TDataSetStore::SetString(TColumn &pColumn, int pSlot, QStringView pText)
{
    pColumn.Garbage += pColumn.Strings[pSlot].Length;
    TStrRef ref;
    ref.Offset = quint32(pColumn.Pool.size());
    ref.Length = quint32(pText.size());
    const char16_t *data = reinterpret_cast<const char16_t *>(pText.utf16());
    ReservePool(pColumn.Pool, size_t(pText.size()));
    pColumn.Pool.insert(pColumn.Pool.end(), data, data + pText.size());
    pColumn.Strings[pSlot] = ref;
    if (pColumn.Garbage > MinGarbageToCompact && pColumn.Garbage * 2 > pColumn.Pool.size())
        CompactPool(pColumn);
}

void TDataSetStore::CompactPool(TColumn &pColumn)
{
    std::vector<char16_t> pool;
    pool.reserve(pColumn.Pool.size() - pColumn.Garbage);
    for (size_t slot = 0; slot < pColumn.Strings.size(); ++slot) {
        TStrRef &ref = pColumn.Strings[slot];
        const quint32 offset = quint32(pool.size());
        pool.insert(
            pool.end(), pColumn.Pool.begin() + ref.Offset, pColumn.Pool.begin() + ref.Offset + ref.Length);
        ref.Offset = offset;
    }
    pColumn.Pool = std::move(pool);
    pColumn.Garbage = 0;
}

void TDataSetStore::Set(int pColumn, int pSlot, const Variant &pValue)
{
    TColumn &column = FColumns[pColumn];
    if (pValue.IsNullOrEmpty()) {
        ResetCell(column, pSlot);
        return;
    }
    // value<T>() reads a value of its own type in place, without the conversion machinery.
    const QVariant &value = pValue.Value();
    switch (column.Storage) {
    case TStorage::Int32:
        SetInt32(pColumn, pSlot, value.value<int>());
        break;
    case TStorage::Int64:
        SetInt64(pColumn, pSlot, value.value<qint64>());
        break;
    case TStorage::Double:
        SetDouble(pColumn, pSlot, value.value<double>());
        break;
    case TStorage::Bool:
        SetBool(pColumn, pSlot, value.value<bool>());
        break;
    case TStorage::String:
        if (value.typeId() == QMetaType::QString)
            SetText(pColumn, pSlot, *static_cast<const QString *>(value.constData()));
        else
            SetText(pColumn, pSlot, value.toString());
        break;
    case TStorage::Bytes:
        column.Null[pSlot] = false;
        column.Bytes[pSlot] = value.toByteArray();
        break;
    }
}

// A typed value into a column of another storage would land in a vector the column does not
// fill.
TDataSetStore::TColumn &TDataSetStore::TypedColumn(int pColumn, TStorage pStorage)
{
    TColumn &column = FColumns[pColumn];
    if (column.Storage != pStorage)
        throw EDatabaseError(
            QStringLiteral("Field '%1' does not hold values of this kind").arg(FDefs[pColumn].Name));
    return column;
}

void TDataSetStore::SetInt32(int pColumn, int pSlot, qint32 pValue)
{
    TColumn &column = TypedColumn(pColumn, TStorage::Int32);
    column.Null[pSlot] = false;
    column.Int32[pSlot] = pValue;
}

void TDataSetStore::SetInt64(int pColumn, int pSlot, qint64 pValue)
{
    TColumn &column = TypedColumn(pColumn, TStorage::Int64);
    column.Null[pSlot] = false;
    column.Int64[pSlot] = pValue;
}

void TDataSetStore::SetDouble(int pColumn, int pSlot, double pValue)
{
    TColumn &column = TypedColumn(pColumn, TStorage::Double);
    column.Null[pSlot] = false;
    column.Double[pSlot] = pValue;
}

void TDataSetStore::SetBool(int pColumn, int pSlot, bool pValue)
{
    TColumn &column = TypedColumn(pColumn, TStorage::Bool);
    column.Null[pSlot] = false;
    column.Bool[pSlot] = pValue ? 1 : 0;
}

void TDataSetStore::SetText(int pColumn, int pSlot, QStringView pValue)
{
    TColumn &column = TypedColumn(pColumn, TStorage::String);
    column.Null[pSlot] = false;
    SetString(column, pSlot, pValue);
}

bool TDataSetStore::HoldsKindOf(TStorage pStorage, const QVariant &pValue)
{
    switch (pStorage) {
    case TStorage::Int32:
        return pValue.typeId() == QMetaType::Int;
    case TStorage::Int64:
        return pValue.typeId() == QMetaType::LongLong;
    case TStorage::Double:
        return pValue.typeId() == QMetaType::Double;
    case TStorage::Bool:
        return pValue.typeId() == QMetaType::Bool;
    case TStorage::String:
        return pValue.typeId() == QMetaType::QString;
    case TStorage::Bytes:
        return pValue.typeId() == QMetaType::QByteArray;
    }
    return false;
}

void TDataSetStore::Store(int pColumn, int pSlot, const Variant &pValue)
{
    if (pValue.IsNullOrEmpty() || HoldsKindOf(FColumns[pColumn].Storage, pValue.Value()))
        Set(pColumn, pSlot, pValue);
    else
        Set(pColumn, pSlot, ConvertToKind(FDefs[pColumn].DataType, pValue));
}

// Cells of the same storage are copied as they are stored: converting them would give the
// same value back.
void TDataSetStore::CopyCell(
    int pColumn, int pSlot, const TDataSetStore &pSource, int pSourceColumn, int pSourceSlot)
{
    const TColumn &from = pSource.FColumns[pSourceColumn];
    TColumn &to = FColumns[pColumn];
    // A text of this store's own pool could move while it is appended to it.
    if (from.Storage != to.Storage || (&pSource == this && to.Storage == TStorage::String)) {
        Set(pColumn, pSlot, ConvertToKind(FDefs[pColumn].DataType, pSource.Get(pSourceColumn, pSourceSlot)));
        return;
    }
    if (from.Null[pSourceSlot]) {
        ResetCell(to, pSlot);
        return;
    }
    to.Null[pSlot] = false;
    switch (to.Storage) {
    case TStorage::Int32:
        to.Int32[pSlot] = from.Int32[pSourceSlot];
        break;
    case TStorage::Int64:
        to.Int64[pSlot] = from.Int64[pSourceSlot];
        break;
    case TStorage::Double:
        to.Double[pSlot] = from.Double[pSourceSlot];
        break;
    case TStorage::Bool:
        to.Bool[pSlot] = from.Bool[pSourceSlot];
        break;
    case TStorage::String:
        SetString(to, pSlot, pSource.StringView(pSourceColumn, pSourceSlot));
        break;
    case TStorage::Bytes:
        to.Bytes[pSlot] = from.Bytes[pSourceSlot];
        break;
    }
}

int TDataSetStore::Compare(int pColumn, int pSlotA, int pSlotB, bool pCaseInsensitive) const
{
    const TColumn &column = FColumns[pColumn];
    const bool nullA = column.Null[pSlotA];
    const bool nullB = column.Null[pSlotB];
    if (nullA || nullB)
        return nullA == nullB ? 0 : (nullA ? -1 : 1);
    switch (column.Storage) {
    case TStorage::Int32:
        return compareValues(column.Int32[pSlotA], column.Int32[pSlotB]);
    case TStorage::Int64:
        return compareValues(column.Int64[pSlotA], column.Int64[pSlotB]);
    case TStorage::Double:
        return compareValues(column.Double[pSlotA], column.Double[pSlotB]);
    case TStorage::Bool:
        return compareValues(column.Bool[pSlotA], column.Bool[pSlotB]);
    case TStorage::String:
        return StringView(pColumn, pSlotA)
            .compare(StringView(pColumn, pSlotB), pCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    case TStorage::Bytes:
        return compareValues(column.Bytes[pSlotA], column.Bytes[pSlotB]);
    }
    return 0;
}

void TDataSetStore::Attach(TDataSet *pCursor)
{
    FCursors.push_back(pCursor);
}

void TDataSetStore::Detach(TDataSet *pCursor)
{
    std::erase(FCursors, pCursor);
}

void TDataSetStore::NotifyChanged(const TDataSet *pChanger)
{
    for (TDataSet *cursor : FCursors)
        if (cursor != pChanger)
            cursor->StoreChangedElsewhere();
}
