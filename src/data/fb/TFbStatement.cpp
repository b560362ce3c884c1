#include "data/fb/TFbStatement.h"

#include "data/fb/TFbAttachment.h"
#include "data/fb/TFbClient.h"
#include "data/fb/TFbTransaction.h"

#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ibase.h>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr unsigned SqlDialect = 3;
constexpr unsigned CharSetOctets = 1;
constexpr int BlobSegment = 32768;

TFbStatementKind kindFromServer(unsigned pType)
{
    switch (pType) {
    case isc_info_sql_stmt_select:
        return TFbStatementKind::Select;
    case isc_info_sql_stmt_insert:
        return TFbStatementKind::Insert;
    case isc_info_sql_stmt_update:
        return TFbStatementKind::Update;
    case isc_info_sql_stmt_delete:
        return TFbStatementKind::Delete;
    case isc_info_sql_stmt_ddl:
        return TFbStatementKind::Ddl;
    case isc_info_sql_stmt_get_segment:
        return TFbStatementKind::GetSegment;
    case isc_info_sql_stmt_put_segment:
        return TFbStatementKind::PutSegment;
    case isc_info_sql_stmt_exec_procedure:
        return TFbStatementKind::ExecProcedure;
    case isc_info_sql_stmt_start_trans:
        return TFbStatementKind::StartTransaction;
    case isc_info_sql_stmt_commit:
        return TFbStatementKind::Commit;
    case isc_info_sql_stmt_rollback:
        return TFbStatementKind::Rollback;
    case isc_info_sql_stmt_select_for_upd:
        return TFbStatementKind::SelectForUpdate;
    case isc_info_sql_stmt_set_generator:
        return TFbStatementKind::SetGenerator;
    case isc_info_sql_stmt_savepoint:
        return TFbStatementKind::Savepoint;
    default:
        return TFbStatementKind::Unknown;
    }
}

std::vector<TFbColumn> describe(Firebird::IMessageMetadata *pMeta)
{
    std::vector<TFbColumn> columns;
    if (!pMeta)
        return columns;
    TFbClient::Call([&](TFbStatusWrapper *pStatus) {
        const unsigned count = pMeta->getCount(pStatus);
        for (unsigned i = 0; i < count; ++i) {
            TFbColumn column;
            column.FieldName = QString::fromUtf8(pMeta->getField(pStatus, i));
            column.Alias = QString::fromUtf8(pMeta->getAlias(pStatus, i));
            column.Relation = QString::fromUtf8(pMeta->getRelation(pStatus, i));
            column.SqlType = pMeta->getType(pStatus, i) & ~1u;
            column.SubType = pMeta->getSubType(pStatus, i);
            column.Scale = pMeta->getScale(pStatus, i);
            column.Length = pMeta->getLength(pStatus, i);
            column.CharSet = pMeta->getCharSet(pStatus, i);
            column.Nullable = pMeta->isNullable(pStatus, i);
            column.Offset = pMeta->getOffset(pStatus, i);
            column.NullOffset = pMeta->getNullOffset(pStatus, i);
            columns.push_back(column);
        }
    });
    return columns;
}

qint64 powerOfTen(int pExponent)
{
    qint64 value = 1;
    for (int i = 0; i < pExponent; ++i)
        value *= 10;
    return value;
}

// The values a parameter of an unscaled integer type holds; nothing for any other type.
std::optional<std::pair<qint64, qint64>> integerRange(const TFbColumn &pParam)
{
    if (pParam.Scale != 0)
        return std::nullopt;
    switch (pParam.SqlType) {
    case SQL_SHORT:
        return std::pair<qint64, qint64> { std::numeric_limits<ISC_SHORT>::min(),
            std::numeric_limits<ISC_SHORT>::max() };
    case SQL_LONG:
        return std::pair<qint64, qint64> { std::numeric_limits<ISC_LONG>::min(),
            std::numeric_limits<ISC_LONG>::max() };
    case SQL_INT64:
        return std::pair<qint64, qint64> { std::numeric_limits<ISC_INT64>::min(),
            std::numeric_limits<ISC_INT64>::max() };
    default:
        return std::nullopt;
    }
}

