#pragma once
// Rows of a dataset as JSON and back. The system used two JSON models (a pair/object model
// and a document model whose root is a dictionary or an array); both are one ordered JSON
// value here, so members keep the order of the fields. Each model keeps its own writer and
// reader: the pair writer and one-object reader, the document writer and array reader.
//
// Writers give one object per row, one member per field, in field order. Small and plain
// integers are numbers; dates are "yyyy\mm\dd" texts, times "HH:MM:SS.zzz", date-times
// both; every other kind (large integers, decimals, floats, blobs ...) is the field's text.
// A null text field writes "", a null integer 0, a null date the zero date.
//
// Readers set the field of each member's name: numbers and Booleans as such, null and the
// text "NULL" in any case as null, any other text with "|" read as a backslash (the dates
// the writers give read back into date fields), objects and arrays as an empty text.
// Row-state record sets mark the rows read through their own new-record hook.

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <string>

class TDataSet;

// A named JSON value, for the caller to add to an object of its own.
struct TJSONPair {
    std::string JsonString;
    nlohmann::ordered_json JsonValue;
};

class TPN_JSON {
public:
    TPN_JSON() = delete;

    // pNaoCopia: upper-case names of the fields left out. An empty pNome is "json".
    // The dataset ends after its last row; its own errors pass unchanged.
    static TJSONPair DataSetToJSON(
        TDataSet &pDataSet, const QStringList &pNaoCopia, const QString &pNome = QStringLiteral("json"));
    // With pArraySemNome the root is the array of rows, otherwise a dictionary whose one
    // member, pNome ("json" when empty), is that array.
    static nlohmann::ordered_json DataSetToNeslibJSON(
        TDataSet &pDataSet, const QStringList &pNaoCopia, const QString &pNome, bool pArraySemNome);

    // Appends one row filled from the object pJson and leaves it in insert state for the
    // caller to post.
    static void JsonToDataSet(const nlohmann::ordered_json &pJson, TDataSet &pDataSet);
    // Appends and posts one row per object of the array pJson, in array order.
    static void NeslibJsonToDataSet(const nlohmann::ordered_json &pJson, TDataSet &pDataSet);
    // Both readers raise TExceptionValidacao, with the original message, for a member without
    // a field or a value the field refuses; the row being filled is cancelled, rows already
    // posted stay. A value of the wrong shape is refused before any row is touched.
};
