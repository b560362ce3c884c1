#pragma once
// Row storage of the in-memory datasets, shared by a dataset and its cloned cursors.
// Values are kept column by column in typed vectors (texts in one UTF-16 pool per column),
// so a table of a hundred thousand rows costs little more than its raw values and a cell
// costs no heap allocation of its own. Rows live in numbered slots; a freed slot is
// reused with a new generation, which keeps bookmarks of deleted rows from matching.

#include "core/Rtl_Variant.h"
#include "data/dataset/TFieldDef.h"

#include <QStringView>
#include <deque>
#include <vector>

class TDataSet;

class TDataSetStore {
public:
    // How a column keeps its values: what the typed setters below take.
    enum class TStorage : quint8 { Int32, Int64, Double, Bool, String, Bytes };

    explicit TDataSetStore(const QList<TFieldDef> &pDefs);

    const QList<TFieldDef> &Defs() const { return FDefs; }
    int ColumnCount() const { return FColumns.size(); }

    // Rows in the order they were added (the natural order without an index).
    const std::deque<int> &Order() const { return FOrder; }
    // A new empty (all null) row placed before natural position pBefore (-1: at the end).
    int AddRow(int pBefore);
    void RemoveRow(int pSlot);
    // Every row but pSlot goes, in one pass; the texts left move to the front of their pools,
    // so that a store that keeps one row at a time (a one-way query's window) stays small.
    void RemoveAllRowsBut(int pSlot);
    void Clear();
    bool IsAlive(int pSlot) const;
    quint32 Generation(int pSlot) const { return FGeneration[pSlot]; }
    int RowCount() const { return FOrder.size(); }

    bool IsNull(int pColumn, int pSlot) const;
    Variant Get(int pColumn, int pSlot) const;
    // pValue must already be of the column's kind (see ConvertToKind) or Null.
    void Set(int pColumn, int pSlot, const Variant &pValue);
    // A value of any kind, converted as ConvertToKind does; one already of the column's kind
    // goes in as it is.
    void Store(int pColumn, int pSlot, const Variant &pValue);
    // Typed cells, for writers that produce values of the column's storage (a fetch from
    // the server's message): no Variant per value. A setter of another storage than the
    // column's raises EDatabaseError.
    TStorage Storage(int pColumn) const { return FColumns[pColumn].Storage; }
    void SetNull(int pColumn, int pSlot) { ResetCell(FColumns[pColumn], pSlot); }
    void SetInt32(int pColumn, int pSlot, qint32 pValue);
    void SetInt64(int pColumn, int pSlot, qint64 pValue);
    void SetDouble(int pColumn, int pSlot, double pValue); // TDateTime for dates
    void SetBool(int pColumn, int pSlot, bool pValue);
    void SetText(int pColumn, int pSlot, QStringView pValue);
    // The cell of another store (or of this one), converted as Set would take it.
    void CopyCell(int pColumn, int pSlot, const TDataSetStore &pSource, int pSourceColumn, int pSourceSlot);
    // Texts of text columns without a copy; empty for other columns.
    QStringView StringView(int pColumn, int pSlot) const;
    // A non-null cell of a number, date or logical column read in place, as Get would give
    // it converted: integers (and logicals as 0 or 1) exactly, the rest as their double.
    qint64 IntegerAt(int pColumn, int pSlot) const;
    double NumberAt(int pColumn, int pSlot) const;
    // Nulls first; numbers by value; texts ordinally, optionally without regard to case.
    int Compare(int pColumn, int pSlotA, int pSlotB, bool pCaseInsensitive) const;

    // Converts a value to the kind a column of pType holds: qint32/qint64/double/bool/
    // QString/QByteArray, TDateTime for dates. Null and unassigned become Null; EConvertError
    // when the value does not convert.
    static Variant ConvertToKind(TFieldType pType, const Variant &pValue);

    // Cursors over this store, told when one of them changes the rows.
    void Attach(TDataSet *pCursor);
    void Detach(TDataSet *pCursor);
    void NotifyChanged(const TDataSet *pChanger);

private:
    struct TStrRef {
        quint32 Offset = 0;
        quint32 Length = 0;
    };
    struct TColumn {
        TStorage Storage = TStorage::Int32;
        std::vector<bool> Null;
        std::vector<qint32> Int32;
        std::vector<qint64> Int64;
        std::vector<double> Double;
        std::vector<quint8> Bool;
        std::vector<TStrRef> Strings;
        std::vector<char16_t> Pool;
        size_t Garbage = 0;
        std::vector<QByteArray> Bytes;
    };

    static TStorage StorageOf(TFieldType pType);
    TColumn &TypedColumn(int pColumn, TStorage pStorage);
    static bool HoldsKindOf(TStorage pStorage, const QVariant &pValue);
    void GrowColumns();
    void ResetCell(TColumn &pColumn, int pSlot);
    void FreeSlot(int pSlot);
    void SetString(TColumn &pColumn, int pSlot, QStringView pText);
    void CompactPool(TColumn &pColumn);

    QList<TFieldDef> FDefs;
    std::vector<TColumn> FColumns;
    std::deque<int> FOrder; // a deque: rows leave from the front as a save writes them
    std::vector<quint32> FGeneration;
    std::vector<bool> FAlive;
    std::vector<int> FFree;
    std::vector<TDataSet *> FCursors;
};
