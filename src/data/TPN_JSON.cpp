#include "data/TPN_JSON.h"

#include "core/Rtl_DateTime.h"
#include "core/TPN_String.h"
#include "data/dataset/TDataSet.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

using nlohmann::ordered_json;

namespace {

const QString kFormatoData = QStringLiteral("yyyy\\mm\\dd");
const QString kFormatoHora = QStringLiteral("HH:MM:SS.zzz");
const QString kFormatoDataHora = kFormatoData + QLatin1Char(' ') + kFormatoHora;
const QString kNaoEObjeto = QStringLiteral("O JSON informado não é um objeto.");
const QString kNaoEListaDeObjetos = QStringLiteral("O JSON informado não é uma lista de objetos.");

std::string utf8(const QString &pText)
{
    return pText.toStdString();
}

QString nomeDaRaiz(const QString &pNome)
{
    return pNome.isEmpty() ? QStringLiteral("json") : pNome;
}

ordered_json memberValue(const TField &pField)
{
    switch (pField.DataType()) {
    case ftSmallint:
    case ftInteger:
        return pField.AsInteger();
    case ftDate:
        return utf8(Rtl::FormatDateTime(kFormatoData, pField.AsDateTime()));
    case ftTime:
        return utf8(Rtl::FormatDateTime(kFormatoHora, pField.AsDateTime()));
    case ftDateTime:
    case ftTimeStamp:
        return utf8(Rtl::FormatDateTime(kFormatoDataHora, pField.AsDateTime()));
    default:
        return utf8(pField.AsString());
    }
}

ordered_json rowObject(const TDataSet &pDataSet, const QStringList &pNaoCopia)
{
    ordered_json row = ordered_json::object();
    for (int i = 0; i < pDataSet.FieldCount(); ++i) {
        const TField &field = *pDataSet.Fields(i);
        if (!pNaoCopia.contains(TPN_String::UpperCaseAscii(field.FieldName())))
            row[utf8(field.FieldName())] = memberValue(field);
    }
    return row;
}

ordered_json rowsArray(TDataSet &pDataSet, const QStringList &pNaoCopia)
{
    ordered_json rows = ordered_json::array();
    // Moving to the end first makes a fetching dataset bring in every row.
    pDataSet.Last();
    for (pDataSet.First(); !pDataSet.Eof(); pDataSet.Next())
        rows.push_back(rowObject(pDataSet, pNaoCopia));
    return rows;
}

// The date texts the writers give: a date, a time, or both separated by a blank.
bool tryReadWrittenDateTime(const QString &pText, TDateTime &pValue)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(?:(\d{4})\\(\d{2})\\(\d{2}))?( )?(?:(\d{2}):(\d{2}):(\d{2})\.(\d{3}))?$)"));
    const QRegularExpressionMatch match = pattern.match(pText);
    if (!match.hasMatch())
        return false;
    const bool hasDate = match.hasCaptured(1);
    const bool hasTime = match.hasCaptured(5);
    if (match.hasCaptured(4) != (hasDate && hasTime) || !(hasDate || hasTime))
        return false;
    const auto number = [&match](int pGroup) { return match.captured(pGroup).toInt(); };
    const QDate date = hasDate ? QDate(number(1), number(2), number(3)) : QDate(1899, 12, 30);
    const QTime time = hasTime ? QTime(number(5), number(6), number(7), number(8)) : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return false;
    pValue = Rtl::EncodeDateTime(
        date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), time.msec());
    return true;
}

void setFromText(TField &pField, const QString &pText)
{
    if (pText.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
        pField.Clear();
        return;
    }
    const QString text = QString(pText).replace(QLatin1Char('|'), QLatin1Char('\\'));
    TDateTime value = 0;
    if (TFieldKind::IsDateTime(pField.DataType()) && tryReadWrittenDateTime(text, value))
        pField.SetAsDateTime(value);
    else
        pField.SetAsString(text);
}

void setFromMember(TField &pField, const ordered_json &pValue)
{
    switch (pValue.type()) {
    case ordered_json::value_t::number_integer:
        // Whole numbers stay exact, so large integers keep every digit.
        pField.SetAsVariant(Variant(qint64(pValue.get<qint64>())));
        break;
    case ordered_json::value_t::number_unsigned: {
        const auto value = pValue.get<quint64>();
        if (value <= quint64(std::numeric_limits<qint64>::max()))
            pField.SetAsVariant(Variant(qint64(value)));
        else
            pField.SetAsFloat(double(value));
        break;
    }
    case ordered_json::value_t::number_float:
        pField.SetAsFloat(pValue.get<double>());
        break;
    case ordered_json::value_t::boolean:
        pField.SetAsBoolean(pValue.get<bool>());
        break;
    case ordered_json::value_t::null:
        pField.Clear();
        break;
    case ordered_json::value_t::string:
        setFromText(pField, QString::fromStdString(pValue.get_ref<const std::string &>()));
        break;
    default:
        pField.SetAsString(QString());
        break;
    }
}

void readRow(const ordered_json &pObject, TDataSet &pDataSet, bool pPost)
{
    bool inserting = false;
    try {
        pDataSet.Append();
        inserting = true;
        for (const auto &member : pObject.items())
            setFromMember(pDataSet.FieldByName(QString::fromStdString(member.key())), member.value());
        if (pPost)
            pDataSet.Post();
    } catch (const Exception &e) {
        // A half-filled row must not be posted later by the next move of the cursor.
        if (inserting && pDataSet.State() == dsInsert)
            pDataSet.Cancel();
        throw TExceptionValidacao(e.Message());
    }
}

} // namespace

TJSONPair TPN_JSON::DataSetToJSON(TDataSet &pDataSet, const QStringList &pNaoCopia, const QString &pNome)
{
    return TJSONPair { utf8(nomeDaRaiz(pNome)), rowsArray(pDataSet, pNaoCopia) };
}

ordered_json TPN_JSON::DataSetToNeslibJSON(
    TDataSet &pDataSet, const QStringList &pNaoCopia, const QString &pNome, bool pArraySemNome)
{
    ordered_json rows = rowsArray(pDataSet, pNaoCopia);
    if (pArraySemNome)
        return rows;
    ordered_json root = ordered_json::object();
    root[utf8(nomeDaRaiz(pNome))] = std::move(rows);
    return root;
}

void TPN_JSON::JsonToDataSet(const ordered_json &pJson, TDataSet &pDataSet)
{
    if (!pJson.is_object())
        throw TExceptionValidacao(kNaoEObjeto);
    readRow(pJson, pDataSet, false);
}

void TPN_JSON::NeslibJsonToDataSet(const ordered_json &pJson, TDataSet &pDataSet)
{
    const bool listaDeObjetos = pJson.is_array()
        && std::all_of(
            pJson.begin(), pJson.end(), [](const ordered_json &pItem) { return pItem.is_object(); });
    if (!listaDeObjetos)
        throw TExceptionValidacao(kNaoEListaDeObjetos);
    for (const ordered_json &item : pJson)
        readRow(item, pDataSet, true);
}
