#include "reportengine/TRptPipeline.h"

#include "data/dataset/TDataSet.h"
#include "reportengine/TRptTypes.h"

namespace {

QStringList SplitFields(const QString &pFields)
{
    QStringList fields;
    for (const QString &field : pFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        fields << field.trimmed();
    return fields;
}

// A link never matches on a null: a detail row with a null link field belongs to no master row.
bool AppendKeyPart(QString &pKey, const Variant &pValue)
{
    if (pValue.IsNullOrEmpty())
        return false;
    pKey += pValue.AsString();
    pKey += QChar(0x1F);
    return true;
}

} // namespace

TRptPipeline::TRptPipeline(QObject *AOwner, const QString &pName)
    : QObject(AOwner)
{
    setObjectName(pName);
}

void TRptPipeline::SetDataSet(TDataSet *pDataSet)
{
    FDataSet = pDataSet;
}

void TRptPipeline::SetMaster(
    TRptPipeline *pMaster, const QString &pDetailFields, const QString &pMasterFields)
{
    const QStringList detail = SplitFields(pDetailFields);
    const QStringList master = SplitFields(pMasterFields);
    if (pMaster && (detail.isEmpty() || detail.size() != master.size()))
        throw ERptError(
            QStringLiteral("A ligação do pipeline \"%1\" ao mestre precisa de listas de campos do "
                           "mesmo tamanho.")
                .arg(objectName()));
    FMaster = pMaster;
    FDetailFields = pMaster ? detail : QStringList();
    FMasterFields = pMaster ? master : QStringList();
}

TField &TRptPipeline::FieldByName(const QString &pName) const
{
    TField *field = FDataSet && FDataSet->Active() ? FDataSet->FindField(pName) : nullptr;
    if (!field)
        throw ERptError(QStringLiteral("O pipeline \"%1\" não tem o campo \"%2\".").arg(objectName(), pName));
    return *field;
}

Variant TRptPipeline::Value(const QString &pFieldName) const
{
    return FieldByName(pFieldName).AsVariant();
}

void TRptPipeline::BeginGeneration()
{
    if (FGenerations++ > 0)
        return;
    if (!FDataSet)
        throw ERptError(QStringLiteral("O pipeline \"%1\" não tem dataset.").arg(objectName()));
    FOpenedHere = false;
    if (!FDataSet->Active() && OpenDataSource) {
        FDataSet->Open();
        FOpenedHere = true;
    }
    if (!FDataSet->Active())
        throw ERptError(QStringLiteral("O dataset do pipeline \"%1\" está fechado.").arg(objectName()));
    FDataSet->CheckBrowseMode();
    BuildIndex();
}

void TRptPipeline::EndGeneration()
{
    if (FGenerations == 0 || --FGenerations > 0)
        return;
    FIndex.clear();
    if (FOpenedHere && CloseDataSource && FDataSet)
        FDataSet->Close();
    FOpenedHere = false;
}

std::optional<QString> TRptPipeline::KeyOf(
    const TDataSet &pDataSet, const std::vector<int> &pFields, int pRow) const
{
    QString key;
    for (int field : pFields)
        if (!AppendKeyPart(key, pDataSet.ValueAt(pRow, field)))
            return std::nullopt;
    return key;
}

void TRptPipeline::BuildIndex()
{
    FIndex.clear();
    if (!FMaster)
        return;
    std::vector<int> fields;
    for (const QString &name : FDetailFields)
        fields.push_back(FieldByName(name).Index());
    const int rows = FDataSet->RecordCount();
    for (int row = 0; row < rows; ++row)
        if (const std::optional<QString> key = KeyOf(*FDataSet, fields, row))
            FIndex[*key].push_back(row);
}

std::optional<QString> TRptPipeline::MasterKey() const
{
    QString key;
    for (const QString &name : FMasterFields)
        if (!AppendKeyPart(key, FMaster->Value(name)))
            return std::nullopt;
    return key;
}

std::vector<int> TRptPipeline::CurrentRows() const
{
    if (!FMaster) {
        std::vector<int> rows(FDataSet->RecordCount());
        for (int i = 0; i < int(rows.size()); ++i)
            rows[i] = i;
        return rows;
    }
    const std::optional<QString> key = MasterKey();
    const auto found = key ? FIndex.find(*key) : FIndex.end();
    return found == FIndex.end() ? std::vector<int>() : found->second;
}

void TRptPipeline::MoveTo(int pRow)
{
    FDataSet->SetRecNo(pRow + 1);
}