// Whether pValue is a whole number outside [pMin, pMax]: a code of more digits than its key
// holds, for one. Text that is no whole number is left to the conversion, which refuses it.
bool outOfRange(const Variant &pValue, qint64 pMin, qint64 pMax)
{
    const QVariant &raw = pValue.Value();
    switch (raw.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const qint64 value = raw.toLongLong();
        return value < pMin || value > pMax;
    }
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return raw.toULongLong() > quint64(pMax);
    case QMetaType::Double:
    case QMetaType::Float: {
        // Rounded as the conversion rounds; 2^63 itself is past the largest INT64.
        const double value = raw.toDouble();
        return value < double(pMin) - 0.5 || value >= double(pMax) + 0.5;
    }
    case QMetaType::QString: {
        static const QRegularExpression wholeNumber(QStringLiteral("^\\s*([+-]?)0*(\\d+)\\s*$"));
        const QRegularExpressionMatch match = wholeNumber.match(raw.toString());
        if (!match.hasMatch())
            return false;
        bool fits = false;
        const qint64 value = QString(match.captured(1) + match.captured(2)).toLongLong(&fits);
        return !fits || value < pMin || value > pMax;
    }
    default:
        return false;
    }
}

[[noreturn]] void raiseOverflow(const QString &pText)
{
    throw EConvertError(QStringLiteral("'%1' não cabe no tipo numérico do parâmetro").arg(pText));
}

// pDigits * 10^pExponent as an integer with pDecimals decimals, rounded half away from zero
// on the decimal digits; nothing when it takes more than 18 digits.
std::optional<qint64> scaledDigits(std::string_view pDigits, int pExponent, int pDecimals)
{
    while (pDigits.size() > 1 && pDigits.front() == '0')
        pDigits.remove_prefix(1);
    const int shift = pExponent + pDecimals; // the scaled value is pDigits * 10^shift
    if (shift > 0 && int(pDigits.size()) + shift > 18 && pDigits != "0")
        return std::nullopt;
    std::string integral(pDigits);
    char firstDropped = '0';
    if (shift < 0) {
        const int keep = int(pDigits.size()) + shift;
        firstDropped = keep >= 0 && keep < int(pDigits.size()) ? pDigits[size_t(keep)] : '0';
        integral = keep > 0 ? std::string(pDigits.substr(0, size_t(keep))) : std::string();
    } else if (pDigits != "0") {
        integral.append(size_t(shift), '0');
    }
    if (integral.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const char digit : integral)
        value = value * 10 + (digit - '0');
    if (firstDropped >= '5')
        ++value;
    return value;
}

qint64 withSign(bool pNegative, qint64 pValue)
{
    return pNegative ? -pValue : pValue;
}

// A decimal text ("-12.345", "1e-3") as an integer with pDecimals decimals, so that a value
// reaches a NUMERIC column as it reads rather than as the nearest binary fraction.
qint64 scaledFromDecimalText(const QString &pText, int pDecimals)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?(?:[eE]([+-]?\\d+))?\\s*$"));
    const QRegularExpressionMatch match = number.match(pText);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        throw EConvertError(QStringLiteral("'%1' não é um número válido").arg(pText));
    const std::string digits = QString(match.captured(2) + match.captured(3)).toStdString();
    const int exponent = match.captured(4).toInt() - int(match.captured(3).size());
    const std::optional<qint64> value = scaledDigits(digits, exponent, pDecimals);
    if (!value)
        raiseOverflow(pText);
    return withSign(match.captured(1) == QLatin1String("-"), *value);
}

// A float as its 15 significant digits read, the digits the run time shows for it; written
// without a text, since a save converts every decimal of every row.
qint64 scaledFromFloat(double pValue, int pDecimals)
{
    const auto asText = [pValue] { return QString::number(pValue, 'g', 15); };
    if (!std::isfinite(pValue))
        throw EConvertError(QStringLiteral("'%1' não é um número válido").arg(asText()));
    // Most values are the nearest double to a decimal of pDecimals places: such a decimal of at
    // most 15 digits is what the 15 digits read, so the text is needed only for the others.
    if (pDecimals >= 0 && pDecimals <= 18) {
        const double factor = double(powerOfTen(pDecimals));
        const double scaled = std::round(std::fabs(pValue) * factor);
        if (scaled < 1e15 && scaled / factor == std::fabs(pValue))
            return withSign(std::signbit(pValue), qint64(scaled));
    }
    // d.dddddddddddddde±x: fifteen digits, the point after the first.
    char text[32];
    char *end
        = std::to_chars(text, text + sizeof text, std::fabs(pValue), std::chars_format::scientific, 14).ptr;
    char *e = std::find(text, end, 'e');
    std::string digits(text, e);
    digits.erase(1, 1);
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    const std::optional<qint64> value = scaledDigits(digits, exponent - int(digits.size()) + 1, pDecimals);
    if (!value)
        raiseOverflow(asText());
    return withSign(std::signbit(pValue), *value);
}

