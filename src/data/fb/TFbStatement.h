#pragma once
// A prepared SQL statement with its parameters and, for row-returning texts, its cursor.
// Parameters are named (":NAME", bound on every place the name occurs) or positional.
// Values cross this boundary as Variant and are converted to the column's SQL type here;
// fetched values can also be read typed, without a Variant.

#include "core/Rtl_Variant.h"
#include "data/fb/TFbSqlText.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}
class TFbAttachment;
class TFbTransaction;

// The server's own classification of a prepared text.
enum class TFbStatementKind {
    Unknown,
    Select,
    Insert,
    Update,
    Delete,
    Ddl,
    GetSegment,
    PutSegment,
    ExecProcedure,
    StartTransaction,
    Commit,
    Rollback,
    SelectForUpdate,
    SetGenerator,
    Savepoint
};

enum class TFbParamStyle { Named, Positional };

// Description of a parameter or of a result column.
struct TFbColumn {
    QString FieldName; // column of the relation, empty for an expression
    QString Alias; // name the statement gives the column
    QString Relation;
    unsigned SqlType = 0; // SQL_* code without the nullable bit
    int SubType = 0;
    int Scale = 0;
    unsigned Length = 0; // bytes in the message
    unsigned CharSet = 0;
    bool Nullable = false;
    unsigned Offset = 0;
    unsigned NullOffset = 0;

    bool IsText() const;
    bool IsBlob() const;
    bool IsTextBlob() const;
};

class TFbStatement {
public:
    explicit TFbStatement(TFbAttachment &pAttachment);
    ~TFbStatement();
    TFbStatement(const TFbStatement &) = delete;
    TFbStatement &operator=(const TFbStatement &) = delete;

    void Prepare(
        TFbTransaction &pTransaction, const QString &pSql, TFbParamStyle pStyle = TFbParamStyle::Named);
    void Unprepare();
    bool IsPrepared() const { return FStatement != nullptr; }
    const QString &Sql() const { return FSql; }

    TFbStatementKind Kind() const { return FKind; }
    // Whether running the text means opening a cursor: the select kinds. The server
    // reports an EXECUTE BLOCK that declares RETURNS as a select, so it opens one too;
    // EXECUTE PROCEDURE delivers its one row through Execute.
    bool OpensCursor() const;

    int ParamCount() const { return int(FParams.size()); }
    // Distinct parameter names in order of first use; empty for positional texts.
    QStringList ParamNames() const;
    // The name of each placeholder, in text order; a name used twice appears twice.
    const QStringList &ParamNamesByPosition() const { return FParsed.Names; }
    bool HasParam(const QString &pName) const;
    const TFbColumn &ParamInfo(int pIndex) const;
    // Sets every place the name occurs; raises EFbError for an unknown name.
    void SetParam(const QString &pName, const Variant &pValue);
    void SetParam(int pIndex, const Variant &pValue);
    // Every parameter back to unassigned, which is sent as Null.
    void ClearParams();

    // Runs a text without cursor. When it returns values (EXECUTE PROCEDURE, RETURNING)
    // they are the current row.
    void Execute(TFbTransaction &pTransaction);
    void Open(TFbTransaction &pTransaction);
    // Moves to the next row; false after the last one (the cursor is then closed).
    bool Fetch();
    // Never raises: a cursor whose transaction has ended is already closed on the server.
    void CloseCursor();
    // Open answers no rows without asking the server when a value cannot fit the parameter's
    // type, too long a text or too large a number (see CannotMatch); the cursor counts as open
    // until the first Fetch.
    bool IsOpen() const { return FCursor != nullptr || FNoRows; }
    bool HasRow() const { return FHasRow; }
    qint64 RowsAffected() const;

    int ColumnCount() const { return int(FColumns.size()); }
    const TFbColumn &Column(int pIndex) const;
    // Case-insensitive look-up by alias; -1 when absent.
    int ColumnIndex(const QString &pName) const;
    bool IsNull(int pIndex) const;
    // Values: Null, int, qint64, double (scaled numbers, floats), bool, QString (text and
    // text blobs, CHAR without trailing blanks), QByteArray (binary blobs), or a date-time.
    Variant Value(int pIndex) const;
    Variant Value(const QString &pName) const;

    // Typed reads of a non-null column of the current row, for callers that know its kind and
    // keep the value without a Variant: what Value gives, as that type.
    // Integers unscaled (SHORT, LONG, INT64; scaled ones are FloatValue).
    qint64 IntegerValue(int pIndex) const;
    // Scaled integers, FLOAT and DOUBLE.
    double FloatValue(int pIndex) const;
    // DATE, TIME and TIMESTAMP.
    TDateTime DateTimeValue(int pIndex) const;
    bool BooleanValue(int pIndex) const;
    // CHAR (without trailing blanks) and VARCHAR of a character set other than OCTETS, and
    // text blobs, decoded into pText, whose buffer is reused when it has the room.
    void TextValue(int pIndex, QString &pText) const;

private:
    void LoadMetadata();
    bool CannotMatch() const;
    void BuildInputMessage(TFbTransaction &pTransaction);
    void DescribeInputMessage(const std::vector<QByteArray> &pBytes);
    // The slot of a blob value sent in the message, 0 to send it as a blob; takes the slot
    // from pBudget, the bytes the message has left.
    unsigned InlineBlobLength(size_t pIndex, const QByteArray &pBytes, unsigned &pBudget) const;
    // pText: the value's bytes when the parameter is text or a blob.
    void WriteParam(
        TFbTransaction &pTransaction, const TFbColumn &pSlot, const Variant &pValue, const QByteArray &pText);
    QByteArray TextBytes(const Variant &pValue) const;
    QByteArray ReadBlob(const TFbColumn &pColumn) const;
    // Into pBytes, whose buffer is reused when it has the room.
    void ReadBlob(const TFbColumn &pColumn, QByteArray &pBytes) const;
    void WriteBlob(TFbTransaction &pTransaction, const TFbColumn &pColumn, const QByteArray &pBytes);
    int CheckedColumn(int pIndex) const;
    // The column's value in the message of the current row; raises without a row.
    const char *RowData(const TFbColumn &pColumn) const;
    QByteArrayView MessageText(const TFbColumn &pColumn) const;
    void ReleaseMetadata();

    TFbAttachment &FAttachment;
    QString FSql;
    TFbParsedSql FParsed;
    TFbStatementKind FKind = TFbStatementKind::Unknown;
    Firebird::IStatement *FStatement = nullptr;
    Firebird::IResultSet *FCursor = nullptr;
    Firebird::IMessageMetadata *FInMeta = nullptr;
    Firebird::IMessageMetadata *FOutMeta = nullptr;
    Firebird::IMessageMetadata *FMessageMeta = nullptr; // input as sent, see BuildInputMessage
    std::vector<TFbColumn> FMessageLayout; // of FMessageMeta
    std::vector<TFbColumn> FParams;
    std::vector<Variant> FParamValues;
    std::vector<TFbColumn> FColumns;
    QByteArray FInBuffer;
    QByteArray FOutBuffer;
    mutable QByteArray FBlobSegment; // see ReadBlob
    mutable QByteArray FBlobText; // a text blob's bytes on their way to TextValue
    bool FHasRow = false;
    bool FNoRows = false; // an open that answered no rows, see CannotMatch
    TFbTransaction *FRowTransaction = nullptr; // reads the blobs of the current row
};
