#pragma once
// Vocabulary of the in-memory datasets: field kinds, dataset states, option sets, bookmarks
// and the dataset error class. Field kinds keep the ordinals of the original platform,
// since field definitions travel as ordinals (table definitions, the snapshot stream).

#include "core/TExceptions.h"

#include <QFlags>
#include <QtGlobal>

enum TFieldType : quint8 {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftVarBytes = 13,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    ftFmtMemo = 18,
    ftFixedChar = 23,
    ftWideString = 24,
    ftLargeint = 25,
    ftGuid = 35,
    ftTimeStamp = 36,
    ftFMTBcd = 37,
    ftFixedWideChar = 38,
    ftWideMemo = 39,
    ftLongWord = 42,
    ftShortint = 43,
    ftByte = 44,
    ftExtended = 45,
    ftSingle = 51
};

// Kind families that the text conversions, comparisons and storage tell apart.
namespace TFieldKind {
bool IsKnown(TFieldType pType);
bool IsString(TFieldType pType); // text of any length, memos included
bool IsSizedString(TFieldType pType); // text of a column's declared length: no memo
bool IsInteger(TFieldType pType);
bool IsLargeInt(TFieldType pType);
bool IsFloat(TFieldType pType); // float, single, extended
bool IsDecimal(TFieldType pType); // BCD, FMT-BCD
bool IsNumeric(TFieldType pType); // any integer, float, currency or decimal
bool IsDateTime(TFieldType pType);
bool IsBlob(TFieldType pType); // byte contents (not memos)
} // namespace TFieldKind

// Where a field's text sits in grids and bound controls.
enum class TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };

enum class TDataSetState : quint8 { dsInactive, dsBrowse, dsEdit, dsInsert };
using enum TDataSetState;

enum class TLocateOption : quint8 { loCaseInsensitive = 1, loPartialKey = 2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)
using enum TLocateOption;

enum class TFilterOption : quint8 { foCaseInsensitive = 1 };
Q_DECLARE_FLAGS(TFilterOptions, TFilterOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFilterOptions)
using enum TFilterOption;

enum class TIndexOption : quint8 { ixDescending = 1, ixCaseInsensitive = 2 };
Q_DECLARE_FLAGS(TIndexOptions, TIndexOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TIndexOptions)
using enum TIndexOption;

// A row's identity within its table: stays valid while the row lives, whatever the
// filter, index or position, and never matches a later row that reuses the storage.
struct TBookmark {
    int Slot = -1;
    quint32 Generation = 0;
    bool IsEmpty() const { return Slot < 0; }
    bool operator==(const TBookmark &) const = default;
};

// Misuse of a dataset (wrong state, unknown field, bad filter, bad stream).
CALDRIX_EXCEPTION_CLASS(EDatabaseError, Exception)