qint64 scaledInteger(const Variant &pValue, int pScale)
{
    const int decimals = -pScale;
    const QVariant &raw = pValue.Value();
    switch (raw.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool: {
        const qint64 factor = powerOfTen(decimals);
        const qint64 value = pValue.AsInt64();
        if (value > std::numeric_limits<qint64>::max() / factor
            || value < std::numeric_limits<qint64>::min() / factor)
            raiseOverflow(QString::number(value));
        return value * factor;
    }
    case QMetaType::QString:
        return scaledFromDecimalText(raw.toString(), decimals);
    default:
        return scaledFromFloat(pValue.AsFloat(), decimals);
    }
}

template <typename T> void storeInteger(char *pTarget, qint64 pValue)
{
    if (pValue < std::numeric_limits<T>::min() || pValue > std::numeric_limits<T>::max())
        raiseOverflow(QString::number(pValue));
    const T value = T(pValue);
    std::memcpy(pTarget, &value, sizeof value);
}

template <typename T> T load(const char *pSource)
{
    T value;
    std::memcpy(&value, pSource, sizeof value);
    return value;
}

ISC_DATE encodeIscDate(TDateTime pValue)
{
    int year, month, day;
    Rtl::DecodeDate(pValue, year, month, day);
    return TFbClient::Util()->encodeDate(unsigned(year), unsigned(month), unsigned(day));
}

ISC_TIME encodeIscTime(TDateTime pValue)
{
    int hour, minute, second, msec;
    Rtl::DecodeTime(pValue, hour, minute, second, msec);
    return TFbClient::Util()->encodeTime(
        unsigned(hour), unsigned(minute), unsigned(second), unsigned(msec) * 10);
}

// Both calendars are the proleptic Gregorian one, so a date is a shift of the day count: a
// fetch decodes every date of every row.
constexpr int IscDayOf18991230 = 15018; // ISC_DATE counts days from 1858-11-17

TDateTime decodeIscDate(ISC_DATE pDate)
{
    return double(pDate - IscDayOf18991230);
}

// ISC_TIME counts tenths of a millisecond; TDateTime keeps whole milliseconds, as EncodeTime
// makes them.
TDateTime decodeIscTime(ISC_TIME pTime)
{
    return double(pTime / 10) / Rtl::MSecsPerDay;
}

TDateTime combine(TDateTime pDate, TDateTime pTime)
{
    // Before 1899-12-30 the fraction counts forwards from the (negative) day.
    return pDate < 0 ? pDate - pTime : pDate + pTime;
}

} // namespace

bool TFbColumn::IsText() const
{
    return SqlType == SQL_TEXT || SqlType == SQL_VARYING;
}

bool TFbColumn::IsBlob() const
{
    return SqlType == SQL_BLOB;
}

bool TFbColumn::IsTextBlob() const
{
    return SqlType == SQL_BLOB && SubType == isc_blob_text;
}

TFbStatement::TFbStatement(TFbAttachment &pAttachment)
    : FAttachment(pAttachment)
{
}

TFbStatement::~TFbStatement()
{
    try {
        Unprepare();
    } catch (const EFbError &) {
        // A statement of a lost attachment cannot be freed on the server.
    }
}

void TFbStatement::Prepare(TFbTransaction &pTransaction, const QString &pSql, TFbParamStyle pStyle)
{
    Unprepare();
    if (pStyle == TFbParamStyle::Named) {
        FParsed = TFbSqlText::ConvertNamedParams(pSql);
    } else {
        FParsed = TFbParsedSql();
        FParsed.Sql = pSql;
    }
    const QByteArray sql = FAttachment.EncodeText(FParsed.Sql);
    FStatement = FAttachment.Call([&](TFbStatusWrapper *pStatus) {
        return FAttachment.Handle()->prepare(pStatus, pTransaction.Handle(), unsigned(sql.size()),
            sql.constData(), SqlDialect, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    });
    FSql = pSql;
    try {
        LoadMetadata();
    } catch (...) {
        Unprepare();
        throw;
    }
}

void TFbStatement::LoadMetadata()
{
    TFbClient::Call([&](TFbStatusWrapper *pStatus) {
        FKind = kindFromServer(FStatement->getType(pStatus));
        FInMeta = FStatement->getInputMetadata(pStatus);
        FOutMeta = FStatement->getOutputMetadata(pStatus);
        FOutBuffer = QByteArray(int(FOutMeta->getMessageLength(pStatus)), '\0');
    });
    FParams = describe(FInMeta);
    FColumns = describe(FOutMeta);
    FParamValues.assign(FParams.size(), Variant());
    if (!FParsed.Names.isEmpty() && FParsed.Names.size() != int(FParams.size()))
        throw EFbError(QStringLiteral("Os parâmetros do comando não correspondem aos do servidor."), {});
}

void TFbStatement::ReleaseMetadata()
{
    if (FInMeta)
        FInMeta->release();
    if (FOutMeta)
        FOutMeta->release();
    if (FMessageMeta)
        FMessageMeta->release();
    FInMeta = FOutMeta = FMessageMeta = nullptr;
}

void TFbStatement::Unprepare()
{
    CloseCursor();
    ReleaseMetadata();
    FParams.clear();
    FParamValues.clear();
    FColumns.clear();
    FHasRow = false;
    FRowTransaction = nullptr;
    FKind = TFbStatementKind::Unknown;
    if (!FStatement)
        return;
    Firebird::IStatement *statement = std::exchange(FStatement, nullptr);
    if (!FAttachment.IsAttached()) {
        statement->release();
        return;
    }
    try {
        FAttachment.Call([&](TFbStatusWrapper *pStatus) { statement->free(pStatus); });
    } catch (const EFbError &) {
        statement->release();
        throw;
    }
}

bool TFbStatement::OpensCursor() const
{
    return FKind == TFbStatementKind::Select || FKind == TFbStatementKind::SelectForUpdate;
}

QStringList TFbStatement::ParamNames() const
{
    QStringList names;
    for (const QString &name : FParsed.Names)
        if (!names.contains(name))
            names.append(name);
    return names;
}

bool TFbStatement::HasParam(const QString &pName) const
{
    return FParsed.Names.contains(pName.toUpper());
}

const TFbColumn &TFbStatement::ParamInfo(int pIndex) const
{
    if (pIndex < 0 || pIndex >= ParamCount())
        throw EFbError(QStringLiteral("Parâmetro %1 inexistente.").arg(pIndex), {});
    return FParams[size_t(pIndex)];
}

void TFbStatement::SetParam(const QString &pName, const Variant &pValue)
{
    const QString name = pName.toUpper();
    bool found = false;
    for (int i = 0; i < FParsed.Names.size(); ++i) {
        if (FParsed.Names[i] == name) {
            FParamValues[size_t(i)] = pValue;
            found = true;
        }
    }
    if (!found)
        throw EFbError(QStringLiteral("Parâmetro '%1' inexistente.").arg(pName), {});
}

void TFbStatement::SetParam(int pIndex, const Variant &pValue)
{
    ParamInfo(pIndex);
    FParamValues[size_t(pIndex)] = pValue;
}

void TFbStatement::ClearParams()
{
    FParamValues.assign(FParams.size(), Variant());
}

void TFbStatement::BuildInputMessage(TFbTransaction &pTransaction)
{
    constexpr qsizetype LongestVarchar = 32765;
    if (FParams.empty())
        return;
    // Every parameter is sent nullable, and text as VARCHAR long enough for its value, so
    // that the server itself reports a value too long for its column. The message is kept
    // while every value fits it: a statement run once per row is described once.
    std::vector<QByteArray> bytes(FParams.size());
    bool fits = FMessageMeta != nullptr;
    for (size_t i = 0; i < FParams.size(); ++i) {
        if (!(FParams[i].IsText() || FParams[i].IsBlob()) || FParamValues[i].IsNullOrEmpty())
            continue;
        bytes[i] = TextBytes(FParamValues[i]);
        // A VARCHAR's length is 16 bits: a longer value would go cut to its remainder.
        if (FParams[i].IsText() && bytes[i].size() > LongestVarchar)
            throw EFbError(
                QStringLiteral("string right truncation"), { isc_arith_except, isc_string_truncation });
        fits = fits && (FMessageLayout[i].IsBlob() || unsigned(bytes[i].size()) <= FMessageLayout[i].Length);
    }
    if (!fits)
        DescribeInputMessage(bytes);
    FInBuffer.fill('\0');
    for (size_t i = 0; i < FParams.size(); ++i)
        WriteParam(pTransaction, FMessageLayout[i], FParamValues[i], bytes[i]);
}

// A small blob value travels in the message as a VARCHAR, which the server turns into the
// blob itself: three calls into the client library fewer per value. Its slot is sized to a
// power of two, so that values of varying length seldom describe the message again, and
// the slots stay within what the server takes in one message.
unsigned TFbStatement::InlineBlobLength(size_t pIndex, const QByteArray &pBytes, unsigned &pBudget) const
{
    constexpr unsigned Shortest = 64;
    constexpr unsigned Longest = 8192;
    unsigned length = std::max(Shortest, std::bit_ceil(unsigned(pBytes.size())));
    if (FMessageMeta && FMessageLayout[pIndex].SqlType == SQL_VARYING)
        length = std::max(length, FMessageLayout[pIndex].Length);
    if (length > Longest || length + 8 > pBudget)
        return 0;
    pBudget -= length + 8;
    return length;
}

void TFbStatement::DescribeInputMessage(const std::vector<QByteArray> &pBytes)
{
    // Firebird refuses an input message over 64 KB; the fixed slots count first.
    constexpr unsigned LargestMessage = 60000;
    unsigned fixed = 0;
    for (size_t i = 0; i < FParams.size(); ++i)
        if (!FParams[i].IsBlob())
            fixed += 8
                + (FParams[i].IsText() ? qMax(FParams[i].Length, unsigned(pBytes[i].size()))
                                       : FParams[i].Length);
    unsigned budget = LargestMessage > fixed ? LargestMessage - fixed : 0;
    Firebird::IMessageMetadata *meta = TFbClient::Call([&](TFbStatusWrapper *pStatus) {
        Firebird::IMetadataBuilder *builder = FInMeta->getBuilder(pStatus);
        for (size_t i = 0; i < FParams.size(); ++i) {
            const TFbColumn &param = FParams[i];
            const unsigned index = unsigned(i);
            if (param.IsText()) {
                builder->setType(pStatus, index, SQL_VARYING | 1);
                builder->setLength(pStatus, index, qMax(param.Length, unsigned(pBytes[i].size())));
            } else if (const unsigned slot = param.IsBlob() ? InlineBlobLength(i, pBytes[i], budget) : 0) {
                builder->setType(pStatus, index, SQL_VARYING | 1);
                builder->setSubType(pStatus, index, 0);
                builder->setLength(pStatus, index, slot);
                // Text in the attachment's character set, as the server describes it; a
                // binary blob takes the bytes as they are.
                if (!param.IsTextBlob())
                    builder->setCharSet(pStatus, index, CharSetOctets);
            } else {
                builder->setType(pStatus, index, param.SqlType | 1);
            }
        }
        Firebird::IMessageMetadata *result = builder->getMetadata(pStatus);
        builder->release();
        return result;
    });
    if (FMessageMeta)
        FMessageMeta->release();
    FMessageMeta = meta;
    FMessageLayout = describe(FMessageMeta);
    const unsigned length
        = TFbClient::Call([&](TFbStatusWrapper *pStatus) { return FMessageMeta->getMessageLength(pStatus); });
    FInBuffer = QByteArray(int(length), '\0');
}

QByteArray TFbStatement::TextBytes(const Variant &pValue) const
{
    // Bytes are sent as they are; text in the attachment's character set.
    return pValue.Value().typeId() == QMetaType::QByteArray ? pValue.Value().toByteArray()
                                                            : FAttachment.EncodeText(pValue.AsString());
}

void TFbStatement::WriteParam(
    TFbTransaction &pTransaction, const TFbColumn &pSlot, const Variant &pValue, const QByteArray &pText)
{
    char *data = FInBuffer.data() + pSlot.Offset;
    const ISC_SHORT nullFlag = pValue.IsNullOrEmpty() ? -1 : 0;
    std::memcpy(FInBuffer.data() + pSlot.NullOffset, &nullFlag, sizeof nullFlag);
    if (pValue.IsNullOrEmpty())
        return;
    switch (pSlot.SqlType) {
    case SQL_VARYING: {
        const ISC_USHORT length = ISC_USHORT(pText.size());
        std::memcpy(data, &length, sizeof length);
        std::memcpy(data + sizeof length, pText.constData(), size_t(pText.size()));
        break;
    }
    case SQL_SHORT:
        storeInteger<ISC_SHORT>(
            data, pSlot.Scale < 0 ? scaledInteger(pValue, pSlot.Scale) : pValue.AsInt64());
        break;
    case SQL_LONG:
        storeInteger<ISC_LONG>(data, pSlot.Scale < 0 ? scaledInteger(pValue, pSlot.Scale) : pValue.AsInt64());
        break;
    case SQL_INT64:
        storeInteger<ISC_INT64>(
            data, pSlot.Scale < 0 ? scaledInteger(pValue, pSlot.Scale) : pValue.AsInt64());
        break;
    case SQL_FLOAT: {
        const float value = float(pValue.AsFloat());
        std::memcpy(data, &value, sizeof value);
        break;
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        const double value = pValue.AsFloat();
        std::memcpy(data, &value, sizeof value);
        break;
    }
    case SQL_BOOLEAN:
        *data = pValue.AsBoolean() ? 1 : 0;
        break;
    case SQL_TYPE_DATE: {
        const ISC_DATE value = encodeIscDate(pValue.AsDateTime());
        std::memcpy(data, &value, sizeof value);
        break;
    }
    case SQL_TYPE_TIME: {
        const ISC_TIME value = encodeIscTime(pValue.AsDateTime());
        std::memcpy(data, &value, sizeof value);
        break;
    }
    case SQL_TIMESTAMP: {
        const TDateTime dateTime = pValue.AsDateTime();
        const ISC_TIMESTAMP value { encodeIscDate(dateTime), encodeIscTime(dateTime) };
        std::memcpy(data, &value, sizeof value);
        break;
    }
    case SQL_BLOB:
        WriteBlob(pTransaction, pSlot, pText);
        break;
    case SQL_NULL:
        break; // only the null flag travels
    default:
        throw EFbError(QStringLiteral("Tipo de parâmetro %1 não suportado.").arg(pSlot.SqlType), {});
    }
}

void TFbStatement::WriteBlob(TFbTransaction &pTransaction, const TFbColumn &pColumn, const QByteArray &pBytes)
{
    ISC_QUAD id {};
    FAttachment.Call([&](TFbStatusWrapper *pStatus) {
        Firebird::IBlob *blob
            = FAttachment.Handle()->createBlob(pStatus, pTransaction.Handle(), &id, 0, nullptr);
        try {
            for (int offset = 0; offset < pBytes.size(); offset += BlobSegment)
                blob->putSegment(pStatus, unsigned(qMin(BlobSegment, int(pBytes.size()) - offset)),
                    pBytes.constData() + offset);
            blob->close(pStatus);
        } catch (...) {
            blob->release();
            throw;
        }
    });
    std::memcpy(FInBuffer.data() + pColumn.Offset, &id, sizeof id);
}

void TFbStatement::Execute(TFbTransaction &pTransaction)
{
    CloseCursor();
    BuildInputMessage(pTransaction);
    FAttachment.Call([&](TFbStatusWrapper *pStatus) {
        FStatement->execute(pStatus, pTransaction.Handle(), FParams.empty() ? nullptr : FMessageMeta,
            FParams.empty() ? nullptr : FInBuffer.data(), FColumns.empty() ? nullptr : FOutMeta,
            FColumns.empty() ? nullptr : FOutBuffer.data());
    });
    FHasRow = !FColumns.empty();
    FRowTransaction = &pTransaction;
}

// A parameter of a query takes the type of what it is compared with; a text longer than that,
// trailing blanks aside, or a whole number outside an integer type's range equals no row's
// value, so the query answers no rows instead of the server's "string right truncation" or the
// conversion's overflow. Only texts that start with SELECT or WITH: an EXECUTE BLOCK may write,
// and its refusal stays a refusal (a selectable procedure that such a value cannot reach has
// not run either).
bool TFbStatement::CannotMatch() const
{
    const QString sql = FParsed.Sql.trimmed();
    if (!sql.startsWith(QLatin1String("select"), Qt::CaseInsensitive)
        && !sql.startsWith(QLatin1String("with"), Qt::CaseInsensitive))
        return false;
    for (size_t i = 0; i < FParams.size(); ++i) {
        if (FParamValues[i].IsNullOrEmpty())
            continue;
        if (const auto range = integerRange(FParams[i]);
            range && outOfRange(FParamValues[i], range->first, range->second))
            return true;
        if (!FParams[i].IsText())
            continue;
        QByteArray bytes = TextBytes(FParamValues[i]);
        while (bytes.endsWith(' '))
            bytes.chop(1);
        if (unsigned(bytes.size()) > FParams[i].Length)
            return true;
    }
    return false;
}

void TFbStatement::Open(TFbTransaction &pTransaction)
{
    CloseCursor();
    FRowTransaction = &pTransaction;
    if (CannotMatch()) {
        FNoRows = true;
        return;
    }
    BuildInputMessage(pTransaction);
    FCursor = FAttachment.Call([&](TFbStatusWrapper *pStatus) {
        return FStatement->openCursor(pStatus, pTransaction.Handle(),
            FParams.empty() ? nullptr : FMessageMeta, FParams.empty() ? nullptr : FInBuffer.data(), FOutMeta,
            0);
    });
    FRowTransaction = &pTransaction;
}

bool TFbStatement::Fetch()
{
    if (std::exchange(FNoRows, false))
        return false;
    if (!FCursor)
        throw EFbError(QStringLiteral("O cursor não está aberto."), {});
    const int result = FAttachment.Call(
        [&](TFbStatusWrapper *pStatus) { return FCursor->fetchNext(pStatus, FOutBuffer.data()); });
    FHasRow = result == Firebird::IStatus::RESULT_OK;
    if (!FHasRow)
        CloseCursor();
    return FHasRow;
}

void TFbStatement::CloseCursor()
{
    FHasRow = false;
    FNoRows = false;
    if (!FCursor)
        return;
    Firebird::IResultSet *cursor = std::exchange(FCursor, nullptr);
    if (!FAttachment.IsAttached()) {
        cursor->release(); // the client library fails on handles of a closed attachment
        return;
    }
    try {
        FAttachment.Call([&](TFbStatusWrapper *pStatus) { cursor->close(pStatus); });
    } catch (const EFbError &) {
        // The end of its transaction or of the attachment has closed the cursor on the
        // server already; only the handle is left to free.
        cursor->release();
    }
}

qint64 TFbStatement::RowsAffected() const
{
    if (!FStatement)
        return 0;
    return qint64(
        FAttachment.Call([&](TFbStatusWrapper *pStatus) { return FStatement->getAffectedRecords(pStatus); }));
}

const TFbColumn &TFbStatement::Column(int pIndex) const
{
    return FColumns[size_t(CheckedColumn(pIndex))];
}

int TFbStatement::CheckedColumn(int pIndex) const
{
    if (pIndex < 0 || pIndex >= ColumnCount())
        throw EFbError(QStringLiteral("Coluna %1 inexistente.").arg(pIndex), {});
    return pIndex;
}

int TFbStatement::ColumnIndex(const QString &pName) const
{
    for (int i = 0; i < ColumnCount(); ++i)
        if (FColumns[size_t(i)].Alias.compare(pName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TFbStatement::IsNull(int pIndex) const
{
    const TFbColumn &column = Column(pIndex);
    if (!FHasRow)
        throw EFbError(QStringLiteral("Não há registro corrente."), {});
    return load<ISC_SHORT>(FOutBuffer.constData() + column.NullOffset) != 0;
}

Variant TFbStatement::Value(const QString &pName) const
{
    const int index = ColumnIndex(pName);
    if (index < 0)
        throw EFbError(QStringLiteral("Coluna '%1' inexistente.").arg(pName), {});
    return Value(index);
}

Variant TFbStatement::Value(int pIndex) const
{
    if (IsNull(pIndex))
        return Variant::Null();
    const TFbColumn &column = Column(pIndex);
    switch (column.SqlType) {
    case SQL_TEXT:
    case SQL_VARYING: {
        if (column.CharSet == CharSetOctets)
            return Variant(MessageText(column).toByteArray());
        QString text;
        TextValue(pIndex, text);
        return Variant(text);
    }
    case SQL_SHORT:
    case SQL_LONG:
        return column.Scale < 0 ? Variant(FloatValue(pIndex)) : Variant(int(IntegerValue(pIndex)));
    case SQL_INT64:
        return column.Scale < 0 ? Variant(FloatValue(pIndex)) : Variant(IntegerValue(pIndex));
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return Variant(FloatValue(pIndex));
    case SQL_BOOLEAN:
        return Variant(BooleanValue(pIndex));
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP:
        return Variant::DateTime(DateTimeValue(pIndex));
    case SQL_BLOB: {
        if (!column.IsTextBlob())
            return Variant(ReadBlob(column));
        QString text;
        TextValue(pIndex, text);
        return Variant(text);
    }
    default:
        throw EFbError(QStringLiteral("Tipo de coluna %1 não suportado.").arg(column.SqlType), {});
    }
}

const char *TFbStatement::RowData(const TFbColumn &pColumn) const
{
    if (!FHasRow)
        throw EFbError(QStringLiteral("Não há registro corrente."), {});
    return FOutBuffer.constData() + pColumn.Offset;
}

QByteArrayView TFbStatement::MessageText(const TFbColumn &pColumn) const
{
    const char *data = RowData(pColumn);
    if (pColumn.SqlType == SQL_VARYING)
        return QByteArrayView(data + sizeof(ISC_USHORT), load<ISC_USHORT>(data));
    return QByteArrayView(data, qsizetype(pColumn.Length));
}

qint64 TFbStatement::IntegerValue(int pIndex) const
{
    const TFbColumn &column = Column(pIndex);
    const char *data = RowData(column);
    switch (column.SqlType) {
    case SQL_SHORT:
        return load<ISC_SHORT>(data);
    case SQL_LONG:
        return load<ISC_LONG>(data);
    case SQL_INT64:
        return load<ISC_INT64>(data);
    default:
        throw EFbError(QStringLiteral("A coluna %1 não é inteira.").arg(pIndex), {});
    }
}

double TFbStatement::FloatValue(int pIndex) const
{
    const TFbColumn &column = Column(pIndex);
    const char *data = RowData(column);
    switch (column.SqlType) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const double raw = double(IntegerValue(pIndex));
        return column.Scale < 0 ? raw / double(powerOfTen(-column.Scale)) : raw;
    }
    case SQL_FLOAT:
        return double(load<float>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return load<double>(data);
    default:
        throw EFbError(QStringLiteral("A coluna %1 não é numérica.").arg(pIndex), {});
    }
}

TDateTime TFbStatement::DateTimeValue(int pIndex) const
{
    const TFbColumn &column = Column(pIndex);
    const char *data = RowData(column);
    switch (column.SqlType) {
    case SQL_TYPE_DATE:
        return decodeIscDate(load<ISC_DATE>(data));
    case SQL_TYPE_TIME:
        return decodeIscTime(load<ISC_TIME>(data));
    case SQL_TIMESTAMP: {
        const ISC_TIMESTAMP value = load<ISC_TIMESTAMP>(data);
        return combine(decodeIscDate(value.timestamp_date), decodeIscTime(value.timestamp_time));
    }
    default:
        throw EFbError(QStringLiteral("A coluna %1 não é de data ou hora.").arg(pIndex), {});
    }
}

bool TFbStatement::BooleanValue(int pIndex) const
{
    const TFbColumn &column = Column(pIndex);
    if (column.SqlType != SQL_BOOLEAN)
        throw EFbError(QStringLiteral("A coluna %1 não é lógica.").arg(pIndex), {});
    return *RowData(column) != 0;
}

void TFbStatement::TextValue(int pIndex, QString &pText) const
{
    const TFbColumn &column = Column(pIndex);
    if (!column.IsTextBlob() && !(column.IsText() && column.CharSet != CharSetOctets))
        throw EFbError(QStringLiteral("A coluna %1 não é de texto.").arg(pIndex), {});
    if (column.IsTextBlob()) {
        ReadBlob(column, FBlobText);
        FAttachment.DecodeText(FBlobText, pText);
        return;
    }
    // Decoded straight from the message: most columns are text, and every row has them.
    QByteArrayView bytes = MessageText(column);
    if (column.SqlType == SQL_TEXT)
        while (bytes.endsWith(' '))
            bytes.chop(1);
    FAttachment.DecodeText(bytes, pText);
}

QByteArray TFbStatement::ReadBlob(const TFbColumn &pColumn) const
{
    QByteArray bytes;
    ReadBlob(pColumn, bytes);
    return bytes;
}

void TFbStatement::ReadBlob(const TFbColumn &pColumn, QByteArray &pBytes) const
{
    if (!FRowTransaction)
        throw EFbError(QStringLiteral("Não há registro corrente."), {});
    ISC_QUAD id = load<ISC_QUAD>(RowData(pColumn));
    pBytes.resize(0);
    FAttachment.Call([&](TFbStatusWrapper *pStatus) {
        Firebird::IBlob *blob
            = FAttachment.Handle()->openBlob(pStatus, FRowTransaction->Handle(), &id, 0, nullptr);
        try {
            // One segment buffer for the statement's life: a row's blob is read per row.
            if (FBlobSegment.size() != BlobSegment)
                FBlobSegment = QByteArray(BlobSegment, '\0');
            for (;;) {
                unsigned length = 0;
                const int result
                    = blob->getSegment(pStatus, unsigned(FBlobSegment.size()), FBlobSegment.data(), &length);
                if (result != Firebird::IStatus::RESULT_OK && result != Firebird::IStatus::RESULT_SEGMENT)
                    break;
                pBytes.append(FBlobSegment.constData(), int(length));
            }
            blob->close(pStatus);
        } catch (...) {
            blob->release();
            throw;
        }
    });
}
